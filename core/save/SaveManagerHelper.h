#pragma once

#include <typeindex>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/Component.h"

namespace GameSystem::SaveSystem {

// The auto-save: every record that announced a change (SaveDataChanged) is written once at the end
// of that frame, however many changes it had; a change that arrives while the pass writes is written
// in the same pass. Listens from its creation, so the scene that holds it must be loaded whenever
// records change, also after a reload.
class SaveManagerHelper final : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSaveDataChanged(std::type_index recordClass);
    void WritePending();

    // The records waiting for the end of the frame, in the order they first changed.
    std::vector<std::type_index> map_;
    bool writeRoutineRunning_ = false;
    Engine::FrameLoop::CallbackId endOfFrame_ = 0;
};

}  // namespace GameSystem::SaveSystem
