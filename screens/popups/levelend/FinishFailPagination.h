#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/WeakRef.h"

namespace UI::Common {
class AdvancedImage;
}  // namespace UI::Common

namespace UI::Popups::LevelFail {

// The offer strip's page dots: the active page's dot takes the active colour, the others the inactive
// one. A page change tweens both dots' colours over PageColorDuration.
class FinishFailPagination {
public:
    static constexpr float PageColorDuration = 0.5f;

    FinishFailPagination(Engine::Color activePageColor, Engine::Color inactivePageColor);

    void SetPaginationItems(std::vector<Engine::WeakRef<UI::Common::AdvancedImage>> paginations);
    void SetPageActiveImmediate(int index);
    void SetPageActive(int index);
    // Stops the dots' colour tweens.
    void Dispose();

    int ActiveIndex() const { return activeIndex_; }

private:
    UI::Common::AdvancedImage* DotAt(int index) const;
    void KillTweens(UI::Common::AdvancedImage* dot) const;

    std::vector<Engine::WeakRef<UI::Common::AdvancedImage>> paginations_;
    Engine::Color activePageColor_;
    Engine::Color inactivePageColor_;
    int activeIndex_ = 0;
};

}  // namespace UI::Popups::LevelFail
