/*
 * Keeps the downloaded artwork of the current level and the levels after it in memory. Content
 * start-up, app state changes, a returning connection and ForceCheck start fills; a fill loads its
 * first level and, once that request ends, the rest. Requests pass through LoadLevel and
 * LoadAssetReference, and OnLoadCompleted buffers the result and answers those waiting. Levels
 * with broken artwork are remembered and skipped by raising the saved level counter, though not
 * during gameplay. The request count decides when the loading popup opens and closes.
 */
#include "gameplay/addressables/AddressablesManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "core/data/gameplay/GameplayResultData.h"
#include "core/items/LevelItem.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "core/managers/AppState.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "engine/content/AssetReference.h"
#include "engine/content/Content.h"
#include "engine/content/ContentLoad.h"
#include "engine/log/ExceptionLog.h"
#include "gameplay/addressables/AddressableReferenceSO.h"
#include "gameplay/addressables/AddressablesRemoteConfig.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/manager/GameplayManager.h"
#include "ui/signals/ScreenSignals.h"

namespace Addressable {

namespace {

using GameSystem::Gameplay::GameplayManager;
using GameSystem::Managers::AppManagerBase;
using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;

// Above this a remote buffer size would ask for more levels than any player plays ahead.
constexpr int32_t kLargestBufferSize = 1000;

// A buffer size from the remote configuration, within 0 .. kLargestBufferSize; outside, its default,
// with an error line the first time that value is met for that key.
template <class Field>
int32_t BufferSize(const Field& field, std::string_view name,
                   std::unordered_map<std::string_view, int32_t>& reported) {
    const int32_t value = field.Get();
    if (value >= 0 && value <= kLargestBufferSize) return value;
    // Only the last bad value per key is remembered, so -1 is logged once, but -1, 2000, -1 gives
    // three lines. The map stores the name as a view, so callers must pass text that outlives it,
    // such as the literals used here.
    const auto [last, inserted] = reported.try_emplace(name, value);
    if (inserted || last->second != value) {
        last->second = value;
        Common::AppLog::Error(fmt::format("{0} {1} is outside 0 .. {2}; {3} is used", name, value,
                                          kLargestBufferSize, field.Default()),
                              "AddressablesManager");
    }
    return field.Default();
}

// How many levels follow the first one of a fill: the fill's size less the levels it already has,
// counted in 64 bits and never below 0.
int32_t LevelsAfter(int64_t fillSize, int64_t alreadyHeld) {
    // A fill of 5 with 2 levels held gives 5 - 2 - 1 = 2 more after the first. The upper bound
    // also keeps the cast to 32 bits from losing anything.
    return static_cast<int32_t>(std::clamp<int64_t>(fillSize - alreadyHeld - 1, 0, kLargestBufferSize));
}

GameplayManager* Gameplay(const char* operation) {
    auto* gameplay = AppManagerBase::TryGetManager<GameplayManager>();
    if (gameplay == nullptr)
        Common::AppLog::Error(fmt::format("{0}: no gameplay manager to name the levels", operation),
                              "AddressablesManager");
    return gameplay;
}

// Level-order indices as the level system takes them; out-of-range ones name no level.
std::optional<int32_t> LevelIndex(int64_t index) {
    if (index < 0 || index > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(index);
}

// An index outside the range gives an empty id without asking for the gameplay manager, so it
// leaves no error line.
std::string LevelIdAt(int64_t levelIndex) {
    const auto index = LevelIndex(levelIndex);
    GameplayManager* gameplay = index ? Gameplay("GetLevelId") : nullptr;
    return gameplay != nullptr ? gameplay->GetLevelId(*index) : std::string();
}

// The 0-based index of the level the player is on; a counter past the level system's indices is held
// just past them, so that indices counted from it cannot overflow.
int64_t CurrentLevelIndex() {
    // The saved counter starts at 1 for the first level: 1 gives index 0, while 0 or less gives
    // -1, which LevelIndex turns away.
    const int64_t counter = GameSystem::SaveSystem::GlobalSaveData::Level->Amount();
    return std::clamp<int64_t>(counter, 0, int64_t{std::numeric_limits<int32_t>::max()} + 1) - 1;
}

}  // namespace

// Answers from the buffer alone and starts no load; null means no manager or no buffered artwork.
// The shared pointer keeps the content object alive for the caller even after ReleaseLevel drops
// it.
std::shared_ptr<const AddressableLevelContent> AddressablesManager::FindBufferedContent(const std::string& levelId) {
    const AddressablesManager* manager = Instance();
    return manager != nullptr ? manager->GetAddressableLevelContent(levelId) : nullptr;
}

void AddressablesManager::Awake() {
    instance_ = this;
}

// Tests the member instead of calling ReferenceData, so that teardown does not load the list just
// to release nothing.
void AddressablesManager::OnDestroy() {
    // Released loads never complete, so no answer reaches this manager once it is gone.
    if (addressableReferenceData_)
        for (auto& [levelId, reference] : addressableReferenceData_->AssetReferenceDictionary()) reference.Release();
}

void AddressablesManager::Initialize() {
    Subscribe(Signals::Get<GameSystem::Gameplay::GameplayFinished>(), &AddressablesManager::OnGamePlayFinished);
    Subscribe(Signals::Get<Common::AppStateChanged>(), &AddressablesManager::OnAppStateChanged);
    Subscribe(Signals::Get<Common::InternetConnected>(), &AddressablesManager::OnInternetConnected);
    // The callback holds a weak reference because the manager may be destroyed before the content
    // system answers.
    Engine::Content::Initialize([self = Engine::WeakRef<AddressablesManager>(this)] {
        if (AddressablesManager* manager = self.Get()) manager->OnContentInitialized();
    });
}

void AddressablesManager::OnContentInitialized() {
    isInitialized_ = true;
    // SkipBrokenCurrentLevels starts a fill itself when it moves the player on, so one is started
    // here only when it did not.
    if (!SkipBrokenCurrentLevels()) InitializeLevelBuffer(false);
}

std::shared_ptr<const AddressableLevelContent> AddressablesManager::GetAddressableLevelContent(
    const std::string& levelId) const {
    const auto found = loadedAddressableLevelContentDictionary_.find(levelId);
    return found != loadedAddressableLevelContentDictionary_.end() ? found->second : nullptr;
}

// Loads the current level before its followers, so the one needed first does not compete with
// them. With a size of 3 it requests the current level and then 2 more; even a size of 0 still
// requests the current level.
void AddressablesManager::InitializeLevelBuffer(bool showLoadingPopup) {
    const int64_t index = CurrentLevelIndex();
    const int32_t initialSize = BufferSize(AddressablesRemoteConfig::AddressableLevelBufferInitialSize,
                                           "AddressableLevelBufferInitialSize", reportedBufferSizes_);
    LoadLevel(LevelIdAt(index), showLoadingPopup, [this, index, initialSize] {
        if (const auto next = LevelIndex(index + 1)) LoadLevels(*next, LevelsAfter(initialSize, 0), false);
    });
}

void AddressablesManager::CheckAndFillLevelBuffer(bool forceCheck) {
    // Counts finished loads only. A level still loading may be requested again, which just adds a
    // waiter to its load.
    const auto buffered = static_cast<int64_t>(loadedAddressableLevelContentDictionary_.size());
    const int32_t minSize = BufferSize(AddressablesRemoteConfig::AddressableLevelBufferMinSize,
                                       "AddressableLevelBufferMinSize", reportedBufferSizes_);
    const int32_t maxSize = BufferSize(AddressablesRemoteConfig::AddressableLevelBufferMaxSize,
                                       "AddressableLevelBufferMaxSize", reportedBufferSizes_);
    // With a minimum of 2, a buffer of 2 is refilled and one of 3 is left alone unless forced.
    if (buffered > minSize && !forceCheck) return;
    // The buffer is taken to hold the current level and the ones right after it.
    const int64_t index = CurrentLevelIndex() + buffered;
    // With the current index 4, 2 levels buffered and a maximum of 5, this loads index 6 and then
    // the 2 levels from index 7, so the buffer spans 4 to 8.
    LoadLevel(LevelIdAt(index), false, [this, index, buffered, maxSize] {
        if (const auto next = LevelIndex(index + 1)) LoadLevels(*next, LevelsAfter(maxSize, buffered), false);
    });
}

void AddressablesManager::ForceCheck(bool release) {
    // Must come before the id is overwritten below, or the current level would be released instead
    // of the finished one.
    if (release) ReleaseLevel(lastFinishedLevelId_);
    GameplayManager* gameplay = Gameplay("ForceCheck");
    const auto current = gameplay != nullptr ? gameplay->GetCurrentLevelData() : nullptr;
    lastFinishedLevelId_ = current ? current->levelId : std::string();
    InitializeLevelBuffer(false);
    CheckAndFillLevelBuffer(true);
}

void AddressablesManager::LoadLevel(const std::string& levelId, bool showLoadingPopup,
                                    std::function<void()> onComplete) {
    Engine::AssetReference* reference = FindReference(levelId);
    if (reference != nullptr && !loadedAddressableLevelContentDictionary_.contains(levelId) &&
        !IsLevelContentBroken(levelId)) {
        LoadAssetReference(levelId, *reference, showLoadingPopup, std::move(onComplete));
        return;
    }
    // A level with nothing to load (no reference, already buffered or broken) still completes at
    // once, so a fill goes on past it to the levels behind.
    if (onComplete) onComplete();
}

void AddressablesManager::LoadLevels(int32_t startIndex, int32_t levelCount, bool showLoadingPopup) {
    if (levelCount <= 0) return;
    GameplayManager* gameplay = Gameplay("LoadLevels");
    if (gameplay == nullptr) return;
    // These loads start without waiting for each other and carry no callback, so one that fails
    // does not hold up the others.
    for (const std::string& levelId : gameplay->GetLevelIds(startIndex, levelCount))
        LoadLevel(levelId, showLoadingPopup);
}

void AddressablesManager::ReleaseLevel(const std::string& levelId) {
    // The buffer holds finished loads only, so a level still loading is left alone, and releasing
    // the same level twice does nothing.
    if (levelId.empty() || !loadedAddressableLevelContentDictionary_.contains(levelId)) return;
    if (Engine::AssetReference* reference = FindReference(levelId)) reference->Release();
    loadedAddressableLevelContentDictionary_.erase(levelId);
}

// Moves the saved level past levels whose artwork cannot be had, and reports whether it did. If
// levels 12 and 13 are broken, a counter of 12 ends at 14. During gameplay it does nothing, so the
// level being played does not change underneath the player.
bool AddressablesManager::SkipBrokenCurrentLevels() {
    const auto* app = AppManagerBase::Instance();
    if (app != nullptr && app->CurrentAppState() == AppState::Gameplay) return false;
    GameplayManager* gameplay = AppManagerBase::TryGetManager<GameplayManager>();
    if (gameplay == nullptr) return false;
    bool skipped = false;
    // Bounded: a level order whose every level is broken still ends.
    for (int32_t count = 0; count < kLargestBufferSize; ++count) {
        // Read again on each pass, since the raised counter below is what leads to the next level.
        const auto data = gameplay->GetCurrentLevelData();
        if (data == nullptr || !data->isAddressable) break;
        if (FindReference(data->levelId) == nullptr)
            MarkBroken(data->levelId, "AddressableReferenceData names no downloadable artwork for it");
        // A level whose load has not been tried yet is not broken, so the search stops there and
        // leaves the verdict to its load.
        if (!IsLevelContentBroken(data->levelId)) break;
        auto& level = GameSystem::SaveSystem::GlobalSaveData::Level;
        level = GameSystem::Items::LevelItem(level->Amount() + 1);
        skipped = true;
    }
    // Filled only after the loop: a load that fails at once can enter this method again, and must
    // then find the counter already advanced.
    if (skipped) InitializeLevelBuffer(false);
    return skipped;
}

void AddressablesManager::OnGamePlayFinished(bool success,
                                             std::shared_ptr<GameSystem::Gameplay::GameplayResultData> result) {
    // Only a won level is remembered for release; a lost one keeps its artwork buffered.
    if (success && result) lastFinishedLevelId_ = result->LevelId();
}

void AddressablesManager::OnAppStateChanged(AppState previous, AppState current) {
    // Runs on every entry to the menu, whatever the previous state, to catch levels found broken
    // while a game was being played.
    if (current == AppState::Menu) SkipBrokenCurrentLevels();
    if (previous != AppState::Gameplay || current != AppState::Menu || lastFinishedLevelId_.empty()) return;
    // Releasing first lowers the count that the refill tests: with a minimum of 2, a buffer of 3
    // drops to 2 and is topped up, where 3 would have been left as it was.
    ReleaseLevel(lastFinishedLevelId_);
    CheckAndFillLevelBuffer(false);
}

void AddressablesManager::OnInternetConnected() {
    // Loads that failed for lack of a connection were not marked broken, so this requests them
    // again. The popup is asked for with the current level only; the followers load without it.
    InitializeLevelBuffer(true);
}

void AddressablesManager::LoadAssetReference(const std::string& levelId, Engine::AssetReference& reference,
                                             bool showLoadingPopup, std::function<void()> onComplete) {
    // A load that cannot start counts for nothing, so it can neither open the popup nor keep it open.
    if (!reference.HasLoad()) {
        try {
            // The listener captures this directly, which relies on OnDestroy releasing the
            // references so that no completion arrives afterwards.
            reference.Load<AddressableLevelContent>()->AddCompletedListener(
                [this, levelId](Engine::ContentLoad& load) { OnLoadCompleted(levelId, load); });
        } catch (const std::exception&) {
            Engine::LogCurrentException();
            return;
        }
    }
    // Tested before the count goes up, so the popup opens only for a request made while nothing
    // else is loading.
    if (loadingLevelCount_ == 0 && showLoadingPopup) SetLoadingPopup(true);
    // Counts requests, not levels: two requests for one level add 2, and FinishRequest takes them
    // off one by one.
    ++loadingLevelCount_;
    // A second request for a level in flight waits on the same load.
    waitingRequests_[levelId].push_back({showLoadingPopup, std::move(onComplete)});
    // Held by a shared pointer because OnLoadCompleted may release the reference while it is still
    // using the load.
    const std::shared_ptr<Engine::ContentLoad> load = reference.CurrentLoad();
    // Covers a load that was finished before this request was queued; an earlier completion would
    // have found nobody waiting.
    if (load->IsDone()) OnLoadCompleted(levelId, *load);
}

void AddressablesManager::OnLoadCompleted(const std::string& levelId, Engine::ContentLoad& load) {
    const auto waiting = waitingRequests_.find(levelId);
    // No waiters means this completion was already handled, so a second notice for the same load
    // changes nothing.
    if (waiting == waitingRequests_.end()) return;
    // Taken out of the map before any callback runs, because a callback may start loads that add
    // to the map.
    std::vector<Request> requests = std::move(waiting->second);
    waitingRequests_.erase(waiting);

    std::shared_ptr<const AddressableLevelContent> content =
        load.Succeeded() ? load.Result<AddressableLevelContent>() : nullptr;
    if (!content) {
        // Reads the reason from the load, so it has to come before the release below.
        ReportFailure(levelId, load);
        // A failed load is freed, so that the next request starts a new one.
        Engine::AssetReference* reference = FindReference(levelId);
        // Released only if the reference still holds this very load, so that a newer one is not
        // thrown away.
        if (reference != nullptr && reference->CurrentLoad().get() == &load) reference->Release();
    } else {
        // Buffered before the waiting requests are answered, so their callbacks already find the
        // level in place.
        loadedAddressableLevelContentDictionary_.try_emplace(levelId, std::move(content));
    }
    for (Request& request : requests) FinishRequest(request);
    if (!content) SkipBrokenCurrentLevels();
}

void AddressablesManager::ReportFailure(const std::string& levelId, const Engine::ContentLoad& load) {
    // A missing connection says nothing about the artwork, so the level stays eligible for another
    // try. Any other failure marks it broken, and LoadLevel then stops requesting it.
    if (load.Failure() == Engine::ContentFailure::NoConnection) {
        Common::AppLog::Error(fmt::format("Content {}", load.FailureReason()), "AddressablesManager");
        return;
    }
    MarkBroken(levelId, fmt::format("its downloadable artwork is broken: {}",
                                    load.FailureReason().empty() ? "no asset" : load.FailureReason()));
}

void AddressablesManager::MarkBroken(const std::string& levelId, const std::string& reason) {
    // The insert fails for a level already marked, which limits the log to one line per level and
    // keeps the first reason.
    if (!brokenLevels_.insert(levelId).second) return;
    Common::AppLog::Error(fmt::format("Level {} is skipped: {}", levelId, reason), "AddressablesManager");
}

void AddressablesManager::FinishRequest(Request& request) {
    loadingLevelCount_ = std::max(loadingLevelCount_ - 1, 0);
    // The popup closes before the callback runs. In a fill that callback starts the following
    // levels, and if it came first their requests would raise the count again and keep the popup
    // open until they finished.
    if (loadingLevelCount_ == 0 && loadingPopupShown_) SetLoadingPopup(false);
    if (request.onComplete) request.onComplete();
}

void AddressablesManager::SetLoadingPopup(bool show) {
    // Remembered so that FinishRequest sends a close request only for a popup this manager opened.
    loadingPopupShown_ = show;
    Signals::Get<UI::Common::RequestLoadingPopup>().Dispatch(show);
}

AddressableReferenceSO& AddressablesManager::ReferenceData() {
    // Loaded on first use and then kept, because the references in this copy hold the loads in
    // progress. Load returns an object even when the asset is missing, so the dereference below
    // has a target.
    if (!addressableReferenceData_) addressableReferenceData_ = AddressableReferenceSO::Load();
    return *addressableReferenceData_;
}

// The pointer leads into the dictionary, which keeps ownership; null means the level has no
// downloadable artwork listed.
Engine::AssetReference* AddressablesManager::FindReference(const std::string& levelId) {
    auto& references = ReferenceData().AssetReferenceDictionary();
    const auto found = references.find(levelId);
    return found != references.end() ? &found->second : nullptr;
}

}  // namespace Addressable
