/*
 * Checks the binary layout in both directions: values are written, compared with hand-written byte
 * lists and read back. Comparing with fixed bytes matters because a writer and a reader that
 * shared a mistake would still round-trip. The last test feeds cut or impossible input and expects
 * an exception.
 */
#include "engine/io/BinaryStream.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {

namespace {
std::vector<uint8_t> Encoded(int32_t value) {
    BinaryWriter writer;
    writer.Write7BitEncodedInt(value);
    return writer.TakeBytes();
}
}  // namespace

TEST(BinaryStreamTest, SevenBitLengthPrefixLayout) {
    struct Case {
        int32_t value;
        std::vector<uint8_t> bytes;
    };
    // 300 is 2 * 128 + 44: the low group 0x2C goes first with the top bit set, giving 0xAC, then
    // 0x02. For -1 the pattern has 32 one bits; four groups take 28, so the fifth byte holds the
    // last four, 0x0F.
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16384, {0x80, 0x80, 0x01}},
        {std::numeric_limits<int32_t>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encoded(c.value), c.bytes) << c.value;
        BinaryReader reader(c.bytes);
        EXPECT_EQ(reader.Read7BitEncodedInt(), c.value);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(BinaryStreamTest, ValuesRoundTripInTheLittleEndianLayout) {
    BinaryWriter writer;
    writer.WriteString("Zo\xC3\xAB");
    writer.WriteInt32(1);
    writer.WriteInt64(-2);
    writer.WriteBool(true);
    writer.WriteFloat(1.0f);
    writer.WriteDouble(-0.5);
    const std::vector<uint8_t> expected = {0x04, 'Z',  'o',  0xC3, 0xAB, 0x01, 0x00, 0x00, 0x00, 0xFE,
                                           0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                           0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0xBF};
    ASSERT_EQ(writer.Bytes(), expected);

    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString(), "Zo\xC3\xAB");
    EXPECT_EQ(reader.ReadInt32(), 1);
    EXPECT_EQ(reader.ReadInt64(), -2);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_EQ(reader.ReadFloat(), 1.0f);
    EXPECT_EQ(reader.ReadDouble(), -0.5);
    EXPECT_TRUE(reader.AtEnd());

    // 200 is 128 + 72, so its prefix takes two bytes: 0x48 with the top bit set is 0xC8, then
    // 0x01.
    const std::string longText(200, 'x');
    BinaryWriter big;
    big.WriteString(longText);
    EXPECT_EQ(big.Bytes()[0], 0xC8);
    EXPECT_EQ(big.Bytes()[1], 0x01);
    EXPECT_EQ(BinaryReader(big.Bytes()).ReadString(), longText);
}

TEST(BinaryStreamTest, TruncatedOrImpossibleInputRaisesWithoutReadingPastTheEnd) {
    BinaryWriter writer;
    writer.WriteString(std::string(130, 'y'));
    writer.WriteInt64(42);
    const std::vector<uint8_t> full = writer.TakeBytes();
    // The full input is 140 bytes: 2 of prefix, 130 of text, 8 of integer. Cuts 0 and 1 fail in
    // the prefix, 2 to 131 in the text and 132 to 139 in the integer.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        // A copy of exactly `cut` bytes, so that the sanitizer catches any read beyond it.
        const std::vector<uint8_t> prefix(full.begin(), full.begin() + static_cast<ptrdiff_t>(cut));
        BinaryReader reader(prefix);
        EXPECT_THROW(
            {
                reader.ReadString();
                reader.ReadInt64();
            },
            BinaryFormatError)
            << "cut at " << cut;
    }

    const std::vector<uint8_t> sixBytes = {0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
    EXPECT_THROW(BinaryReader(sixBytes).Read7BitEncodedInt(), BinaryFormatError);
    // Decodes to -1. The prefix itself is well formed, so ReadString must refuse the length and
    // still leave the position before the prefix.
    const std::vector<uint8_t> negativeLength = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    BinaryReader reader(negativeLength);
    EXPECT_THROW(reader.ReadString(), BinaryFormatError);
    EXPECT_EQ(reader.Position(), 0u);
    const std::vector<uint8_t> one = {0x01};
    EXPECT_THROW(BinaryReader(one).ReadBytes(2), BinaryFormatError);
}

}  // namespace Engine
