/*
 * Checks that text written directly by FieldJsonText::Append equals, byte for byte, what
 * Engine::ToJsonText gives for the same value held in an Engine::Json. Loose values go through
 * ExpectSameText, first by type and then with strings and floating-point bits chosen to reach the
 * edges of the writer. The later tests go through the fields of Record, covering the direct route,
 * the converter route and the stored values that detect a change. Those fields are static and
 * shared by the tests, so each test that sets them ends with ResetAll.
 */
#include "engine/reflect/FieldJsonText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/reflect/StaticClass.h"

namespace FieldTextTest {

// Mood leaves 3 without a member, and Huge does not fit in 32 bits, so an enum written through int
// would come out wrong.
ENGINE_ENUM(Mood, int, (Calm, 0), (Angry, 7))
ENGINE_ENUM(Wide, int64_t, (Small, -5), (Huge, 9000000000))

struct Item {
    int amount = 0;
};
// Both functions must stay in Item's namespace, where the JSON library finds them by
// argument-dependent lookup.
inline void to_json(Engine::Json& j, const Item& item) { j = Engine::Json{{"amount", item.amount}}; }
inline void from_json(const Engine::Json& j, Item& item) { item.amount = j.at("amount").get<int>(); }

// One field for each kind of value the tests need. The order of declaration matters, because one
// test below compares the texts of all members joined in that order.
struct Record : Engine::StaticClass<Record> {
    static constexpr std::string_view FullName = "FieldTextTest.Record";
    ENGINE_FIELD(std::string, Name, "");
    ENGINE_FIELD(std::vector<std::string>, Names, std::vector<std::string>{});
    ENGINE_FIELD(float, Ratio, 0.0f);
    ENGINE_FIELD(std::vector<float>, Ratios, std::vector<float>{});
    ENGINE_FIELD(Mood, CurrentMood, Mood::Calm);
    // A shared_ptr is not one of the Plain types, so this field is the one that goes through the
    // JSON value.
    ENGINE_FIELD(std::shared_ptr<Item>, Bag, Engine::DefaultBy([] { return std::make_shared<Item>(); }));
    ENGINE_FIELD(std::optional<std::string>, Nickname, std::nullopt);
};

// The direct text and the JSON value's text, for one value.
template <class T>
void ExpectSameText(const T& value) {
    std::string direct;
    // ASSERT leaves only this helper; the calling test goes on with its next value.
    ASSERT_TRUE(Engine::FieldJsonText::Append(direct, value));
    EXPECT_EQ(direct, Engine::ToJsonText(Engine::Json(value)));
}

TEST(FieldJsonText, MatchesTheJsonTextForScalarsAndLists) {
    for (bool b : {true, false}) ExpectSameText(b);
    for (int32_t i : {0, 1, -1, 42, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()})
        ExpectSameText(i);
    for (int64_t i : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), int64_t{-7}})
        ExpectSameText(i);
    // The largest uint64_t is beyond int64_t, so passing through a signed type would print -1.
    for (uint64_t i : {uint64_t{0}, std::numeric_limits<uint64_t>::max()}) ExpectSameText(i);
    // int8_t is a character type underneath, but must be written as a number.
    ExpectSameText(int8_t{-128});
    ExpectSameText(uint16_t{65535});
    // Covers both signs of zero, the smallest subnormal, the largest finite double and values on
    // both sides of the switch to exponent form. NaN and the infinities have no JSON number and
    // become null.
    for (double d : {0.0, -0.0, 0.1, 1.0, -1.5, 1e21, 1e-7, 123456789012345678.0, 5e-324, 1.7976931348623157e308,
                     0.30000000000000004, 100.0, 1e15, 1e16, 1e-5, 0.0001,
                     std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()})
        ExpectSameText(d);
    // Floats are widened to double before writing, so 0.1f gives 0.10000000149011612, not 0.1.
    for (float f : {0.1f, 0.5f, -0.0f, 3.4028235e38f, 1.0e-45f, 16777216.0f, 0.333333343f,
                    std::numeric_limits<float>::quiet_NaN()})
        ExpectSameText(f);
    ExpectSameText(Mood::Angry);
    ExpectSameText(static_cast<Mood>(3));  // unmapped values are written as their number too
    ExpectSameText(Wide::Huge);
    ExpectSameText(Wide::Small);
    // Strings holding control bytes are given with their length, as a zero byte would otherwise
    // end the literal. The slash and 0x7f are copied as they are.
    for (const std::string& s :
         {std::string(), std::string("plain"), std::string("quote \" and \\ backslash / slash"),
          std::string("\b\f\n\r\t"), std::string("\x01\x1f\x7f", 3), std::string("nul\0inside", 10),
          std::string("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBF"), std::string("\xE4\xB8\xAD\xE6\x96\x87")})
        ExpectSameText(s);
    ExpectSameText(std::vector<int>{});
    ExpectSameText(std::vector<int>{3, -2, 1});
    ExpectSameText(std::vector<bool>{true, false, true});
    ExpectSameText(std::vector<float>{0.5f, 0.1f, -0.0f});
    ExpectSameText(std::vector<double>{1e300, 2.5});
    ExpectSameText(std::vector<std::string>{"a", "", "\"q\"", "\xC3\xBC"});
    ExpectSameText(std::vector<std::vector<int>>{{1}, {}, {2, 3}});
    ExpectSameText(std::optional<std::string>{});
    ExpectSameText(std::optional<std::string>{"level_12"});
    ExpectSameText(std::optional<int>{-3});
    ExpectSameText(std::vector<std::optional<float>>{0.5f, std::nullopt});
}

// Strings are scanned a word at a time: every kind of byte at every place of a word, at the edges of
// words and in a short tail, must come out as the JSON value writes it.
TEST(FieldJsonText, MatchesTheJsonTextForEveryBytePlaceInAString) {
    // The zero byte is built by count because a "\0" literal would convert to an empty string.
    const std::vector<std::string> insets = {std::string(1, '\0'), "\x1f", " ", "\"", "\\", "\x7f", "~", "\n",
                                             "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    // With a one-byte inset the longest text has 20 bytes: two full words of eight and a tail of
    // four.
    for (size_t length = 0; length <= 19; ++length) {
        for (size_t at = 0; at <= length; ++at) {
            for (const auto& inset : insets) {
                std::string text(length, 'a');
                // For example, with length 7 and at 7 the three-byte inset fills bytes 7 to 9 and
                // so crosses from the first word into the second.
                text.insert(at, inset);
                ExpectSameText(text);
            }
            std::string broken(length, 'a');
            broken.insert(at, "\xFF");
            // The buffer starts non-empty so that the check below can tell a rollback to the old
            // length from a plain clear.
            std::string out = "x";
            EXPECT_FALSE(Engine::FieldJsonText::Append(out, broken)) << length << " " << at;
            EXPECT_EQ(out, "x");
        }
    }
}

TEST(FieldJsonText, MatchesTheJsonTextForRandomFloatingPointBits) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937_64 bits(20240305);
    for (int i = 0; i < 50000; ++i) {
        const uint64_t b = bits();
        double d;
        // Copying raw bits reaches NaNs, infinities and subnormals, which a random number drawn
        // from a range would hardly hit.
        std::memcpy(&d, &b, sizeof d);
        float f;
        const auto low = static_cast<uint32_t>(b);
        std::memcpy(&f, &low, sizeof f);
        std::string direct;
        Engine::FieldJsonText::Append(direct, d);
        ASSERT_EQ(direct, Engine::ToJsonText(Engine::Json(d))) << b;
        // Append adds to the end, so the double's text has to go before the float is written.
        direct.clear();
        Engine::FieldJsonText::Append(direct, f);
        ASSERT_EQ(direct, Engine::ToJsonText(Engine::Json(f))) << low;
    }
}

TEST(FieldJsonText, InvalidUtf8IsLeftToTheJsonValueWhichReplacesIt) {
    std::string out = "[kept]";
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_FALSE(Engine::FieldJsonText::Append(out, std::string("a\xFF" "b")));
    // "fine" is already in the buffer when the second element, an encoded surrogate, is refused.
    // The list must then take back its bracket and first element too.
    EXPECT_FALSE(Engine::FieldJsonText::Append(out, std::vector<std::string>{"fine", "\xED\xA0\x80"}));
    EXPECT_EQ(out, "[kept]");

    // Through a field the text is still the JSON value's, replacement characters included.
    for (const std::string& bad : {std::string("a\xFF" "b"), std::string("\xC0\xAF"), std::string("\xE2\x82"),
                                   std::string("\xF4\x90\x80\x80")}) {
        // Besides a stray 0xFF, the inputs are an overlong slash, a euro sign without its last
        // byte, and a code point above U+10FFFF.
        Record::Name = bad;
        EXPECT_EQ(Record::Name.ToJsonText(), Engine::ToJsonText(Record::Name.ToJson()));
        Record::Names = {"ok", bad};
        EXPECT_EQ(Record::Names.ToJsonText(), Engine::ToJsonText(Record::Names.ToJson()));
    }
    // The next test expects Name and Names to be back at their defaults.
    Engine::Resettables::ResetAll();
}

TEST(FieldJsonText, FieldsWriteTheirTextsDirectlyOrThroughTheirConverter) {
    Record::Ratio = 0.1f;
    Record::Ratios = {0.25f, -0.0f};
    Record::CurrentMood = Mood::Angry;
    Record::Bag->amount = 4;
    std::string texts;
    for (const auto* member : Record::Descriptor().Members()) {
        EXPECT_EQ(member->ToJsonText(), Engine::ToJsonText(member->ToJson())) << member->Name();
        // Appends to the text collected so far, so a member that overwrote the buffer would spoil
        // the final comparison.
        member->AppendJsonText(texts);
        texts += '|';
    }
    // Name, Names and Nickname were left at their defaults, hence the empty string, the empty list
    // and null. Angry is written as 7, and the object comes from Item's to_json.
    EXPECT_EQ(texts, "\"\"|[]|0.10000000149011612|[0.25,-0.0]|7|{\"amount\":4}|null|");
    Engine::Resettables::ResetAll();
}

TEST(StoredValue, TellsWhetherTheFieldStillHoldsTheValueTakenLast) {
    auto name = Record::Name.NewStoredValue();
    auto ratios = Record::Ratios.NewStoredValue();
    // Both pointers are used below, and NewStoredValue can return null, as it does for Bag at the
    // end.
    ASSERT_TRUE(name && ratios);
    EXPECT_FALSE(name->IsCurrent());  // nothing taken yet
    Record::Name = "Ada";
    name->Take();
    EXPECT_TRUE(name->IsCurrent());
    Record::Name.Ref() += "!";  // changed in place, past any setter
    EXPECT_FALSE(name->IsCurrent());
    // Assigning an equal value makes the field current again: values are compared, not whether a
    // write took place.
    Record::Name = "Ada";
    EXPECT_TRUE(name->IsCurrent());
    name->Forget();
    EXPECT_FALSE(name->IsCurrent());

    // Equal values with different texts count as changed; a NaN taken is still the same NaN.
    Record::Ratios = {0.0f, std::numeric_limits<float>::quiet_NaN()};
    ratios->Take();
    EXPECT_TRUE(ratios->IsCurrent());
    // 0.0f == -0.0f holds, but their bits differ, and so do the texts 0.0 and -0.0.
    Record::Ratios.Ref()[0] = -0.0f;
    EXPECT_FALSE(ratios->IsCurrent());
    // The first two elements equal the ones taken, so only the extra third one can reveal the
    // change.
    Record::Ratios = {0.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f};
    EXPECT_FALSE(ratios->IsCurrent());

    // An optional one: empty, set, and set to another value.
    auto nickname = Record::Nickname.NewStoredValue();
    ASSERT_TRUE(nickname);
    nickname->Take();
    EXPECT_TRUE(nickname->IsCurrent());
    Record::Nickname = "Ada";
    EXPECT_FALSE(nickname->IsCurrent());
    // Taking again replaces the empty value, so the next two checks compare against "Ada".
    nickname->Take();
    Record::Nickname = "Bea";
    EXPECT_FALSE(nickname->IsCurrent());
    Record::Nickname = std::nullopt;
    EXPECT_FALSE(nickname->IsCurrent());

    // A shared object can change behind an equal pointer: its texts are compared instead.
    EXPECT_EQ(Record::Bag.NewStoredValue(), nullptr);
    Engine::Resettables::ResetAll();
}

}  // namespace FieldTextTest
