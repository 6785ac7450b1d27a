#include "analytics/caching/CacheLineEncoder.h"

#include <gtest/gtest.h>

#include "sdk/core/utilities/SecurityUtils.h"

namespace Kelmwick::Pondmetrics::Caching {
namespace {

using DaduzidozURE::Core::Utilities::SecurityUtils;

constexpr const char* kPassPhrase = "cache-pass-17char";

TEST(CacheLineEncoderTest, EachLineIsThePassPhraseCipherOfTheCompactTextAndANewline) {
    CacheLineEncoder encoder(kPassPhrase);
    // Longest first, then again: reused buffers must not leak bytes from an earlier line.
    const Engine::Json events[] = {
        Engine::Json{{"event_uuid", "id-1"}, {"padding", std::string(300, 'x')}, {"price", 0.99}},
        Engine::Json{{"n", 2}},
        Engine::Json{{"event_uuid", "id-1"}, {"padding", std::string(300, 'x')}, {"price", 0.99}},
        Engine::Json{{"name", "caf\xC3"}},  // invalid UTF-8: written as ToJsonText replaces it
    };
    for (const auto& event : events) {
        const std::string text = Engine::ToJsonText(event);
        const std::string line(encoder.Line(event));
        EXPECT_EQ(encoder.Text(), text);
        EXPECT_EQ(line, SecurityUtils::Encrypt(text, kPassPhrase) + "\n");
        EXPECT_EQ(SecurityUtils::Decrypt(line.substr(0, line.size() - 1), kPassPhrase), text);
    }
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Caching
