// Every remote key of the game, from the registry the remote configuration collects, against hostile
// values: each is refused with the key's default kept and one error line naming the key, the value
// and what the key accepts; each bound itself is taken without a line.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/remoteconfig/RemoteValueRule.h"
#include "sdk/modules/ModuleList.h"
#include "sdk/modules/remoteconfig/CloudRemoteConfigPlatform.h"

namespace RemoteKeyRangeTests {

using namespace Kelmwick::DaduzidozURE::Core;
using namespace Kelmwick::DaduzidozURE::Core::RemoteConfig;
using Engine::Json;
using Engine::StaticMember;
using Engine::ValueKind;

// One value for one key: what the document says, and whether the key takes it (then as `taken`).
struct Probe {
    Json sent;
    std::optional<Json> taken;
};

using ProbeFor = std::function<std::optional<Probe>(const StaticMember&)>;

struct HostileCase {
    const char* name;
    ProbeFor probe;
};

bool IsNumber(ValueKind kind) {
    return kind == ValueKind::Int32 || kind == ValueKind::Int64 || kind == ValueKind::Float ||
           kind == ValueKind::Double;
}
bool IsWhole(ValueKind kind) {
    return kind == ValueKind::Int32 || kind == ValueKind::Int64;
}
// Kinds whose every value must be a number, a boolean or a member: a text is no such value.
bool IsScalar(ValueKind kind) {
    return IsNumber(kind) || kind == ValueKind::Bool || kind == ValueKind::Enum;
}

Probe Refused(Json sent) {
    return {std::move(sent), std::nullopt};
}

// The same value for every key of a kind that can never take it.
ProbeFor RefusedByScalars(Json sent) {
    return [sent](const StaticMember& field) -> std::optional<Probe> {
        const ValueKind kind = field.Type().kind;
        const bool numberList = kind == ValueKind::Array && IsNumber(field.Type().elementKind);
        if (!IsScalar(kind) && !numberList) return std::nullopt;
        return Refused(sent);
    };
}

// A number for the number keys: taken when the declared range holds it.
ProbeFor Number(double value) {
    return [value](const StaticMember& field) -> std::optional<Probe> {
        const ValueKind kind = field.Type().kind;
        if (!IsNumber(kind)) return std::nullopt;
        const auto& range = *field.Range();
        const bool integral = std::trunc(value) == value && std::abs(value) < 9e15;
        const Json sent = integral ? Json(static_cast<int64_t>(value)) : Json(value);
        const bool fits = value >= range.min && value <= range.max && (!IsWhole(kind) || integral);
        if (!fits) return Refused(sent);
        return Probe{sent, IsWhole(kind) ? Json(static_cast<int64_t>(value)) : Json(value)};
    };
}

double Step(double bound) {
    return std::max(1e-3, std::abs(bound) * 1e-3);
}

// Just outside either end of a key's range or length.
ProbeFor Beyond(bool above) {
    return [above](const StaticMember& field) -> std::optional<Probe> {
        const auto& type = field.Type();
        if (IsNumber(type.kind)) {
            const auto& range = *field.Range();
            const double bound = above ? range.max : range.min;
            const double step = IsWhole(type.kind) ? 1.0 : Step(bound);
            return Refused(above ? bound + step : bound - step);
        }
        if (type.kind == ValueKind::Enum) {
            // Past the declared members, or a member the range leaves out.
            if (above) return Refused(99);
            return Refused(field.Range() ? static_cast<int64_t>(field.Range()->min) - 1 : -1);
        }
        if (type.kind == ValueKind::String) {
            const auto& length = *field.Length();
            if (!above && length.min == 0) return std::nullopt;
            return Refused(std::string(above ? length.max + 1 : length.min - 1, 'x'));
        }
        if (type.kind == ValueKind::Array && type.elementKind == ValueKind::Float) {
            const auto& length = *field.Length();
            if (!above && length.min == 0) return std::nullopt;
            const size_t entries = above ? length.max + 1 : length.min - 1;
            std::string text;
            for (size_t i = 0; i < entries; ++i) text += i == 0 ? "1" : "_1";
            return Refused(text);
        }
        return std::nullopt;
    };
}

// A list entry outside the entries' range.
std::optional<Probe> EntryBeyond(const StaticMember& field) {
    if (field.Type().kind != ValueKind::Array || !IsNumber(field.Type().elementKind)) return std::nullopt;
    return Refused(fmt::format("{}", field.Range()->max + Step(field.Range()->max)));
}

// Each end of a key's range or length, taken as it is.
ProbeFor AtBound(bool upper) {
    return [upper](const StaticMember& field) -> std::optional<Probe> {
        const auto& type = field.Type();
        if (IsNumber(type.kind)) return Number(upper ? field.Range()->max : field.Range()->min)(field);
        if (type.kind == ValueKind::String) {
            const std::string text(upper ? field.Length()->max : field.Length()->min, 'x');
            return Probe{text, text};
        }
        return std::nullopt;
    };
}

void PrintTo(const HostileCase& hostile, std::ostream* out) { *out << hostile.name; }

const std::vector<HostileCase>& HostileCases() {
    static const std::vector<HostileCase> cases{
        {"Null",
         [](const StaticMember& field) -> std::optional<Probe> {
             const ValueKind kind = field.Type().kind;
             if (IsScalar(kind)) return Refused(nullptr);
             // The service hands null out as an empty text: a key that may be empty is emptied.
             const auto& length = *field.Length();
             if (length.min > 0) return Refused(nullptr);
             return Probe{nullptr, kind == ValueKind::String ? Json("") : Json::array()};
         }},
        {"AWord", RefusedByScalars("many")},
        {"AList", RefusedByScalars(Json::array({1, 2}))},
        {"AnObject", RefusedByScalars(Json::object({{"a", 1}}))},
        {"NaN", RefusedByScalars("NaN")},
        {"Infinity", RefusedByScalars("-Infinity")},
        {"Zero", Number(0)},
        {"MinusOne", Number(-1)},
        {"Lowest32Bit", Number(std::numeric_limits<int32_t>::min())},
        {"Highest32Bit", Number(std::numeric_limits<int32_t>::max())},
        {"Beyond32Bit", Number(2147483648.0)},
        {"Huge", Number(1e30)},
        {"MinusHuge", Number(-1e30)},
        {"Tiny", Number(1e-30)},
        {"AFraction",
         [](const StaticMember& field) -> std::optional<Probe> {
             if (!IsWhole(field.Type().kind)) return std::nullopt;
             return Refused(field.Range()->min + 0.5);
         }},
        {"BelowTheRange", Beyond(false)},
        {"AboveTheRange", Beyond(true)},
        {"AnEntryAboveTheRange", EntryBeyond},
        {"TheLowestBound", AtBound(false)},
        {"TheHighestBound", AtBound(true)},
    };
    return cases;
}

struct Host : Engine::Component {};

class RemoteKeyRangeTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Kelmwick::DaduzidozURE::Modules::RegisterModules();
        settings_ = std::make_shared<Settings>();
        settings_->packageImportSettings.modules.push_back(
            {true,
             ModuleType::RemoteConfig,
             {Kelmwick::DaduzidozURE::Modules::RemoteConfig::CloudRemoteConfigPlatform::PackageBundle}});
        settings_->RemoteConfigSimulation.source = (DataDir() / "values.json").string();
        host_ = Engine::GameObject::Create("SDK")->AddComponent<Host>();
        manager_ = std::make_unique<RemoteConfigManager>(host_, settings_);
        for (StaticMember* field : manager_->Platform().PublicStaticFieldInfos) field->Reset();
    }

    void TearDown() override {
        for (StaticMember* field : Keys()) field->Reset();
        manager_.reset();
        EngineTest::TearDown();
    }

    const std::vector<StaticMember*>& Keys() const { return manager_->Platform().PublicStaticFieldInfos; }

    // Hands the document to the service, then initialises and fetches as the game does.
    void Fetch(const Json& document) {
        ASSERT_TRUE(
            Engine::FileSystem::WriteAllText(DataDir() / "values.json", Engine::ToJsonText(document)));
        manager_->Initialize({}, false, Engine::DateTime());
        StepFrames(4);
        manager_->SetIsReadyToFetch();
        StepFrames(4);
        ASSERT_TRUE(manager_->IsRemoteFetched());
    }

    std::vector<std::string> LinesNaming(const StaticMember& field) const {
        std::vector<std::string> lines;
        const std::string key = "Remote config key \"" + field.Name() + "\"";
        for (const auto& entry : log.Entries())
            if (entry.channel == Engine::LogChannel::Error && entry.message.find(key) != std::string::npos)
                lines.push_back(entry.message);
        return lines;
    }

    std::shared_ptr<Settings> settings_;
    Host* host_ = nullptr;
    std::unique_ptr<RemoteConfigManager> manager_;
};

// The registry holds the keys of every part of the game, each bounded, each default inside its bounds.
TEST_F(RemoteKeyRangeTest, EveryRegisteredKeyDeclaresBoundsThatHoldItsDefault) {
    std::set<std::string> names;
    for (const StaticMember* field : Keys()) {
        names.insert(field->Name());
        EXPECT_TRUE(RemoteValueRule::IsBounded(*field)) << field->Name() << " declares no range or length";
        EXPECT_TRUE(RemoteValueRule::Admits(*field, field->DefaultJson()))
            << field->Name() << ": the default " << Engine::ToJsonText(field->DefaultJson()) << " is not "
            << RemoteValueRule::Describe(*field);
    }
    // Each default, handed to the service as its text, comes back as itself.
    Fetch(Json::object());
    for (const StaticMember* field : Keys())
        EXPECT_TRUE(LinesNaming(*field).empty()) << LinesNaming(*field).front();
    for (const char* key : {"MistakeCount", "DefaultLevelBaseType", "AddressableLevelBufferInitialSize",
                            "MaxEnforcedPopupCount", "IsAdBreakAvailable", "LevelOrder", "RocketFireCount",
                            "NotificationAddTime", "ABTestConfig1", "SyncSessionStartCooldown"})
        EXPECT_TRUE(names.contains(key)) << key;
}

class RemoteKeyHostileValueTest : public RemoteKeyRangeTest,
                                  public ::testing::WithParamInterface<HostileCase> {};

TEST_P(RemoteKeyHostileValueTest, IsRefusedWithOneLineOrTakenWhenInRange) {
    Json document = Json::object();
    std::vector<std::pair<StaticMember*, Probe>> probes;
    for (StaticMember* field : Keys()) {
        if (auto probe = GetParam().probe(*field)) {
            document[field->Name()] = probe->sent;
            probes.emplace_back(field, std::move(*probe));
        }
    }
    ASSERT_FALSE(probes.empty());
    Fetch(document);
    for (const auto& [field, probe] : probes) {
        SCOPED_TRACE(field->Name() + " <- " + Engine::ToJsonText(probe.sent));
        const std::vector<std::string> lines = LinesNaming(*field);
        if (probe.taken) {
            EXPECT_TRUE(lines.empty()) << lines.front();
            if (probe.taken->is_number_float())
                EXPECT_FLOAT_EQ(field->ToJson().get<double>(), probe.taken->get<double>());
            else
                EXPECT_EQ(field->ToJson(), *probe.taken);
            continue;
        }
        EXPECT_EQ(field->ToJson(), field->DefaultJson());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(" is not " + RemoteValueRule::Describe(*field) + "; keeping "),
                  std::string::npos)
            << lines[0];
        // The service's text of the value: strings as they are, null empty, other JSON as written.
        const std::string sent = probe.sent.is_string() ? probe.sent.get<std::string>()
                                 : probe.sent.is_null() ? std::string()
                                                        : probe.sent.dump();
        EXPECT_NE(lines[0].find("the value \"" + sent.substr(0, 20)), std::string::npos) << lines[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteKeyHostileValueTest, ::testing::ValuesIn(HostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace RemoteKeyRangeTests
