/*
 * Builds the level record, writes it as JSON fields for the client, reads it back and prints it
 * for the log. The field rules are applied only on writing: a record with new level 0 can be built
 * or read, and fails when its fields are written. Writing and reading name the same JSON keys
 * separately, so a renamed or added field has to be changed in both, and in the log form as well.
 */
#include "ui/analytics/RevovaZevuviLevelData.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "analytics/events/data/UserData.h"
#include "engine/json/JsonExcerpt.h"

namespace SDKBinding::Analytics {

namespace Data = Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data;
using Kelmwick::Pondmetrics::Events::Len;

namespace {

// An explicit null counts as missing. The result refers into the given JSON, so it must not
// outlive it.
const Engine::Json& Required(const Engine::Json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null())
        throw std::invalid_argument(
            fmt::format("A level event needs '{}': {}", name, Engine::JsonExcerpt(json)));
    return *found;
}

// Absent and null both give no value, but a value of the wrong kind still throws from the
// conversion.
template <class T>
std::optional<T> Optional(const Engine::Json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) return std::nullopt;
    return found->get<T>();
}

// Wraps the value in a rich-text colour tag without escaping it, so the result is meant for
// display and not for parsing.
std::string Yellow(std::string_view value) {
    return fmt::format("<color=yellow>{}</color>", value);
}

// Joins the entries without quotes: cat at 3 and dog at 5 become [[cat,3],[dog,5]], and an empty
// sequence becomes [].
std::string SequenceText(const RevovaZevuviLevelData::ObjectSequenceList& sequence) {
    std::string text = "[";
    for (size_t i = 0; i < sequence.size(); ++i) {
        if (i > 0) text += ',';
        text += fmt::format("[{}]", fmt::join(sequence[i], ","));
    }
    return text + "]";
}

}  // namespace

// Names the event "level" and picks the lite user data as the type to merge. Several neighbouring
// parameters share a type, the four life and object counts as well as the level id and session id,
// so arguments in the wrong order would still compile.
RevovaZevuviLevelData::RevovaZevuviLevelData(int32_t totalLife, int32_t remainingLife,
                                             int32_t totalObjectCount, int32_t remainingObjectCount,
                                             std::optional<ObjectSequenceList> objectSequence,
                                             int64_t oldLevel, int64_t newLevel, std::string levelId,
                                             std::string sessionId, std::optional<float> levelTime,
                                             std::string progressType,
                                             std::optional<std::string> progressDetail)
    : EventRecord("level", typeid(Data::UserDataLite)),
      OldLevel(oldLevel),
      NewLevel(newLevel),
      ProgressType(std::move(progressType)),
      ProgressDetail(std::move(progressDetail)),
      LevelId(std::move(levelId)),
      LevelSessionId(std::move(sessionId)),
      LevelTime(levelTime),
      TotalLife(totalLife),
      RemainingLife(remainingLife),
      TotalObjectCount(totalObjectCount),
      RemainingObjectCount(remainingObjectCount),
      ObjectSequence(std::move(objectSequence)) {}

void RevovaZevuviLevelData::WriteFields(Data::Writer& writer) const {
    // The numbers are lower limits: the old level may be 0, the new one starts at 1. Progress type
    // and detail are held to 1 to 50 characters, while the ids, lives and object counts get no
    // limit here. A missing sequence is handed over as null.
    writer.Integer("old_level", OldLevel, 0)
        .Integer("new_level", NewLevel, 1)
        .Text("progress_type", ProgressType, Len(1, 50))
        .OptionalText("progress_detail", ProgressDetail, Len(1, 50))
        .Text("level_id", LevelId)
        .Text("level_session_id", LevelSessionId)
        .OptionalSingle("level_time", LevelTime)
        .Integer("total_life", TotalLife)
        .Integer("remaining_life", RemainingLife)
        .Integer("total_object_count", TotalObjectCount)
        .Integer("remaining_object_count", RemainingObjectCount)
        .OptionalValue("object_seq", ObjectSequence ? Engine::Json(*ObjectSequence) : Engine::Json(nullptr));
}

RevovaZevuviLevelData RevovaZevuviLevelData::FromJson(const Engine::Json& json) {
    // Checked first so that an array or a number is reported as the wrong kind of value and not as
    // a missing field.
    if (!json.is_object())
        throw std::invalid_argument("A level event is a JSON object, not " + Engine::JsonExcerpt(json));
    return RevovaZevuviLevelData(
        Required(json, "total_life").get<int32_t>(), Required(json, "remaining_life").get<int32_t>(),
        Required(json, "total_object_count").get<int32_t>(),
        Required(json, "remaining_object_count").get<int32_t>(),
        Optional<ObjectSequenceList>(json, "object_seq"), Required(json, "old_level").get<int64_t>(),
        Required(json, "new_level").get<int64_t>(), Required(json, "level_id").get<std::string>(),
        Required(json, "level_session_id").get<std::string>(), Optional<float>(json, "level_time"),
        Required(json, "progress_type").get<std::string>(), Optional<std::string>(json, "progress_detail"));
}

// Text that is not valid JSON throws in the parser, before any field is looked up.
RevovaZevuviLevelData RevovaZevuviLevelData::FromJson(const std::string& text) {
    return FromJson(Engine::Json::parse(text));
}

// Absent optional values print as an empty tag, so a missing detail looks the same as an empty
// one. An empty sequence still prints as [] and can be told from a missing one.
std::string RevovaZevuviLevelData::ToString() const {
    return fmt::format(
        "LevelData: OldLevel: {} NewLevel: {} LevelId: {} LevelSessionId: {} LevelTime: {} ProgressType: {} "
        "ProgressDetail: {} TotalLife: {} RemainingLife: {} TotalObjectCount: {} RemainingObjectCount: {} "
        "ObjectSequence: {}",
        Yellow(std::to_string(OldLevel)), Yellow(std::to_string(NewLevel)), Yellow(LevelId),
        Yellow(LevelSessionId), Yellow(LevelTime ? fmt::format("{}", *LevelTime) : ""), Yellow(ProgressType),
        Yellow(ProgressDetail.value_or("")), Yellow(std::to_string(TotalLife)),
        Yellow(std::to_string(RemainingLife)), Yellow(std::to_string(TotalObjectCount)),
        Yellow(std::to_string(RemainingObjectCount)),
        Yellow(ObjectSequence ? SequenceText(*ObjectSequence) : ""));
}

}  // namespace SDKBinding::Analytics
