/*
 * Tests static classes end to end: three sample classes declare fields in the various supported
 * ways, and the tests check what their descriptors list, how the registry finds them, and how
 * values are read, written, loaded from JSON and reset. The fields are static and so shared by all
 * tests here; the fixture puts them back to their defaults around each test.
 */
#include "engine/reflect/StaticClass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"

namespace ReflectTest {

ENGINE_ENUM(Difficulty, int, (Normal, 0), (Hard, 1))

struct SaveMark {
    // Data carried by the mark, so a test can check that Attach keeps the values and not just the
    // mark's type.
    std::string customKeyName;
    int saveFieldType = 0;
};
struct RemoteMark {};
struct LegacyField {};

struct Item {
    int amount = 0;
};
// Both conversions must stay in Item's namespace, where nlohmann finds them by argument-dependent
// lookup.
inline void to_json(Engine::Json& j, const Item& item) {
    j = Engine::Json{{"amount", item.amount}};
}
inline void from_json(const Engine::Json& j, Item& item) {
    // at() raises when "amount" is absent, so an incomplete object is not read as zero.
    item.amount = j.at("amount").get<int>();
}

// The order of the fields matters: the descriptor test compares them by index, so a new field
// needs a new row there in the same place.
struct ProfileRecord : Engine::StaticClass<ProfileRecord> {
    static constexpr std::string_view FullName = "ReflectTest.Records.ProfileRecord";
    static void DescribeClass(Engine::StaticClassInfo& c) { c.Attach(SaveMark{"profile", 1}); }

    // A plain static, not a registered field, so ResetAll leaves it alone and a test that counts
    // must zero it first.
    static inline int changes = 0;
    static const std::string& PlayerName() { return playerName; }
    static void SetPlayerName(std::string name) {
        playerName = std::move(name);
        ++changes;
    }

    ENGINE_FIELD(int, Level, 1);
    ENGINE_FIELD(std::vector<float>, Factors, {0.5f, 2.0f});
    // Registered as "Mode" but stored under "mode", which lets the tests tell lookup by name from
    // lookup by key.
    ENGINE_FIELD(Difficulty, Mode, Difficulty::Normal, Engine::Member::Property().JsonProperty("mode"));
    // The factory makes a new Item at each reset. A plain shared_ptr default would be copied as a
    // pointer, and a changed amount would then survive the reset.
    ENGINE_FIELD(std::shared_ptr<Item>, Gold,
                 Engine::DefaultBy([] { return std::make_shared<Item>(Item{10}); }));
    ENGINE_FIELD(long long, Ignored, 5, Engine::Member::Public().JsonIgnore());

private:
    // JsonProperty() without a name sets the mark but leaves the JSON name empty, so the key is
    // still "playerName".
    ENGINE_FIELD(std::string, playerName, "", Engine::Member::NonPublic().JsonProperty().With(LegacyField{}));
};

struct TuningConfig : Engine::StaticClass<TuningConfig> {
    // The '+' before the last part covers the second separator that the short name is cut at.
    static constexpr std::string_view FullName = "ReflectTest.Config+TuningConfig";
    static void DescribeClass(Engine::StaticClassInfo& c) { c.Attach(RemoteMark{}); }
    ENGINE_FIELD(bool, Enabled, true);
    ENGINE_FIELD(double, Speed, 1.5);
    ENGINE_FIELD(std::string, Layout, "{}");
};

// Stores a number as its text.
struct NumberAsText {
    static Engine::Json ToJson(std::int32_t value) { return std::to_string(value); }
    static std::int32_t FromJson(const Engine::Json& json) { return std::stoi(json.get<std::string>()); }
};

struct AnotherConfig : Engine::StaticClass<AnotherConfig> {
    // Deliberately sorts before TuningConfig's full name although it is declared later, so the
    // registry test can see the sorting.
    static constexpr std::string_view FullName = "ReflectTest.AConfig";
    static void DescribeClass(Engine::StaticClassInfo& c) { c.Attach(RemoteMark{}); }
    ENGINE_FIELD(std::int32_t, Count, 3);
    ENGINE_CONVERTED_FIELD(std::int32_t, NumberAsText, Label, 7);
    // Spelled out because the registered name differs from the member's own, which the macro would
    // have used.
    static inline Engine::StaticField<bool> Legacy{Descriptor(), "legacy_flag", false};
};

}  // namespace ReflectTest

namespace {
using namespace ReflectTest;

// Resetting before each test guards against values left by others; resetting after it leaves
// defaults for whatever runs next in the same process.
class StaticClassTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resettables::ResetAll(); }
    void TearDown() override { Engine::Resettables::ResetAll(); }
};

// Checks each member against a table, by position, so a wrong order fails as well as a wrong
// attribute.
TEST_F(StaticClassTest, DescriptorListsMembersInDeclarationOrderWithTheirDeclarations) {
    const auto& info = ProfileRecord::Descriptor();
    EXPECT_EQ(info.Name(), "ProfileRecord");
    EXPECT_EQ(info.FullName(), "ReflectTest.Records.ProfileRecord");
    EXPECT_EQ(info.Type(), std::type_index(typeid(ProfileRecord)));

    struct Expected {
        const char* name;
        const char* key;
        Engine::MemberKind kind;
        bool jsonProperty, ignored;
        Engine::ValueKind valueKind;
        const char* typeName;
    };
    using K = Engine::MemberKind;
    using V = Engine::ValueKind;
    // Only "Mode" has a key that differs from its name. A long long and a shared_ptr have no value
    // kind of their own and are described as Other, with the type's name as text.
    const Expected expected[] = {
        {"Level", "Level", K::PublicField, false, false, V::Int32, "int"},
        {"Factors", "Factors", K::PublicField, false, false, V::Array, "float[]"},
        {"Mode", "mode", K::Property, true, false, V::Enum, "Difficulty"},
        {"Gold", "Gold", K::PublicField, false, false, V::Other, "std::shared_ptr<ReflectTest::Item>"},
        {"Ignored", "Ignored", K::PublicField, false, true, V::Other, "long long"},
        {"playerName", "playerName", K::NonPublicField, true, false, V::String, "string"},
    };
    ASSERT_EQ(info.Members().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& m = *info.Members()[i];
        const auto& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(m.Name(), e.name);
        EXPECT_EQ(m.Key(), e.key);
        EXPECT_EQ(m.Kind(), e.kind);
        EXPECT_EQ(m.HasJsonProperty(), e.jsonProperty);
        EXPECT_EQ(m.IsJsonIgnored(), e.ignored);
        EXPECT_EQ(m.Type().kind, e.valueKind);
        EXPECT_EQ(m.Type().name, e.typeName);
        EXPECT_EQ(&m.Owner(), &info);
    }
    EXPECT_EQ(info.Members()[1]->Type().elementKind, Engine::ValueKind::Float);
    EXPECT_TRUE(info.Members()[5]->Find<LegacyField>());
    EXPECT_FALSE(info.Members()[0]->Find<LegacyField>());
    // FindMember compares declared names and FindByKey compares keys, both with case, so "mode" is
    // found only as a key.
    EXPECT_EQ(info.FindMember("mode"), nullptr);
    EXPECT_EQ(info.FindByKey("mode"), info.Members()[2]);
    EXPECT_EQ(info.FindMember("Mode"), info.Members()[2]);
}

TEST_F(StaticClassTest, ConvertedFieldUsesItsConverterAndTheLongFormRegistersTheNameGiven) {
    auto& info = AnotherConfig::Descriptor();
    EXPECT_EQ(info.FindByKey("Label"), info.FindMember("Label"));
    // The converter turns 7 into a JSON string, so the stored text includes the quotes; loading
    // takes the same form back and gives the number 12.
    EXPECT_EQ(info.FindMember("Label")->ToJsonText(), "\"7\"");
    EXPECT_TRUE(info.SetFromJsonText("Label", "\"12\""));
    EXPECT_EQ(AnotherConfig::Label, 12);
    EXPECT_EQ(info.FindByKey("legacy_flag"), &AnotherConfig::Legacy);
    EXPECT_EQ(info.FindMember("legacy_flag"), &AnotherConfig::Legacy);
    // The C++ identifier is never recorded; only the name passed to the constructor is.
    EXPECT_EQ(info.FindMember("Legacy"), nullptr);
}

TEST_F(StaticClassTest, ClassMarksCarryTheirDataAndTheRegistryListsByMarkAndFullName) {
    const auto* mark = ProfileRecord::Descriptor().Find<SaveMark>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->customKeyName, "profile");
    EXPECT_EQ(mark->saveFieldType, 1);
    EXPECT_FALSE(ProfileRecord::Descriptor().Has<RemoteMark>());
    EXPECT_EQ(TuningConfig::Descriptor().Name(), "TuningConfig");

    const auto remote = Engine::StaticRegistry::ClassesWith<RemoteMark>();
    // The exact count holds only while no other class in the test program carries RemoteMark.
    ASSERT_EQ(remote.size(), 2u);
    EXPECT_EQ(remote[0], &AnotherConfig::Descriptor());  // "ReflectTest.AConfig" < "ReflectTest.Config+..."
    EXPECT_EQ(remote[1], &TuningConfig::Descriptor());
    EXPECT_EQ(Engine::StaticRegistry::ClassesWith<SaveMark>(),
              std::vector<Engine::StaticClassInfo*>{&ProfileRecord::Descriptor()});
    EXPECT_EQ(Engine::StaticRegistry::Find("ReflectTest.AConfig"), &AnotherConfig::Descriptor());
    EXPECT_EQ(Engine::StaticRegistry::Find(typeid(TuningConfig)), &TuningConfig::Descriptor());
    EXPECT_EQ(Engine::StaticRegistry::Find("ReflectTest.Missing"), nullptr);
}

TEST_F(StaticClassTest, FieldsReadAndWriteLikeTheirValues) {
    EXPECT_EQ(ProfileRecord::Level, 1);
    // The operators change the held value directly: 1 + 4, then one more, gives 6.
    ProfileRecord::Level += 4;
    ++ProfileRecord::Level;
    EXPECT_EQ(ProfileRecord::Level.Get(), 6);
    int plain = ProfileRecord::Level;
    EXPECT_EQ(plain * 2, 12);
    ProfileRecord::Level = 2;
    EXPECT_TRUE(ProfileRecord::Level == 2);
    // With the number on the left, C++20 rewrites the comparison to use the field's own
    // operator==.
    EXPECT_TRUE(3 != ProfileRecord::Level);

    // Ref() gives the list itself, so the two default entries become three.
    ProfileRecord::Factors.Ref().push_back(4.0f);
    EXPECT_EQ(ProfileRecord::Factors->size(), 3u);
    // For a pointer-like value the arrow passes through to the Item; for the vector above it
    // reaches the vector's own members.
    ProfileRecord::Gold->amount = 25;
    EXPECT_EQ(ProfileRecord::Gold.Get()->amount, 25);

    TuningConfig::Layout = "{\"a\":1}";
    EXPECT_TRUE(TuningConfig::Layout == "{\"a\":1}");
}

// Loading assigns the field's value without going through SetPlayerName, so the counter stays at 1
// after "Bob" is loaded.
TEST_F(StaticClassTest, WrappedSetterRunsSideEffectsButLoadingDoesNot) {
    ProfileRecord::changes = 0;
    ProfileRecord::SetPlayerName("Ann");
    EXPECT_EQ(ProfileRecord::PlayerName(), "Ann");
    EXPECT_EQ(ProfileRecord::changes, 1);
    ProfileRecord::Descriptor().FindByKey("playerName")->FromJsonText("\"Bob\"");
    EXPECT_EQ(ProfileRecord::PlayerName(), "Bob");
    EXPECT_EQ(ProfileRecord::changes, 1);
}

TEST_F(StaticClassTest, JsonTextRoundTripsAndComparesByText) {
    auto& info = ProfileRecord::Descriptor();
    ProfileRecord::Mode = Difficulty::Hard;
    ProfileRecord::Gold->amount = 7;
    EXPECT_EQ(info.FindMember("Level")->ToJsonText(), "1");
    EXPECT_EQ(info.FindMember("Factors")->ToJsonText(), "[0.5,2.0]");
    // An enum is written as its number, so Hard is stored as 1.
    EXPECT_EQ(info.FindMember("Mode")->ToJsonText(), "1");
    EXPECT_EQ(info.FindMember("Gold")->ToJsonText(), "{\"amount\":7}");
    // The default is made afresh by the factory, so changing the current amount to 7 does not
    // affect it.
    EXPECT_EQ(info.FindMember("Gold")->DefaultJson(), Engine::Json::parse("{\"amount\":10}"));
    EXPECT_TRUE(info.FindMember("Gold")->HasJsonText("{\"amount\":7}"));
    // The comparison is on the text, not the parsed value, so one extra space makes it differ.
    EXPECT_FALSE(info.FindMember("Gold")->HasJsonText("{\"amount\": 7}"));

    // Loading also takes an enumerator's name, here in another case than the declared "Normal".
    EXPECT_TRUE(info.SetFromJsonText("mode", "\"normal\""));
    EXPECT_EQ(ProfileRecord::Mode, Difficulty::Normal);
    EXPECT_TRUE(info.SetFromJsonText("Factors", "[1, 2.25]"));
    // Exact comparison works because 1 and 2.25 have exact float representations.
    EXPECT_EQ(ProfileRecord::Factors.Get(), (std::vector<float>{1.0f, 2.25f}));
    // JSON null empties the pointer, so Gold must not be dereferenced after this until it is reset
    // or set again.
    EXPECT_TRUE(info.SetFromJsonText("Gold", "null"));
    EXPECT_EQ(ProfileRecord::Gold.Get(), nullptr);
    EXPECT_FALSE(info.SetFromJsonText("Missing", "1"));
    EXPECT_FALSE(info.SetFromJsonText("Mode", "1"));  // stored under its JSON name only
}

TEST_F(StaticClassTest, ValuesThatDoNotConvertRaiseAndLeaveTheField) {
    auto& info = ProfileRecord::Descriptor();
    ProfileRecord::Level = 9;
    // In turn: text, a fraction, 2^32 (too big for an int), null, a boolean, then two texts that
    // fail in the parser. The value is assigned only after conversion succeeds, so Level stays 9
    // each time.
    for (const char* bad : {"\"abc\"", "3.5", "4294967296", "null", "true", "{", ""}) {
        EXPECT_ANY_THROW(info.SetFromJsonText("Level", bad)) << bad;
        EXPECT_EQ(ProfileRecord::Level, 9) << bad;
    }
    EXPECT_TRUE(info.SetFromJsonText("Level", "12.0"));  // a whole number written as a float
    EXPECT_EQ(ProfileRecord::Level, 12);
    EXPECT_ANY_THROW(info.SetFromJsonText("mode", "\"Impossible\""));
    // One below the smallest 32-bit integer is refused, while the limit itself on the next line is
    // accepted.
    EXPECT_ANY_THROW(AnotherConfig::Descriptor().SetFromJsonText("Count", "-2147483649"));
    EXPECT_TRUE(AnotherConfig::Descriptor().SetFromJsonText("Count", "-2147483648"));
    EXPECT_EQ(AnotherConfig::Count, INT32_MIN);
}

TEST_F(StaticClassTest, ResetAllRestoresEveryDefaultWithFreshObjects) {
    // Kept only to compare addresses. Reset makes the new Item before releasing the old one, so
    // the two addresses cannot coincide.
    auto* const firstGold = ProfileRecord::Gold.Get().get();
    ProfileRecord::Gold->amount = 99;
    ProfileRecord::Level = 40;
    ProfileRecord::Factors.Ref().clear();
    ProfileRecord::SetPlayerName("Zed");
    TuningConfig::Enabled = false;
    TuningConfig::Speed = 3.0;

    // Reaches every class through the callback the registry adds when it creates a descriptor, so
    // no class needs to be named here.
    Engine::Resettables::ResetAll();

    EXPECT_EQ(ProfileRecord::Level, 1);
    EXPECT_EQ(ProfileRecord::Factors.Get(), (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(ProfileRecord::PlayerName(), "");
    EXPECT_EQ(ProfileRecord::Gold->amount, 10);
    EXPECT_NE(ProfileRecord::Gold.Get().get(), firstGold);  // not the object that was changed
    EXPECT_TRUE(TuningConfig::Enabled);
    EXPECT_EQ(TuningConfig::Speed, 1.5);

    TuningConfig::Speed = 2.0;
    // The same reset for one class alone, called directly on its descriptor.
    TuningConfig::Descriptor().ResetToDefaults();
    EXPECT_EQ(TuningConfig::Speed, 1.5);
}

}  // namespace
