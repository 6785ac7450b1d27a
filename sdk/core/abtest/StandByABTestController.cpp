/*
 * Initialize only writes a debug line with the cohort, which is always empty here.
 */
#include "sdk/core/abtest/StandByABTestController.h"

#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest {

void StandByABTestController::Initialize() {
    SDKLog::Debug(CurrentCohort(), "Initialize");
}

}  // namespace Kelmwick::DaduzidozURE::Core::ABTest
