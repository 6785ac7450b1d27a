/*
 * Checks how macro-declared enums turn into text, are read back from text, list their members,
 * combine as flags and pass through JSON. The enums at the top are shared fixtures, each shaped
 * for a case the tests need, such as a negative value, a one-byte underlying type, names that
 * differ only in case, or 260 members. The plain tests call the Engine functions on them directly;
 * the typed suite at the end runs its checks once with nlohmann::json and once with Engine::Json.
 * The tests share only these types and no data, so their order does not matter.
 */
#include "engine/reflect/EnumMacro.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace EnumTest {
// The gaps between values are part of the fixtures. ItemType has no 9 or -4, Small has no 7,
// SaveMode has no member for bit 4, and Bits has no zero member. Adding a member with one of those
// values would change what the tests below expect.
ENGINE_ENUM(ItemType, int, (Gold, 0), (Health, 1), (Hint, 2), (Rocket, 3), (UnlimitedLive, 4))
ENGINE_ENUM(Status, int, (None, -1), (Ongoing, 0), (Succeeded, 2))
ENGINE_ENUM(Small, std::uint8_t, (Low, 1), (High, 200))
ENGINE_ENUM(Unordered, int, (Second, 5), (First, 1))
ENGINE_ENUM(CaseTwins, int, (abc, 0), (ABC, 1))
ENGINE_ENUM(Product, int, (Consumable, 0), (NonConsumable, 1, "non_consumable", "nonConsumableItem"))
ENGINE_FLAGS(SaveMode, int, (None, 0), (Pause, 1), (Focus, 2), (Both, 3), (Quit, 8))
ENGINE_FLAGS(Bits, unsigned, (A, 1), (B, 2))
ENGINE_ENUM(LongEnum, int, (S0, 0), (S1, 1), (S2, 2), (S3, 3), (S4, 4), (S5, 5), (S6, 6), (S7, 7), (S8, 8),
            (S9, 9), (S10, 10), (S11, 11), (S12, 12), (S13, 13), (S14, 14), (S15, 15), (S16, 16), (S17, 17),
            (S18, 18), (S19, 19), (S20, 20), (S21, 21), (S22, 22), (S23, 23), (S24, 24), (S25, 25), (S26, 26),
            (S27, 27), (S28, 28), (S29, 29), (S30, 30), (S31, 31), (S32, 32), (S33, 33), (S34, 34), (S35, 35),
            (S36, 36), (S37, 37), (S38, 38), (S39, 39), (S40, 40), (S41, 41), (S42, 42), (S43, 43), (S44, 44),
            (S45, 45), (S46, 46), (S47, 47), (S48, 48), (S49, 49), (S50, 50), (S51, 51), (S52, 52), (S53, 53),
            (S54, 54), (S55, 55), (S56, 56), (S57, 57), (S58, 58), (S59, 59), (S60, 60), (S61, 61), (S62, 62),
            (S63, 63), (S64, 64), (S65, 65), (S66, 66), (S67, 67), (S68, 68), (S69, 69), (S70, 70), (S71, 71),
            (S72, 72), (S73, 73), (S74, 74), (S75, 75), (S76, 76), (S77, 77), (S78, 78), (S79, 79), (S80, 80),
            (S81, 81), (S82, 82), (S83, 83), (S84, 84), (S85, 85), (S86, 86), (S87, 87), (S88, 88), (S89, 89),
            (S90, 90), (S91, 91), (S92, 92), (S93, 93), (S94, 94), (S95, 95), (S96, 96), (S97, 97), (S98, 98),
            (S99, 99), (S100, 100), (S101, 101), (S102, 102), (S103, 103), (S104, 104), (S105, 105),
            (S106, 106), (S107, 107), (S108, 108), (S109, 109), (S110, 110), (S111, 111), (S112, 112),
            (S113, 113), (S114, 114), (S115, 115), (S116, 116), (S117, 117), (S118, 118), (S119, 119),
            (S120, 120), (S121, 121), (S122, 122), (S123, 123), (S124, 124), (S125, 125), (S126, 126),
            (S127, 127), (S128, 128), (S129, 129), (S130, 130), (S131, 131), (S132, 132), (S133, 133),
            (S134, 134), (S135, 135), (S136, 136), (S137, 137), (S138, 138), (S139, 139), (S140, 140),
            (S141, 141), (S142, 142), (S143, 143), (S144, 144), (S145, 145), (S146, 146), (S147, 147),
            (S148, 148), (S149, 149), (S150, 150), (S151, 151), (S152, 152), (S153, 153), (S154, 154),
            (S155, 155), (S156, 156), (S157, 157), (S158, 158), (S159, 159), (S160, 160), (S161, 161),
            (S162, 162), (S163, 163), (S164, 164), (S165, 165), (S166, 166), (S167, 167), (S168, 168),
            (S169, 169), (S170, 170), (S171, 171), (S172, 172), (S173, 173), (S174, 174), (S175, 175),
            (S176, 176), (S177, 177), (S178, 178), (S179, 179), (S180, 180), (S181, 181), (S182, 182),
            (S183, 183), (S184, 184), (S185, 185), (S186, 186), (S187, 187), (S188, 188), (S189, 189),
            (S190, 190), (S191, 191), (S192, 192), (S193, 193), (S194, 194), (S195, 195), (S196, 196),
            (S197, 197), (S198, 198), (S199, 199), (S200, 200), (S201, 201), (S202, 202), (S203, 203),
            (S204, 204), (S205, 205), (S206, 206), (S207, 207), (S208, 208), (S209, 209), (S210, 210),
            (S211, 211), (S212, 212), (S213, 213), (S214, 214), (S215, 215), (S216, 216), (S217, 217),
            (S218, 218), (S219, 219), (S220, 220), (S221, 221), (S222, 222), (S223, 223), (S224, 224),
            (S225, 225), (S226, 226), (S227, 227), (S228, 228), (S229, 229), (S230, 230), (S231, 231),
            (S232, 232), (S233, 233), (S234, 234), (S235, 235), (S236, 236), (S237, 237), (S238, 238),
            (S239, 239), (S240, 240), (S241, 241), (S242, 242), (S243, 243), (S244, 244), (S245, 245),
            (S246, 246), (S247, 247), (S248, 248), (S249, 249), (S250, 250), (S251, 251), (S252, 252),
            (S253, 253), (S254, 254), (S255, 255), (S256, 256), (S257, 257), (S258, 258), (S259, 259))

struct Holder {
    // Declared inside a class, where the macros must work as well as at namespace scope; the tests
    // use both types from outside Holder.
    ENGINE_NESTED_ENUM(State, short, (Idle, 0), (Busy, 7))
    ENGINE_NESTED_FLAGS(Mask, int, (X, 1), (Y, 2))
};
}  // namespace EnumTest

namespace {
using namespace EnumTest;

// A value without a member does not fail here: its underlying number becomes the text, sign
// included.
TEST(EnumMacro, ToStringGivesNamesAndTheNumberForUnmappedValues) {
    EXPECT_EQ(Engine::ToString(ItemType::Gold), "Gold");
    EXPECT_EQ(Engine::ToString(ItemType::UnlimitedLive), "UnlimitedLive");
    EXPECT_EQ(Engine::ToString(Status::None), "None");
    EXPECT_EQ(Engine::ToString(ItemType{9}), "9");
    EXPECT_EQ(Engine::ToString(Status{-5}), "-5");
    EXPECT_EQ(Engine::ToString(Small::High), "High");
    // The underlying type is uint8_t, which streams and strings treat as a character. The text
    // must be the digit 7, not the control character with code 7.
    EXPECT_EQ(Engine::ToString(Small{7}), "7");
    EXPECT_EQ(Engine::ToString(Holder::State::Busy), "Busy");
    EXPECT_EQ(Engine::ToString(LongEnum::S259), "S259");
    // Counts the whole list, so a macro expansion that stopped early would show here, not only in
    // the lookup of the last name.
    EXPECT_EQ(Engine::EnumMembers<LongEnum>().size(), 260u);
}

// The strict form shares the names of ToString but throws where that one falls back to the number.
TEST(EnumMacro, StrictToStringRaisesOutOfRangeForUnmappedValues) {
    EXPECT_EQ(Engine::ToStringStrict(ItemType::Hint), "Hint");
    EXPECT_THROW(Engine::ToStringStrict(ItemType{9}), std::out_of_range);
    EXPECT_FALSE(Engine::IsDefined(ItemType{9}));
    // None is -1, so a negative value must count as defined like any other.
    EXPECT_TRUE(Engine::IsDefined(Status::None));
}

// Second (5) is declared before First (1), so sorting by value or by name would swap the two and
// fail the test.
TEST(EnumMacro, MembersKeepDeclarationOrderWithTypeName) {
    const auto members = Engine::EnumMembers<Unordered>();
    // ASSERT rather than EXPECT, because the lines below index both members.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].value, Unordered::Second);
    EXPECT_EQ(members[0].name, "Second");
    EXPECT_EQ(members[1].name, "First");
    EXPECT_EQ(Engine::EnumTypeName<Unordered>(), "Unordered");
    // A nested enum gives its own name only, without the enclosing Holder.
    EXPECT_EQ(Engine::EnumTypeName<Holder::State>(), "State");
}

TEST(EnumMacro, TryParseAcceptsNamesIgnoringCaseAndNumericText) {
    struct Case {
        const char* text;
        // An empty optional means the text was rejected. That keeps a failure apart from Gold,
        // whose value is 0.
        std::optional<ItemType> expected;
    };
    const Case cases[] = {
        {"Hint", ItemType::Hint},
        {"hint", ItemType::Hint},
        {"  ROCKET ", ItemType::Rocket},
        {"2", ItemType::Hint},
        {"+3", ItemType::Rocket},
        {"9", ItemType{9}},  // undefined numbers parse
        {"-4", ItemType{-4}},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"Hin", std::nullopt},
        {"2x", std::nullopt},
        {"Gold, Hint", std::nullopt},   // commas only for flags
        {"99999999999", std::nullopt},  // beyond int
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::TryParseEnum<ItemType>(c.text), c.expected) << c.text;

    // The second argument turns off case folding, so "hint" no longer matches Hint.
    EXPECT_EQ(Engine::TryParseEnum<ItemType>("hint", false), std::nullopt);
    // The range is that of the underlying type. Cast to uint8_t without a check, 256 would wrap to
    // 0 and -1 to 255, and both would pass as parsed values.
    EXPECT_EQ(Engine::TryParseEnum<Small>("256"), std::nullopt);
    EXPECT_EQ(Engine::TryParseEnum<Small>("-1"), std::nullopt);
    EXPECT_EQ(Engine::TryParseEnum<Small>("200"), Small::High);
    EXPECT_EQ(Engine::ParseEnum<Status>("none"), Status::None);
    // Text that cannot be parsed raises invalid_argument, while ToStringStrict raises out_of_range
    // for a value without a name.
    EXPECT_THROW(Engine::ParseEnum<Status>("nothing"), std::invalid_argument);
}

// Since abc is declared first, a search that ignored case from the start would return abc for
// "ABC" too. The exact comparison has to cover all members before the loose one begins.
TEST(EnumMacro, ExactCaseWinsOverCaseInsensitiveMatch) {
    EXPECT_EQ(Engine::TryParseEnum<CaseTwins>("ABC"), CaseTwins::ABC);
    EXPECT_EQ(Engine::TryParseEnum<CaseTwins>("abc"), CaseTwins::abc);
    // Neither name matches exactly, so the loose search decides and the member declared first
    // wins.
    EXPECT_EQ(Engine::TryParseEnum<CaseTwins>("Abc"), CaseTwins::abc);
}

// The additional strings in the declaration are accepted on input only, and they follow the same
// case rule as the names.
TEST(EnumMacro, ExtraSpellingsParseButNamesStayTheText) {
    EXPECT_EQ(Engine::TryParseEnum<Product>("non_consumable"), Product::NonConsumable);
    EXPECT_EQ(Engine::TryParseEnum<Product>("NONCONSUMABLEITEM"), Product::NonConsumable);
    EXPECT_EQ(Engine::TryParseEnum<Product>("NON_CONSUMABLE", false), std::nullopt);
    EXPECT_EQ(Engine::ToString(Product::NonConsumable), "NonConsumable");
}

TEST(EnumMacro, FlagsJoinNamesAndParseLists) {
    EXPECT_EQ(Engine::ToString(SaveMode::None), "None");
    // 1 | 2 is 3, the value of Both, so the single name is used instead of "Pause, Focus".
    EXPECT_EQ(Engine::ToString(SaveMode::Pause | SaveMode::Focus), "Both");  // a member of that value wins
    EXPECT_EQ(Engine::ToString(SaveMode::Pause | SaveMode::Quit), "Pause, Quit");
    // 3 | 8 is 11, which no member has. Both accounts for bits 1 and 2 together, so Pause and
    // Focus are not listed; the names still come out in ascending order of value.
    EXPECT_EQ(Engine::ToString(SaveMode::Both | SaveMode::Quit), "Both, Quit");  // largest members first
    EXPECT_EQ(Engine::ToString(SaveMode{4}), "4");                               // no member explains bit 4
    // 5 is Pause plus the unnamed bit 4. One unexplained bit turns the whole text into the number;
    // there is no mixed form such as "Pause, 4".
    EXPECT_EQ(Engine::ToString(SaveMode{5}), "5");
    // SaveMode prints zero as None because it has such a member; Bits has none, so the number is
    // used.
    EXPECT_EQ(Engine::ToString(Bits{0}), "0");
    EXPECT_EQ(Engine::ToString(Holder::Mask::X | Holder::Mask::Y), "X, Y");

    EXPECT_EQ(Engine::TryParseEnum<SaveMode>("Pause, Quit"), SaveMode::Pause | SaveMode::Quit);
    // Names and numbers may be mixed in one list: 1 | 2 gives 3, which is Both.
    EXPECT_EQ(Engine::TryParseEnum<SaveMode>("pause,2"), SaveMode::Both);
    // The trailing comma leaves an empty item, and one bad item rejects the whole list rather than
    // being skipped.
    EXPECT_EQ(Engine::TryParseEnum<SaveMode>("Pause,"), std::nullopt);
    EXPECT_EQ(Engine::TryParseEnum<SaveMode>("Pause, Nope"), std::nullopt);

    SaveMode mode = SaveMode::Pause;
    mode |= SaveMode::Quit;
    EXPECT_TRUE(Engine::HasFlag(mode, SaveMode::Quit));
    EXPECT_FALSE(Engine::HasFlag(mode, SaveMode::Focus));
    // mode is 1 | 8 = 9, and clearing bit 1 leaves 8. The comparison compiles only if ~ and & give
    // back the enum type.
    EXPECT_EQ(mode & ~SaveMode::Pause, SaveMode::Quit);
}

// An empty fixture that only carries the JSON type, so that each TYPED_TEST runs once for each
// type in JsonTypes.
template <class J>
class EnumJson : public ::testing::Test {};
using JsonTypes = ::testing::Types<nlohmann::json, Engine::Json>;
TYPED_TEST_SUITE(EnumJson, JsonTypes);

// Writing uses the number even when a name exists, while reading also takes numeric text, names,
// extra spellings and flag lists.
TYPED_TEST(EnumJson, WritesNumbersAndReadsNumbersNumericTextAndNames) {
    using J = TypeParam;
    EXPECT_EQ(J(ItemType::Hint).dump(), "2");
    EXPECT_EQ(J(Holder::State::Busy).dump(), "7");
    EXPECT_EQ(J(std::vector<Status>{Status::None, Status::Succeeded}).dump(), "[-1,2]");

    EXPECT_EQ(J::parse("3").template get<ItemType>(), ItemType::Rocket);
    EXPECT_EQ(J::parse("\"1\"").template get<ItemType>(), ItemType::Health);
    EXPECT_EQ(J::parse("\"unlimitedLive\"").template get<ItemType>(), ItemType::UnlimitedLive);
    EXPECT_EQ(J::parse("\"non_consumable\"").template get<Product>(), Product::NonConsumable);
    EXPECT_EQ(J::parse("-1").template get<Status>(), Status::None);
    EXPECT_EQ(J::parse("\"Pause, Focus\"").template get<SaveMode>(), SaveMode::Both);

    // None of these may be bent into a member: 2.5 is not cut to 2, nor true read as 1.
    // 1099511627776 is 2 to the power 40, whose low 32 bits are zero, so a plain narrowing to int
    // would give Gold.
    for (const char* bad : {"\"Diamond\"", "2.5", "true", "null", "1099511627776", "[]"})
        EXPECT_THROW(J::parse(bad).template get<ItemType>(), std::invalid_argument) << bad;
    // Wrapped to uint8_t, 300 would become 44 and -1 would become 255.
    EXPECT_THROW(J::parse("300").template get<Small>(), std::invalid_argument);
    EXPECT_THROW(J::parse("-1").template get<Small>(), std::invalid_argument);
}

TYPED_TEST(EnumJson, ErrorNamesTheTypeWithABoundedExcerptOfTheValue) {
    // The full text of this array is about 50,000 characters, far past the limit checked below.
    const TypeParam huge(std::vector<std::string>(5000, "Diamond"));
    // A try block instead of EXPECT_THROW, since the message itself is examined.
    try {
        static_cast<void>(huge.template get<ItemType>());
        FAIL() << "a list is no ItemType";
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        EXPECT_TRUE(what.starts_with("Could not convert [\"Diamond\",")) << what;
        EXPECT_TRUE(what.ends_with(" to ItemType")) << what;
        // The excerpt has to be cut, yet the type name after it must survive, as the check above
        // shows.
        EXPECT_LT(what.size(), 200u);
    }
}

}  // namespace
