/*
 * Checks the record mapping macros and the polymorphic readers built on top of them. Small records
 * are mapped at namespace scope, ignoring case, or from inside the class, then written to text and
 * read back with get. The reward family shares one base, and its readers choose a subclass either
 * by the value of rewardType or by which member is present. Key order is part of the expected
 * texts, so reordering a mapping list breaks the Engine::Json comparisons.
 */
#include "engine/json/JsonObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonPolymorphic.h"
#include "engine/reflect/EnumMacro.h"

namespace JsonObjectTest {

ENGINE_ENUM(RewardType, int, (Consumable, 0), (Chest, 1), (NonConsumable, 2))

struct Row {
    std::string key;
    // The defaults here differ from what T{} gives (3 rather than 0, {1} rather than empty, Chest
    // rather than 0), so a member left at its default can be told from one that was reset.
    int amount = 3;
    std::optional<long long> step;
    std::vector<int> list{1};
    RewardType type = RewardType::Chest;
};
ENGINE_JSON_OBJECT(Row, (key, "key"), (amount, "amount"), (step, "step"), (list, "list"), (type, "type"))

struct Legacy {
    std::string name;
    int count = 0;
};
ENGINE_JSON_OBJECT_IGNORE_CASE(Legacy, (name, "Name"), (count, "Count"))

class Sealed {
public:
    // Reading with get<Sealed>() starts from a default-constructed object that from_json then
    // fills, so this constructor has to exist.
    Sealed() = default;
    explicit Sealed(int v) : value_(v) {}
    int Value() const { return value_; }

private:
    int value_ = 0;
    // Expands to friend function templates defined inside the class, which is what lets them touch
    // value_.
    ENGINE_JSON_OBJECT_INTRUSIVE(Sealed, (value_, "value"))
};

struct RewardData {
    // The virtual destructor makes the type polymorphic, which the dynamic_cast and typeid checks
    // below depend on.
    virtual ~RewardData() = default;
    RewardType rewardType = RewardType::Consumable;
    int amount = 0;
};
ENGINE_JSON_OBJECT(RewardData, (rewardType, "rewardType"), (amount, "amount"))
struct ConsumableReward : RewardData {
    int itemType = 0;
};
// A mapping handles just the members it lists, so the inherited ones are named again; without them
// a subclass would be read with rewardType and amount at their defaults.
ENGINE_JSON_OBJECT(ConsumableReward, (rewardType, "rewardType"), (amount, "amount"), (itemType, "itemType"))
struct ChestReward : RewardData {
    int chestType = 0;
};
ENGINE_JSON_OBJECT(ChestReward, (rewardType, "rewardType"), (amount, "amount"), (chestType, "chestType"))

}  // namespace JsonObjectTest

namespace {
using namespace JsonObjectTest;

TEST(JsonObject, WritesMembersInOrderAndLeavesOutEmptyOptionals) {
    Row row{"gold", 5, std::nullopt, {1, 2}, RewardType::NonConsumable};
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(row)),
              "{\"key\":\"gold\",\"amount\":5,\"list\":[1,2],\"type\":2}");
    // Once set, step appears between amount and list, its declared place, not at the end.
    row.step = 7;
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(row)),
              "{\"key\":\"gold\",\"amount\":5,\"step\":7,\"list\":[1,2],\"type\":2}");
    // nlohmann::json keeps its keys sorted, so the same record comes out alphabetically here.
    EXPECT_EQ(nlohmann::json(row).dump(),
              "{\"amount\":5,\"key\":\"gold\",\"list\":[1,2],\"step\":7,\"type\":2}");
}

TEST(JsonObject, MissingMembersKeepDefaultsAndNullFollowsTheMemberType) {
    // The unknown member extra is ignored, since reading looks up the mapped names and does not
    // walk the object.
    const auto row = Engine::Json::parse("{\"key\":\"k\",\"extra\":1}").get<Row>();
    EXPECT_EQ(row.key, "k");
    EXPECT_EQ(row.amount, 3);
    EXPECT_EQ(row.step, std::nullopt);
    EXPECT_EQ(row.list, std::vector<int>{1});
    EXPECT_EQ(row.type, RewardType::Chest);

    // A present null resets the member to T{}: list loses its default {1} and becomes empty.
    const auto nulls = Engine::Json::parse("{\"key\":null,\"step\":null,\"list\":null}").get<Row>();
    EXPECT_EQ(nulls.key, "");
    EXPECT_EQ(nulls.step, std::nullopt);
    EXPECT_TRUE(nulls.list.empty());

    // In turn: null for a number and for an enum, text for a number, a fraction, a value above the
    // int maximum of 2147483647, an unknown enumerator name, and three texts whose top level is
    // not an object.
    for (const char* bad : {"{\"amount\":null}", "{\"type\":null}", "{\"amount\":\"5\"}", "{\"amount\":2.5}",
                            "{\"amount\":3000000000}", "{\"type\":\"Gem\"}", "[]", "5", "null"})
        EXPECT_ANY_THROW(Engine::Json::parse(bad).get<Row>()) << bad;
    // The enum is read from its name here, and "chest" matches Chest in spite of the case.
    EXPECT_EQ(nlohmann::json::parse("{\"amount\":8,\"type\":\"chest\"}").get<Row>().amount, 8);
}

TEST(JsonObject, IgnoreCaseMappingPrefersTheExactName) {
    const auto a = Engine::Json::parse("{\"NAME\":\"x\",\"count\":2}").get<Legacy>();
    EXPECT_EQ(a.name, "x");
    EXPECT_EQ(a.count, 2);
    // The inexact "name" comes first in the text, yet the exact "Name" is looked up before the
    // scan that ignores case.
    const auto b = Engine::Json::parse("{\"name\":\"lower\",\"Name\":\"exact\"}").get<Legacy>();
    EXPECT_EQ(b.name, "exact");
    // Writing uses the mapped names, not the spelling that was read.
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(a)), "{\"Name\":\"x\",\"Count\":2}");
}

TEST(JsonObject, IntrusiveMappingReachesPrivateMembers) {
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(Sealed(4))), "{\"value\":4}");
    EXPECT_EQ(Engine::Json::parse("{\"value\":9}").get<Sealed>().Value(), 9);
}

using Rewards = Engine::Polymorphic<RewardData>;

std::shared_ptr<RewardData> ReadReward(const Engine::Json& json) {
    // A value of 0 or 1 selects a subclass reader; the last argument reads the plain base for
    // everything else that converts to RewardType.
    return Rewards::ByDiscriminator<RewardType>(json, "rewardType",
                                                {{RewardType::Consumable, Rewards::As<ConsumableReward>()},
                                                 {RewardType::Chest, Rewards::As<ChestReward>()}},
                                                Rewards::As<RewardData>());
}

TEST(JsonPolymorphic, DiscriminatorPicksTheSubclassAndFallsBackToTheBase) {
    const auto chest = ReadReward(Engine::Json::parse(R"({"rewardType":1,"amount":2,"chestType":100})"));
    ASSERT_NE(dynamic_cast<ChestReward*>(chest.get()), nullptr);
    EXPECT_EQ(chest->amount, 2);
    EXPECT_EQ(dynamic_cast<ChestReward&>(*chest).chestType, 100);

    const auto consumable = ReadReward(Engine::Json::parse(R"({"rewardType":"Consumable","itemType":4})"));
    EXPECT_EQ(dynamic_cast<ConsumableReward&>(*consumable).itemType, 4);

    // NonConsumable (2) has no entry and the second text has no discriminator; both reach the
    // fallback reader.
    for (const char* plain : {R"({"rewardType":2,"amount":1})", R"({"amount":1})"}) {
        const auto r = ReadReward(Engine::Json::parse(plain));
        ASSERT_NE(r, nullptr);
        // typeid compares the exact dynamic type, so a subclass returned by mistake would fail
        // here.
        EXPECT_EQ(typeid(*r), typeid(RewardData)) << plain;
        EXPECT_EQ(r->amount, 1);
    }
    EXPECT_EQ(ReadReward(Engine::Json()), nullptr);
    // "Gem" fails while converting to the key, before the subtype list is searched, so the
    // fallback does not hide it.
    EXPECT_ANY_THROW(ReadReward(Engine::Json::parse(R"({"rewardType":"Gem"})")));
}

TEST(JsonPolymorphic, PresenceOfAMemberPicksTheFirstMatchingSubclass) {
    const auto read = [](const char* text) {
        return Rewards::ByPresence(
            Engine::Json::parse(text),
            {{"chestType", Rewards::As<ChestReward>()}, {"itemType", Rewards::As<ConsumableReward>()}},
            Rewards::As<RewardData>());
    };
    // Both members are present and itemType comes first in the text, but the order of the subtype
    // list decides, and chestType is listed first.
    EXPECT_NE(dynamic_cast<ChestReward*>(read(R"({"itemType":1,"chestType":2})").get()), nullptr);
    EXPECT_NE(dynamic_cast<ConsumableReward*>(read(R"({"itemType":1})").get()), nullptr);
    const auto base = read(R"({"amount":3})");
    EXPECT_EQ(typeid(*base), typeid(RewardData));
}

}  // namespace
