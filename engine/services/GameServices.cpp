/*
 * Simulates sign-in and saved games, with storage in memory or in one JSON file per game. A
 * saved-game request is recorded, checked for a general failure and a usable name, applied to the
 * store, and its outcome is then queued through Owe. Sign-ins use the same queue but change the
 * signed-in state only when the answer is delivered. A queued answer is run either by its
 * scheduled Pay or by CompletePendingRequests, whichever comes first. The client must call
 * Activate and have a successful sign-in delivered before saved-game requests can succeed.
 */
#include "engine/services/GameServices.h"

#include <fmt/format.h>

#include <utility>

#include "engine/crypto/Base64.h"
#include "engine/crypto/PercentEncoding.h"
#include "engine/io/FileSystem.h"
#include "engine/json/Json.h"
#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

// {"name": ..., "description": ..., "data": Base64 of the bytes}
std::string FileText(const StoredSavedGame& game) {
    Json json = Json::object();
    json["name"] = game.metadata.name;
    json["description"] = game.metadata.description;
    // The data may be any bytes, which JSON text cannot carry directly.
    json["data"] = Crypto::Base64Encode(game.data);
    return ToJsonText(json);
}

// None, with the reason, when the text is not such an object.
std::optional<StoredSavedGame> FromFileText(const std::string& text, std::string& reason) {
    // Stands for a wrong shape, a missing member or bad Base64; the parser's own message replaces
    // it when it reports one.
    reason = "not a saved game";
    const auto json = TryParseJson(text, [&reason](const std::string& line) { reason = line; });
    if (!json || !json->is_object()) return std::nullopt;
    // Gives null for a member that is absent or not a string. The pointer leads into json and is
    // valid only as long as json is.
    const auto member = [&json](const char* key) -> const Json* {
        const auto it = json->find(key);
        return it != json->end() && it->is_string() ? &*it : nullptr;
    };
    const Json* name = member("name");
    const Json* description = member("description");
    const Json* data = member("data");
    if (!name || !description || !data) return std::nullopt;
    auto bytes = Crypto::Base64Decode(data->get<std::string>());
    if (!bytes) return std::nullopt;
    return StoredSavedGame{{name->get<std::string>(), description->get<std::string>()},
                           std::vector<uint8_t>(bytes->begin(), bytes->end())};
}

// The limit applies to the encoded name, in memory as well as in a folder. The suffix takes 15 of
// the 255 bytes and leaves 240: 240 plain letters fit, but only 80 spaces, since each becomes
// "%20".
bool IsUsableName(const std::string& name) {
    return !name.empty() && GameServices::SavedGameFileName(name).size() <= GameServices::kMaxFileNameLength;
}

}  // namespace

// Encoding keeps path separators out of the file name. "my save" becomes
// "my%20save.savedgame.json".
std::string GameServices::SavedGameFileName(std::string_view name) {
    return Crypto::PercentEncode(name) + std::string(kSavedGameFileSuffix);
}

// ---- client side ----

void GameServices::Activate() {
    Record("Activate");
    activated_ = true;
}

void GameServices::SetDebugLogEnabled(bool enabled) {
    Record("SetDebugLogEnabled", {{"", enabled}});
    debugLog_ = enabled;
}

void GameServices::SignOut() {
    Record("SignOut");
    authenticated_ = false;
}

void GameServices::AuthenticateSilently(SignInCallback callback) {
    Record("AuthenticateSilently");
    SignIn(silentSignInResult_, std::move(callback));
}

void GameServices::AuthenticateInteractively(SignInCallback callback) {
    Record("AuthenticateInteractively");
    SignIn(interactiveSignInResult_, std::move(callback));
}

void GameServices::OpenSavedGame(const std::string& name, OpenCallback callback) {
    Record("OpenSavedGame", {{"name", name}});
    // The first failure found wins: the service's state, then the name, then the store. Once one
    // is set, the store is not touched.
    std::optional<SavedGameRequestStatus> failure = RequestFailure();
    if (!failure && !IsUsableName(name)) failure = SavedGameRequestStatus::BadInputError;
    // A name with nothing stored leaves failure unset, so the request answers Success with this
    // metadata.
    SavedGameMetadata metadata{name, ""};
    if (!failure) {
        if (auto stored = Load(name, failure)) metadata = stored->metadata;
    }
    const SavedGameRequestStatus status = failure.value_or(SavedGameRequestStatus::Success);
    // The outcome is held by value, so a commit or delete made before delivery does not alter this
    // answer.
    Owe([callback = std::move(callback), status, metadata = std::move(metadata)] {
        if (callback) callback(status, metadata);
    });
}

void GameServices::ReadSavedGame(const SavedGameMetadata& game, ReadCallback callback) {
    Record("ReadSavedGame", {{"name", game.name}});
    std::optional<SavedGameRequestStatus> failure = RequestFailure();
    if (!failure && !IsUsableName(game.name)) failure = SavedGameRequestStatus::BadInputError;
    std::vector<uint8_t> data;
    if (!failure) {
        // Without a stored game the data stays empty and the status is still Success.
        if (auto stored = Load(game.name, failure)) data = std::move(stored->data);
    }
    const SavedGameRequestStatus status = failure.value_or(SavedGameRequestStatus::Success);
    Owe([callback = std::move(callback), status, data = std::move(data)] {
        if (callback) callback(status, data);
    });
}

void GameServices::CommitSavedGame(const SavedGameMetadata& game, const std::string& description,
                                   std::vector<uint8_t> data, CommitCallback callback) {
    // The size is taken here because the data is moved into the stored game below.
    Record("CommitSavedGame",
           {{"name", game.name}, {"description", description}, {"bytes", static_cast<int64_t>(data.size())}});
    std::optional<SavedGameRequestStatus> failure = RequestFailure();
    if (!failure && !IsUsableName(game.name)) failure = SavedGameRequestStatus::BadInputError;
    StoredSavedGame stored{{game.name, description}, std::move(data)};
    if (!failure && !Store(stored)) failure = SavedGameRequestStatus::InternalError;
    const SavedGameRequestStatus status = failure.value_or(SavedGameRequestStatus::Success);
    // A failed commit hands back the caller's metadata with its old description; a successful one
    // carries the new description.
    SavedGameMetadata answered = failure ? game : stored.metadata;
    Owe([callback = std::move(callback), status, answered = std::move(answered)] {
        if (callback) callback(status, answered);
    });
}

void GameServices::DeleteSavedGame(const SavedGameMetadata& game, DeleteCallback callback) {
    Record("DeleteSavedGame", {{"name", game.name}});
    std::optional<SavedGameRequestStatus> failure = RequestFailure();
    if (!failure && !IsUsableName(game.name)) failure = SavedGameRequestStatus::BadInputError;
    if (!failure && !Erase(game.name)) failure = SavedGameRequestStatus::InternalError;
    const SavedGameRequestStatus status = failure.value_or(SavedGameRequestStatus::Success);
    Owe([callback = std::move(callback), status] {
        if (callback) callback(status);
    });
}

// Each answer leaves the queue before it runs, because its callback may make new requests; those
// join the end and are delivered by this same loop. The Pay calls already scheduled for these
// answers then find no matching id and do nothing.
void GameServices::CompletePendingRequests() {
    while (!owed_.empty()) {
        auto apply = std::move(owed_.front().apply);
        owed_.pop_front();
        apply();
    }
}

// ---- records ----

std::optional<StoredSavedGame> GameServices::FindSavedGame(const std::string& name) const {
    // The failure is discarded here, so an unreadable file and a missing game look the same to the
    // caller.
    std::optional<SavedGameRequestStatus> failure;
    return IsUsableName(name) ? Load(name, failure) : std::nullopt;
}

// ---- inside ----

void GameServices::Record(std::string name, ServiceCall::Arguments arguments) {
    callLog_.Record(ServiceCall(std::move(name), std::move(arguments)));
}

// The steered result is taken when the call is made and counts only if the service is available
// and activated.
void GameServices::SignIn(GameServicesSignInStatus steered, SignInCallback callback) {
    const GameServicesSignInStatus status =
        available_ && activated_ ? steered : GameServicesSignInStatus::NotAvailable;
    Owe([this, status, callback = std::move(callback)] {
        // Set on delivery, so a saved-game request made before then still gets
        // AuthenticationError. A sign-in that does not succeed also ends an earlier one.
        authenticated_ = status == GameServicesSignInStatus::Success;
        if (callback) callback(status);
    });
}

// Ordered from the most basic cause: with the service unavailable, NotAvailable is answered even
// when a TimeoutError is steered.
std::optional<SavedGameRequestStatus> GameServices::RequestFailure() const {
    if (!available_ || !activated_) return SavedGameRequestStatus::NotAvailable;
    if (!authenticated_) return SavedGameRequestStatus::AuthenticationError;
    return requestFailure_;
}

// Returns none in two cases that callers tell apart by failure: it is left untouched when nothing
// is stored, and set to InternalError when the file exists but cannot be used.
std::optional<StoredSavedGame> GameServices::Load(const std::string& name,
                                                  std::optional<SavedGameRequestStatus>& failure) const {
    if (folder_.empty()) {
        const auto it = memory_.find(name);
        return it == memory_.end() ? std::nullopt : std::optional<StoredSavedGame>(it->second);
    }
    const auto path = folder_ / SavedGameFileName(name);
    if (!FileSystem::FileExists(path)) return std::nullopt;
    const auto text = FileSystem::ReadAllText(path);
    std::string reason = text ? "" : text.Error();
    std::optional<StoredSavedGame> stored = text ? FromFileText(text.Value(), reason) : std::nullopt;
    // Catches a file copied or renamed to another game's file name, whose contents would otherwise
    // be served under the wrong name.
    if (stored && stored->metadata.name != name) {
        reason = "it holds the saved game " + stored->metadata.name;
        stored.reset();
    }
    if (!stored) {
        Log::Error(fmt::format("GameServices: the saved game file {} cannot be read ({}); its requests fail",
                               path.string(), reason));
        failure = SavedGameRequestStatus::InternalError;
        return std::nullopt;
    }
    return stored;
}

bool GameServices::Store(const StoredSavedGame& game) {
    if (folder_.empty()) {
        memory_[game.metadata.name] = game;
        return true;
    }
    const auto path = folder_ / SavedGameFileName(game.metadata.name);
    auto written = FileSystem::CreateDirectory(folder_);
    // Skipped when the folder could not be made, so written keeps the first error for the log.
    if (written) written = FileSystem::WriteAtomic(path, FileText(game));
    if (!written) {
        Log::Error(fmt::format("GameServices: the saved game file {} could not be written: {}", path.string(),
                               written.Error()));
        return false;
    }
    return true;
}

bool GameServices::Erase(const std::string& name) {
    if (folder_.empty()) {
        // Erasing a name that is not in memory also counts as success.
        memory_.erase(name);
        return true;
    }
    const auto path = folder_ / SavedGameFileName(name);
    const auto deleted = FileSystem::DeleteFile(path);
    if (!deleted) {
        Log::Error(fmt::format("GameServices: the saved game file {} could not be deleted: {}", path.string(),
                               deleted.Error()));
        return false;
    }
    return true;
}

// The scheduled task carries an id and not a position, because answers ahead of it may leave the
// queue first.
void GameServices::Owe(std::function<void()> apply) {
    const uint64_t id = nextAnswerId_++;
    owed_.push_back({id, std::move(apply)});
    Answer([this, id] { Pay(id); });
}

// An id no longer in the queue was already delivered, so an answer cannot run twice.
void GameServices::Pay(uint64_t id) {
    for (auto it = owed_.begin(); it != owed_.end(); ++it) {
        if (it->id != id) continue;
        auto apply = std::move(it->apply);
        // Removed before it runs: the callback may queue another answer, which would invalidate
        // the iterator.
        owed_.erase(it);
        apply();
        return;
    }
}

}  // namespace Engine
