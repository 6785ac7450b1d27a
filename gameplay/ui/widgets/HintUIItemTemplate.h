#pragma once

#include <string_view>

namespace UI::Widgets {

// The view of one hint flying into the hint widget, registered under the name the visual settings give
// it: an image carrying the hint item.
class HintUIItemTemplate {
public:
    static constexpr std::string_view Name = "HintUIItem";

    static void Register();
};

}  // namespace UI::Widgets
