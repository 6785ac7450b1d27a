/*
 * Builds and writes the level, tutorial, upgrade, live-event and event-join records. The
 * constructors store their arguments and name the event with its user-data type: level and
 * event_join go with UserDataLite, the other three with the full UserData. The rules for ranges
 * and lengths are applied in WriteFields, when the record is written.
 */
#include "analytics/events/data/ProgressRecords.h"

#include <utility>

#include "analytics/events/EnumWriters.h"
#include "analytics/events/data/UserData.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

namespace Ev = ::Kelmwick::Pondmetrics::Events;
using Ev::Len;

LevelData::LevelData(int64_t oldLevel, int64_t newLevel, std::string levelId, std::string levelSessionId,
                     std::optional<float> levelTime, Data::ProgressType progressType,
                     std::optional<std::string> progressDetail)
    : EventRecord("level", typeid(UserDataLite)),
      OldLevel(oldLevel),
      NewLevel(newLevel),
      LevelId(std::move(levelId)),
      LevelSessionId(std::move(levelSessionId)),
      LevelTime(levelTime),
      ProgressType(progressType),
      ProgressDetail(std::move(progressDetail)) {}

void LevelData::WriteFields(Writer& writer) const {
    // The old level may be 0 but the new one starts at 1, so a first step from 0 to 1 passes and a
    // new level of 0 does not. The two are not compared with each other. The progress detail may
    // be unset, but once set it needs 1 to 50 characters, so an empty string cannot stand for no
    // detail.
    writer.Integer("old_level", OldLevel, 0)
        .Integer("new_level", NewLevel, 1)
        .Value("progress_type", Ev::ProgressTypeText(ProgressType, writer.PathOf("progress_type")))
        .OptionalText("progress_detail", ProgressDetail, Len(1, 50))
        .Text("level_id", LevelId)
        .Text("level_session_id", LevelSessionId)
        .OptionalSingle("level_time", LevelTime);
}

TutorialData::TutorialData(int64_t step, std::string stepName, std::string tutorialName)
    : EventRecord("tutorial", typeid(UserData)),
      Step(step),
      StepName(std::move(stepName)),
      TutorialName(std::move(tutorialName)) {}

void TutorialData::WriteFields(Writer& writer) const {
    // No bounds are passed for these fields, so the defaults of Integer and Text apply.
    writer.Integer("step", Step).Text("step_name", StepName).Text("tutorial_name", TutorialName);
}

UpgradeData::UpgradeData(std::string progressionType, int64_t progressionId, int64_t progressionLevel,
                         Data::UpgradeType upgradeType)
    : EventRecord("upgrade", typeid(UserData)),
      ProgressionType(std::move(progressionType)),
      ProgressionId(progressionId),
      ProgressionLevel(progressionLevel),
      UpgradeType(upgradeType) {}

void UpgradeData::WriteFields(Writer& writer) const {
    // A progression level of 0 is allowed, but the progression type may not be empty.
    writer.Text("progression_type", ProgressionType, Len(1, 50))
        .Integer("progression_id", ProgressionId)
        .Integer("progression_level", ProgressionLevel, 0)
        .Value("upgrade_type", Ev::UpgradeTypeText(UpgradeType, writer.PathOf("upgrade_type")));
}

// The total comes before the claimed count here, while WriteFields writes the claimed count first;
// both are int64_t, so a swap would compile.
EventData::EventData(int64_t eventId, std::string eventType, int64_t joinCount, std::string joinType,
                     int64_t missionId, std::string missionStatus, std::string missionType, int64_t totalMissions,
                     int64_t claimedMissions)
    : EventRecord("event", typeid(UserData)),
      EventId(eventId),
      EventType(std::move(eventType)),
      JoinCount(joinCount),
      JoinType(std::move(joinType)),
      MissionId(missionId),
      MissionStatus(std::move(missionStatus)),
      MissionType(std::move(missionType)),
      TotalMissions(totalMissions),
      ClaimedMissions(claimedMissions) {}

// Gives the event name bounds of 0 to 50, as SocialData does.
void EventData::WriteName(Writer& writer) const { writer.Text("event_name", EventName(), Len(0, 50)); }

void EventData::WriteFields(Writer& writer) const {
    // The join count may be 0 but not negative. The join type, mission type and mission status may
    // be empty, up to 50 characters.
    writer.Integer("event_id", EventId)
        .Text("event_type", EventType)
        .Text("join_type", JoinType, Len(0, 50))
        .Integer("mission_id", MissionId)
        .Text("mission_type", MissionType, Len(0, 50))
        .Integer("claimed_missions", ClaimedMissions)
        .Integer("total_missions", TotalMissions)
        .Text("mission_status", MissionStatus, Len(0, 50))
        .Integer("join_count", JoinCount, 0);
}

EventJoinData::EventJoinData(int64_t eventId, std::string joinType, std::string eventType)
    : EventRecord("event_join", typeid(UserDataLite)),
      EventId(eventId),
      JoinType(std::move(joinType)),
      EventType(std::move(eventType)) {}

void EventJoinData::WriteFields(Writer& writer) const {
    // These three keys follow the same rules as in EventData, so a change to one record usually
    // concerns the other.
    writer.Integer("event_id", EventId).Text("event_type", EventType).Text("join_type", JoinType, Len(0, 50));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
