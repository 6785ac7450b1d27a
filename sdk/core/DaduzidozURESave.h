#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/io/Preferences.h"
#include "engine/json/Json.h"
#include "engine/numbers/NumberParse.h"
#include "engine/reflect/StaticClass.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core {

// A date-time as ISO 8601 text ("2024-03-05T07:09:00Z" for a UTC value), the form saved records use.
struct IsoDateTimeConverter {
    static constexpr std::string_view Format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK";
    static Engine::Json ToJson(const Engine::DateTime& value) { return Engine::Json(value.ToString(Format)); }
    // The same text written in place: digits, separators and a zone, nothing a JSON string escapes.
    static void AppendJsonText(std::string& out, const Engine::DateTime& value) {
        out += '"';
        value.AppendTo(out, Format);
        out += '"';
    }
    static Engine::DateTime FromJson(const Engine::Json& json) {
        if (!json.is_string()) throw std::invalid_argument("a date-time must be a text");
        const auto parsed = Engine::DateTime::TryParseIso8601(json.get<std::string>());
        if (!parsed) throw std::invalid_argument("not an ISO 8601 date-time: " + json.get<std::string>());
        return *parsed;
    }
};

// The SDK's record of the player's first session.
struct DaduzidozURESave : Engine::StaticClass<DaduzidozURESave> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.DaduzidozURESave";

    static constexpr std::string_view FirstSessionDateTimePreference = "DaduzidozURE_FirstSessionDateTime";
    static constexpr std::string_view FirstSessionTimePreference = "DaduzidozURE_FirstSessionTime";
    static constexpr std::string_view FirstSessionFlagPreference = "DaduzidozURE_AnalyticsFirstSessionFlag";
    static constexpr std::string_view LastExperimentIDPreference = "DaduzidozURE_LastExperimentID";

    static void DescribeClass(Engine::StaticClassInfo& info);

    // UTC date-time of the first session.
    ENGINE_CONVERTED_FIELD(Engine::DateTime, IsoDateTimeConverter, FirstSessionDateTime,
                           Engine::DateTime(0, Engine::DateTimeKind::Utc));
    // The first session's UTC time as the decimal digits yyMMddHHmm.
    ENGINE_FIELD(int64_t, FirstSessionTime, 0);
    ENGINE_FIELD(bool, FirstSessionFlagData, false);
    ENGINE_FIELD(std::string, LastExperimentID, "");

    // Initial values from the older preferences, for the user and backend server of this run.
    static void ApplyLegacyPreferences(const std::string& userId, const std::string& backendServerName);
    // yyMMddHHmm of the value, as one integer.
    static int64_t ToFirstSessionTime(const Engine::DateTime& utc);
};

}  // namespace Kelmwick::DaduzidozURE::Core
