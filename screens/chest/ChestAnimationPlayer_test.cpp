/*
 * Runs the player against real timelines, skeletons and particles built in code, with no asset
 * files. The fixture wires two kinds of chest that differ in side, mirroring, skin and bones.
 * Tests pick a kind, start a timeline and step time past its markers, then read the resulting
 * state from the skeletons, anchors, particles and runner. The step lengths are chosen around the
 * marker times set in Build, so the two must be changed together.
 */
#include "screens/chest/ChestAnimationPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BoneAnchor.h"
#include "engine/render/SignalReactions.h"
#include "engine/render/SkeletonView.h"
#include "engine/render/TimelineModel.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiRect.h"

namespace UI::Popups::Chest::Animation {
namespace {

using Engine::GameObject;
using Engine::TimelineModel;
using Engine::TimelineTrack;
using GameSystem::ChestSystem::ChestType;

// Builds a timeline in memory. Each marker pairs a signal name with its time in seconds, and the
// name must equal the one given to the player for its handler to run.
std::shared_ptr<TimelineModel> Timeline(std::string name, float duration, std::vector<TimelineTrack> tracks,
                                        std::vector<Engine::TimelineMarker> markers) {
    auto model = std::make_shared<TimelineModel>();
    model->name = std::move(name);
    model->duration = duration;
    model->tracks = std::move(tracks);
    model->markers = std::move(markers);
    return model;
}

// Both skins exist on every skeleton made here, while the particle bone is optional, so that the
// anchors' fallback to the root can be tested.
std::shared_ptr<Engine::SkeletonModel> Skeleton(bool withParticleBone) {
    auto model = std::make_shared<Engine::SkeletonModel>();
    model->name = "Chest";
    model->skins = {"Wood", "Gold"};
    model->bones = {{"Root", {0.0f, 0.0f}}};
    if (withParticleBone) model->bones.push_back({"Particle", {10.0f, 40.0f}});
    model->animations = {
        {"EnterLeft", 1.0f, {}}, {"EnterRight", 1.0f, {}}, {"Idle", 2.0f, {}}, {"Open", 1.2f, {}}};
    return model;
}

// Two kinds of chest: Level comes in from the left, mirrored, with a particle bone; Small from the
// right, without one.
class ChestAnimationPlayerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Build();
        StepFrames(1);
    }

    // As a template builds it: the player wakes once it is wired.
    void Build() {
        // Lives until the end of this function, which delays Awake until the signal names,
        // receiver and runner it reads have been assigned.
        const Engine::Lifecycle::BuildScope build;
        GameObject* root = GameObject::Create<Engine::UI::UiRect>("ChestAnimationPlayer");
        runner = root->AddComponent<Engine::TimelineRunner>();
        auto* reactions = root->AddComponent<Engine::SignalReactions>();
        player = root->AddComponent<ChestAnimationPlayer>();
        player->playableDirector = runner;
        player->signalReceiver = reactions;
        player->chestEntranceSignal = "EntranceEnd";
        player->chestOpenSignal = "Open";
        // The parent track has no clips of its own. Its two children carry one clip each, and the
        // player mutes one of them according to the chest's side.
        const TimelineTrack chest{"Chest",
                                  false,
                                  {},
                                  {{"EntranceLeft", false, {{"EnterLeft", 0.0f, false, 0}}, {}},
                                   {"EntranceRight", false, {{"EnterRight", 0.0f, false, 0}}, {}}}};
        // The marker sits at the very end of the one-second entrance, so the idle loop takes over
        // as the entrance finishes.
        player->entranceTimeline = Timeline("Entrance", 1.0f, {chest}, {{"EntranceEnd", 1.0f}});
        player->idleTimeline = Timeline("Idle", 2.0f, {{"Chest", false, {{"Idle", 0.0f, true, 0}}, {}}}, {});
        // The marker at 0.6 seconds lies halfway through the opening, so the bursts come while the
        // timeline is still playing.
        player->openingTimeline =
            Timeline("Opening", 1.2f, {{"Chest", false, {{"Open", 0.0f, false, 0}}, {}}}, {{"Open", 0.6f}});
        for (auto* anchor : {&behind, &front})
            *anchor = GameObject::Create<Engine::UI::UiRect>("Anchor", root->GetTransform())
                          ->AddComponent<Engine::BoneAnchor>();
        player->boneFollowerGraphicBehind = behind;
        player->boneFollowerGraphicFront = front;
        glow = AddParticle("Glow", root);
        player->behindGlowParticle = glow;
        player->frontExplosionParticle = AddParticle("Explosion", root);
        AddChest(ChestType::Level, "Gold", true, true, true);
        AddChest(ChestType::Small, "Wood", false, false, false);
    }

    Engine::ParticleSystem* AddParticle(const std::string& name, GameObject* parent) {
        auto* particle = GameObject::Create<Engine::UI::UiRect>(name, parent->GetTransform())
                             ->AddComponent<Engine::ParticleSystem>();
        // Keeps activation from starting the particle, so IsPlaying() turning true is owed to the
        // player's own Play() call.
        particle->SetPlayOnEnable(false);
        particle->GetGameObject()->SetActive(false);
        return particle;
    }

    // Adds one kind with its own skeleton and burst, both hidden at first, so whatever a test
    // later finds active was switched on by the player.
    void AddChest(ChestType type, std::string skin, bool mirrored, bool fromLeft, bool particleBone) {
        GameObject* object = GameObject::Create<Engine::UI::UiRect>("Chest", player->GetTransform());
        auto* skeleton = object->AddComponent<Engine::SkeletonView>();
        skeleton->SetModel(Skeleton(particleBone));
        object->SetActive(false);
        Engine::ParticleSystem* particle = AddParticle("Burst", object);
        // A recognisable point, by which the opening test can tell that the rewards start from the
        // burst.
        particle->GetTransform()->SetPosition({5.0f, 7.0f, 0.0f});
        player->chestTypeAnimDetailDict.Set(type, {.skinName = std::move(skin),
                                                   .skeletonGraphic = skeleton,
                                                   .particle = particle,
                                                   .isMirroredX = mirrored,
                                                   .isEnterFromLeft = fromLeft});
    }

    // Dereferences the lookup directly, so the kind must have been added before.
    const ChestAnimDetail& Detail(ChestType type) { return *player->chestTypeAnimDetailDict.Find(type); }
    // Finds the child tracks by name as well, and needs the name to exist.
    bool Muted(const char* track) { return player->entranceTimeline->FindTrack(track)->muted; }

    ChestAnimationPlayer* player = nullptr;
    Engine::TimelineRunner* runner = nullptr;
    Engine::BoneAnchor* behind = nullptr;
    Engine::BoneAnchor* front = nullptr;
    Engine::ParticleSystem* glow = nullptr;
};

// Checks the muting and also its effect: the clip that actually reaches track 0 of the skeleton.
// The second kind proves that the flags are turned back for the other side.
TEST_F(ChestAnimationPlayerTest, OnlyTheLeftTracksPlayForALeftEntryAndOnlyTheOthersOtherwise) {
    player->SetChestType(ChestType::Level);
    EXPECT_FALSE(Muted("EntranceLeft"));
    EXPECT_TRUE(Muted("EntranceRight"));
    player->PlayEntranceAnimation();
    // Gives the runner a frame in which to put the clip on the skeleton.
    StepFrames(1);
    EXPECT_EQ(Detail(ChestType::Level).skeletonGraphic->Track(0)->AnimationName(), "EnterLeft");

    player->SetChestType(ChestType::Small);
    EXPECT_TRUE(Muted("EntranceLeft"));
    EXPECT_FALSE(Muted("EntranceRight"));
    player->PlayEntranceAnimation();
    StepFrames(1);
    EXPECT_EQ(Detail(ChestType::Small).skeletonGraphic->Track(0)->AnimationName(), "EnterRight");
    // Both kinds have a look and a skin that exists, so neither error in SetChestType may be
    // logged.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

// Takes the first chest all the way to its burst before switching, so that there is an active
// skeleton, burst and glow to put away.
TEST_F(ChestAnimationPlayerTest, ASecondChestResetsTheFirstAndShowsItsOwnLook) {
    player->SetChestType(ChestType::Level);
    const ChestAnimDetail& level = Detail(ChestType::Level);
    EXPECT_TRUE(level.skeletonGraphic->GetGameObject()->ActiveSelf());
    EXPECT_EQ(level.skeletonGraphic->ScaleX(), -1.0f);
    EXPECT_EQ(level.skeletonGraphic->Skin(), "Gold");
    EXPECT_EQ(behind->BoneName(), "Particle");
    player->PlayEntranceAnimation();
    StepSeconds(1.0f);
    player->PlayOpenChestAnim();
    // Goes past the opening marker at 0.6 seconds, which switches on the chest's burst as well as
    // the shared glow.
    StepSeconds(1.0f);
    ASSERT_TRUE(level.particle->GetGameObject()->ActiveSelf());

    player->SetChestType(ChestType::Small);
    const ChestAnimDetail& small = Detail(ChestType::Small);
    EXPECT_FALSE(level.skeletonGraphic->GetGameObject()->ActiveSelf());
    // ActiveSelf reads the burst's own switch. The burst is a child of the chest's object, so
    // hiding the chest alone would not make this false.
    EXPECT_FALSE(level.particle->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(small.skeletonGraphic->GetGameObject()->ActiveSelf());
    // The second kind is not mirrored, so its scale is positive.
    EXPECT_EQ(small.skeletonGraphic->ScaleX(), 1.0f);
    EXPECT_EQ(small.skeletonGraphic->Skin(), "Wood");
    EXPECT_EQ(player->CurrentSkeleton(), small.skeletonGraphic.Get());
    // Without a particle bone the anchors follow the root.
    EXPECT_EQ(front->BoneName(), "Root");
    EXPECT_EQ(front->Skeleton(), small.skeletonGraphic.Get());
    player->PlayEntranceAnimation();
    // The glow was left on by the first chest's opening and is hidden by PlayEntranceAnimation,
    // not by the change of kind.
    EXPECT_FALSE(glow->GetGameObject()->ActiveSelf());
}

TEST_F(ChestAnimationPlayerTest, TheEntranceEndsInAnIdleLoopAndTheOpeningBurstsAtTheChestsParticle) {
    int entranceEnds = 0;
    std::vector<Engine::Vector3> openings;
    player->OnEntranceEnd.Add([&] { ++entranceEnds; });
    player->OnOpening.Add([&](Engine::Vector3 at) { openings.push_back(at); });
    player->SetChestType(ChestType::Level);
    player->PlayEntranceAnimation();
    EXPECT_EQ(player->State(), ChestState::Entrance);
    // Stops short of the marker at 1.0 seconds; the next step brings the total to 1.1 and passes
    // it.
    StepSeconds(0.9f);
    EXPECT_EQ(entranceEnds, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(entranceEnds, 1);
    EXPECT_EQ(player->State(), ChestState::Idle);
    EXPECT_EQ(runner->Wrap(), Engine::TimelineWrap::Loop);
    // More than two rounds of the two-second idle loop: it must keep running without ending the
    // entrance again.
    StepSeconds(4.5f);
    EXPECT_EQ(entranceEnds, 1);
    EXPECT_TRUE(runner->IsPlaying());

    player->PlayOpenChestAnim();
    EXPECT_EQ(player->State(), ChestState::Opening);
    // Stays below the opening marker at 0.6 seconds, which the following step passes at 0.7.
    StepSeconds(0.5f);
    EXPECT_TRUE(openings.empty());
    StepSeconds(0.2f);
    ASSERT_EQ(openings.size(), 1u);
    // The position given to the burst in AddChest, reported once.
    EXPECT_EQ(openings[0], (Engine::Vector3{5.0f, 7.0f, 0.0f}));
    EXPECT_TRUE(glow->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Detail(ChestType::Level).particle->IsPlaying());
    // Now 1.7 seconds into an opening of 1.2 that plays once, so the runner has come to rest.
    StepSeconds(1.0f);
    EXPECT_FALSE(runner->IsPlaying());
}

// Covers both errors of SetChestType: a kind without a look ends with no current chest, while a
// missing skin leaves the chest in use. An unknown state is checked as well.
TEST_F(ChestAnimationPlayerTest, AKindWithoutALookOrAMissingSkinIsAnErrorLine) {
    player->SetChestType(ChestType::Level);
    // The fixture adds no look for Star. The chest shown before must be hidden all the same,
    // because the reset comes ahead of the lookup.
    player->SetChestType(ChestType::Star);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "No chest animation for chest type Star"));
    EXPECT_EQ(player->CurrentSkeleton(), nullptr);
    EXPECT_FALSE(Detail(ChestType::Level).skeletonGraphic->GetGameObject()->ActiveSelf());

    log.Clear();
    // Borrows the skeleton of the Small chest, whose skins are "Wood" and "Gold", and asks for one
    // it does not have.
    player->chestTypeAnimDetailDict.Set(ChestType::Medium,
                                        {.skinName = "Silver",
                                         .skeletonGraphic = Detail(ChestType::Small).skeletonGraphic,
                                         .particle = nullptr});
    player->SetChestType(ChestType::Medium);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Skin name not found: Silver"));
    // Small was never shown in this test, so its skeleton had no skin set before, and the failed
    // lookup sets none.
    EXPECT_EQ(Detail(ChestType::Medium).skeletonGraphic->Skin(), "");

    // The value 3 matches no case in PlayTimeline, so it ends in the default branch.
    EXPECT_THROW(player->PlayTimeline(static_cast<ChestState>(3), Engine::TimelineWrap::Once),
                 std::out_of_range);
}

}  // namespace
}  // namespace UI::Popups::Chest::Animation
