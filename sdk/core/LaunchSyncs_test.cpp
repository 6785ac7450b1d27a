// How often a launch makes the disk sync: each sync costs milliseconds on a phone's flash, so a
// launch that syncs file by file is slow to start and to quit. Counted through DiskSync, which sees
// our own atomic writes and every sync of the save database.

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Preferences.h"
#include "engine/io/SyncRecorder.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Runtime.h"
#include "sdk/core/SdkScene.h"
#include "sdk/core/SdkTestFixture.h"

namespace Kelmwick::DaduzidozURE::Core {
namespace {

class LaunchSyncsTest : public Testing::SdkTest {
protected:
    // What the game runner does when the player quits.
    static void Quit() {
        Engine::FrameLoop::BroadcastQuit();
        ASSERT_TRUE(Engine::Preferences::Save());
        Engine::Runtime::ResetWorld();
    }

    static std::string Listing(const Engine::SyncRecorder& syncs) {
        std::string listing;
        for (const auto& entry : syncs.Entries())
            listing +=
                (entry.kind == Engine::SyncKind::File ? "file   " : "folder ") + entry.path.string() + "\n";
        return listing;
    }
};

// A first launch syncs each atomic write (file, then folder): the two device storages and the
// preferences holding the new user id, the remote configuration, the preferences again at quit; and
// the new save database: its header, its first WAL write (file and folder) and the checkpoint at
// close (WAL and file). Creating the database through a rollback journal cost three more.
TEST_F(LaunchSyncsTest, AFirstLaunchMakesNoRollbackJournalAndAnExitWithNothingChangedSyncsAtMostOnce) {
    Engine::SyncRecorder syncs;
    ASSERT_TRUE(SdkScene::RunStartUp(600, FrameStep()));
    Step(30);
    Quit();
    EXPECT_LE(syncs.Count(), 15u) << Listing(syncs);
    EXPECT_EQ(Listing(syncs).find("-journal"), std::string::npos) << Listing(syncs);

    Restart();
    ASSERT_TRUE(SdkScene::RunStartUp(600, FrameStep()));
    Step(30);
    syncs.Clear();
    Quit();
    EXPECT_LE(syncs.Count(), 1u) << Listing(syncs);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core
