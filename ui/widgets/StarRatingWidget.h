#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"

namespace UI::Toggles {
class CustomToggle;
}  // namespace UI::Toggles

namespace UI::Widgets {

// A row of star toggles rating from 1 to their count: pressing a star lights it and every star before
// it, the higher ones popping in one after another; pressing the top lit star again clears the rating.
class StarRatingWidget : public Engine::Component {
public:
    // The wait, in real seconds, between the last pop's end and OnRatingAnimFinish.
    static constexpr float kFinishDelay = 0.5f;

    // Set by the template builder.
    std::vector<Engine::WeakRef<Toggles::CustomToggle>> stars;
    float starAnimDuration = 0.15f;  // seconds of one star's pop

    Engine::Event<> OnRatingAnimStart;
    Engine::Event<> OnRatingAnimFinish;
    Engine::Event<int> OnRatingChanged;  // the rating, -1 when cleared

    // No star lit, every pop stopped.
    void Reset();
    int CurrentIndex() const { return currentIndex_; }

protected:
    void Awake() override;

private:
    void OnStarPressed(int index);
    void LightUpTo(int index);
    void SetStar(int index, bool isOn) const;

    std::vector<Engine::Tween> runningTweens_;
    int currentIndex_ = -1;  // the top lit star, -1 for none
};

}  // namespace UI::Widgets
