/*
 * Runs the hidden objects of one map, from placing them to reporting that the last one was found.
 * Initialize fetches the pool and the layers and must come before Prepare, which connects the
 * level's listeners and places the objects; Dispose returns the views and resets the state. Each
 * placed object sits in one of two lists of weak references, unfound or found, and OnItemSelected
 * moves it from the first to the second. Taps, hints, finder and rocket requests arrive as
 * signals, are checked against the unfound list and leave as further signals with the chosen
 * targets.
 */
#include "gameplay/map/MapController.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/audio/AudioManager.h"
#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/InputState.h"
#include "core/data/rewards/RewardData.h"
#include "core/haptics/HapticHelper.h"
#include "core/logging/AppLog.h"
#include "core/pools/Pools.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/PhysicsHit2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/random/Random.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/combo/ComboRemoteConfig.h"
#include "gameplay/finder/FinderRemoteConfig.h"
#include "gameplay/finder/FinderSaveData.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/level/sequential/SequentialRemoteConfig.h"
#include "gameplay/map/MapExport.h"
#include "gameplay/map/MapTargets.h"
#include "gameplay/map/ObjectSounds.h"
#include "gameplay/pools/SelectableItemPool.h"
#include "gameplay/rockets/RocketRemoteConfig.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/FinderSignals.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialStepType.h"
#include "gameplay/tutorial/TutorialUtils.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/ads/AdManager.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

namespace {

using ::Common::AppLog;
using ::Common::HapticHelper;
using ::Common::HapticType;
using FinderSystem::FinderRemoteConfig;
using InputSystem::InputState;
using ::GameSystem::SaveSystem::GlobalSaveData;
using SaveSystem::RevovaZevuviSaveData;
using TutorialSystem::TutorialManager;
using TutorialSystem::TutorialStepType;
using TutorialSystem::TutorialUtils;
using Vantor::Utils::Signals;

constexpr int kPoolPrefill = 15;
constexpr int kPoolCapacity = 30;
constexpr int kPoolMaxSize = 40;

// The view box of the target choices: 2 units in from each side, 6 from the top.
constexpr float kViewMarginX = -2.0f;
constexpr float kViewMarginTop = -6.0f;

// The entry's text for an object id: its second part and its third read as a decimal number
// ("lvl_Cat_07" gives "Cat_7"); empty when the id has no such parts.
std::string HideKey(std::string_view id) {
    const std::vector<std::string> parts = Engine::Text::Split(id, "_");
    // Parts after the third are ignored, so "lvl_Cat_07_b" also gives "Cat_7".
    if (parts.size() < 3) return {};
    const std::string& digits = parts[2];
    int32_t number = 0;
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over by
    // hand. "+7" and "07" both read as 7.
    const char* begin = digits.data() + (digits.starts_with('+') ? 1 : 0);
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The whole part must be a number: "7b" stops before the end and is refused instead of being
    // read as 7. A value too large for int32_t is reported through error, and an empty part or a
    // lone plus leaves begin equal to end.
    if (begin == end || error != std::errc{} || stop != end) return {};
    return fmt::format("{0}_{1}", parts[1], number);
}

// The finder's share of objects; a count below one would pause input for a finder with nothing to do.
int32_t FinderItemCount() {
    const int32_t count = FinderRemoteConfig::FinderItemCount;
    if (count >= 1) return count;
    const int32_t fallback = FinderRemoteConfig::FinderItemCount.Default();
    AppLog::Error(fmt::format("FinderItemCount {0} is below 1; using {1}", count, fallback), "FinderRequested");
    return fallback;
}

}  // namespace

// --- Life cycle ---

void MapController::Initialize() {
    selectableItems_.clear();
    selectedItems_.clear();
    // DispatchTargetCounts and Prepare dereference this pointer without a check, so it must point
    // to a map, even an empty one, from here on.
    objectCount_ = std::make_shared<ObjectCount>();
    selectableLayer_ = Engine::PhysicsLayers::NameToLayer("Selectable");
    mapLayer_ = Engine::PhysicsLayers::NameToLayer("Map");
    selectableItemPool_ = PoolSystem::Pools::Get<Gameplay::SelectableItemPool>();
    selectableItemPool_->Initialize(itemTemplate.Name(), GetTransform(), kPoolPrefill, kPoolCapacity, kPoolMaxSize,
                                    true);
    // This subscription is not stored in levelListeners_, so Dispose leaves it alone and the
    // bottom margin stays current between levels.
    Subscribe(Signals::Get<::Common::BannerStateUpdated>(), &MapController::OnBannerStateUpdated);
}

void MapController::OnDestroy() {
    // The pool's stored copies live under this object: a later map sets up a fresh pool.
    if (selectableItemPool_) PoolSystem::Pools::Dispose<Gameplay::SelectableItemPool>();
}

// A null levelData is accepted and places nothing. PlaceItems appends to both lists, so Dispose
// has to run between two levels, or the objects of the earlier one would still count as part of
// the map.
void MapController::Prepare(std::shared_ptr<const LevelSystem::LevelDataSO> levelData, Engine::Transform* itemsRoot) {
    // Dropping the old listeners first keeps a second Prepare from handling each signal twice.
    RemoveLevelListeners();
    AddLevelListeners();
    levelData_ = std::move(levelData);
    // Without this reset, a level that has no remote record would keep the hide list of the level
    // before it.
    levelHideIndexes_.reset();
    if (levelData_)
        if (const auto record = LevelSystem::Sequential::SequentialRemoteConfig::GetRemoteMapData(levelData_->levelId))
            levelHideIndexes_ = record->HideIndexes();
    selectableItemIndex_ = 0;
    PlaceItems(itemsRoot);
    notFoundAudioKeys_.clear();
    // Has to follow PlaceItems, which fills objectCount_. Each placed type adds one sound, however
    // many objects it has.
    for (const auto& [type, count] : *objectCount_) notFoundAudioKeys_.push_back(ObjectSounds::NotFoundSound(type));
}

// The listeners go first, so no level signal reaches the controller while its state is being taken
// down. Clearing mapCompleted_ is what lets the next level report its completion.
void MapController::Dispose() {
    RemoveLevelListeners();
    levelData_.reset();
    mapCompleted_ = false;
    finderUsing_ = false;
    lastMistakeTime_ = 0.0f;
    for (ItemList* list : {&selectableItems_, &selectedItems_}) {
        // Alive skips views that have been destroyed in the meantime. The lists are emptied even
        // when there is no pool to return the views to.
        if (selectableItemPool_)
            for (SelectableItem* item : Alive(*list)) selectableItemPool_->Release(item);
        list->clear();
    }
}

void MapController::AddLevelListeners() {
    levelListeners_ = {
        Subscribe(Signals::Get<::Common::InputStateChanged>(), &MapController::OnInputStateChanged),
        Subscribe(Signals::Get<::Common::InputClicked>(), &MapController::OnInputClicked),
        Subscribe(Signals::Get<Gameplay::ItemSelected>(), &MapController::OnItemSelected),
        Subscribe(Signals::Get<Gameplay::HintClicked>(), &MapController::ChooseHintTarget),
        Subscribe(Signals::Get<Gameplay::FinderRequested>(), &MapController::OnFinderRequested),
        Subscribe(Signals::Get<Gameplay::RocketRequested>(), &MapController::OnRocketRequested),
        Subscribe(Signals::Get<Gameplay::RocketWithPositionRequested>(), &MapController::OnRocketWithPositionRequested),
        Subscribe(Signals::Get<::Common::CameraPanTriggered>(), &MapController::OnCameraPanTriggered),
        Subscribe(Signals::Get<::Common::CameraZoomTriggered>(), &MapController::OnCameraZoomTriggered),
        Subscribe(Signals::Get<Gameplay::ReadyToGameplay>(), &MapController::OnReadyToGameplay),
        Subscribe(Signals::Get<::Common::TutorialStepUpdated>(), &MapController::OnTutorialStepUpdated),
        Subscribe(Signals::Get<::Common::TutorialCompleted>(), &MapController::OnTutorialCompleted),
    };
}

void MapController::RemoveLevelListeners() {
    for (const Engine::ListenerToken token : levelListeners_) Unsubscribe(token);
    levelListeners_.clear();
}

// --- Placing ---

bool MapController::SavedProgressIsVoid() {
    // Each limit counts only while its mode is on. A mistake count of 0 voids the progress in live
    // mode, a remaining time of 0 does so in timed mode, and with both modes off the saved finds
    // are kept whatever the two values are.
    return (RevovaZevuviRemoteConfig::LiveGameplayActive && RevovaZevuviSaveData::CurrentMistakeCount <= 0) ||
           (RevovaZevuviRemoteConfig::TimedGameplayActive && RevovaZevuviSaveData::CurrentRemainingTime() <= 0.0f);
}

bool MapController::IsSelectableItemHidden(std::string_view id) const {
    // Leaving early also means that ids of another shape are not logged as errors in levels that
    // hide nothing.
    if (!levelHideIndexes_ || levelHideIndexes_->empty()) return false;
    const std::string key = HideKey(id);
    if (key.empty()) {
        AppLog::Error(fmt::format("Object id {0} has no numeric third part; a hide entry cannot name it", id),
                      "IsSelectableItemHidden");
        // An object whose id cannot be turned into a key stays on the map.
        return false;
    }
    // Entries are compared as they stand, apart from case, because only the id was normalised. For
    // the key "Cat_7" the entry "cat_7" matches and "Cat_07" does not.
    return std::ranges::any_of(*levelHideIndexes_,
                               [&key](const std::string& entry) { return Engine::Text::EqualsIgnoreCase(entry, key); });
}

void MapController::PlaceItems(Engine::Transform* itemsRoot) {
    // A new map is made instead of clearing the old one, since that one was handed out as a shared
    // pointer with MapInitialized and a receiver may still hold it.
    objectCount_ = std::make_shared<ObjectCount>();
    if (!levelData_) return;
    const bool progressIsVoid = SavedProgressIsVoid();
    for (const LevelSystem::LevelObjectData& data : levelData_->levelObjects) {
        // A hidden object gets no view and no count, and its saved entry is left untouched even
        // when the progress is void.
        if (IsSelectableItemHidden(data.ID())) continue;
        bool found = false;
        bool hinted = false;
        if (progressIsVoid) {
            // The saved entry is erased and both flags stay false, so the object starts again as
            // unfound and not hinted.
            RevovaZevuviSaveData::RemoveSelectableItem(data.ID());
        } else if (const auto saved = RevovaZevuviSaveData::GetSelectableItem(data.ID())) {
            found = saved->isSelected;
            hinted = saved->isHinted;
        }
        SelectableItem* item = selectableItemPool_ ? selectableItemPool_->Get() : nullptr;
        if (item == nullptr) {
            AppLog::Error(fmt::format("No hidden object view for {0}: the pool is not set up", data.ID()), "Prepare");
            // One missing view costs only its own object; the loop goes on with the rest.
            continue;
        }
        item->GetTransform()->SetParent(itemsRoot, false);
        item->GetGameObject()->SetName(data.ID());
        item->SetData(data, levelData_->levelId, levelData_->isAddressable, found, hinted);
        (found ? selectedItems_ : selectableItems_).emplace_back(item);
        // Counted only once the view exists, so the totals cover found and unfound objects but not
        // the skipped ones. A total that included those could never be reached by finding objects.
        ++(*objectCount_)[data.Type()];
    }
    // Receivers get the totals first and the found counts second. A resumed level with 3 of 5
    // objects of a type found sends 5 in the map and then 3 for that type.
    Signals::Get<Gameplay::MapInitialized>().Dispatch(objectCount_);
    DispatchTargetCounts();
}

void MapController::DispatchTargetCounts() const {
    const std::vector<SelectableItem*> found = SelectedItems();
    // Walking the placed types instead of the found objects makes a type with no finds report 0.
    for (const auto& [type, count] : *objectCount_) {
        const auto ofType = std::ranges::count_if(found, [type](const SelectableItem* item) { return item->Data().Type() == type; });
        Signals::Get<Gameplay::TargetCountUpdated>().Dispatch(type, static_cast<int32_t>(ofType));
    }
}

// Searches the unfound objects only, so the id of an object that has been found gives nullptr,
// just like an unknown id.
SelectableItem* MapController::GetSelectableItem(std::string_view itemId) const {
    for (SelectableItem* item : SelectableItems())
        if (item->Data().ID() == itemId) return item;
    return nullptr;
}

// Returns a separate vector of raw pointers, so a caller can change the lists while walking it.
// The pointers do not keep the views alive and are meant for use at once, not for storing.
std::vector<SelectableItem*> MapController::Alive(const ItemList& items) {
    std::vector<SelectableItem*> alive;
    alive.reserve(items.size());
    for (const Engine::WeakRef<SelectableItem>& item : items)
        if (SelectableItem* live = item.Get()) alive.push_back(live);
    return alive;
}

// --- Taps ---

SelectableItem* MapController::ItemHit(const Engine::PhysicsHit2D& hit) const {
    if (hit.layer != selectableLayer_ || hit.object == nullptr) return nullptr;
    return hit.object->GetComponent<SelectableItem>();
}

void MapController::OnInputClicked(std::span<const Engine::PhysicsHit2D> hits, int32_t count) {
    // The count is clamped to the span, because first() with more elements than the span holds is
    // undefined behaviour. For a span of 8, a count of -1 gives 0 hits, 3 gives 3 and 12 gives 8.
    const auto valid = hits.first(std::min(hits.size(), static_cast<size_t>(std::max(count, 0))));
    if (TutorialManager::TutorialAvailable()) {
        OnTutorialTap(valid);
        return;
    }
    std::optional<Engine::Vector3> mapPoint;
    // An object wins over the map whatever the order of the hits, which is why the map point is
    // only remembered here and judged after the loop. A tap that hits neither does nothing.
    for (const Engine::PhysicsHit2D& hit : valid) {
        if (hit.layer == mapLayer_) mapPoint = Engine::Vector3(hit.point.x, hit.point.y, 0.0f);
        if (SelectableItem* item = ItemHit(hit)) {
            OnItemSelected(item);
            return;
        }
    }
    if (mapPoint) TryMistake(*mapPoint);
}

void MapController::OnTutorialTap(std::span<const Engine::PhysicsHit2D> hits) {
    // Only the step's own object counts; nothing else, and no mistakes.
    if (!tutorialStepData_) return;
    const TutorialStepType type = tutorialStepData_->type;
    if (type != TutorialStepType::SelectItem && type != TutorialStepType::Zoom) return;
    const std::optional<std::string> targetId = TutorialUtils::GetTargetItemId(tutorialStepData_.get());
    // An empty id is refused as well as a missing one, so it is never compared with the ids of the
    // objects.
    if (!targetId || targetId->empty()) return;
    for (const Engine::PhysicsHit2D& hit : hits) {
        SelectableItem* item = ItemHit(hit);
        if (item != nullptr && item->Data().ID() == *targetId) {
            OnItemSelected(item);
            return;
        }
    }
}

void MapController::TryMistake(Engine::Vector3 point) {
    if (!RevovaZevuviRemoteConfig::LiveGameplayActive) return;
    const float now = Engine::Time::ScaledTime();
    // A miss within the cooldown is dropped and does not extend it, since the time is stored only
    // below. With a cooldown of 2 seconds and a mistake at 10, a miss at 11.5 is ignored and one
    // at 12 counts.
    if (now - lastMistakeTime_ < RevovaZevuviRemoteConfig::MistakeCooldown) return;
    lastMistakeTime_ = now;
    Signals::Get<Gameplay::UserDidMistake>().Dispatch(point);
    // The signal above goes out for each counted miss, but this event needs level 2 or higher and
    // a UnlimitedLive that is not infinite. The haptic and the sound below do not depend on it.
    if (!GlobalSaveData::UnlimitedLive->IsInfinite() && GlobalSaveData::Level->Amount() >= 2) OnUserDidMistake.Invoke();
    HapticHelper::Play(HapticType::Warning);
    // The list is empty when no object was placed, and there would be no element to index.
    if (!notFoundAudioKeys_.empty())
        Audio::AudioManager::PlaySound(notFoundAudioKeys_[static_cast<size_t>(
            Engine::Random::Range(0, static_cast<int>(notFoundAudioKeys_.size())))]);
}

void MapController::OnCameraPanTriggered() {
    // The pan takes the zoom buffer and the zoom the pan buffer.
    lastMistakeTime_ = Engine::Time::ScaledTime() - RevovaZevuviRemoteConfig::ZoomMistakeCooldownBufferAmount;
}

void MapController::OnCameraZoomTriggered() {
    lastMistakeTime_ = Engine::Time::ScaledTime() - RevovaZevuviRemoteConfig::PanMistakeCooldownBufferAmount;
}

// --- Finds ---

void MapController::OnItemSelected(SelectableItem* item) {
    if (item == nullptr) return;
    PlaySelectedAudio(item->Data().Type());
    // A repeated selection plays the sound and calls Select again, but moves nothing between the
    // lists and sends no counts. The completion check matters when a level is restored with all
    // its objects found: PlaceItems does not run it, and no new find will.
    if (item->IsSelected()) {
        item->Select();
        CheckMapCompleted();
        return;
    }
    if (TutorialManager::TutorialAvailable()) {
        Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Paused);
        // A Zoom step is reported as ZoomSelect; a step of another type, or no step at all, is
        // reported as SelectItem.
        const bool zoomStep = tutorialStepData_ && tutorialStepData_->type == TutorialStepType::Zoom;
        Signals::Get<::Common::TutorialStepCompleted>().Dispatch(zoomStep ? TutorialStepType::ZoomSelect
                                                                          : TutorialStepType::SelectItem);
    }
    // Both lists are updated before the calls below, because the target counts, the emptiness flag
    // and the finder check all read them. For the last object the flag is then true and the finder
    // check sees 0 left.
    std::erase_if(selectableItems_, [item](const Engine::WeakRef<SelectableItem>& ref) { return ref.Get() == item; });
    selectedItems_.emplace_back(item);
    DispatchTargetCounts();
    Signals::Get<Gameplay::NonSelectedItemSelected>().Dispatch(item, SelectableItems().empty());
    HapticHelper::Play(HapticType::LightImpact);
    RunFinderCheck();
    item->Select();
    OnUserDidCorrect.Invoke();
    // Comes last, so the find itself has been reported before the map is declared complete.
    CheckMapCompleted();
}

void MapController::PlaySelectedAudio(ObjectType type) {
    Audio::AudioManager::PlaySound(ObjectSounds::FoundSound(type, selectableItemIndex_));
}

// Offers the finder when few objects are left. It runs after each new find, so the offer can
// repeat: with a threshold of 3, finds that leave 3, 2 and 1 objects each send it, while 4 or 0
// left send nothing. The null check on ads has to stay ahead of the call on it.
void MapController::RunFinderCheck() const {
    const auto left = static_cast<int32_t>(SelectableItems().size());
    auto* ads = Kelmwick::DaduzidozURE::Core::DaduzidozURE::Ads();
    if (ads != nullptr && ads->IsRewardedAvailable() && FinderSystem::FinderSaveData::Unlocked() &&
        FinderRemoteConfig::FinderAvailable && !finderUsing_ && left > 0 &&
        left <= FinderRemoteConfig::ItemsRemainingForFinderActivation)
        Signals::Get<Gameplay::FinderActivated>().Dispatch();
}

void MapController::CheckMapCompleted() {
    // mapCompleted_ makes the event fire once per level, although this check also runs when a
    // found object is tapped again.
    if (!SelectableItems().empty() || mapCompleted_) return;
    mapCompleted_ = true;
    OnMapCompleted.Invoke();
}

// --- Targets ---

float MapController::DistanceToView(const SelectableItem& item) const {
    // Without a camera each object is at distance 0, so the target choices cannot tell objects
    // apart by distance.
    const auto* camera = CameraSystem::CameraManager::Instance();
    return camera != nullptr
               ? camera->GetDistanceToCameraView(item.GetTransform(), kViewMarginX, kViewMarginTop, mapBottomMarginY_)
               : 0.0f;
}

void MapController::ChooseHintTarget() {
    const std::vector<SelectableItem*> unfound = SelectableItems();
    // Returning here keeps tutorialTargetId_, so a tutorial target that could not be hinted during
    // a finder run is still there for the next call.
    if (finderUsing_ || unfound.empty()) return;
    SelectableItem* target = MapTargets::HintTarget(unfound, tutorialTargetId_,
                                                    [this](const SelectableItem& item) { return DistanceToView(item); });
    // Cleared after the choice that uses it, so one tutorial step steers one hint and later hints
    // are chosen without it.
    tutorialTargetId_.clear();
    if (target != nullptr) Signals::Get<Gameplay::HintRequested>().Dispatch(target);
}

void MapController::OnFinderRequested() {
    const std::vector<SelectableItem*> unfound = SelectableItems();
    if (unfound.empty()) return;
    const std::vector<SelectableItem*> targets = MapTargets::FinderTargets(unfound, FinderItemCount());
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Paused);
    Signals::Get<Gameplay::FinderUsed>().Dispatch(targets);
    // Blocks hints and new finder offers until the input state goes back to Started, where
    // OnInputStateChanged clears the flag.
    finderUsing_ = true;
}

void MapController::OnRocketRequested() {
    std::vector<SelectableItem*> unfound = SelectableItems();
    if (unfound.empty()) return;
    const auto owned = GlobalSaveData::Rocket->Amount();
    // Never asks for more rockets than the player owns: with a fire count of 3 and 2 owned, count
    // is 2. The minimum is taken in 64 bits before the cast, so a large owned amount is not cut
    // short first.
    const auto count = static_cast<int32_t>(std::min<int64_t>(RocketSystem::RocketRemoteConfig::RocketFireCount.Get(), owned));
    const std::vector<SelectableItem*> targets = MapTargets::RocketTargets(
        std::move(unfound), count, [this](const SelectableItem& item) { return DistanceToView(item); });
    if (!targets.empty()) Signals::Get<Gameplay::RocketUsed>().Dispatch(targets);
}

void MapController::OnRocketWithPositionRequested(Engine::Vector3 position, Engine::Transform* source) {
    const std::vector<SelectableItem*> unfound = SelectableItems();
    if (unfound.empty()) return;
    const std::vector<SelectableItem*> targets =
        MapTargets::ComboRocketTargets(unfound, position, ComboSystem::ComboRemoteConfig::ComboRocketCount,
                                       [this](const SelectableItem& item) { return DistanceToView(item); });
    // Leaving before the booking means that nothing is recorded as earned or spent when no rocket
    // flies.
    if (targets.empty()) return;
    // Booked as earned and spent at once: the rocket count stays, analytics see a source and a sink.
    const auto meta = std::make_shared<Data::RewardSignalMeta>(std::make_shared<Data::RewardData::ConsumableRewardData>(
        Enum::ConsumableItemType::Rocket, RocketSystem::RocketRemoteConfig::RocketFireCount, Enum::CountType::Amount));
    const auto diff = std::make_shared<Data::DiffInfo>(Enum::DiffReason::gameplay, Enum::DiffReasonAction::combo);
    Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, nullptr);
    // Carries the same meta and diff as the earning above, so the two amounts cancel out.
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(meta, diff);
    Signals::Get<Gameplay::ComboRocketUsed>().Dispatch(targets, source);
}

// --- Level flow ---

void MapController::OnReadyToGameplay() {
    // With rockets to fire, the rocket run hands input over when it ends.
    if (RocketSystem::RocketRemoteConfig::RocketAvailable && !RevovaZevuviSaveData::RocketUsed &&
        GlobalSaveData::Rocket->Amount() >= 1)
        return;
    AppLog::TestFlight("Switching InputState to Started !");
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Started);
    // The early return above skips this event as well, not just the input switch.
    OnReadyMap.Invoke();
}

void MapController::OnInputStateChanged(InputState state) {
    // Other states leave the flag alone, among them the Paused that OnFinderRequested sends
    // itself.
    if (state == InputState::Started) finderUsing_ = false;
}

void MapController::OnTutorialStepUpdated(std::shared_ptr<TutorialSystem::TutorialStepData> step) {
    tutorialStepData_ = std::move(step);
    // The target is stored for steps of each type, but only a SelectItem step goes on to ask for a
    // hint by itself. For the others it waits for the next hint request.
    tutorialTargetId_ = TutorialUtils::GetTargetItemId(tutorialStepData_.get()).value_or("");
    if (!tutorialStepData_ || tutorialStepData_->type != TutorialStepType::SelectItem) return;
    auto* camera = CameraSystem::CameraManager::Instance();
    const std::optional<float> zoomSize = TutorialUtils::GetZoomSize(tutorialStepData_.get());
    if (tutorialStepData_->cameraIsZoomed && zoomSize && camera != nullptr) {
        // The hint waits for the end of the zoom, because the distances to the view depend on
        // where the camera ends up. The callback holds a weak reference, since the controller may
        // be destroyed while the zoom is still running.
        camera->DOZoom(*zoomSize, tutorialStepData_->zoomDuration, [map = Engine::WeakRef<MapController>(this)] {
            if (map) map->ChooseHintTarget();
        });
        return;
    }
    // Reached when the step needs no zoom, has no zoom size or there is no camera, so the hint is
    // not lost with the missing zoom.
    ChooseHintTarget();
}

void MapController::OnTutorialCompleted() {
    tutorialStepData_.reset();
    // A target left over from the last step would otherwise steer the first hint after the
    // tutorial.
    tutorialTargetId_.clear();
}

void MapController::OnBannerStateUpdated(bool shown) {
    // DistanceToView reads the margin on each call, so a banner change affects the next choice of
    // targets and not one already made.
    mapBottomMarginY_ = shown ? kBannerBottomMargin : kNoBannerBottomMargin;
}

}  // namespace GameSystem::RevovaZevuvi::MapSystem
