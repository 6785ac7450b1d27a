/*
 * Carries a level's data, retry flag, id and controller pointers in one object that is filled by
 * its constructor and has no setters of its own. The data and the flag go to the base class; the
 * rest is kept here and handed out by plain getters. The constructor checks none of its arguments,
 * so whoever builds the object must pass pointers that are ready for use.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "gameplay/level/framework/LevelProperties.h"

namespace GameSystem::RevovaZevuvi {
namespace ComboSystem {
// The controller types are only declared, as this header merely stores and returns pointers to
// them; code that calls into one needs its full definition.
class ComboController;
}
namespace ComboVisualSystem {
class ComboVisualController;
}
namespace MapSystem {
class MapController;
}
namespace FinderSystem {
class FinderController;
}
namespace CameraSystem {
class CameraManager;
}
}  // namespace GameSystem::RevovaZevuvi

namespace GameSystem::Managers {
class PopupController;
}

namespace GameSystem::LevelSystem::Sequential {

// What one sequential level is played with: its data and the scene's controllers it wires for the level.
// The controllers outlive every level.
class SequentialLevelProperties final : public ALevelProperties {
public:
    // The id is a separate argument and is not compared with the one in levelData. Both it and the
    // data pointer are taken by value and moved on, which avoids a second copy.
    SequentialLevelProperties(std::shared_ptr<LevelDataSO> levelData, bool isRetry,
                              RevovaZevuvi::ComboSystem::ComboController* comboController,
                              RevovaZevuvi::ComboVisualSystem::ComboVisualController* comboVisualController,
                              RevovaZevuvi::MapSystem::MapController* mapController,
                              RevovaZevuvi::FinderSystem::FinderController* finderController,
                              Managers::PopupController* popupController,
                              RevovaZevuvi::CameraSystem::CameraManager* cameraManager, std::string levelId)
        : ALevelProperties(std::move(levelData), isRetry),
          comboController_(comboController),
          comboVisualController_(comboVisualController),
          mapController_(mapController),
          finderController_(finderController),
          popupController_(popupController),
          cameraManager_(cameraManager),
          levelId_(std::move(levelId)) {}

    // Lets code that holds only the base type tell that these are a sequential level's properties.
    LevelSystem::LevelBaseType LevelBaseType() const override { return LevelSystem::LevelBaseType::Sequential; }
    RevovaZevuvi::ComboSystem::ComboController* ComboController() const { return comboController_; }
    RevovaZevuvi::ComboVisualSystem::ComboVisualController* ComboVisualController() const {
        return comboVisualController_;
    }
    RevovaZevuvi::MapSystem::MapController* MapController() const { return mapController_; }
    RevovaZevuvi::FinderSystem::FinderController* FinderController() const { return finderController_; }
    Managers::PopupController* PopupController() const { return popupController_; }
    RevovaZevuvi::CameraSystem::CameraManager* CameraManager() const { return cameraManager_; }
    // The reference is valid only as long as this object lives.
    const std::string& LevelID() const { return levelId_; }

private:
    // Plain pointers: destroying the properties leaves the controllers untouched.
    RevovaZevuvi::ComboSystem::ComboController* comboController_;
    RevovaZevuvi::ComboVisualSystem::ComboVisualController* comboVisualController_;
    RevovaZevuvi::MapSystem::MapController* mapController_;
    RevovaZevuvi::FinderSystem::FinderController* finderController_;
    Managers::PopupController* popupController_;
    RevovaZevuvi::CameraSystem::CameraManager* cameraManager_;
    std::string levelId_;
};

}  // namespace GameSystem::LevelSystem::Sequential
