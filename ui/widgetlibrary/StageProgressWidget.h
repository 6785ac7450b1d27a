#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace UI::Widgets {

class StageProgressWidgetFillBar;
class StageProgressWidgetKnob;

// A row of stage knobs joined by fill bars. The first knob and bar in the tree are the samples; further
// ones are made from the templates of the given names beside them. A stage pass checks the active
// knob, fills the bar after it and makes the next knob active.
class StageProgressWidget : public Engine::Component {
public:
    static constexpr const char* ItemCountError =
        "Item count must be at least 1! Canceling Stage Progress Widget initialization.";
    static constexpr const char* PassRunningError =
        "Stage pass animation is working already. Can't start new one without finishing previous.";
    static constexpr const char* NoActiveKnobError = "Every stage is passed already: no stage pass to play.";

    // Set by the template builder.
    Engine::WeakRef<StageProgressWidgetFillBar> fillBarSample;
    Engine::WeakRef<StageProgressWidgetKnob> knobSample;
    std::string fillBarTemplate;      // builds one more fill bar
    std::string knobTemplate;         // builds one more knob
    float knobDistance = 100.0f;      // gap between two knobs
    float fillBarSizeOffset = 10.0f;  // a fill bar's length beyond the gap
    float knobAnimationDuration = 0.3f;
    float knobAnimationStartScale = 3.0f;  // where a passed knob's check mark starts
    float fillBarAnimationDuration = 0.5f;

    // A count below 1 is refused with an error line. The active index is clamped to 0..itemCount (the
    // count itself: every stage passed).
    void Initialize(int itemCount, int activeItemIndex);
    void Initialize(const std::vector<std::shared_ptr<Engine::Sprite>>& itemIcons, int activeItemIndex);
    void SetItemIcon(int itemIndex, std::shared_ptr<Engine::Sprite> itemIcon);
    // Refused with an error line while a pass runs. With every stage passed (no active knob) there is
    // nothing to animate: an error line, and the callback runs at once.
    void PlayStagePassAnimation(std::function<void()> finishCallback = nullptr);

    int ActiveItemIndex() const { return activeItemIndex_; }
    int TotalItemCount() const { return totalItemCount_; }
    bool IsStagePassAnimationActive() const { return isStagePassAnimationActive_; }
    // At the active index, or null past the shown ones.
    StageProgressWidgetKnob* ActiveItemKnob() const;
    StageProgressWidgetFillBar* ActiveItemFillBar() const;
    StageProgressWidgetKnob* Knob(int index) const;
    StageProgressWidgetFillBar* FillBar(int index) const;
    int KnobCount() const { return static_cast<int>(knobs_.size()); }
    int FillBarCount() const { return static_cast<int>(fillBars_.size()); }

protected:
    void Awake() override;

private:
    void CreateItems(int itemCount);
    void LayOut(int itemCount);
    void SetUpItems(int itemCount, int activeItemIndex);
    void OnKnobPassed();
    void FinishStagePass();

    int activeItemIndex_ = 0;
    int totalItemCount_ = 0;
    bool isStagePassAnimationActive_ = false;
    std::vector<Engine::WeakRef<StageProgressWidgetFillBar>> fillBars_;
    std::vector<Engine::WeakRef<StageProgressWidgetKnob>> knobs_;
    std::function<void()> stagePassAnimationFinishCallback_;
};

}  // namespace UI::Widgets
