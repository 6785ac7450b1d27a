#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiBehaviour.h"

namespace Engine::UI {

// Sizes set by hand for the layout group above: each value is unset (below 0) until given.
class LayoutElement : public UiBehaviour, public ILayoutElement {
public:
    static constexpr float kUnset = -1.0f;

    float MinWidth() const override { return minWidth_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return priority_; }

    // A value that is not finite is refused with an error line.
    void SetMinWidth(float value);
    void SetPreferredWidth(float value);
    void SetFlexibleWidth(float value);
    void SetMinHeight(float value);
    void SetPreferredHeight(float value);
    void SetFlexibleHeight(float value);
    void SetLayoutPriority(int priority);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value, const char* what);

    float minWidth_ = kUnset;
    float preferredWidth_ = kUnset;
    float flexibleWidth_ = kUnset;
    float minHeight_ = kUnset;
    float preferredHeight_ = kUnset;
    float flexibleHeight_ = kUnset;
    int priority_ = 1;
};

}  // namespace Engine::UI
