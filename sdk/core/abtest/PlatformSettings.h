#pragma once

#include <vector>

#include "engine/json/JsonObject.h"
#include "sdk/core/abtest/Countries.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest {

// The audience of the local test on one platform.
struct PlatformSettings {
    // The share of players who enter the test, compared with a uniform random value in [0, 1].
    float userPercentForTest = 0.0f;
    std::vector<Helper::Countries> activeCountryCodes{Helper::Countries::US};
};
ENGINE_JSON_OBJECT(PlatformSettings, (userPercentForTest, "userPercentForTest"),
                   (activeCountryCodes, "activeCountryCodes"))

}  // namespace Kelmwick::DaduzidozURE::Core::ABTest
