/*
 * Turns the text of a configuration answer into an AnalyticsConfig and checks the values the
 * client later acts on. Parse fails as a whole only when the text is not a JSON object. Below that
 * level a bad text member becomes empty, a bad tuning number becomes its default and a region with
 * a bad ping host is dropped. The host check works on text alone and looks nothing up.
 */
#include "analytics/client/AnalyticsConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "analytics/logging/PondmetricsLogs.h"
#include "engine/json/IpAddressText.h"
#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonObject.h"
#include "engine/json/JsonParse.h"

namespace Kelmwick::Pondmetrics::Client {

namespace {

constexpr std::string_view kTag = "AnalyticsConfig";
constexpr int kMaxInt = std::numeric_limits<int>::max();

// A member of another type reads as absent: both give an empty string, without a log line.
std::string TextMember(const Engine::Json& json, std::string_view name) {
    const auto* member = Engine::JsonObject::FindIgnoreCase(json, name);
    return member && member->is_string() ? member->get<std::string>() : std::string();
}

// The member when it is a whole number within [min, max]; the default, with an error line, when it is
// present but unusable; the default silently when absent.
int TuningMember(const Engine::Json& config, std::string_view name, int fallback, int min, int max) {
    const auto* member = Engine::JsonObject::FindIgnoreCase(config, name);
    if (!member) return fallback;
    // Fractions and quoted numbers fail here, so "12" takes the fallback. The value is read as 64
    // bits, so 3000000000 is compared with the range before it is narrowed to int.
    if (member->is_number_integer()) {
        const auto value = member->get<int64_t>();
        if (value >= min && value <= max) return static_cast<int>(value);
    }
    PondmetricsLogs::Error(fmt::format("config.{} {} is outside {}..{}: using {}", name, member->dump(), min, max,
                                       fallback),
                           kTag);
    return fallback;
}

bool IsPort(std::string_view port) {
    // The five-character limit keeps std::stoi within int, as the largest text it can get is
    // 99999. An empty port is refused, which makes "x:" fail as a host with a port.
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    const int number = std::stoi(std::string(port));
    return number > 0 && number <= 65535;
}

// Letters, digits, hyphens and dots, not beginning with a separator: no user info, path or query.
bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-') return false;
    // An IPv4 address passes here too, since it is only digits and dots. The cast to unsigned char
    // above std::isalnum matters because a negative char would be undefined behaviour.
    return std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.';
    });
}

}  // namespace

bool IsHostWithOptionalPort(std::string_view text) {
    if (text.starts_with("[")) {
        const size_t close = text.find(']');
        if (close == std::string_view::npos) return false;
        const std::string_view host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && (!rest.starts_with(":") || !IsPort(rest.substr(1)))) return false;
        return host.find(':') != std::string_view::npos && Engine::IsIpAddressText(host);
    }
    // The first colon splits host from port, so "x:80:81" leaves "80:81" as the port and fails on
    // its second colon. Without a colon, substr with npos takes the whole text as the host.
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos && !IsPort(text.substr(colon + 1))) return false;
    return IsHostName(text.substr(0, colon));
}

std::optional<AnalyticsConfig> AnalyticsConfig::Parse(std::string_view text) {
    const auto json = Engine::TryParseJson(text, [](const std::string& line) { PondmetricsLogs::Error(line, kTag); });
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        PondmetricsLogs::Error("The configuration is not an object: " + Engine::JsonExcerpt(*json), kTag);
        return std::nullopt;
    }
    AnalyticsConfig result;
    result.status = TextMember(*json, "status");
    result.defaultRegion = TextMember(*json, "defaultRegion");
    result.bestRegion = TextMember(*json, "bestRegion");
    result.requestIp = TextMember(*json, "requestIp");
    if (const auto* regions = Engine::JsonObject::FindIgnoreCase(*json, "regions"); regions && regions->is_array()) {
        for (const auto& entry : *regions) {
            if (!entry.is_object()) continue;
            Region region{TextMember(entry, "cloudPing"), TextMember(entry, "region"), TextMember(entry, "poolId"),
                          TextMember(entry, "streamName")};
            // The ping host later becomes part of a request URL, so a path, a query or user info
            // must not get in. A region without a cloudPing has an empty one and is skipped here
            // as well.
            if (!IsHostWithOptionalPort(region.cloudPing)) {
                PondmetricsLogs::Warning("Region '" + region.region + "' skipped: its ping '" + region.cloudPing +
                                             "' is not a host with an optional port",
                                         kTag);
                continue;
            }
            result.regions.push_back(std::move(region));
        }
    }
    const auto* config = Engine::JsonObject::FindIgnoreCase(*json, "config");
    if (!config || !config->is_object()) {
        PondmetricsLogs::Error("The configuration has no config object: using the default tuning", kTag);
        // The regions are already filled in at this point, so an answer without tuning still
        // yields a usable configuration.
        return result;
    }
    result.config.sessionIdleTimeout =
        TuningMember(*config, "sessionIdleTimeout", ClientConfig::kDefaultSessionIdleTimeout, 1, kMaxInt);
    result.config.batchSize = TuningMember(*config, "batchSize", ClientConfig::kDefaultBatchSize, 1, 500);
    result.config.batchTimeoutMs =
        TuningMember(*config, "batchTimeoutMs", ClientConfig::kDefaultBatchTimeoutMs, 100, kMaxInt);
    return result;
}

Region AnalyticsConfig::GetRegion(std::string_view name) const {
    // The name is compared exactly, unlike the JSON member names, which ignore case. The result is
    // a copy, and an empty `region` in it means nothing matched.
    const auto it = std::find_if(regions.begin(), regions.end(), [&](const Region& r) { return r.region == name; });
    return it == regions.end() ? Region{} : *it;
}

}  // namespace Kelmwick::Pondmetrics::Client
