/*
 * Draws from SecureRandomBlock in the ways that could repeat or skip bytes: many small pieces over
 * several refills, one request larger than the block, and a draw on each side of a fork.
 */
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <set>

namespace Engine::Crypto {

using Nonce = std::array<uint8_t, 12>;

TEST(SecureRandomBlockTest, HandsOutEachByteOnceAcrossRefills) {
    SecureRandomBlock block;
    std::set<Nonce> seen;
    // A block serves 42 nonces of 12 bytes; the 8 bytes left over are too few for another and are
    // dropped at the refill.
    for (int i = 0; i < 500; ++i) {  // about twelve blocks, most pieces straddling no boundary
        Nonce nonce{};
        block.Fill(nonce);
        EXPECT_TRUE(seen.insert(nonce).second) << i;
    }
    Bytes large(SecureRandomBlock::kBlockSize + 1);
    block.Fill(large);
    EXPECT_NE(large, Bytes(large.size()));
}

TEST(SecureRandomBlockTest, AForkedChildDrawsBytesOfItsOwn) {
    SecureRandomBlock block;
    Nonce first{};
    block.Fill(first);  // the block now holds bytes that both processes would otherwise share
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Nonce nonce{};
        block.Fill(nonce);
        _exit(write(pipeEnds[1], nonce.data(), nonce.size()) == static_cast<ssize_t>(nonce.size()) ? 0 : 1);
    }
    Nonce fromChild{};
    ASSERT_EQ(read(pipeEnds[0], fromChild.data(), fromChild.size()), static_cast<ssize_t>(fromChild.size()));
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    // The parent's fork count is unchanged, so this nonce is bytes 12 to 23 of the block drawn
    // before the fork, the very bytes a child without a refill would repeat.
    Nonce mine{};
    block.Fill(mine);
    EXPECT_NE(mine, fromChild);
}

}  // namespace Engine::Crypto
