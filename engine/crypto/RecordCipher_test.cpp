/*
 * Checks that sealing and opening round-trip, that a change to the record, key or associated data
 * makes opening fail, and that empty records and wrong key sizes are handled.
 */
#include "engine/crypto/RecordCipher.h"

#include <gtest/gtest.h>

namespace Engine::Crypto {

namespace {
// Nearby seeds give different keys: seed 1 yields bytes 1 to 32, seed 2 yields 2 to 33.
RecordCipher::Key TestKey(uint8_t seed) {
    RecordCipher::Key key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(seed + i);
    return key;
}
}  // namespace

TEST(RecordCipherTest, SealsWithAFreshNonceAndOpensOnlyTheUntouchedRecord) {
    const RecordCipher cipher(TestKey(1));
    const Bytes plain = ToBytes("{\"Gold\":250}");
    const Bytes key = ToBytes("GlobalSaveData");
    const Bytes sealed = cipher.Seal(plain, key);
    ASSERT_EQ(sealed.size(), plain.size() + RecordCipher::kOverhead);
    EXPECT_NE(sealed, cipher.Seal(plain, key));  // random nonce: same record, other bytes
    EXPECT_EQ(cipher.Open(sealed, key), plain);

    // The sealed form is 12 + 12 + 16 = 40 bytes, and one bit is flipped in each byte in turn.
    for (size_t i = 0; i < sealed.size(); ++i) {  // nonce, body and tag are all covered
        Bytes tampered = sealed;
        tampered[i] ^= 0x01;
        EXPECT_FALSE(cipher.Open(tampered, key).has_value()) << "byte " << i;
    }
    // With 39 bytes the size check passes, but the last 16 are no longer the right tag. The 5-byte
    // piece below is shorter than the overhead and is refused before any decryption.
    EXPECT_FALSE(cipher.Open(Bytes(sealed.begin(), sealed.end() - 1), key).has_value());
    EXPECT_FALSE(cipher.Open(Bytes(sealed.begin(), sealed.begin() + 5), key).has_value());
    EXPECT_FALSE(cipher.Open(sealed, ToBytes("OtherSaveData")).has_value());
    EXPECT_FALSE(RecordCipher(TestKey(2)).Open(sealed, key).has_value());
    // The kept contexts start clean after failures.
    EXPECT_EQ(cipher.Open(sealed, key), plain);
    EXPECT_EQ(cipher.Open(cipher.Seal(plain), {}), plain);
}

TEST(RecordCipherTest, EmptyRecordAndKeySize) {
    const RecordCipher cipher(TestKey(7));
    const Bytes sealed = cipher.Seal({});
    // An empty record opens to an empty buffer, which is distinct from the empty optional that
    // marks failure.
    EXPECT_EQ(cipher.Open(sealed), Bytes{});
    EXPECT_THROW(RecordCipher(std::span<const uint8_t>(Bytes(16))), std::invalid_argument);
}

}  // namespace Engine::Crypto
