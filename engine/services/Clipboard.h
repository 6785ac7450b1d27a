#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The device's system clipboard (simulated: one text in memory). Reset by Resettables.
class Clipboard {
public:
    static void SetText(std::string_view text);
    static const std::string& Text();
};

}  // namespace Engine
