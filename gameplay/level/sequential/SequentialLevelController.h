#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Subscription.h"
#include "gameplay/level/framework/LevelControllerBase.h"
#include "gameplay/level/sequential/SequentialLevelOrder.h"
#include "gameplay/level/sequential/SequentialLevelProperties.h"

namespace GameSystem::InputSystem {
class InputController;
}
namespace GameSystem::RevovaZevuvi::RocketSystem {
class ComboRocketController;
}

namespace GameSystem::LevelSystem::Sequential {

class SequentialLevel;

// The controller of the sequential levels, the kind every level is played in: decides which level id
// the player's level counter points at (the order, then its seeded loop), keeps the level's analytics
// session, handles start, retry and continue, builds the running level's properties and sends the
// level analytics events.
class SequentialLevelController : public LevelController {
public:
    using LevelGroupInfo = SequentialLevelOrder::LevelGroupInfo;

    // The template the level instances are cloned from.
    static constexpr std::string_view LevelTemplateName = "SequentialLevel";

    // The scene's neighbours of the level; set when the scene is built.
    RevovaZevuvi::ComboVisualSystem::ComboVisualController* comboVisualController = nullptr;
    RevovaZevuvi::MapSystem::MapController* mapController = nullptr;
    RevovaZevuvi::FinderSystem::FinderController* finderController = nullptr;
    Managers::PopupController* popupController = nullptr;
    RevovaZevuvi::CameraSystem::CameraManager* cameraManager = nullptr;
    InputSystem::InputController* inputController = nullptr;
    RevovaZevuvi::RocketSystem::ComboRocketController* comboRocketController = nullptr;

    SequentialLevelController();
    ~SequentialLevelController() override;

    // The controller object under parent with its neighbours wired, and the level template registered.
    static SequentialLevelController* BuildForScene(Engine::Transform* parent);
    // Registers LevelTemplateName: the level object with its SequentialLevel, the background renderer
    // and the container and hidden-object roots.
    static void RegisterLevelTemplate();

    LevelSystem::LevelBaseType LevelBaseType() const override { return LevelSystem::LevelBaseType::Sequential; }
    int32_t& LevelTime() override;
    std::shared_ptr<ILevelProperties> ActiveLevelProperties() const override { return sequentialLevelProperties_; }
    void InitializeController() override;
    std::string DetermineLevelID(bool isRetry) override;
    void SetLevelProperties() override;
    void SetControllerProperties(const std::shared_ptr<Gameplay::GameplayStartActionData>& data) override;
    void OnGameplayStartAction(std::shared_ptr<Gameplay::GameplayStartActionData> data) override;

    std::shared_ptr<LevelDataSO> GetCurrentLevelData() override;
    std::shared_ptr<LevelDataSO> GetPreviousLevelData() override;
    bool IsLevelCompleted(const std::string& levelId) override;
    RevovaZevuvi::MapSystem::SelectableItem* GetSelectableItem(const std::string& itemId) override;
    std::string GetLevelId(int levelIndex) override { return GetLevelIdByIndex(levelIndex); }
    std::vector<std::string> GetLevelIds(int startingLevelIndex, int levelCount) override;
    bool IsLevelIndexLooped(int levelIndex) override { return order_.IsLooped(levelIndex); }

    // The id at the current level index.
    std::string GetLevelId();
    // Raises std::out_of_range for a negative index.
    std::string GetLevelIdByIndex(int64_t levelIndex) const { return order_.LevelIdAt(levelIndex); }
    // "LevelData/{levelId}_LevelData", or null (logged) when there is none.
    static std::shared_ptr<LevelDataSO> LoadLevelData(std::string_view levelId);
    // Reads the order and groups its looped ids by collection; again when the order is replaced.
    void CalculateLoopOrders();

    const std::string& CurrentLevelID() const { return currentLevelId_; }
    const SequentialLevelOrder& Order() const { return order_; }
    RevovaZevuvi::ComboSystem::ComboController* ComboController() const { return comboController_.get(); }
    SequentialLevel* RunningLevel() const { return sequentialLevel_; }

protected:
    void OnLevelPrepared() override;
    void OnLevelContinued() override;
    void OnLevelFinished(bool success) override;
    void OnLevelDisposed() override;

    using LevelControllerBase::SendRevovaZevuviLevelEvent;
    void SendRevovaZevuviLevelEvent(const std::string& progressType, const std::string& progressDetail) override;

private:
    // The player's level counter, from 1.
    static int64_t LevelCounter();
    void SetNewLevelSessionId();
    void DecideLevelSessionId(const Gameplay::GameplayStartActionData& data, bool levelLeftOngoing);
    void OnRequestLevelWrapUp();
    void OnUserDidCorrect();
    void OnUserDidCorrectNth();
    void OnUserDidMistake();

    std::shared_ptr<SequentialLevelProperties> sequentialLevelProperties_;
    SequentialLevel* sequentialLevel_ = nullptr;
    std::unique_ptr<RevovaZevuvi::ComboSystem::ComboController> comboController_;
    std::shared_ptr<LevelDataSO> levelData_;
    SequentialLevelOrder order_;
    std::string currentLevelId_;
    Engine::Subscription wrapUpListener_;
    std::vector<Engine::Subscription> levelListeners_;
};

}  // namespace GameSystem::LevelSystem::Sequential
