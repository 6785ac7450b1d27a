#pragma once

#include <string>
#include <utility>

#include "engine/objects/Component.h"

namespace Engine::UI {

// A field the player types a line of text into. Headless: the text is set by the input driver or a
// test and read by the field's owner.
class InputField : public Component {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace Engine::UI
