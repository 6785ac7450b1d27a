#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/json/JsonObject.h"

// One combo step's burst: the main system's particle count in [minBurst, maxBurst) and start size,
// and whether the extra system bursts too, with its count and start size.
struct ComboParameters {
    int minBurst = 5;
    int maxBurst = 15;
    float emitterSize = 0.33f;
    bool enableExtras = false;
    int extraBurst = 30;
    float extraEmitterSize = 0.01f;

    bool operator==(const ComboParameters&) const = default;
};

ENGINE_JSON_OBJECT(ComboParameters, (minBurst, "minBurst"), (maxBurst, "maxBurst"), (emitterSize, "emitterSize"),
                   (enableExtras, "enableExtras"), (extraBurst, "extraBurst"),
                   (extraEmitterSize, "extraEmitterSize"))

// The combo bursts of the find effects, one row per combo step. Read-only at run time.
struct VFXParameters {
    static constexpr std::string_view ResourcePath = "Settings/VFXParameters";

    std::vector<ComboParameters> comboParameters;

    // The resource "Settings/VFXParameters"; no rows when missing or unreadable (with an error line).
    static std::shared_ptr<const VFXParameters> Load();
};

ENGINE_JSON_OBJECT(VFXParameters, (comboParameters, "comboParameters"))
