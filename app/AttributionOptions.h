#pragma once

#include <CLI/CLI.hpp>
#include <cstddef>
#include <optional>
#include <string>

namespace Game {

// What the attribution options of the game command ask of the simulated attribution service.
struct AttributionOptions {
    // Longer texts are typing mistakes.
    static constexpr size_t kMaxLength = 100;

    // A non-organic install of that campaign ("summer|lapsed"); empty: the organic answer.
    std::optional<std::string> installCampaign;
    // A direct deep link at start whose "deep_link_sub10" is this referrer id.
    std::optional<std::string> deepLinkReferrer;

    // Declares --install-campaign and --deep-link-referrer: each 1 to kMaxLength printable ASCII
    // characters, refused otherwise.
    void AddTo(CLI::App& cli);
    // Steers the service before the SDK starts it.
    void Apply() const;
};

}  // namespace Game
