#pragma once

namespace GameSystem::SaveSystem {

// Lists the game's save records and remote-configuration classes with the SDK. Call it before the
// SDK scene is built: the save store loads, and the remote configuration fills, only classes
// registered by then.
void RegisterGameSaveClasses();

}  // namespace GameSystem::SaveSystem
