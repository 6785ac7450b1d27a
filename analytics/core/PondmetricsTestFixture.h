#pragma once

// Test support for the analytics client inside the SDK: the SDK started with the client's module, the
// user data the client needs to build events, and the events the client cached, read back deciphered.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/core/Pondmetrics.h"
#include "analytics/events/data/UserData.h"
#include "analytics/testing/CachedClientEvents.h"
#include "engine/json/Json.h"
#include "sdk/core/SdkTestFixture.h"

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
    // The envelopes of the cache with that event name, as the text they are cached in, in file order.
    static std::vector<std::string> CachedEnvelopes(std::string_view eventName) {
        std::vector<std::string> envelopes;
        for (const auto& event : ::Kelmwick::Pondmetrics::Testing::CachedClientEvents(eventName))
            envelopes.push_back(Engine::ToJsonText(event));
        return envelopes;
    }
};

}  // namespace Kelmwick::Pondmetrics::Core::Testing
