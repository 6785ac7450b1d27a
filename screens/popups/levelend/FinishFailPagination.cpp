/*
 * Colours a row of page dots, either at once or by tweens. Both ways record the active index,
 * which the next page change uses to find the dot to fade out. A dot's running tween is stopped
 * before it gets a new colour, as the old tween would otherwise go on writing over it.
 */
#include "screens/popups/levelend/FinishFailPagination.h"

#include <utility>

#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Popups::LevelFail {

FinishFailPagination::FinishFailPagination(Engine::Color activePageColor, Engine::Color inactivePageColor)
    : activePageColor_(activePageColor), inactivePageColor_(inactivePageColor) {}

void FinishFailPagination::SetPaginationItems(
    std::vector<Engine::WeakRef<UI::Common::AdvancedImage>> paginations) {
    paginations_ = std::move(paginations);
}

void FinishFailPagination::SetPageActiveImmediate(int index) {
    for (const auto& dot : paginations_) {
        if (UI::Common::AdvancedImage* image = dot.Get()) {
            KillTweens(image);
            image->SetColor(inactivePageColor_);
        }
    }
    // An index outside the row colours no dot, but it is still recorded as the active one.
    if (UI::Common::AdvancedImage* image = DotAt(index)) image->SetColor(activePageColor_);
    activeIndex_ = index;
}

void FinishFailPagination::SetPageActive(int index) {
    if (paginations_.empty() || index == activeIndex_) return;
    UI::Common::AdvancedImage* previous = DotAt(activeIndex_);
    UI::Common::AdvancedImage* next = DotAt(index);
    // Stopping a tween leaves the dot's colour where it stands, and the new tween starts from
    // there. Going from 0 to 1 and midway on to 2, dot 1 turns back from its half-way colour,
    // while dot 0 is neither previous nor next and finishes its fade undisturbed.
    KillTweens(previous);
    KillTweens(next);
    if (previous != nullptr) Engine::UiTweens::ToColor(*previous, inactivePageColor_, PageColorDuration);
    if (next != nullptr) Engine::UiTweens::ToColor(*next, activePageColor_, PageColorDuration);
    activeIndex_ = index;
}

void FinishFailPagination::Dispose() {
    for (const auto& dot : paginations_) KillTweens(dot.Get());
}

UI::Common::AdvancedImage* FinishFailPagination::DotAt(int index) const {
    // Gives null for -1 or for 3 in a row of three, and also for a dot that has been destroyed;
    // callers check for it.
    if (index < 0 || index >= static_cast<int>(paginations_.size())) return nullptr;
    return paginations_[static_cast<size_t>(index)].Get();
}

void FinishFailPagination::KillTweens(UI::Common::AdvancedImage* dot) const {
    if (dot == nullptr) return;
    // The colour tweens are bound to the dot as a graphic.
    const Engine::UI::Graphic* graphic = dot;
    Engine::TweenManager::Instance().KillByTarget(Engine::TweenTarget(graphic, dot->InstanceId()));
}

}  // namespace UI::Popups::LevelFail
