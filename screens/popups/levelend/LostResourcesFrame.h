#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace GameSystem::KeepPlaying {
class KeepPlayingRemoteData;
}  // namespace GameSystem::KeepPlaying

namespace UI::Popups::LevelFail {

// What a continue gives back: the mistakes still allowed, the tier's seconds and its hints, each shown
// only where its feature is on and it gives something. The shown ones fill the inner row (two), then
// the outer row.
class LostResourcesFrame : public Engine::Component {
public:
    // Set by the template builder.
    Engine::WeakRef<Engine::GameObject> liveContainerGo;
    Engine::WeakRef<Engine::UI::TextLabel> liveAmountText;
    Engine::WeakRef<Engine::GameObject> timeContainerGo;
    Engine::WeakRef<Engine::UI::TextLabel> timeAmountText;
    Engine::WeakRef<Engine::GameObject> hintContainerGo;
    Engine::WeakRef<Engine::UI::TextLabel> hintAmountText;
    Engine::WeakRef<Engine::Transform> innerLayout;
    Engine::WeakRef<Engine::Transform> outerLayout;

    void SetFrame(const GameSystem::KeepPlaying::KeepPlayingRemoteData& tier);
};

}  // namespace UI::Popups::LevelFail
