#include "engine/loop/Application.h"

#include "engine/io/Paths.h"

namespace Engine {

std::filesystem::path Application::PersistentDataPath() {
    return Paths::PersistentDataPath();
}

}  // namespace Engine
