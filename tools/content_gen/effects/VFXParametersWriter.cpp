#include "tools/content_gen/effects/VFXParametersWriter.h"

namespace ContentGen {

// One row per combo step: the burst grows and widens, and from the third find in a row the extra
// sparkle joins.
VFXParameters BuildVFXParameters() {
    return VFXParameters{
        .comboParameters =
            {
                {.minBurst = 5, .maxBurst = 15, .emitterSize = 0.3125f, .enableExtras = false, .extraBurst = 30,
                 .extraEmitterSize = 0.015625f},
                {.minBurst = 8, .maxBurst = 18, .emitterSize = 0.375f, .enableExtras = false, .extraBurst = 30,
                 .extraEmitterSize = 0.015625f},
                {.minBurst = 10, .maxBurst = 22, .emitterSize = 0.4375f, .enableExtras = true, .extraBurst = 30,
                 .extraEmitterSize = 0.015625f},
                {.minBurst = 12, .maxBurst = 26, .emitterSize = 0.5f, .enableExtras = true, .extraBurst = 40,
                 .extraEmitterSize = 0.0234375f},
                {.minBurst = 15, .maxBurst = 30, .emitterSize = 0.625f, .enableExtras = true, .extraBurst = 50,
                 .extraEmitterSize = 0.03125f},
            },
    };
}

}  // namespace ContentGen
