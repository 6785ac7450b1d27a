#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "ui/widgetlibrary/StarItem.h"

namespace UI::Widgets {

// A row of stars that pop in one after another and then fill, one after another.
class StarProgressWidget : public Engine::Component {
public:
    // Set by the template builder.
    std::vector<StarItem> starItems;
    bool useStartAnimation = false;
    float startAnimItemDuration = 0.2f;  // seconds a star's pop takes, and the gap between two
    bool useFillAnimation = false;
    float fillAnimItemDuration = 0.75f;  // seconds a star's fill takes, and the gap between two

    Engine::Event<> OnPlayFinished;

    // Shows `filledStarCount` stars filled (clamped to the stars there are), animated as configured.
    void Play(int filledStarCount);
    void SetStarsFilledInstant(int filledStarCount);
    // Every star empty (and faded out with the start animation).
    void Reset();
    int FilledStarCount() const { return filledStarCount_; }

protected:
    void Awake() override;

private:
    void PlayStartAnimation();
    void PlayFillAnimation();
    void AfterStartAnimation();

    int filledStarCount_ = 0;
};

}  // namespace UI::Widgets
