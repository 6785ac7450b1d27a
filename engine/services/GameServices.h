#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class GameServicesSignInStatus { Success, InternalError, Canceled, NotAvailable };

// Outcome of a saved-game request.
enum class SavedGameRequestStatus { Success, BadInputError, AuthenticationError, InternalError, TimeoutError, NotAvailable };

const char* ToString(GameServicesSignInStatus status);
const char* ToString(SavedGameRequestStatus status);

struct SavedGameMetadata {
    std::string name;
    std::string description;
};

// The store platform's game services: sign-in and cloud saved games. Headless there is no such
// service: by default every call answers "not available". A test makes it available and steers it
// through Simulation(); callbacks then run at once on the calling (main) thread. Conflicting versions
// always resolve to the copy on the server, so the simulated store holds one version per name.
class GameServices {
public:
    struct SimulatedService {
        bool available = false;
        GameServicesSignInStatus silentSignInResult = GameServicesSignInStatus::Success;
        GameServicesSignInStatus interactiveSignInResult = GameServicesSignInStatus::Success;
        // When set, the next saved-game requests fail with this status (until cleared).
        std::optional<SavedGameRequestStatus> failRequests;
        std::map<std::string, std::pair<SavedGameMetadata, std::vector<uint8_t>>> savedGames;
        bool debugLog = false;
        int commitCount = 0;
    };

    static void Activate();
    static void SetDebugLogEnabled(bool enabled);
    static bool IsAuthenticated();
    static void SignOut();

    static void AuthenticateSilently(const std::function<void(GameServicesSignInStatus)>& callback);
    static void AuthenticateInteractively(const std::function<void(GameServicesSignInStatus)>& callback);

    // Opens (creating when missing) the saved game, from the network only.
    static void OpenSavedGame(const std::string& name,
                              const std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>& callback);
    static void ReadSavedGame(const SavedGameMetadata& game,
                              const std::function<void(SavedGameRequestStatus, const std::vector<uint8_t>&)>& callback);
    static void CommitSavedGame(const SavedGameMetadata& game, const std::string& description,
                                const std::vector<uint8_t>& data,
                                const std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>& callback);
    static void DeleteSavedGame(const SavedGameMetadata& game);

    static SimulatedService& Simulation();
};

}  // namespace Engine
