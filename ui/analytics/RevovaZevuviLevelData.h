#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analytics/events/data/EventRecord.h"
#include "engine/json/Json.h"

namespace SDKBinding::Analytics {

// The game's level event for the analytics client: the lives and objects of the run, the level
// counters before and after and the progress point ("finish", "fail"). It is merged with the lite user
// data; a broken field rule (a new level below 1, a progress type outside 1 to 50 characters) fails
// the record and the client drops the event.
class RevovaZevuviLevelData final
    : public Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data::EventRecord {
public:
    // One entry per object found, in order: its id, then the level time it was found at.
    using ObjectSequenceList = std::vector<std::vector<std::string>>;

    RevovaZevuviLevelData(int32_t totalLife, int32_t remainingLife, int32_t totalObjectCount,
                          int32_t remainingObjectCount, std::optional<ObjectSequenceList> objectSequence,
                          int64_t oldLevel, int64_t newLevel, std::string levelId, std::string sessionId,
                          std::optional<float> levelTime, std::string progressType,
                          std::optional<std::string> progressDetail);

    // Reads the JSON form; a missing required field or a value of the wrong kind throws.
    static RevovaZevuviLevelData FromJson(const Engine::Json& json);
    static RevovaZevuviLevelData FromJson(const std::string& text);

    // The log form: "LevelData:" and each field's name with its value in yellow.
    std::string ToString() const;

    int64_t OldLevel;
    int64_t NewLevel;
    std::string ProgressType;
    std::optional<std::string> ProgressDetail;
    std::string LevelId;
    std::string LevelSessionId;
    std::optional<float> LevelTime;
    int32_t TotalLife;
    int32_t RemainingLife;
    int32_t TotalObjectCount;
    int32_t RemainingObjectCount;
    std::optional<ObjectSequenceList> ObjectSequence;

private:
    void WriteFields(Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data::Writer& writer) const override;
};

}  // namespace SDKBinding::Analytics
