#pragma once

#include <string>
#include <utility>

#include "engine/text/FontStyle.h"

namespace Engine::UI {

// What a piece of text shows, shared by interface labels and world texts. Headless: nothing is laid
// out, the values are the state tests read. The text is kept verbatim, rich-text tags included.
class TextProperties {
public:
    static constexpr float kDefaultFontSize = 36.0f;

    const std::string& Text() const { return text_; }
    // An unchanged value keeps the quads (a label may be written every frame).
    void SetText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        OnTextChanged();
    }

    float FontSize() const { return fontSize_; }
    // A size below 0 or not a number reads as 0.
    void SetFontSize(float size) {
        const float clamped = size > 0.0f ? size : 0.0f;
        if (clamped == fontSize_) return;
        fontSize_ = clamped;
        OnTextChanged();
    }

    // The font material by name; empty means the font's own.
    const std::string& FontMaterial() const { return fontMaterial_; }
    void SetFontMaterial(std::string material) { fontMaterial_ = std::move(material); }

    Engine::FontStyles FontStyle() const { return fontStyle_; }
    void SetFontStyle(Engine::FontStyles style) { fontStyle_ = style; }

protected:
    TextProperties() = default;
    ~TextProperties() = default;
    // After the text or the font size changed (a label rebuilds its quads).
    virtual void OnTextChanged() {}

private:
    std::string text_;
    float fontSize_ = kDefaultFontSize;
    std::string fontMaterial_;
    Engine::FontStyles fontStyle_ = Engine::FontStyles::Normal;
};

}  // namespace Engine::UI
