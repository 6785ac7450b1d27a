/*
 * Fills and writes the full and the lite player records. Each amount carries a property name of
 * its own, and WriteFields puts it under a JSON key that can differ from that name.
 */
#include "ui/analytics/KelmwickTemplateUserData.h"

namespace SDKBinding::Analytics {

using Kelmwick::Pondmetrics::Events::RecordWriter;

// Both amounts are int64_t, so swapping star and level compiles without a complaint.
KelmwickTemplateUserData::KelmwickTemplateUserData(int64_t star, int64_t level, int64_t gold, int64_t health,
                                                   std::optional<Engine::NetworkReachability> reachability)
    : UserData("kelmwick_template", 1, reachability),
      Level{"tier", level},
      Star{"star", star},
      Gold{"gold", gold},
      Health{"health", health} {}

// A level of 12 is held as "tier" with 12 and written under the key "level".
void KelmwickTemplateUserData::WriteFields(RecordWriter& writer) const {
    writer.Value("level", Level.ToJObject())
        .Value("star", Star.ToJObject())
        .Value("gold", Gold.ToJObject())
        .Value("health", Health.ToJObject());
}

KelmwickTemplateLiteUserData::KelmwickTemplateLiteUserData(
    int64_t star, int64_t tier, std::optional<Engine::NetworkReachability> reachability)
    : UserDataLite("kelmwick_template_lite", 1, reachability), Tier{"tier", tier}, Star{"star", star} {}

void KelmwickTemplateLiteUserData::WriteFields(RecordWriter& writer) const {
    writer.Value("level", Tier.ToJObject()).Value("star", Star.ToJObject());
}

}  // namespace SDKBinding::Analytics
