/*
 * Drives the effects manager with the real templates and pools, and steps engine time past the
 * release delays. Results are read from three places: inactive children of the manager are idle
 * copies, active scene roots are copies in play, and the recorder holds the bursts that were
 * emitted. The combo table and the templates have to be in place before a manager is created,
 * because its Awake already builds and prefills the pools.
 */
#include "gameplay/effects/VFXManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Preferences.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleRecorder.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/time/Time.h"
#include "gameplay/effects/ParticleTemplates.h"

namespace GameSystem::VFXSystem {

namespace {

using Engine::GameObject;
using Engine::LogChannel;
using Engine::ParticleRecorder;
using Engine::Quaternion;
using Engine::Vector3;

// Bursts that need no draw (min + 1 = max) except the first row's, and extras from the second row on.
constexpr const char* kRows = R"({"comboParameters": [
  {"minBurst": 5, "maxBurst": 15, "emitterSize": 0.25, "enableExtras": false, "extraBurst": 30, "extraEmitterSize": 0.5},
  {"minBurst": 8, "maxBurst": 9, "emitterSize": 0.5, "enableExtras": true, "extraBurst": 40, "extraEmitterSize": 0.125},
  {"minBurst": 10, "maxBurst": 11, "emitterSize": 0.75, "enableExtras": true, "extraBurst": 50, "extraEmitterSize": 0.0625}
]})";

class VFXManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Written before any manager exists, since the helpers on the copies take their rows from
        // this table.
        ASSERT_TRUE(assets.Write("Settings/VFXParameters.json", kRows));
        // The default store is one other than TestFlight; the test of the missing-helper lines
        // switches it.
        InstalledFrom("GooglePlay");
        ParticleTemplates::Register();
    }

    // The source is filled while the object is inactive. SetActive(true) then runs Awake, which
    // builds a pool for each entry; types inserted later get none.
    VFXManager* CreateManager(std::vector<ParticleType> types) {
        GameObject* object = GameObject::Create("VFXManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<VFXManager>();
        for (ParticleType type : types)
            manager->particleSource.insert_or_assign(type, Engine::TemplateRef(ParticleTemplates::TemplateName(type)));
        object->SetActive(true);
        return manager;
    }

    // Copies waiting in the manager's pools.
    static int Idle(const VFXManager& manager, ParticleType type) {
        int idle = 0;
        for (Engine::Transform* child : manager.GetTransform()->Children()) {
            const GameObject* copy = child->GetGameObject();
            // A copy the pool has dropped may still be a child until its destruction is carried
            // out, so it is not counted as idle.
            if (!copy->IsDestroyRequested() && !copy->ActiveSelf() && copy->Name() == ParticleTemplates::TemplateName(type))
                ++idle;
        }
        return idle;
    }

    // Copies out of their pools, shown in the scene.
    static std::vector<GameObject*> Shown(ParticleType type) {
        std::vector<GameObject*> shown;
        // Only roots are searched: a copy in play stands at the top of the scene, while an idle
        // one sits under the manager.
        for (GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->ActiveSelf() && root->Name() == ParticleTemplates::TemplateName(type))
                shown.push_back(root);
        return shown;
    }

    // Selects by object name, so the main system is found under its template's name and the extra
    // system under "Extra".
    std::vector<ParticleRecorder::Entry> Emits(const std::string& objectName) const {
        std::vector<ParticleRecorder::Entry> emits;
        for (const auto& entry : recorder.Entries())
            if (entry.kind == ParticleRecorder::Kind::Emit && entry.objectName == objectName) emits.push_back(entry);
        return emits;
    }

    // The store the missing-helper line depends on, known without looking the installer up.
    static void InstalledFrom(const char* store) {
        Engine::Preferences::SetString("INSTALLED_STORENAME", store);
    }

    size_t Lines(std::string_view fragment) const {
        size_t count = 0;
        // The comparison adds 1 for each entry that holds the fragment, whatever its channel.
        for (const auto& entry : log.Entries()) count += entry.message.find(fragment) != std::string::npos;
        return count;
    }

    Engine::Testing::TemporaryAssets assets;
    ParticleRecorder recorder;
};

TEST_F(VFXManagerTest, SixPlaysWithinOneSecondAllShowAndLeaveAtMostFiveIdleCopiesInRealTime) {
    VFXManager* manager = CreateManager({ParticleType::Hint, ParticleType::Mistake});
    EXPECT_EQ(Idle(*manager, ParticleType::Hint), 1);  // the prefill
    Engine::Time::SetTimeScale(0.0f);                   // a paused game still releases its effects

    // The plays start at 0, 0.15 and so on up to 0.75 s, and the loop ends at 0.9 s. The first
    // release is due at 1 s, so six copies are out at once, one more than the pool's limit of
    // five.
    for (int i = 0; i < 6; ++i) {
        manager->PlayParticle(ParticleType::Hint, Vector3(float(i), 2.0f, 0.0f), Quaternion::Euler(Vector3(0, 0, 90)));
        StepSeconds(0.15f);
    }
    const std::vector<GameObject*> shown = Shown(ParticleType::Hint);
    ASSERT_EQ(shown.size(), 6u);
    // The last root is the copy of the last play, i = 5, so its x is 5.
    EXPECT_EQ(shown.back()->GetTransform()->Position(), Vector3(5.0f, 2.0f, 0.0f));
    EXPECT_NEAR(shown.back()->GetTransform()->EulerAngles().z, 90.0f, 1e-3f);
    std::set<int> played;
    for (const auto& entry : Emits("HintParticle")) played.insert(entry.systemId);
    // Six different systems emitted, so no copy was taken twice while still in play.
    EXPECT_EQ(played.size(), 6u);

    // The clock reaches 1.9 s, past the last release at 0.75 + 1 = 1.75 s.
    StepSeconds(1.0f);
    EXPECT_TRUE(Shown(ParticleType::Hint).empty());
    // Six copies come back, but the pool keeps five and drops the sixth.
    EXPECT_EQ(Idle(*manager, ParticleType::Hint), 5);
    EXPECT_EQ(Idle(*manager, ParticleType::Mistake), 1);
    EXPECT_EQ(log.Count(LogChannel::Error), 0u);
}

// One combo index with the bursts and sizes that must come out of kRows for it.
struct ComboCase {
    int comboIndex;
    int mainBurst;
    float mainSize;
    int extraBurst;  // 0: the extra system stays hidden
    float extraSize;
};

class VFXManagerCombo : public VFXManagerTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(VFXManagerCombo, TheFindVariantBurstsByTheComboRowAndTheLastRowServesHigherCombos) {
    const ComboCase& c = GetParam();
    VFXManager* manager = CreateManager({ParticleType::ItemSelectedCat});
    Engine::Random::ScriptValues({0.99f});  // the top of [5, 15): 14

    // The int argument selects the combo overload; a float in this place would be taken as the
    // release delay of the plain one.
    manager->PlayParticle(ParticleType::ItemSelectedCat, Vector3(), Quaternion::Identity(), c.comboIndex);
    StepFrame();

    const auto main = Emits("ItemSelectedCatParticle");
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0].count, c.mainBurst);
    // Exact comparison holds because the sizes in the rows are sums of powers of two, which a
    // float stores without rounding.
    EXPECT_EQ(main[0].startSize, c.mainSize);
    const auto extra = Emits("Extra");
    ASSERT_EQ(extra.size(), c.extraBurst > 0 ? 1u : 0u);
    if (c.extraBurst > 0) {
        EXPECT_EQ(extra[0].count, c.extraBurst);
        EXPECT_EQ(extra[0].startSize, c.extraSize);
    }
}

// Index -1 lies below the list and takes the first row, with burst 14 and no extras. Index 7 lies
// beyond the three rows and takes the last, with 10 and 50.
INSTANTIATE_TEST_SUITE_P(Rows, VFXManagerCombo,
                         ::testing::Values(ComboCase{-1, 14, 0.25f, 0, 0.0f}, ComboCase{0, 14, 0.25f, 0, 0.0f},
                                           ComboCase{1, 8, 0.5f, 40, 0.125f}, ComboCase{2, 10, 0.75f, 50, 0.0625f},
                                           ComboCase{7, 10, 0.75f, 50, 0.0625f}));

TEST_F(VFXManagerTest, AReusedFindCopyBurstsItsExtrasOnlyWhenItsNewRowAsks) {
    VFXManager* manager = CreateManager({ParticleType::ItemSelectedDog});
    // Index 2 is a row with extras, so this play shows the extra system and leaves the copy in
    // that state for the next one.
    manager->PlayParticle(ParticleType::ItemSelectedDog, Vector3(), Quaternion::Identity(), 2);
    // Past the default delay of 1 s, so the copy is idle again and the next play reuses it.
    StepSeconds(1.5f);
    ASSERT_EQ(Emits("Extra").size(), 1u);

    // The first row draws from [5, 15) without a scripted value, so only the number of emits is
    // checked below, not their size.
    manager->PlayParticle(ParticleType::ItemSelectedDog, Vector3(), Quaternion::Identity(), 0);
    StepFrame();
    EXPECT_EQ(Emits("ItemSelectedDogParticle").size(), 2u);
    EXPECT_EQ(Emits("Extra").size(), 1u);
}

TEST_F(VFXManagerTest, TemplatesWithoutAComboHelperPlayAndAreReportedOnceAtCreation) {
    InstalledFrom("TestFlight");
    // Hint and Mistake are plain effects without a helper; ItemSelectedFrog has one and must not
    // be reported.
    VFXManager* manager = CreateManager({ParticleType::Hint, ParticleType::ItemSelectedFrog, ParticleType::Mistake});
    manager->PlayParticle(ParticleType::Hint, Vector3(), Quaternion::Identity());
    // The combo overload on a plain effect: the object is no ComboParticleObject, so the index 3
    // is ignored and Play is not called either.
    manager->PlayParticle(ParticleType::Mistake, Vector3(), Quaternion::Identity(), 3);
    StepFrame();

    EXPECT_EQ(Lines("ComboParticleHelper component is missing on particle: Hint"), 1u);
    EXPECT_EQ(Lines("ComboParticleHelper component is missing on particle: Mistake"), 1u);
    // Two in total, so the frog effect added no line, and the plays did not repeat the report.
    EXPECT_EQ(Lines("ComboParticleHelper component is missing on particle"), 2u);
    EXPECT_EQ(Emits("HintParticle").size(), 1u);
    EXPECT_EQ(Emits("MistakeParticle").size(), 1u);  // plays on activation, burst as its template has it
    EXPECT_EQ(Emits("MistakeParticle")[0].count, 8);
}

TEST_F(VFXManagerTest, ATypeWithoutAPoolLogsAndPlaysNothing) {
    VFXManager* manager = CreateManager({ParticleType::Hint});
    manager->particleSource.insert_or_assign(ParticleType::Mistake, Engine::TemplateRef("NoSuchTemplate"));

    // One play through each overload, as both take their copy from TakePlaced and must stop at its
    // null.
    manager->PlayParticle(ParticleType::ProgressClaimed, Vector3(), Quaternion::Identity());
    manager->PlayParticle(ParticleType::ItemSelectedDuck, Vector3(), Quaternion::Identity(), 1);
    // Runs past the default delay, so a release wrongly scheduled for a failed play would also
    // come due.
    StepSeconds(1.5f);

    EXPECT_EQ(Lines("No particle pool for ProgressClaimed; nothing is played"), 1u);
    EXPECT_EQ(Lines("No particle pool for ItemSelectedDuck; nothing is played"), 1u);
    EXPECT_EQ(recorder.Emits(), 0);
    EXPECT_TRUE(Shown(ParticleType::ProgressClaimed).empty());
}

TEST_F(VFXManagerTest, AnUnusableTemplateLeavesOnlyItsOwnTypeWithoutAPool) {
    // Registered, so it passes the manager's name check, but its root has no ParticleObject. The
    // failure comes later, as an exception that CreatePool catches.
    Engine::Templates::Register("Bare", [] { return GameObject::Create("Bare"); });
    // Built by hand because CreateManager can only enter the names of the regular templates.
    GameObject* object = GameObject::Create("VFXManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<VFXManager>();
    manager->particleSource.insert_or_assign(ParticleType::Mistake, Engine::TemplateRef("NoSuchTemplate"));
    manager->particleSource.insert_or_assign(ParticleType::Hint, Engine::TemplateRef("Bare"));
    manager->particleSource.insert_or_assign(ParticleType::ProgressClaimed,
                                             Engine::TemplateRef(ParticleTemplates::TemplateName(ParticleType::ProgressClaimed)));
    object->SetActive(true);

    EXPECT_EQ(Lines("No particle pool for Mistake: template 'NoSuchTemplate' is not registered"), 1u);
    // The fragment ends at the colon, since the exception's text follows it.
    EXPECT_EQ(Lines("No particle pool for Hint: "), 1u);
    manager->PlayParticle(ParticleType::ProgressClaimed, Vector3(), Quaternion::Identity());
    StepFrame();
    EXPECT_EQ(Emits("ProgressClaimedParticle").size(), 1u);
}

TEST_F(VFXManagerTest, AReleaseDueAfterTheManagerOrTheCopyIsGoneDoesNothing) {
    VFXManager* manager = CreateManager({ParticleType::Hint});
    manager->PlayParticle(ParticleType::Hint, Vector3(), Quaternion::Identity());
    // The prefilled copy is already out, so this play makes the pool create a second one.
    manager->PlayParticle(ParticleType::Hint, Vector3(), Quaternion::Identity());
    // Destroyed at once, before its release is due at 1 s: the weak reference is empty by then and
    // only the other copy goes back.
    Engine::DestroyImmediate(Shown(ParticleType::Hint).front());
    StepSeconds(1.5f);
    EXPECT_EQ(Idle(*manager, ParticleType::Hint), 1);

    manager->PlayParticle(ParticleType::Hint, Vector3(), Quaternion::Identity());
    // The release is bound to the manager, so it must not run and reach into a pool that was
    // destroyed with it.
    Engine::DestroyImmediate(manager->GetGameObject());
    StepSeconds(1.5f);
    EXPECT_EQ(Shown(ParticleType::Hint).size(), 1u);  // in flight when the manager went: it stays where it is
    EXPECT_EQ(log.Count(LogChannel::Error) + log.Count(LogChannel::Exception), 0u);
}

}  // namespace

}  // namespace GameSystem::VFXSystem
