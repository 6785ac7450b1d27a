/*
 * Holds the single options object and routes its setters through one helper that compares, stores
 * and then notifies. A hook registered at static initialisation restores the start values.
 */
#include "core/debug/DebugOptions.h"

#include "engine/core/Resettables.h"

namespace GameSystem {

namespace {

const bool registered =
    Engine::Resettables::Register("GameSystem.DebugOptions", [] { DebugOptions::Reset(); });

}  // namespace

DebugOptions& DebugOptions::Current() {
    static DebugOptions instance;
    return instance;
}

void DebugOptions::Reset() {
    DebugOptions& options = Current();
    // The fields below are written directly rather than through the setters, so a reset raises no
    // change events.
    options.DebugOptionsPropertyChanged.Clear();
    options.rocketVfxType_ = kStartRocketVfxType;
    options.playSideRockets_ = kStartPlaySideRockets;
    options.sideRocketType_ = kStartSideRocketType;
}

template <class T>
void DebugOptions::Change(T& field, T value, std::string_view propertyName) {
    if (field == value) return;
    // The value is stored before the event, so listeners that read the sender see the new one.
    field = value;
    DebugOptionsPropertyChanged.Invoke(*this, propertyName);
}

void DebugOptions::SetRocketVFXType(int type) {
    Change(rocketVfxType_, type, "RocketVFXType");
}

void DebugOptions::SetPlaySideRockets(bool play) {
    Change(playSideRockets_, play, "PlaySideRockets");
}

void DebugOptions::SetSideRocketType(GameSystem::SideRocketType type) {
    Change(sideRocketType_, type, "SideRocketType");
}

}  // namespace GameSystem
