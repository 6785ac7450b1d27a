#pragma once

// Test support for the analytics client inside the SDK: the SDK started with the client's module, the
// user data the client needs to build events, and the events the client cached, read back deciphered.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/core/Pondmetrics.h"
#include "analytics/events/data/UserData.h"
#include "engine/io/FileSystem.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace Kelmwick::Pondmetrics::Core::Testing {

class PondmetricsTest : public DaduzidozURE::Core::Testing::SdkTest {
protected:
    void BootWithUserData() {
        Boot();
        ASSERT_NE(Pondmetrics::Instance(), nullptr);
        GiveUserData();
        Step(5);
    }
    static void GiveUserData() {
        Pondmetrics::SetUserData(std::make_shared<Data::HyperCasualUserData>(3),
                                 std::make_shared<Data::HyperCasualLiteUserData>(3));
    }
    // The envelopes of the cache with that event name, deciphered, in file order.
    static std::vector<std::string> CachedEnvelopes(std::string_view eventName) {
        namespace SdkUtilities = DaduzidozURE::Core::Utilities;
        const std::string wanted = "\"event_name\":\"" + std::string(eventName) + "\"";
        const auto passPhrase = SdkUtilities::SecurityUtils::Secrets().legacyDataPassPhrase;
        std::vector<std::string> envelopes;
        for (const auto& file : Pondmetrics::Instance()->Cacher().CachedFiles()) {
            std::istringstream lines(Engine::FileSystem::ReadAllText(file).ValueOr(""));
            for (std::string line; std::getline(lines, line);) {
                if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
                if (line.empty()) continue;
                const auto text = SdkUtilities::SecurityUtils::Decrypt(line, passPhrase);
                if (text && text->find(wanted) != std::string::npos) envelopes.push_back(*text);
            }
        }
        return envelopes;
    }
};

}  // namespace Kelmwick::Pondmetrics::Core::Testing
