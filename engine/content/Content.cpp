#include "engine/content/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/content/ContentLoad.h"
#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/resources/Resources.h"
#include "engine/services/ServiceScheduler.h"

namespace Engine {
namespace {

constexpr std::string_view kPackFolder = "AddressableContent";

struct State {
    bool initialized = false;
    int latencyMs = 0;
    size_t liveLoads = 0;
    uint64_t generation = 0;  // raised by Reset: older answers and handles no longer count
};

State& TheState() {
    static State state;
    return state;
}

const bool registered = Resettables::Register("Engine.Content", [] { Content::Reset(); });

double LatencySeconds() {
    return TheState().latencyMs / 1000.0;
}

// Runs `answer` after the latency unless the content system is reset first.
void Answer(std::function<void()> answer) {
    ServiceScheduler::EnsureHooked();
    ServiceScheduler::Post(LatencySeconds(),
                           [generation = TheState().generation, answer = std::move(answer)] {
                               if (generation == TheState().generation) answer();
                           });
}

// A rejected key as it may be logged: control characters shown as '?'.
std::string Printable(std::string_view text) {
    std::string printable(text.substr(0, 200));
    std::replace_if(
        printable.begin(), printable.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    return printable;
}

}  // namespace

void Content::Initialize(std::function<void()> onDone) {
    Answer([onDone = std::move(onDone)] {
        TheState().initialized = true;
        if (onDone) onDone();
    });
}

bool Content::IsInitialized() {
    return TheState().initialized;
}

void Content::SetLatencyMs(int milliseconds) {
    TheState().latencyMs = std::max(milliseconds, 0);
}

int Content::LatencyMs() {
    return TheState().latencyMs;
}

size_t Content::LiveLoadCount() {
    return TheState().liveLoads;
}

void Content::Reset() {
    const uint64_t generation = TheState().generation + 1;
    TheState() = State{};
    TheState().generation = generation;
}

std::shared_ptr<ContentLoad> Content::StartLoad(std::string_view key, std::type_index type,
                                                Converter convert) {
    auto load = std::make_shared<ContentLoad>(type, TheState().generation);
    ++TheState().liveLoads;
    Answer([weak = std::weak_ptr<ContentLoad>(load), key = std::string(key), convert = std::move(convert)] {
        const std::shared_ptr<ContentLoad> waiting = weak.lock();
        if (!waiting || waiting->IsReleased()) return;
        waiting->Complete(Resolve(key, convert));
    });
    return load;
}

void Content::ForgetLoad(uint64_t generation) {
    State& state = TheState();
    if (generation == state.generation && state.liveLoads > 0) --state.liveLoads;
}

std::shared_ptr<void> Content::Resolve(std::string_view key, const Converter& convert) {
    const size_t slash = key.rfind('/');
    if (!Resources::IsSafePath(key) || slash == std::string_view::npos) {
        Log::Error(fmt::format("Content key rejected: '{}'", Printable(key)));
        return nullptr;
    }
    if (Network::Reachability() == NetworkReachability::NotReachable) {
        Log::Error(fmt::format("Content '{}' could not be loaded: no connection", key));
        return nullptr;
    }
    const std::string packPath = fmt::format("{}/{}", kPackFolder, key.substr(0, slash));
    const std::optional<nlohmann::json> pack = Resources::LoadJson(packPath);
    if (!pack) return nullptr;
    const auto assets = pack->find("assets");
    if (assets == pack->end() || !assets->is_object()) {
        Log::Error(fmt::format("Content pack '{}' lists no assets", packPath));
        return nullptr;
    }
    const auto asset = assets->find(std::string(key.substr(slash + 1)));
    if (asset == assets->end()) {
        Log::Error(fmt::format("Content '{}' not found in pack '{}'", key, packPath));
        return nullptr;
    }
    try {
        return convert(*asset);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Content '{}' could not be read: {}", key, e.what()));
        return nullptr;
    }
}

}  // namespace Engine
