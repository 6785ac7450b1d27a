#pragma once

#include <filesystem>

namespace Bench {

// A fresh folder and a fresh engine with the save store set up as the SDK scene leaves it (database
// key, pass phrases, the game's save classes registered), without the cloud mirror upload; the
// caller loads the records it uses.
void OpenGameSaveStore(const std::filesystem::path& folder);

}  // namespace Bench
