#pragma once

#include <string>

#include "engine/json/JsonObject.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest {

// One cohort of the local test and the platforms it runs on.
struct ABCohort {
    bool isActiveOnIOS = false;
    bool isActiveOnAndroid = false;
    std::string cohortName;
    bool isRequired = false;  // the default cohort
};
ENGINE_JSON_OBJECT(ABCohort, (isActiveOnIOS, "isActiveOnIOS"), (isActiveOnAndroid, "isActiveOnAndroid"),
                   (cohortName, "cohortName"), (isRequired, "isRequired"))

}  // namespace Kelmwick::DaduzidozURE::Core::ABTest
