#pragma once

#include "engine/objects/WeakRef.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace UI::Popups {

// One page of a feature tutorial: it pops in over `duration` seconds after the delays of the pages
// before it and its own `delay`.
struct EventTutorialAnimInfos {
    Engine::WeakRef<Engine::GameObject> panelToOpen;
    float duration = 0.0f;
    float delay = 0.0f;
};

}  // namespace UI::Popups
