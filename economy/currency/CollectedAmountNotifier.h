#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSequence.h"

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace UI::Currency {

// A short text ("+25") that drifts from where a fly-in starts and fades out.
class CollectedAmountNotifier : public Engine::Component {
public:
    Engine::WeakRef<Engine::UI::TextLabel> amountText;
    float animationDuration = 0.5f;
    Engine::Ease dissolveEase = Engine::Ease::InOutCubic;

    // A running notice is completed first.
    void Notify(std::string_view text, Engine::Vector3 from, Engine::Vector3 to);

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    Engine::TweenSequence _sequence;
};

}  // namespace UI::Currency
