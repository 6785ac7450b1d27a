/*
 * Lays out a row of knobs and bars and plays the passing of one stage. Initialize adds the missing
 * items, places and shows those the row needs, then sets their state; items are kept and hidden
 * when a later row is shorter. A pass runs as a chain of callbacks: the active knob's animation,
 * then the bar after it, then FinishStagePass, which moves the active index on and calls the
 * caller back. The active flag bars a second pass until that chain ends.
 */
#include "ui/widgetlibrary/StageProgressWidget.h"

#include <fmt/format.h>

#include <utility>

#include "core/logging/AppLog.h"
#include "engine/math/MathUtil.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/UiRect.h"
#include "ui/widgetlibrary/StageProgressWidgetFillBar.h"
#include "ui/widgetlibrary/StageProgressWidgetKnob.h"

namespace UI::Widgets {

namespace {

// A copy of the sample's template beside the sample; null, with an error line, when there is no sample
// or no such template: the row stops short instead of failing.
template <class T>
T* MakeSibling(const std::string& templateName, const Engine::WeakRef<T>& sample) {
    const T* source = sample.Get();
    if (source == nullptr || !Engine::Templates::Contains(templateName)) {
        ::Common::AppLog::Error(
            fmt::format("The stage row cannot add an item: no sample or no template \"{0}\"", templateName),
            "Initialize");
        return nullptr;
    }
    // The copy goes under the sample's parent, so both share the same coordinates for placing.
    Engine::GameObject* copy = Engine::Templates::Instantiate(templateName, source->GetTransform()->Parent());
    T* item = copy->template GetComponent<T>();
    // A template without the wanted component is of no use to the row, so its copy is destroyed
    // and the caller gets null.
    if (item == nullptr) {
        ::Common::AppLog::Error(fmt::format("The template \"{0}\" is no stage row item", templateName),
                                "Initialize");
        Engine::Destroy(copy);
    }
    return item;
}

// An item whose transform is not a UiRect stays where it is.
void PlaceAt(Engine::Component& item, float x) {
    if (auto* rect = dynamic_cast<Engine::UI::UiRect*>(item.GetTransform()))
        rect->SetAnchoredPosition({x, 0.0f});
}

}  // namespace

// The samples are item 0 of each list. An unset sample still takes its slot as an empty reference,
// hence the null checks wherever items are fetched.
void StageProgressWidget::Awake() {
    fillBars_.assign(1, fillBarSample);
    knobs_.assign(1, knobSample);
}

void StageProgressWidget::Initialize(int itemCount, int activeItemIndex) {
    if (itemCount < 1) {
        ::Common::AppLog::Error(ItemCountError, "Initialize");
        return;
    }
    // The upper limit is the count, not the last index: 3 of 3 means that no knob is active.
    activeItemIndex_ = Engine::Math::Clamp(activeItemIndex, 0, itemCount);
    totalItemCount_ = itemCount;
    CreateItems(itemCount);
    LayOut(itemCount);
    SetUpItems(itemCount, activeItemIndex);
}

void StageProgressWidget::Initialize(const std::vector<std::shared_ptr<Engine::Sprite>>& itemIcons,
                                     int activeItemIndex) {
    Initialize(static_cast<int>(itemIcons.size()), activeItemIndex);
    // Icons go in after the row is laid out, because LayOut clears the icon of each knob it shows.
    // An empty list is refused by the call above and leaves nothing to loop over.
    for (size_t i = 0; i < itemIcons.size(); ++i) SetItemIcon(static_cast<int>(i), itemIcons[i]);
}

void StageProgressWidget::CreateItems(int itemCount) {
    // N knobs have N - 1 gaps, so a row of 3 needs 2 bars. The list only grows; a failed copy ends
    // the loop, which would otherwise never reach its count.
    while (FillBarCount() < itemCount - 1) {
        StageProgressWidgetFillBar* bar = MakeSibling(fillBarTemplate, fillBarSample);
        if (bar == nullptr) break;
        bar->GetTransform()->SetAsFirstSibling();  // drawn behind the knobs
        fillBars_.emplace_back(bar);
    }
    while (KnobCount() < itemCount) {
        StageProgressWidgetKnob* knob = MakeSibling(knobTemplate, knobSample);
        if (knob == nullptr) break;
        knob->GetTransform()->SetAsLastSibling();
        knobs_.emplace_back(knob);
    }
}

void StageProgressWidget::LayOut(int itemCount) {
    const StageProgressWidgetKnob* sample = knobSample.Get();
    const auto* sampleRect =
        sample != nullptr ? dynamic_cast<Engine::UI::UiRect*>(sample->GetTransform()) : nullptr;
    // The distance between the centres of neighbouring knobs: a 60 wide knob and a gap of 100 give
    // 160.
    const float spacing = (sampleRect != nullptr ? sampleRect->Rect().width : 0.0f) + knobDistance;
    for (int i = 0; i < FillBarCount(); ++i) {
        StageProgressWidgetFillBar* bar = FillBar(i);
        if (bar == nullptr) continue;
        // A row of one item needs no bar, so even the sample bar is hidden.
        const bool shown = i < itemCount - 1;
        bar->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        // Centres the bars around x = 0, halfway between the knobs: with 3 items and a spacing of
        // 160 they sit at -80 and 80.
        PlaceAt(*bar, (static_cast<float>(i) - static_cast<float>(itemCount - 2) / 2.0f) * spacing);
        if (auto* rect = dynamic_cast<Engine::UI::UiRect*>(bar->GetTransform())) {
            // The extra length is shared by both ends: 110 over a gap of 100 reaches 5 under each
            // knob. The height stays as the template made it.
            rect->SetSizeDelta({knobDistance + fillBarSizeOffset, rect->SizeDelta().y});
        }
    }
    for (int i = 0; i < KnobCount(); ++i) {
        StageProgressWidgetKnob* knob = Knob(i);
        if (knob == nullptr) continue;
        const bool shown = i < itemCount;
        knob->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        // A reused knob may still carry the icon of an earlier row.
        knob->SetIcon(nullptr);
        // The same centring for one more item: 3 knobs at a spacing of 160 sit at -160, 0 and 160.
        PlaceAt(*knob, (static_cast<float>(i) - static_cast<float>(itemCount - 1) / 2.0f) * spacing);
    }
}

void StageProgressWidget::SetUpItems(int itemCount, int activeItemIndex) {
    for (int i = 0; i < itemCount - 1; ++i) {
        if (StageProgressWidgetFillBar* bar = FillBar(i)) {
            // Bar i leads from knob i to the next, so it is full once stage i is passed. With
            // index 1 of 3, bar 0 is full and bar 1 empty.
            bar->SetFilled(i < activeItemIndex);
            bar->SetAnimationDuration(fillBarAnimationDuration);
        }
    }
    for (int i = 0; i < itemCount; ++i) {
        if (StageProgressWidgetKnob* knob = Knob(i)) {
            // Knobs before the index are checked, the one at it has the active background, and
            // those after it have neither.
            knob->SetActiveBackground(i == activeItemIndex);
            knob->SetChecked(i < activeItemIndex);
            knob->SetAnimationValues(knobAnimationDuration, knobAnimationStartScale);
        }
    }
}

void StageProgressWidget::SetItemIcon(int itemIndex, std::shared_ptr<Engine::Sprite> itemIcon) {
    if (StageProgressWidgetKnob* knob = Knob(itemIndex)) knob->SetIcon(std::move(itemIcon));
}

StageProgressWidgetKnob* StageProgressWidget::Knob(int index) const {
    // Null for an index outside the list as well as for a knob that no longer exists, so callers
    // need one check for both.
    return index >= 0 && index < KnobCount() ? knobs_[static_cast<size_t>(index)].Get() : nullptr;
}

StageProgressWidgetFillBar* StageProgressWidget::FillBar(int index) const {
    return index >= 0 && index < FillBarCount() ? fillBars_[static_cast<size_t>(index)].Get() : nullptr;
}

StageProgressWidgetKnob* StageProgressWidget::ActiveItemKnob() const {
    // Compared with the item count, not the list size, since the list may hold hidden knobs from a
    // longer row.
    return activeItemIndex_ < totalItemCount_ ? Knob(activeItemIndex_) : nullptr;
}

StageProgressWidgetFillBar* StageProgressWidget::ActiveItemFillBar() const {
    // Bars left hidden by an earlier, longer row are not part of this one.
    return activeItemIndex_ < totalItemCount_ - 1 ? FillBar(activeItemIndex_) : nullptr;
}

void StageProgressWidget::PlayStagePassAnimation(std::function<void()> finishCallback) {
    if (isStagePassAnimationActive_) {
        ::Common::AppLog::Error(PassRunningError, "PlayStagePassAnimation");
        return;
    }
    StageProgressWidgetKnob* knob = ActiveItemKnob();
    if (knob == nullptr) {
        ::Common::AppLog::Error(NoActiveKnobError, "PlayStagePassAnimation");
        if (finishCallback) finishCallback();
        return;
    }
    // The state is stored before the animation starts, so the finishing steps find it whenever the
    // knob reports back.
    isStagePassAnimationActive_ = true;
    stagePassAnimationFinishCallback_ = std::move(finishCallback);
    knob->PlayPassAnimation([this] { OnKnobPassed(); });
}

void StageProgressWidget::OnKnobPassed() {
    StageProgressWidgetFillBar* bar = ActiveItemFillBar();
    // The last knob has no bar after it, so its pass ends here.
    if (bar == nullptr) {
        FinishStagePass();
        return;
    }
    bar->PlayPassAnimation([this] { FinishStagePass(); });
}

void StageProgressWidget::FinishStagePass() {
    // The index moves only once the bar is full, since ActiveItemFillBar depends on it until then.
    // With 3 items, 1 becomes 2, while 2 is the last and stays.
    if (activeItemIndex_ < totalItemCount_ - 1) {
        ++activeItemIndex_;
        if (StageProgressWidgetKnob* knob = ActiveItemKnob()) {
            knob->SetChecked(false);
            knob->SetActiveBackground(true);
        }
    }
    // The flag is cleared and the callback taken out before it runs, so the callback may start the
    // next pass itself.
    isStagePassAnimationActive_ = false;
    std::function<void()> callback = std::exchange(stagePassAnimationFinishCallback_, nullptr);
    if (callback) callback();
}

}  // namespace UI::Widgets
