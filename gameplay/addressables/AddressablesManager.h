#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Forward.h"
#include "core/managers/IManager.h"
#include "engine/Forward.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "gameplay/addressables/AddressableLevelContent.h"

namespace Addressable {

struct AddressableReferenceSO;

// Keeps the downloadable artwork of the levels ahead of the player in a buffer: the current level
// and the ones after it in the level order, filled once the content system is ready, topped up after
// each win and filled again (behind the loading popup) when the connection comes back. Levels whose
// data says their artwork is addressable take their sprites from this buffer.
class AddressablesManager : public Engine::Component, public GameSystem::Managers::IManager {
public:
    // Set when created; reads null once the object is gone.
    static AddressablesManager* Instance() { return instance_.Get(); }
    // The buffered content of a level through Instance(); none without a manager or content.
    static std::shared_ptr<const AddressableLevelContent> FindBufferedContent(const std::string& levelId);

    bool IsInitialized() const { return isInitialized_; }
    // Loads in flight, each request counted once.
    int32_t LoadingLevelCount() const { return loadingLevelCount_; }

    void OnRemoteConfigLoaded() override {}
    // Listens to wins, returns to the menu and the connection coming back, and starts the content
    // system; its completion runs the initial fill.
    void Initialize() override;

    // The buffered content of the level, or none.
    std::shared_ptr<const AddressableLevelContent> GetAddressableLevelContent(const std::string& levelId) const;

    // The current level first and alone, then the next (initial size - 1) levels without the popup.
    void InitializeLevelBuffer(bool showLoadingPopup);
    // Tops the buffer up to the maximum size, counted from the current level; only when it holds at
    // most the minimum size, unless forced.
    void CheckAndFillLevelBuffer(bool forceCheck);
    // Debug: optionally releases the last won level, takes the current level as the last won one,
    // then fills and force-refills.
    void ForceCheck(bool release);

    // Starts loading the level's content when it is addressable and not buffered yet; otherwise calls
    // `onComplete` at once.
    void LoadLevel(const std::string& levelId, bool showLoadingPopup, std::function<void()> onComplete = {});
    // LoadLevel, without completion, for the level-order indices startIndex .. startIndex + levelCount - 1.
    void LoadLevels(int32_t startIndex, int32_t levelCount, bool showLoadingPopup);
    // Frees a buffered content and takes it out of the buffer.
    void ReleaseLevel(const std::string& levelId);

    // The level's downloadable artwork failed for a reason other than the network (reported once,
    // remembered for the manager's life and not asked for again).
    bool IsLevelContentBroken(const std::string& levelId) const { return brokenLevels_.contains(levelId); }
    // Outside a level, moves the player past current levels whose artwork is broken (or that are
    // addressable without an entry in the reference data), then fills the buffer from the new current
    // level. True when a level was skipped.
    bool SkipBrokenCurrentLevels();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A request waiting on its level's load.
    struct Request {
        bool showLoadingPopup = false;
        std::function<void()> onComplete;
    };

    void OnGamePlayFinished(bool success, std::shared_ptr<GameSystem::Gameplay::GameplayResultData> result);
    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState current);
    void OnInternetConnected();
    void OnContentInitialized();

    void LoadAssetReference(const std::string& levelId, Engine::AssetReference& reference, bool showLoadingPopup,
                            std::function<void()> onComplete);
    // The load of a level finished: buffers its content (or frees the failed load), then finishes every
    // request that waited on it, in order.
    void OnLoadCompleted(const std::string& levelId, Engine::ContentLoad& load);
    void FinishRequest(Request& request);
    void ReportFailure(const std::string& levelId, const Engine::ContentLoad& load);
    // Remembers the level as broken; the first time, with the line that it is skipped.
    void MarkBroken(const std::string& levelId, const std::string& reason);
    void SetLoadingPopup(bool show);

    AddressableReferenceSO& ReferenceData();
    Engine::AssetReference* FindReference(const std::string& levelId);

    static inline Engine::WeakRef<AddressablesManager> instance_;

    bool isInitialized_ = false;
    std::unordered_map<std::string, std::shared_ptr<const AddressableLevelContent>>
        loadedAddressableLevelContentDictionary_;
    std::string lastFinishedLevelId_;  // empty: no win since the game scene started
    int32_t loadingLevelCount_ = 0;
    bool loadingPopupShown_ = false;
    // By level id, the requests of a load still in flight.
    std::unordered_map<std::string, std::vector<Request>> waitingRequests_;
    std::shared_ptr<AddressableReferenceSO> addressableReferenceData_;
    // By level id, the levels whose artwork is broken.
    std::unordered_set<std::string> brokenLevels_;
    // By remote key, the out-of-range buffer size last reported, so that each is reported once.
    std::unordered_map<std::string_view, int32_t> reportedBufferSizes_;
};

}  // namespace Addressable
