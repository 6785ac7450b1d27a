#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "engine/services/ServiceCallLog.h"
#include "engine/services/SimulatedService.h"

namespace Engine {

ENGINE_ENUM(GameServicesSignInStatus, int, (Success, 0), (InternalError, 1), (Canceled, 2), (NotAvailable, 3))

// Outcome of a saved-game request; its number is the status code the service reports.
ENGINE_ENUM(SavedGameRequestStatus, int, (Success, 0), (BadInputError, 1), (AuthenticationError, 2),
            (InternalError, 3), (TimeoutError, 4), (NotAvailable, 5))

struct SavedGameMetadata {
    std::string name;
    std::string description;
};

// A saved game as the service holds it.
struct StoredSavedGame {
    SavedGameMetadata metadata;
    std::vector<uint8_t> data;
};

// The store platform's game services: sign-in and cloud saved games. Headless there is no such
// service: by default it is not on the device, every sign-in answers NotAvailable and every request
// NotAvailable. Tests and the runner make it available; the saved games then live in a steered
// folder (one file per saved game, so that another run or another device finds them), else in memory.
//
// A request takes effect when it is made (an open sees the saved game as it is then, a commit is
// stored at once) and is answered on the main thread through ServiceScheduler after the latency; a
// reset drops the answers. Conflicting versions always resolve to the copy on the server, so the
// store holds one version per name. Every call is recorded in CallLog() ("GameServices").
class GameServices : public SimulatedService<GameServices> {
public:
    static constexpr std::string_view kResetName = "Engine.GameServices";
    static constexpr std::string_view kServiceName = "GameServices";
    static constexpr std::string_view kSavedGameFileSuffix = ".savedgame.json";
    // Longest saved-game file name the folder takes (the suffix included).
    static constexpr size_t kMaxFileNameLength = 255;

    using SignInCallback = std::function<void(GameServicesSignInStatus)>;
    using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, const std::vector<uint8_t>&)>;
    using CommitCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using DeleteCallback = std::function<void(SavedGameRequestStatus)>;

    // ---- client side ----
    // Whether the device has the game services at all.
    bool IsAvailable() const { return available_; }
    void Activate();
    void SetDebugLogEnabled(bool enabled);
    bool IsAuthenticated() const { return authenticated_; }
    void SignOut();
    void AuthenticateSilently(SignInCallback callback);
    void AuthenticateInteractively(SignInCallback callback);

    // Opens the saved game, from the network only; one that does not exist yet opens empty.
    void OpenSavedGame(const std::string& name, OpenCallback callback);
    void ReadSavedGame(const SavedGameMetadata& game, ReadCallback callback);
    void CommitSavedGame(const SavedGameMetadata& game, const std::string& description,
                         std::vector<uint8_t> data, CommitCallback callback);
    void DeleteSavedGame(const SavedGameMetadata& game, DeleteCallback callback);

    // Delivers at once every answer still on its way, in request order, and those of the requests
    // the answers make: the process finishes the work it asked for before it ends.
    void CompletePendingRequests();

    // ---- steering (tests, the runner) ----
    void SetAvailable(bool available) { available_ = available; }
    void SetSilentSignInResult(GameServicesSignInStatus status) { silentSignInResult_ = status; }
    void SetInteractiveSignInResult(GameServicesSignInStatus status) { interactiveSignInResult_ = status; }
    // Every saved-game request fails with this status until set back to none.
    void SetRequestFailure(std::optional<SavedGameRequestStatus> status) { requestFailure_ = status; }
    // Keeps the saved games in this folder (made when first written); an empty path keeps them in memory.
    void SetSavedGamesFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& SavedGamesFolder() const { return folder_; }

    // ---- records ----
    const ServiceCallLog& CallLog() const { return callLog_; }
    // The saved game as stored now; none when it does not exist (or its file is unreadable).
    std::optional<StoredSavedGame> FindSavedGame(const std::string& name) const;
    bool IsDebugLogEnabled() const { return debugLog_; }
    bool IsActivated() const { return activated_; }
    // The file a saved game of that name is kept in: letters, digits and "-_.~" as they are, every
    // other byte as "%XX", then kSavedGameFileSuffix.
    static std::string SavedGameFileName(std::string_view name);

private:
    friend class SimulatedService<GameServices>;
    GameServices() = default;

    struct OwedAnswer {
        uint64_t id;
        std::function<void()> apply;
    };

    void Record(std::string name, ServiceCall::Arguments arguments = {});
    void SignIn(GameServicesSignInStatus steered, SignInCallback callback);
    // The status every saved-game request fails with now, if any.
    std::optional<SavedGameRequestStatus> RequestFailure() const;
    // Finds the saved game; `failure` is set when its file cannot be read.
    std::optional<StoredSavedGame> Load(const std::string& name,
                                        std::optional<SavedGameRequestStatus>& failure) const;
    bool Store(const StoredSavedGame& game);
    bool Erase(const std::string& name);
    void Owe(std::function<void()> apply);
    void Pay(uint64_t id);

    bool available_ = false;
    bool activated_ = false;
    bool authenticated_ = false;
    bool debugLog_ = false;
    GameServicesSignInStatus silentSignInResult_ = GameServicesSignInStatus::Success;
    GameServicesSignInStatus interactiveSignInResult_ = GameServicesSignInStatus::Success;
    std::optional<SavedGameRequestStatus> requestFailure_;
    std::filesystem::path folder_;
    std::map<std::string, StoredSavedGame> memory_;
    std::deque<OwedAnswer> owed_;
    uint64_t nextAnswerId_ = 0;
    ServiceCallLog callLog_{kServiceName};
};

}  // namespace Engine
