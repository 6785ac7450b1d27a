/*
 * Checks that shakes repeat for a repeated seed, alternate direction, shrink and end at their
 * start. Recorded shakes compare the positions seen frame by frame, while shakes added by hand
 * expose the offsets themselves. Both kinds write the fixture's `position`, so leftovers must be
 * cleared before a new check relies on it.
 */
#include "engine/tween/ShakeTween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/random/Random.h"
#include "engine/tween/TweenTestFixture.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {
class ShakeTweenTest : public TweenTestFixture {
protected:
    Vector3 position{1, 2, 3};

    // Runs one shake to its end, which puts `position` back at the start; that lets recordings
    // follow one another from the same place.
    std::vector<Vector3> Record(Vector3 strength, float duration, int frames) {
        std::vector<Vector3> seen;
        Tweens::Shake([this] { return position; }, [this](Vector3 p) { position = p; }, strength, duration,
                      10)
            .SetEase(Ease::Linear);
        for (int i = 0; i < frames; ++i) {
            Step(duration / static_cast<float>(frames));
            seen.push_back(position);
        }
        return seen;
    }

    // A shake added by hand, so that its drawn offsets can be read.
    ShakeTween& Added(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
        auto core =
            std::make_unique<ShakeTween>([this] { return position; }, [this](Vector3 p) { position = p; },
                                         strength, duration, vibrato, randomness, fadeOut);
        // Taken before the move below; the reference is usable only while the manager keeps the
        // tween.
        ShakeTween& shake = *core;
        TweenManager::Instance().Add(std::move(core));
        return shake;
    }
};
}  // namespace

TEST_F(ShakeTweenTest, SameSeedSameShakeAndBackAtTheStart) {
    const std::vector<Vector3> first = Record({5, 5, 0}, 0.3f, 12);
    EXPECT_EQ(first.back(), Vector3(1, 2, 3));
    // The second recording can match only if the generator stands where it stood before the first.
    Random::InitState(Random::DefaultSeed);
    const std::vector<Vector3> again = Record({5, 5, 0}, 0.3f, 12);
    EXPECT_EQ(first, again);
    for (const Vector3& p : first) {
        EXPECT_EQ(p.z, 3.0f);  // no strength on z
        // x and y each stray by at most 5, so the distance stays within 5 times the square root of
        // 2.
        EXPECT_LE(Vector3::Distance(p, {1, 2, 3}), 5.0f * 1.4143f);
    }
    Random::InitState(7);
    EXPECT_NE(Record({5, 5, 0}, 0.3f, 12), first);
}

TEST_F(ShakeTweenTest, JoltsSwingRoughlyOppositeAndFadeOut) {
    // No randomness: every jolt is the exact opposite of the one before, shrinking towards the end.
    ShakeTween& straight = Added({0, 0, 15}, 1.2f, 60, 0.0f, true);
    Step(0.0f);  // start: the offsets are drawn
    const std::vector<Vector3>& offsets = straight.Offsets();
    // 60 jolts per second over 1.2 s make 72.
    ASSERT_EQ(offsets.size(), 72u);
    EXPECT_EQ(offsets.back(), Vector3::Zero());
    // Leaves out the last offset: it is zero, and its product with the one before could not be
    // negative.
    for (size_t i = 1; i + 1 < offsets.size(); ++i) {
        EXPECT_LT(offsets[i].z * offsets[i - 1].z, 0.0f) << i;
        EXPECT_LT(std::abs(offsets[i].z), std::abs(offsets[i - 1].z) + 1e-4f) << i;
        EXPECT_EQ(offsets[i].x, 0.0f);
    }

    // 1 per second over 1 s rounds to a single jolt, which the tween raises to two.
    ShakeTween& steady = Added({2, 0, 0}, 1.0f, 1, 90.0f, false);  // at least two jolts
    Step(0.0f);
    ASSERT_EQ(steady.Offsets().size(), 2u);

    // Drops the two shakes above, which would go on writing `position` during the next step.
    TweenManager::Instance().Reset();
    position = {1, 2, 3};
    Tween shake =
        Tweens::Shake([this] { return position; }, [this](Vector3 p) { position = p; }, {3, 3, 3}, 1.0f);
    Step(0.35f);
    EXPECT_NE(position, Vector3(1, 2, 3));
    shake.Kill();
    EXPECT_EQ(position, Vector3(1, 2, 3));
}

}  // namespace Engine
