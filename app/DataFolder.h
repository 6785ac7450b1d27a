#pragma once

#include <filesystem>
#include <optional>

#include "engine/io/DataFolderLock.h"

namespace Game {

// The run's persistent data folder: which one, and whether the game can keep its saves there.
class DataFolder {
public:
    // $GAME_DATA_DIR when set and not empty, else ~/.local/share/hidden-object-game ($HOME, else the
    // user's home folder); empty when neither is known.
    static std::filesystem::path Default();

    // The folder (`given`, else the default) made the persistent data path, created and locked for
    // this process. Empty, after one error line naming the folder and why, when it cannot be used: no
    // folder known, a path too long for the save databases, a link to nothing or a file on the way,
    // no permission, or another game process holding it.
    static std::optional<Engine::DataFolderLock> Take(const std::filesystem::path& given);
};

}  // namespace Game
