#pragma once

#include <string_view>

#include "core/debug/SideRocketType.h"
#include "engine/events/Event.h"

namespace GameSystem {

// The options testers tune at run time. Gameplay reads the visual effect rows in every build, so the
// one instance always exists. Each setter that changes a value raises DebugOptionsPropertyChanged with
// the property's name; setting the value it already has raises nothing. The reset hook puts back the
// start values and drops the listeners.
class DebugOptions {
public:
    static DebugOptions& Current();

    Engine::Event<DebugOptions&, std::string_view> DebugOptionsPropertyChanged;

    // The rocket trail variant that combo rockets show.
    int RocketVFXType() const { return rocketVfxType_; }
    void SetRocketVFXType(int type);
    // Whether the gameplay window plays its side-rocket effect.
    bool PlaySideRockets() const { return playSideRockets_; }
    void SetPlaySideRockets(bool play);
    GameSystem::SideRocketType SideRocketType() const { return sideRocketType_; }
    void SetSideRocketType(GameSystem::SideRocketType type);

    // The start values, no listeners (the reset hook).
    static void Reset();

private:
    static constexpr int kStartRocketVfxType = 0;
    static constexpr bool kStartPlaySideRockets = true;
    static constexpr GameSystem::SideRocketType kStartSideRocketType = GameSystem::SideRocketType::Star;

    template <class T>
    void Change(T& field, T value, std::string_view propertyName);

    int rocketVfxType_ = kStartRocketVfxType;
    bool playSideRockets_ = kStartPlaySideRockets;
    GameSystem::SideRocketType sideRocketType_ = kStartSideRocketType;
};

}  // namespace GameSystem
