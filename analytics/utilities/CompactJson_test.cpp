#include "analytics/utilities/CompactJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Kelmwick::Pondmetrics::Utilities {
namespace {

TEST(CompactJsonTest, AppendsWhatToJsonTextWritesByteForByte) {
    std::string controls;
    for (int c = 0; c < 0x20; ++c) controls.push_back(static_cast<char>(c));
    const Engine::Json values[] = {
        Engine::Json::parse(R"({"b":1,"a":[true,false,null,[],{}],"e":{},"s":"x"})"),  // member order kept
        Engine::Json(controls + "\"\\/\x7F end"),
        Engine::Json{{"k\"ey\n", "v\ta\\l"}},
        Engine::Json("Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80"),  // two-, three- and four-byte forms
        Engine::Json::array({std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                             std::numeric_limits<uint64_t>::max(), 0, -1}),
        Engine::Json::array({0.1, 1.0, -0.0, 1e300, 5e-324, 123456789.125, std::nan(""), INFINITY}),
        Engine::Json(""),
        Engine::Json(nullptr),
        Engine::Json::object(),
        // What the library replaces or writes its own way, after members already appended.
        Engine::Json("caf\xC3"),                  // truncated sequence
        Engine::Json("\xC0\xAF"),                 // overlong form
        Engine::Json("\xED\xA0\x80"),             // surrogate
        Engine::Json{{"ok", 1}, {"bad\xFF", 2}},  // in a key
        Engine::Json::array({1, Engine::Json::binary({1, 2})}),
    };
    for (const auto& value : values) {
        std::string text = "prefix ";
        AppendCompactJson(value, text);
        EXPECT_EQ(text, "prefix " + Engine::ToJsonText(value));
    }
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Utilities
