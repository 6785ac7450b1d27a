/*
 * Plays the part of a sign-in and saved-game backend held in memory, calling each callback before
 * the method returns. One ServiceState carries the steering values, the activation and sign-in
 * flags and the stored games. A saved-game request passes only when the service is available,
 * Activate has run and a sign-in has succeeded; RequestFailure checks this for open, read, commit
 * and delete alike. Callbacks may be empty.
 */
#include "engine/services/GameServices.h"

#include "engine/core/Resettables.h"

namespace Engine {

namespace {

struct ServiceState {
    GameServices::SimulatedService simulation;
    bool activated = false;
    bool authenticated = false;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// The reset assigns into the same object, so a reference from Simulation() stays valid and then
// reads the defaults, with no saved games.
const bool registered = Resettables::Register("Engine.GameServices", [] { State() = {}; });

// Returns nothing when the request may go on. The order decides which status wins: an available,
// activated service without a sign-in reports AuthenticationError even when failRequests holds
// TimeoutError.
std::optional<SavedGameRequestStatus> RequestFailure() {
    const auto& state = State();
    if (!state.simulation.available || !state.activated) return SavedGameRequestStatus::NotAvailable;
    if (!state.authenticated) return SavedGameRequestStatus::AuthenticationError;
    return state.simulation.failRequests;
}

void SignIn(GameServicesSignInStatus result, const std::function<void(GameServicesSignInStatus)>& callback) {
    auto& state = State();
    if (!state.simulation.available || !state.activated) result = GameServicesSignInStatus::NotAvailable;
    // Any result but Success also clears an earlier sign-in. The flag is set before the callback
    // runs, so the callback can already open saved games.
    state.authenticated = result == GameServicesSignInStatus::Success;
    if (callback) callback(result);
}

}  // namespace

const char* ToString(GameServicesSignInStatus status) {
    switch (status) {
        case GameServicesSignInStatus::Success: return "Success";
        case GameServicesSignInStatus::InternalError: return "InternalError";
        case GameServicesSignInStatus::Canceled: return "Canceled";
        case GameServicesSignInStatus::NotAvailable: return "NotAvailable";
    }
    return "InternalError";
}

const char* ToString(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success: return "Success";
        case SavedGameRequestStatus::BadInputError: return "BadInputError";
        case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameRequestStatus::InternalError: return "InternalError";
        case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
        case SavedGameRequestStatus::NotAvailable: return "NotAvailable";
    }
    return "InternalError";
}

void GameServices::Activate() { State().activated = true; }

void GameServices::SetDebugLogEnabled(bool enabled) { State().simulation.debugLog = enabled; }

bool GameServices::IsAuthenticated() { return State().authenticated; }

void GameServices::SignOut() { State().authenticated = false; }

void GameServices::AuthenticateSilently(const std::function<void(GameServicesSignInStatus)>& callback) {
    SignIn(State().simulation.silentSignInResult, callback);
}

void GameServices::AuthenticateInteractively(const std::function<void(GameServicesSignInStatus)>& callback) {
    SignIn(State().simulation.interactiveSignInResult, callback);
}

void GameServices::OpenSavedGame(const std::string& name,
                                 const std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>& callback) {
    SavedGameMetadata metadata{name, ""};
    if (auto failure = RequestFailure()) {
        if (callback) callback(*failure, metadata);
        return;
    }
    if (name.empty()) {
        if (callback) callback(SavedGameRequestStatus::BadInputError, metadata);
        return;
    }
    auto& games = State().simulation.savedGames;
    // try_emplace leaves an existing entry alone, so opening a name again returns its committed
    // description and keeps its data; only a new name gets a blank entry.
    auto [entry, created] = games.try_emplace(name, SavedGameMetadata{name, ""}, std::vector<uint8_t>{});
    if (callback) callback(SavedGameRequestStatus::Success, entry->second.first);
}

void GameServices::ReadSavedGame(const SavedGameMetadata& game,
                                 const std::function<void(SavedGameRequestStatus, const std::vector<uint8_t>&)>& callback) {
    // One lasting empty vector lets the failure path and the missing-name path pass a reference. A
    // name that is not in the store reads as Success with no bytes.
    static const std::vector<uint8_t> empty;
    if (auto failure = RequestFailure()) {
        if (callback) callback(*failure, empty);
        return;
    }
    auto& games = State().simulation.savedGames;
    auto entry = games.find(game.name);
    if (callback) callback(SavedGameRequestStatus::Success, entry == games.end() ? empty : entry->second.second);
}

void GameServices::CommitSavedGame(const SavedGameMetadata& game, const std::string& description,
                                   const std::vector<uint8_t>& data,
                                   const std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>& callback) {
    if (auto failure = RequestFailure()) {
        if (callback) callback(*failure, game);
        return;
    }
    auto& simulation = State().simulation;
    SavedGameMetadata updated{game.name, description};
    // Description and bytes are replaced together, and a name that was never opened is created
    // here.
    simulation.savedGames[game.name] = {updated, data};
    ++simulation.commitCount;
    if (callback) callback(SavedGameRequestStatus::Success, updated);
}

void GameServices::DeleteSavedGame(const SavedGameMetadata& game) {
    // There is no callback, so a refused delete is silent and leaves the entry in place.
    if (RequestFailure()) return;
    State().simulation.savedGames.erase(game.name);
}

GameServices::SimulatedService& GameServices::Simulation() { return State().simulation; }

}  // namespace Engine
