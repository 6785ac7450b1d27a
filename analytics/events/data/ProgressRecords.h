/*
 * Event records for a player's progress: levels, tutorials, upgrades and live events. Each one
 * keeps its values in public fields set by the constructor and writes them through a private
 * WriteFields override that EventRecord calls on.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/events/data/EventEnums.h"
#include "analytics/events/data/EventRecord.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

class LevelData final : public EventRecord {
public:
    // The two ids are neighbouring strings, so the compiler does not notice when they are swapped.
    LevelData(int64_t oldLevel, int64_t newLevel, std::string levelId, std::string levelSessionId,
              std::optional<float> levelTime, Data::ProgressType progressType, std::optional<std::string> progressDetail);
    int64_t OldLevel, NewLevel;
    std::string LevelId, LevelSessionId;
    // A float, and therefore written with OptionalSingle and not as a double.
    std::optional<float> LevelTime;
    // Needs the Data:: prefix because the member has the same name as its type, and one name may
    // not change its meaning within the class.
    Data::ProgressType ProgressType;
    std::optional<std::string> ProgressDetail;

private:
    void WriteFields(Writer& writer) const override;
};

class TutorialData final : public EventRecord {
public:
    TutorialData(int64_t step, std::string stepName, std::string tutorialName);
    int64_t Step;
    std::string StepName, TutorialName;

private:
    void WriteFields(Writer& writer) const override;
};

class UpgradeData final : public EventRecord {
public:
    UpgradeData(std::string progressionType, int64_t progressionId, int64_t progressionLevel,
                Data::UpgradeType upgradeType);
    std::string ProgressionType;
    int64_t ProgressionId, ProgressionLevel;
    Data::UpgradeType UpgradeType;

private:
    void WriteFields(Writer& writer) const override;
};

// Progress in a live event.
class EventData final : public EventRecord {
public:
    EventData(int64_t eventId, std::string eventType, int64_t joinCount, std::string joinType, int64_t missionId,
              std::string missionStatus, std::string missionType, int64_t totalMissions, int64_t claimedMissions);
    int64_t EventId;
    std::string EventType;
    int64_t JoinCount;
    std::string JoinType;
    int64_t MissionId;
    std::string MissionStatus, MissionType;
    int64_t TotalMissions, ClaimedMissions;

private:
    // Overridden because this event sets its own length rule for the name.
    void WriteName(Writer& writer) const override;
    void WriteFields(Writer& writer) const override;
};

class EventJoinData final : public EventRecord {
public:
    // Takes the join type before the event type, the reverse of EventData; both are strings, so a
    // mix-up still compiles.
    EventJoinData(int64_t eventId, std::string joinType, std::string eventType);
    int64_t EventId;
    std::string JoinType, EventType;

private:
    void WriteFields(Writer& writer) const override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
