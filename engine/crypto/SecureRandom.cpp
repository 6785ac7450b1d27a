#include "engine/crypto/SecureRandom.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Engine::Crypto {

void SecureRandom::Fill(std::span<uint8_t> out) {
    if (out.empty()) return;
    if (RAND_bytes(out.data(), CheckedLength(out.size())) != 1)
        throw std::runtime_error("the secure random generator failed");
}

namespace {
// Counts the forks this process went through (as a child), so that no block drawn before a fork
// serves both processes.
std::atomic<unsigned> forkGeneration{0};

unsigned ForkGeneration() {
    static const bool watched = [] {
        return pthread_atfork(nullptr, nullptr, [] { forkGeneration.fetch_add(1); }) == 0;
    }();
    if (!watched) throw std::runtime_error("cannot watch for forks of the secure random block");
    return forkGeneration.load(std::memory_order_relaxed);
}
}  // namespace

void SecureRandomBlock::Fill(std::span<uint8_t> out) {
    if (out.size() > kBlockSize) {
        SecureRandom::Fill(out);
        return;
    }
    const unsigned generation = ForkGeneration();
    if (kBlockSize - used_ < out.size() || generation_ != generation) {
        SecureRandom::Fill(block_);
        used_ = 0;
        generation_ = generation;
    }
    std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(used_), out.size(), out.begin());
    // Handed-out bytes are wiped so no copy of them lingers here.
    OPENSSL_cleanse(block_.data() + used_, out.size());
    used_ += out.size();
}

Bytes SecureRandom::RandomBytes(size_t count) {
    Bytes out(count);
    Fill(out);
    return out;
}

uint32_t SecureRandom::UniformBelow(uint32_t bound) {
    if (bound == 0) throw std::invalid_argument("UniformBelow needs a bound above zero");
    // Reject the top partial range so that every residue is equally likely.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    for (;;) {
        uint32_t value = 0;
        Fill(std::span<uint8_t>(reinterpret_cast<uint8_t*>(&value), sizeof value));
        if (value < limit) return value % bound;
    }
}

std::string SecureRandom::RandomString(size_t length, std::string_view alphabet) {
    if (alphabet.empty() || alphabet.size() > 256)
        throw std::invalid_argument("RandomString needs an alphabet of 1 to 256 characters");
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i)
        out.push_back(alphabet[UniformBelow(static_cast<uint32_t>(alphabet.size()))]);
    return out;
}

}  // namespace Engine::Crypto
