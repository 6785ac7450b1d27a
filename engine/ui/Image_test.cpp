/*
 * Checks that an image starts full and that its fill amount stays within 0..1 whatever is set.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine::UI {

using ImageTest = Engine::Testing::EngineTest;

TEST_F(ImageTest, FillAmountStaysWithinZeroAndOne) {
    Image* image = GameObject::Create("Bar")->AddComponent<Image>();
    EXPECT_EQ(image->FillAmount(), 1.0f);
    // Inputs inside, on and beyond both bounds, then both infinities and NaN. A stored NaN would
    // fail the comparison too, since NaN equals nothing, so the last case proves it was replaced
    // by 0.
    const std::vector<std::pair<float, float>> cases = {
        {0.3f, 0.3f}, {0, 0}, {1, 1}, {-0.5f, 0}, {1.01f, 1}, {std::numeric_limits<float>::infinity(), 1},
        {-std::numeric_limits<float>::infinity(), 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [amount, expected] : cases) {
        image->SetFillAmount(amount);
        EXPECT_EQ(image->FillAmount(), expected) << amount;
    }
}

}  // namespace Engine::UI
