/*
 * Sets up the sequential mode and takes level requests from start to end. BuildForScene creates
 * the scene's controllers under one root, and InitializeController, which uses them, must follow
 * it. A start request settles the analytics session, then either continues the level on screen or
 * has one prepared; SetLevelProperties passes the loaded data and the controllers to that level
 * and subscribes to its finds and mistakes. The saved finish status and last level id are updated
 * after the preparation, because the level compares against the old ones.
 */
#include "gameplay/level/sequential/SequentialLevelController.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/logging/AppLog.h"
#include "gameplay/level/PopupController.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/crypto/Guid.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "gameplay/camera/CameraManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "gameplay/combo/ComboController.h"
#include "gameplay/combo/ComboVisualController.h"
#include "gameplay/finder/FinderController.h"
#include "gameplay/input/InputContainerNotifier.h"
#include "gameplay/input/InputController.h"
#include "core/data/gameplay/LevelFinishStatus.h"
#include "gameplay/level/LevelResourcePaths.h"
#include "gameplay/level/sequential/SequentialLevel.h"
#include "gameplay/level/sequential/SequentialLevelSaveData.h"
#include "gameplay/level/sequential/SequentialRemoteConfig.h"
#include "gameplay/map/MapController.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/rockets/ComboRocketController.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "ui/analytics/PondmetricsEventHelper.h"

namespace GameSystem::LevelSystem::Sequential {

namespace {

using Gameplay::GameplayStartActionData;
using Gameplay::GameplayStartType;
using RevovaZevuvi::RevovaZevuviRemoteConfig;
using RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

template <class T>
T* AddNeighbour(Engine::Transform* parent, const char* name) {
    return Engine::GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

SequentialLevelController::SequentialLevelController()
    : LevelController(LevelControllerProperties(LevelSystem::LevelBaseType::Sequential)) {
    SetLevelTemplate(std::string(LevelTemplateName));
}

SequentialLevelController::~SequentialLevelController() = default;

// --- Scene wiring ---

void SequentialLevelController::RegisterLevelTemplate() {
    // The name is the one the constructor sets as level template, so both must stay the same. The
    // collider gets its real size in SequentialLevel::OnPrepareLevel, once the background is
    // loaded.
    Engine::Templates::Register(std::string(LevelTemplateName), [] {
        Engine::GameObject* root = Engine::GameObject::Create("SequentialLevel");
        auto* level = root->AddComponent<SequentialLevel>();
        level->mapRenderer = root->AddComponent<Engine::SpriteRenderer>();
        root->SetLayer(Engine::PhysicsLayers::NameToLayer("Map"));
        level->mapCollider = root->AddComponent<Engine::BoxCollider2D>();
        level->container = Engine::GameObject::Create("Container", root->GetTransform())->GetTransform();
        level->selectableItemsRoot =
            Engine::GameObject::Create("SelectableItems", root->GetTransform())->GetTransform();
        return root;
    });
}

// Both templates are registered before a level or a map item can be asked for. The ComboController
// is not among the neighbours made here: InitializeController creates it and this class owns it.
SequentialLevelController* SequentialLevelController::BuildForScene(Engine::Transform* parent) {
    RegisterLevelTemplate();
    RevovaZevuvi::MapSystem::SelectableItem::RegisterTemplate();
    Engine::GameObject* root = Engine::GameObject::Create("SequentialLevelController", parent);
    auto* controller = root->AddComponent<SequentialLevelController>();
    Engine::Transform* at = root->GetTransform();
    controller->comboVisualController = AddNeighbour<RevovaZevuvi::ComboVisualSystem::ComboVisualController>(at, "ComboVisuals");
    controller->mapController = AddNeighbour<RevovaZevuvi::MapSystem::MapController>(at, "Map");
    controller->finderController = AddNeighbour<RevovaZevuvi::FinderSystem::FinderController>(at, "Finder");
    controller->popupController = AddNeighbour<Managers::PopupController>(at, "PopupController");
    controller->cameraManager = RevovaZevuvi::CameraSystem::CameraManager::BuildForScene(at);
    controller->inputController = AddNeighbour<InputSystem::InputController>(at, "Input");
    // Without its full-screen receiver no tap reaches the map.
    controller->inputController->GetGameObject()->AddComponent<InputSystem::InputContainerNotifier>();
    controller->comboRocketController = AddNeighbour<RevovaZevuvi::RocketSystem::ComboRocketController>(at, "ComboRockets");
    return controller;
}

// --- Initialisation and the order ---

int32_t& SequentialLevelController::LevelTime() { return SequentialLevelSaveData::LevelTime.Ref(); }

// Dereferences comboVisualController and mapController, so they must be filled in by now. The
// ComboController has to exist before the first level, since SetLevelProperties passes on its raw
// pointer.
void SequentialLevelController::InitializeController() {
    wrapUpListener_ = Signals::Get<::Common::RequestLevelWrapUp>().Subscribe(this, &SequentialLevelController::OnRequestLevelWrapUp);
    comboController_ = std::make_unique<RevovaZevuvi::ComboSystem::ComboController>(this);
    comboVisualController->Initialize();
    mapController->Initialize();
    CalculateLoopOrders();
}

void SequentialLevelController::CalculateLoopOrders() {
    // Every level is loaded once here; the order's check and the collections are read from that.
    std::unordered_set<std::string_view> paths;
    std::unordered_map<std::string_view, SequentialLevelOrder::CollectionType> collections;
    // This list must stay alive to the end of the method: the string views in paths and
    // collections point into its entries and assets. The two lambdas below capture those
    // containers by reference, so they must not be kept past this call.
    const auto levels = Engine::Resources::LoadAll<LevelDataSO>(LevelResourcePaths::LevelDataFolder);
    for (const auto& level : levels) {
        paths.insert(level.path);
        // The first collection type seen for a level id stays; a duplicate id later in the list
        // changes nothing.
        collections.try_emplace(level.asset->levelId, level.asset->collectionType);
    }
    // The check answers false for an id whose data path was not among the loaded levels, so the
    // order can be held against the data that exists.
    const auto order = SequentialRemoteConfig::LevelOrderArray(
        [&paths](std::string_view levelId) { return paths.contains(LevelResourcePaths::LevelDataPath(levelId)); });
    order_.Calculate(order, SequentialRemoteConfig::ExcludedLevelCountFromStart, [&collections](std::string_view levelId) {
        const auto found = collections.find(levelId);
        return found != collections.end() ? found->second : SequentialLevelOrder::CollectionType::None;
    });
}

// Counts from 1, while the order is indexed from 0: counter 7 means index 6 is the current level
// and index 5 the previous one, hence the - 1 and - 2 in the lookups below.
int64_t SequentialLevelController::LevelCounter() { return GlobalSaveData::Level->Amount(); }

std::string SequentialLevelController::GetLevelId() { return GetLevelIdByIndex(LevelCounter() - 1); }

// Also stores the id in currentLevelId_, which SetLevelProperties loads from and
// OnGameplayStartAction records, so it has to run before they read it.
std::string SequentialLevelController::DetermineLevelID(bool isRetry) {
    const int64_t levelIndex = LevelCounter() - 1;
    // A looped retry replays the level being retried; one not yet known this run is determined afresh.
    if (!(order_.IsLooped(levelIndex) && isRetry && !currentLevelId_.empty()))
        currentLevelId_ = GetLevelIdByIndex(levelIndex);
    return currentLevelId_;
}

std::vector<std::string> SequentialLevelController::GetLevelIds(int startingLevelIndex, int levelCount) {
    std::vector<std::string> ids;
    // The index is widened to 64 bits before the addition, so a start near the int limit does not
    // overflow. A count of 0 or less gives an empty list.
    for (int i = 0; i < levelCount; ++i) ids.push_back(GetLevelIdByIndex(static_cast<int64_t>(startingLevelIndex) + i));
    return ids;
}

std::shared_ptr<LevelDataSO> SequentialLevelController::LoadLevelData(std::string_view levelId) {
    return Engine::Resources::Load<LevelDataSO>(LevelResourcePaths::LevelDataPath(levelId));
}

std::shared_ptr<LevelDataSO> SequentialLevelController::GetCurrentLevelData() {
    return LoadLevelData(GetLevelIdByIndex(LevelCounter() - 1));
}

std::shared_ptr<LevelDataSO> SequentialLevelController::GetPreviousLevelData() {
    return LoadLevelData(GetLevelIdByIndex(LevelCounter() - 2));
}

// An id missing from the order has a negative position and counts as completed. With counter 4 the
// current index is 3: positions 0 to 2 are completed, 3 and later are not.
bool SequentialLevelController::IsLevelCompleted(const std::string& levelId) {
    const int64_t position = order_.PositionOf(levelId);
    return position < 0 || position < LevelCounter() - 1;
}

RevovaZevuvi::MapSystem::SelectableItem* SequentialLevelController::GetSelectableItem(const std::string& itemId) {
    return mapController->GetSelectableItem(itemId);
}

// --- A level's start ---

void SequentialLevelController::SetControllerProperties(const std::shared_ptr<GameplayStartActionData>& data) {
    // Passed on to the level by SetLevelProperties, where it makes ShouldResetSavedLevel drop the
    // saved progress. Another start type sets it back to false.
    MutableProperties().SetIsRetry(data->StartType() == GameplayStartType::Retry);
}

void SequentialLevelController::SetLevelProperties() {
    levelData_ = LoadLevelData(currentLevelId_);
    // Stops here because OnPrepareLevel dereferences the level data without a check.
    if (levelData_ == nullptr)
        throw std::runtime_error(fmt::format("Level {0} cannot be built: it has no level data", currentLevelId_));
    sequentialLevelProperties_ = std::make_shared<SequentialLevelProperties>(
        levelData_, Properties().IsRetry(), comboController_.get(), comboVisualController, mapController,
        finderController, popupController, cameraManager, currentLevelId_);
    // Subscriptions to the earlier level go first; if the same level object were reused, a find
    // would otherwise be reported twice.
    levelListeners_.clear();
    // The cast gives null when there is no active level or it is of another type; the new
    // properties are kept then, but nothing is subscribed. Otherwise the level must receive them
    // before OnPrepareLevel, which dereferences them at once.
    sequentialLevel_ = dynamic_cast<SequentialLevel*>(ActiveLevel());
    if (sequentialLevel_ == nullptr) return;
    sequentialLevel_->SetProperties(sequentialLevelProperties_);
    levelListeners_.push_back(sequentialLevel_->UserDidCorrect.Subscribe(this, &SequentialLevelController::OnUserDidCorrect));
    levelListeners_.push_back(
        sequentialLevel_->UserDidCorrectNth.Subscribe(this, &SequentialLevelController::OnUserDidCorrectNth));
    levelListeners_.push_back(sequentialLevel_->UserDidMistake.Subscribe(this, &SequentialLevelController::OnUserDidMistake));
}

void SequentialLevelController::SetNewLevelSessionId() {
    std::string sessionId = Engine::Crypto::Guid::NewGuid();
    // Saved before the string is moved away in the next line. The saved copy is what lets a later
    // run go on under the same session.
    RevovaZevuviSaveData::SetCurrentLevelSessionId(sessionId);
    SetLevelSessionID(std::move(sessionId));
}

// A Continue keeps the saved session, and so does a Start that returns to a level left Ongoing. A
// Retry, a Start after a finished level or an empty saved id gets a new one.
void SequentialLevelController::DecideLevelSessionId(const GameplayStartActionData& data, bool levelLeftOngoing) {
    const GameplayStartType type = data.StartType();
    const bool keepsSavedSession =
        type == GameplayStartType::Continue || (type == GameplayStartType::Start && levelLeftOngoing);
    const std::string& saved = RevovaZevuviSaveData::CurrentLevelSessionId.Get();
    if (keepsSavedSession && !saved.empty())
        SetLevelSessionID(saved);
    else
        SetNewLevelSessionId();
}

void SequentialLevelController::OnGameplayStartAction(std::shared_ptr<GameplayStartActionData> data) {
    // Read first, since the status is set to Ongoing further down and a later read would make a
    // fresh start look like a resumed level.
    const bool levelLeftOngoing = GlobalSaveData::CurrentLevelFinishStatus() == LevelFinishStatus::Ongoing;
    DecideLevelSessionId(*data, levelLeftOngoing);

    if (data->StartType() == GameplayStartType::Continue) {
        // A continue goes on with the level object as it stands and prepares nothing, so one has
        // to exist.
        if (ActiveLevel() == nullptr) throw std::logic_error("A Continue request needs a level on screen");
        ActiveLevel()->ContinueLevel();
    } else {
        PrepareAndStartLevel(data);
    }

    // A session belongs to one level, so another level id gets a new one, as does a save with no
    // id recorded. The id is stored after the preparation because ShouldResetSavedLevel needs the
    // previous one to notice a change of level.
    if (GlobalSaveData::LastSequentialLevelId() != currentLevelId_) SetNewLevelSessionId();
    GlobalSaveData::SetLastSequentialLevelId(currentLevelId_);
    if (levelData_ != nullptr) GlobalSaveData::SetLastSequentialLevelDifficulty(levelData_->levelDifficulty);

    const bool resumesLeftLevel = data->StartType() == GameplayStartType::Start && levelLeftOngoing;
    // A resumed level is sent as start with the detail continue, whereas a Continue request is
    // sent as start with its own action detail.
    const std::string detail = resumesLeftLevel ? "continue" : std::string(Engine::ToString(data->ActionDetail()));
    // Set this late because ShouldResetSavedLevel must see how the previous play ended; set
    // earlier, a finished level would pass for one in progress.
    GlobalSaveData::SetCurrentLevelFinishStatus(LevelFinishStatus::Ongoing);
    SendRevovaZevuviLevelEvent(data->StartType() == GameplayStartType::Retry ? "retry" : "start", detail);
}

// --- The running level's events ---

void SequentialLevelController::OnLevelPrepared() {
    inputController->ResetTouchCount();
    ActiveLevel()->StartLevel(ActiveGameplayData()->StartType() == GameplayStartType::Retry);
}

// A continued level does not go through OnLevelPrepared, so the touch count is reset here as well.
void SequentialLevelController::OnLevelContinued() { inputController->ResetTouchCount(); }

void SequentialLevelController::OnLevelFinished(bool /*success*/) {
    SequentialLevelSaveData::ResetSessionData();
    if (levelData_ != nullptr) Engine::Resources::Unload(LevelResourcePaths::LevelDataPath(levelData_->levelId));
}

// Counterpart of the Prepare calls in SequentialLevel::OnPrepareLevel, plus the combo rockets,
// which are not part of the level's properties.
void SequentialLevelController::OnLevelDisposed() {
    mapController->Dispose();
    comboVisualController->Dispose();
    finderController->Dispose();
    popupController->Dispose();
    comboController_->Dispose();
    comboRocketController->Dispose();
}

void SequentialLevelController::OnRequestLevelWrapUp() {
    // With FinishFailed saved, the next preparation resets the level instead of resuming it.
    GlobalSaveData::SetCurrentLevelFinishStatus(LevelFinishStatus::FinishFailed);
    SendRevovaZevuviLevelEvent(ProgressType::Finish, ProgressDetail::fail);
}

void SequentialLevelController::OnUserDidCorrect() {
    // At counter 1 each find is reported; from counter 2 on, finds are reported through
    // OnUserDidCorrectNth, when one completes a block.
    if (LevelCounter() <= 1) SendRevovaZevuviLevelEvent("success", ProgressDetail::checkpoint_first_level);
}

void SequentialLevelController::OnUserDidCorrectNth() { SendRevovaZevuviLevelEvent("success", ProgressDetail::checkpoint); }

void SequentialLevelController::OnUserDidMistake() {
    SendRevovaZevuviLevelEvent(ProgressType::Fail, ProgressDetail::wrong_click);
}

// --- Level analytics ---

void SequentialLevelController::SendRevovaZevuviLevelEvent(const std::string& progressType,
                                                           const std::string& progressDetail) {
    // Gathering and sending share one try block, so a std::exception ends in the log and does not
    // interrupt the level start, find or mistake that caused the event.
    try {
        const int32_t totalLives = RevovaZevuviRemoteConfig::MistakeCount;
        const int32_t remainingLives = RevovaZevuviSaveData::CurrentMistakeCount;
        std::string levelId;
        std::string sessionId;
        std::shared_ptr<LevelDataSO> levelData;
        // Once a level has been built, its own id, session and data describe the event. Before
        // that they are worked out from the save, and DetermineLevelID also stores the id it finds
        // in currentLevelId_.
        if (sequentialLevelProperties_ != nullptr) {
            levelId = LevelID();
            sessionId = LevelSessionID();
            levelData = sequentialLevelProperties_->LevelData();
        } else {
            levelId = DetermineLevelID(false);
            sessionId = RevovaZevuviSaveData::CurrentLevelSessionId.Get();
            levelData = LoadLevelData(levelId);
        }
        const auto totalObjects = static_cast<int32_t>(levelData != nullptr ? levelData->levelObjects.size() : 0);
        // With 12 objects in the level and 5 found, 7 remain.
        const int32_t remainingObjects = totalObjects - RevovaZevuviSaveData::GetSelectedItemCount();

        std::vector<std::vector<std::string>> objectSequence;
        // A finish event lists the previous items, since SequentialLevel::OnFinishLevel clears the
        // selected ones; other events list the finds so far.
        const auto& found = progressType == "finish" ? RevovaZevuviSaveData::PreviousItems.Get()
                                                     : RevovaZevuviSaveData::SelectedItems.Get();
        for (const auto& item : found) objectSequence.push_back({item->id, std::to_string(item->levelTime)});

        const int64_t counter = LevelCounter();
        // The level number goes out in both forms, index and counter: counter 7 is sent as 6 and
        // 7.
        SDKBinding::Analytics::PondmetricsEventHelper::SendLevelEvent(
            totalLives, remainingLives, totalObjects, remainingObjects, std::move(objectSequence),
            static_cast<int32_t>(counter - 1), static_cast<int32_t>(counter), levelId,
            static_cast<float>(LevelTime()), sessionId, progressType, progressDetail);
    } catch (const std::exception& e) {
        ::Common::AppLog::Error(e.what(), "SendRevovaZevuviLevelEvent");
    }
}

}  // namespace GameSystem::LevelSystem::Sequential
