#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace Engine::Crypto {

// The operating system's cryptographically secure generator (libcrypto's RAND_bytes). For keys,
// nonces, passwords and ids; the game's seedable generator is for gameplay only.
class SecureRandom {
public:
    static Bytes RandomBytes(size_t count);
    static void Fill(std::span<uint8_t> out);
    // Uniform in [0, bound), without modulo bias. bound must be > 0 (throws std::invalid_argument).
    static uint32_t UniformBelow(uint32_t bound);
    // `length` characters drawn uniformly and independently from `alphabet` (non-empty, at most 256
    // characters; throws std::invalid_argument otherwise).
    static std::string RandomString(size_t length, std::string_view alphabet);
};

// Bytes of the same generator drawn a block at a time, for callers that take many small pieces
// (nonces): one generator call per block instead of one per piece. Each byte is handed out once;
// a forked child draws a block of its own. Not thread-safe and not copyable.
class SecureRandomBlock {
public:
    static constexpr size_t kBlockSize = 512;

    SecureRandomBlock() = default;
    SecureRandomBlock(const SecureRandomBlock&) = delete;
    SecureRandomBlock& operator=(const SecureRandomBlock&) = delete;

    void Fill(std::span<uint8_t> out);

private:
    std::array<uint8_t, kBlockSize> block_{};
    size_t used_ = kBlockSize;
    unsigned generation_ = 0;
};

}  // namespace Engine::Crypto
