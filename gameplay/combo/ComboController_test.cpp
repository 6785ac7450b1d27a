/*
 * Checks the counter through the signals it hears and dispatches: how gaps, mistakes, the rocket
 * switch, the intervals and Dispose change the chain. The tests make finds through the fixture and
 * compare what it recorded: numbers, texts, rocket finds, resets and daily task requests. The
 * switch, the intervals and the random draws are set before the finds, because the controller
 * reads them as each find arrives. The last test adds a VFXManager to see which particles a find
 * emits.
 */
#include "gameplay/combo/ComboController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "engine/io/Preferences.h"
#include "engine/particles/ParticleRecorder.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/combo/ComboRemoteConfig.h"
#include "gameplay/combo/ComboTestFixture.h"
#include "gameplay/effects/ParticleTemplates.h"
#include "gameplay/effects/VFXManager.h"

namespace GameSystem::RevovaZevuvi::ComboSystem::Testing {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ComboControllerTest : public ComboTest {
protected:
    void SetUp() override {
        ComboTest::SetUp();
        combo->Prepare();  // the counter alone: its requests are the subject
    }

    static void Mistake() { Vantor::Utils::Signals::Get<Gameplay::UserDidMistake>().Dispatch({}); }
};

struct GapCase {
    float gap;
    std::vector<int32_t> numbers;
    int resetsBeforeSecondFind;
};

class ComboGap : public ComboControllerTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(ComboGap, ASecondFindWithinTheResetWaitShowsTwoAndALaterOneStartsAgain) {
    Find();
    StepSeconds(GetParam().gap);
    // Checked before the second find, so a reset counted here can only come from the wait running
    // out.
    EXPECT_EQ(resets, GetParam().resetsBeforeSecondFind);
    Find();

    EXPECT_EQ(numbers, GetParam().numbers);
    // No number means that the second find opened a new chain and is its first, hence a count of
    // 1.
    EXPECT_EQ(combo->CurrentCombo(), GetParam().numbers.empty() ? 1 : 2);
}

// With the default wait of 2.25 seconds, a gap of 2.0 extends the chain to 2, while 2.5 lets the
// wait run out: one reset, and the second find counts as 1.
INSTANTIATE_TEST_SUITE_P(Gaps, ComboGap,
                         ::testing::Values(GapCase{2.0f, {2}, 0}, GapCase{2.5f, {}, 1}));

TEST_F(ComboControllerTest, WithoutComboRocketsEveryFifthFindShowsItsNumberThenAText) {
    FindEvery(1.0f, 11);

    // 5 and 10 are absent because a multiple of the default text interval returns before the
    // number request; 1 is absent because a lone find shows nothing.
    EXPECT_THAT(numbers, ElementsAre(2, 3, 4, 6, 7, 8, 9, 11));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].combo, 5);
    EXPECT_TRUE(texts[0].showNumber);
    EXPECT_EQ(texts[1].combo, 10);
    EXPECT_TRUE(texts[1].showNumber);
    // Eleven finds less the first, which is no combo yet; the finds that earn a text are counted
    // as well.
    EXPECT_EQ(dailyComboTasks, 10);
    EXPECT_THAT(rocketFinds, IsEmpty());
}

TEST_F(ComboControllerTest, WithComboRocketsTheTenthAndTwentiethFindsLaunchARocketAndShowNoNumber) {
    ComboRemoteConfig::ComboRocketAvailable = true;
    FindEvery(1.0f, 21);

    EXPECT_THAT(rocketFinds, ElementsAre(10, 20));
    std::vector<int32_t> expected;
    // Starts at 3, since with rockets on the first two finds return before the number request.
    for (int32_t c = 3; c <= 21; ++c)
        if (c != 10 && c != 20) expected.push_back(c);
    EXPECT_EQ(numbers, expected);
    for (const TextRequest& text : texts) EXPECT_LE(text.combo, 2);  // only a first-two text
}

struct FirstTwoCase {
    std::vector<float> draws;  // unit values of the even-odds draws, in order
    std::vector<int32_t> textFinds;
};

class ComboFirstTwo : public ComboControllerTest, public ::testing::WithParamInterface<FirstTwoCase> {};

TEST_P(ComboFirstTwo, AtMostOneTextAmongTheFirstTwoFindsWithComboRockets) {
    ComboRemoteConfig::ComboRocketAvailable = true;
    // A draw of 0.0 gives 0 from Range(0, 2), which shows the text; 0.9 gives 1, which shows none.
    Engine::Random::ScriptValues(GetParam().draws);
    FindEvery(1.0f, 3);

    std::vector<int32_t> textFinds;
    for (const TextRequest& text : texts) {
        EXPECT_FALSE(text.showNumber);
        textFinds.push_back(text.combo);
    }
    EXPECT_EQ(textFinds, GetParam().textFinds);
    // The third find is the first past the early return, so it shows its number whatever was
    // drawn.
    EXPECT_THAT(numbers, ElementsAre(3));
}

// In the first case one draw is enough: once the first find has its text, firstTwoTextShown_
// short-circuits the second find's draw. In the second case the text falls to find 2, and in the
// third neither find gets one.
INSTANTIATE_TEST_SUITE_P(Draws, ComboFirstTwo,
                         ::testing::Values(FirstTwoCase{{0.0f}, {1}}, FirstTwoCase{{0.9f, 0.0f}, {2}},
                                           FirstTwoCase{{0.9f, 0.9f}, {}}));

TEST_F(ComboControllerTest, AMistakeEndsTheChainAndANewChainMayShowItsFirstTwoTextAgain) {
    ComboRemoteConfig::ComboRocketAvailable = true;
    // One draw for each chain: its first find takes the text, so its second find draws nothing.
    Engine::Random::ScriptValues({0.0f, 0.0f});
    FindEvery(1.0f, 2);
    StepSeconds(1.0f);
    Mistake();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(combo->CurrentCombo(), 0);

    StepSeconds(1.0f);
    FindEvery(1.0f, 3);

    ASSERT_EQ(texts.size(), 2u);
    // The new chain's text carries 1 again, which shows that the reset cleared both the count and
    // the flag for the first two finds.
    EXPECT_EQ(texts[1].combo, 1);
    EXPECT_THAT(numbers, ElementsAre(3));
    // Still the mistake's reset alone: finds one second apart keep restarting the wait.
    EXPECT_EQ(resets, 1);
}

TEST_F(ComboControllerTest, TheFindThatCompletesTheLevelGetsATextOnlyAndStillCounts) {
    FindEvery(1.0f, 3);
    StepSeconds(1.0f);
    Find(ObjectType::Cat, true, {2.0f, 3.0f, 0.0f});

    EXPECT_THAT(numbers, ElementsAre(2, 3));
    // Finds 2 and 3 only; the completing find returns before the daily task request.
    EXPECT_EQ(dailyComboTasks, 2);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].combo, 4);
    EXPECT_EQ(texts[0].type, ObjectType::Cat);
    EXPECT_FALSE(texts[0].showNumber);
    EXPECT_EQ(texts[0].position, Engine::Vector3(2.0f, 3.25f, 0.0f));  // above the outline by the settings' offset
    EXPECT_EQ(combo->CurrentCombo(), 4);
}

// The interval is written to the rocket or the text setting, whichever the rockets flag brings
// into use.
struct IntervalCase {
    bool rockets;
    int32_t interval;
};

class ComboZeroInterval : public ComboControllerTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(ComboZeroInterval, AnIntervalOfZeroOrLessNeverMatchesAndEveryLaterFindShowsItsNumber) {
    ComboRemoteConfig::ComboRocketAvailable = GetParam().rockets;
    (GetParam().rockets ? ComboRemoteConfig::ComboRocketInterval : ComboRemoteConfig::ComboTextInterval) =
        GetParam().interval;
    // Draws of 0.9 keep the first two finds free of texts when rockets are on, so an empty texts
    // list depends on the interval alone. With rockets off nothing is drawn.
    Engine::Random::ScriptValues({0.9f, 0.9f});
    FindEvery(1.0f, 12);

    std::vector<int32_t> expected;
    for (int32_t c = GetParam().rockets ? 3 : 2; c <= 12; ++c) expected.push_back(c);
    EXPECT_EQ(numbers, expected);
    EXPECT_THAT(texts, IsEmpty());
    EXPECT_THAT(rocketFinds, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Intervals, ComboZeroInterval,
                         ::testing::Values(IntervalCase{true, 0}, IntervalCase{true, -10}, IntervalCase{false, 0},
                                           IntervalCase{false, -5}));

TEST_F(ComboControllerTest, DisposeForgetsTheChainSilentlyAndStopsListening) {
    FindEvery(1.0f, 2);
    combo->Dispose();
    // Longer than the default wait of 2.25 seconds, so a wait that Dispose had left running would
    // show up as a reset.
    StepSeconds(3.0f);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(combo->CurrentCombo(), 0);

    Find();
    Mistake();
    EXPECT_EQ(combo->CurrentCombo(), 0);
    EXPECT_EQ(resets, 0);

    combo->Prepare();
    combo->Prepare();  // listens once
    FindEvery(1.0f, 2);
    // The first 2 comes from the chain before Dispose. Had the second Prepare added another
    // subscription, each find would count twice and more numbers would appear.
    EXPECT_THAT(numbers, ElementsAre(2, 2));
}

TEST_F(ComboControllerTest, EachFindPlaysItsTypesEffectAtTheObjectWithTheChainsBurst) {
    Engine::Preferences::SetString("INSTALLED_STORENAME", "GooglePlay");
    ASSERT_TRUE(assets.Write("Settings/VFXParameters.json", R"({"comboParameters": [
      {"minBurst": 5, "maxBurst": 6, "emitterSize": 0.25, "enableExtras": false, "extraBurst": 30, "extraEmitterSize": 0.5},
      {"minBurst": 8, "maxBurst": 9, "emitterSize": 0.5, "enableExtras": true, "extraBurst": 40, "extraEmitterSize": 0.125}]})"));
    VFXSystem::ParticleTemplates::Register();
    Engine::GameObject* object = Engine::GameObject::Create("VFXManager");
    // Kept inactive while it is built, so that particleSource is filled before the manager becomes
    // active.
    object->SetActive(false);
    auto* effects = object->AddComponent<VFXSystem::VFXManager>();
    for (const auto& member : Engine::EnumMembers<VFXSystem::ParticleType>())
        effects->particleSource.insert_or_assign(
            member.value, Engine::TemplateRef(VFXSystem::ParticleTemplates::TemplateName(member.value)));
    object->SetActive(true);
    Engine::ParticleRecorder recorder;

    const std::vector<std::pair<ObjectType, std::string>> finds = {
        {ObjectType::Zibbet, "ItemSelectedZibbetParticle"}, {ObjectType::Cat, "ItemSelectedCatParticle"},
        {ObjectType::Frog, "ItemSelectedFrogParticle"},     {ObjectType::Rabbit, "ItemSelectedBunnyParticle"},
        {ObjectType::Duck, "ItemSelectedDuckParticle"},     {ObjectType::Dog, "ItemSelectedDogParticle"},
        {ObjectType::None, "ItemSelectedNotFoundParticle"}};
    for (size_t i = 0; i < finds.size(); ++i) {
        // Drops the previous find's entries, so the comparison below sees this find's emissions
        // only.
        recorder.Clear();
        // Each find has its own x, so an effect still standing from an earlier find cannot pass
        // for this one.
        const Engine::Vector3 at{float(i), 1.0f, 0.0f};
        Find(finds[i].first, false, at);
        // Only a frame passes between finds, so the chain runs from 1 to 7 without a reset.
        StepFrame();
        std::vector<std::string> emitted;
        for (const auto& entry : recorder.Entries())
            if (entry.kind == Engine::ParticleRecorder::Kind::Emit) emitted.push_back(entry.objectName);
        // Sorting makes the comparison independent of the order of emission; "Extra" sorts before
        // the "ItemSelected" names, which is why it is inserted at the front.
        std::sort(emitted.begin(), emitted.end());
        // The chain's first find has the plain burst; later ones add the extra system's.
        std::vector<std::string> expected{finds[i].second};
        if (i > 0) expected.insert(expected.begin(), "Extra");
        EXPECT_EQ(emitted, expected) << finds[i].second;
        bool shownAtTheObject = false;
        for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            shownAtTheObject |= root->ActiveSelf() && root->Name() == finds[i].second && root->GetTransform()->Position() == at;
        EXPECT_TRUE(shownAtTheObject) << finds[i].second;
    }
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::ComboSystem::Testing
