#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A line of interface text.
class TextLabel : public Graphic {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace Engine::UI
