#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <typeindex>

namespace Engine {

class ContentLoad;

// The downloadable content system, simulated by packs shipped under assets/AddressableContent/: a
// pack "AddressableContent/<pack>.json" lists its assets as {"assets": {"<name>": <asset>, ...}}, and
// the key "<pack>/<name>" names one of them. Answers (initialisation and loads) come on the main
// thread through ServiceScheduler after the latency. A load fails when the device is offline at answer
// time, when the key is not a safe resource path, or when the pack, the asset or its conversion to
// the asked type is missing or broken; it says which and why (ContentLoad::Failure, FailureReason)
// and logs nothing, so that its holder reports it once with what it does instead.
class Content {
public:
    using Converter = std::function<std::shared_ptr<void>(const nlohmann::json&)>;

    // Starts the one-time initialisation; `onDone` runs once it has completed.
    static void Initialize(std::function<void()> onDone = {});
    static bool IsInitialized();

    // Milliseconds before an answer arrives; negative values are 0. Default 0.
    static void SetLatencyMs(int milliseconds);
    static int LatencyMs();

    // Loads started and neither released nor destroyed.
    static size_t LiveLoadCount();

    // Back to the initial state: not initialised, latency 0, no live loads; answers on their way are
    // dropped. Registered with Resettables.
    static void Reset();

    // For AssetReference: starts loading `key` as the type `convert` produces.
    static std::shared_ptr<ContentLoad> StartLoad(std::string_view key, std::type_index type,
                                                  Converter convert);
    // For ContentLoad: one load of that generation is gone.
    static void ForgetLoad(uint64_t generation);
};

}  // namespace Engine
