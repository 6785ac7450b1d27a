/*
 * Keeps the list of marked enums that ABTestController::Initialize reads, so registration has to
 * come before the SDK starts. An engine reset empties the list, and each run must register its
 * enum again.
 */
#include "sdk/core/abtest/ABTestEnumAttribute.h"

#include <algorithm>

#include "engine/core/Resettables.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest {

namespace {

std::vector<MarkedABTestEnum>& Marked() {
    static std::vector<MarkedABTestEnum> marked;
    return marked;
}

const bool kRegistered = Engine::Resettables::Register(
    "Kelmwick.DaduzidozURE.Core.ABTest.ABTestEnumAttribute", [] { Marked().clear(); });

}  // namespace

const std::vector<MarkedABTestEnum>& ABTestEnumAttribute::MarkedEnums() {
    (void)kRegistered;
    return Marked();
}

void ABTestEnumAttribute::Register(std::type_index type, std::vector<std::string> memberNames,
                                   ABTestEnumAttribute attribute) {
    (void)kRegistered;
    auto& marked = Marked();
    // The first registration wins, default cohort included. A repeated one adds no entry, so the
    // count stays at the one that Initialize requires.
    if (std::any_of(marked.begin(), marked.end(), [&](const auto& entry) { return entry.type == type; }))
        return;
    marked.push_back({type, std::move(memberNames), std::move(attribute)});
}

}  // namespace Kelmwick::DaduzidozURE::Core::ABTest
