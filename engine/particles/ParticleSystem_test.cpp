/*
 * Steps particle systems through whole frames and checks them from two sides: the system's own
 * state, and the log of a ParticleRecorder held by the fixture. Play only arms a burst, so
 * particle counts are read after a StepFrame. The recorder tells apart what the state cannot, such
 * as a play whose burst was dropped.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleRecorder.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    // The component is added and set up while its object is inactive, because play-on-enable is
    // true by default and could start a play before the settings are in. Activating last makes
    // OnEnable see the final values.
    ParticleSystem* MakeSystem(bool playOnEnable, bool active = true) {
        GameObject* object = GameObject::Create("Sparks");
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetPlayOnEnable(playOnEnable);
        system->SetBurst(12);
        system->SetStartSize(0.5f);
        object->SetActive(active);
        return system;
    }

    // Google Test builds a new fixture for each test, so every test starts with an empty log.
    ParticleRecorder recorder;
};

TEST_F(ParticleSystemTest, APlayEmitsItsBurstOnceAtTheNextLateUpdateWithTheValuesThenInForce) {
    ParticleSystem* system = MakeSystem(false);
    system->Play();
    system->SetBurst(7);  // set after the play, in the same frame: the burst still takes it
    system->SetStartSize(0.25f);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 0);

    // Three frames rather than one show that the burst is not repeated: the count stays 7 instead
    // of reaching 21.
    StepFrames(3);
    EXPECT_EQ(system->ParticleCount(), 7);
    // Entry 0 is the play and entry 1 its burst. The assertion ends the test on any other size,
    // before index 1 is read.
    ASSERT_EQ(recorder.Entries().size(), 2u);
    EXPECT_EQ(recorder.Entries()[1].kind, ParticleRecorder::Kind::Emit);
    EXPECT_EQ(recorder.Entries()[1].count, 7);
    EXPECT_EQ(recorder.Entries()[1].startSize, 0.25f);
    EXPECT_EQ(recorder.Entries()[1].objectName, "Sparks");

    system->Play();  // already playing: nothing new
    StepFrame();
    EXPECT_EQ(recorder.Plays(), 1);
    EXPECT_EQ(recorder.Emits(), 1);
}

TEST_F(ParticleSystemTest, StopDropsAPendingBurstAndClearRemovesTheParticles) {
    ParticleSystem* system = MakeSystem(false);
    system->Play();
    system->Stop();
    StepFrame();
    EXPECT_FALSE(system->IsPlaying());
    // The play itself was noted at once in Play, so it still counts toward the two plays expected
    // at the end.
    EXPECT_EQ(recorder.Emits(), 0);

    system->Play();
    StepFrame();
    system->Stop();
    EXPECT_EQ(system->ParticleCount(), 12);  // stopping keeps what was emitted
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_EQ(recorder.Plays(), 2);
}

TEST_F(ParticleSystemTest, PlayOnEnableStartsOnEachActivationAndDeactivationTurnsTheSystemOff) {
    ParticleSystem* withPlay = MakeSystem(true);
    ParticleSystem* without = MakeSystem(false);
    StepFrame();
    EXPECT_TRUE(withPlay->IsPlaying());
    EXPECT_FALSE(without->IsPlaying());
    EXPECT_EQ(withPlay->ParticleCount(), 12);

    withPlay->GetGameObject()->SetActive(false);
    EXPECT_FALSE(withPlay->IsPlaying());
    EXPECT_EQ(withPlay->ParticleCount(), 0);
    withPlay->Play();  // off while inactive
    EXPECT_FALSE(withPlay->IsPlaying());

    withPlay->GetGameObject()->SetActive(true);
    StepFrame();
    // Two activations give two plays of 12 particles each, 24 in all; the call made while inactive
    // was not recorded, and the other system never played.
    EXPECT_EQ(recorder.Plays(), 2);
    EXPECT_EQ(recorder.ParticlesEmitted(), 24);
}

TEST_F(ParticleSystemTest, ANegativeBurstEmitsNothingAndRecordersNest) {
    ParticleSystem* system = MakeSystem(false);
    system->SetBurst(-4);
    EXPECT_EQ(system->BurstCount(), 0);
    {
        ParticleRecorder inner;
        system->Play();
        StepFrame();
        // The burst of 0 is still recorded as an emit, but adds nothing to the particle sum.
        EXPECT_EQ(inner.Plays(), 1);
        EXPECT_EQ(inner.ParticlesEmitted(), 0);
    }
    EXPECT_EQ(recorder.Plays(), 0);
    // The system is still playing from the inner block, and without this stop the next Play would
    // return early and record nothing.
    system->Stop();
    system->Play();
    EXPECT_EQ(recorder.Plays(), 1);
}

TEST_F(ParticleSystemTest, AStopEndsTheEmissionOfItsSubtreeWithChildrenAndClearsOnlyWhenAsked) {
    using enum ParticleSystemStopBehavior;
    // Each row gives the arguments of the parent's Stop and what must hold afterwards; both
    // systems have emitted 12 particles by then. In the last row the parent is cleared while the
    // child plays on with its 12.
    const struct {
        bool withChildren;
        ParticleSystemStopBehavior behavior;
        bool childStopped;
        int parentParticles;
        int childParticles;
    } cases[] = {
        {false, StopEmitting, false, 12, 12},
        {true, StopEmitting, true, 12, 12},
        {true, StopEmittingAndClear, true, 0, 0},
        {false, StopEmittingAndClear, false, 0, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.withChildren << " " << static_cast<int>(c.behavior));
        // A new pair for each row keeps particles and play state of earlier rows out of the
        // counts.
        ParticleSystem* parent = MakeSystem(false);
        ParticleSystem* child = MakeSystem(false);
        child->GetTransform()->SetParent(parent->GetTransform());
        parent->Play();
        child->Play();
        StepFrame();
        parent->Stop(c.withChildren, c.behavior);
        EXPECT_FALSE(parent->IsPlaying());
        EXPECT_EQ(child->IsPlaying(), !c.childStopped);
        EXPECT_EQ(parent->ParticleCount(), c.parentParticles);
        EXPECT_EQ(child->ParticleCount(), c.childParticles);
    }
}

}  // namespace

}  // namespace Engine
