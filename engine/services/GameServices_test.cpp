/*
 * Drives the GameServices singleton from the client's side and checks what its callbacks, store
 * and call log hold afterwards. Answers do not arrive inside the request. A test either steps
 * frames or seconds until the latency has passed, or calls CompletePendingRequests to deliver them
 * at once. The fixture's helpers sign in, then wrap open-commit and open-read as single steps. The
 * tests then steer availability, latency, failures and the storage folder around those steps.
 */
#include "engine/services/GameServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class GameServicesTest : public Testing::EngineTest {
protected:
    // One shared instance, so a test depends on the state it starts from: the first test below
    // needs the service unavailable and the call log empty.
    GameServices& service = GameServices::Instance();

    // Works while the latency is short enough for one frame to deliver the answer, so tests set a
    // longer latency after calling it. The ASSERT ends this helper, not the test that called it.
    void SignIn() {
        service.SetAvailable(true);
        service.Activate();
        service.AuthenticateSilently({});
        StepFrame();
        ASSERT_TRUE(service.IsAuthenticated());
    }

    // Opens, then commits, answering each before the next as the client does.
    void Commit(const std::string& name, const std::string& description, std::string_view data) {
        // Stays default-constructed if the open brings nothing, and the commit then carries an
        // empty name.
        SavedGameMetadata opened;
        service.OpenSavedGame(name,
                              [&opened](SavedGameRequestStatus, const SavedGameMetadata& m) { opened = m; });
        service.CompletePendingRequests();
        service.CommitSavedGame(opened, description, Bytes(data), {});
        service.CompletePendingRequests();
    }

    // The read is requested from inside the open's answer, and CompletePendingRequests delivers
    // that nested answer too. The callbacks refer to locals, so they have to run before the
    // return. An empty text can mean a failed open or no data; `status` tells these apart, and it
    // reports the open, not the read.
    std::string Read(const std::string& name, SavedGameRequestStatus* status = nullptr) {
        std::string text;
        service.OpenSavedGame(name, [&](SavedGameRequestStatus s, const SavedGameMetadata& m) {
            if (status) *status = s;
            if (s != SavedGameRequestStatus::Success) return;
            service.ReadSavedGame(m, [&text](SavedGameRequestStatus, const std::vector<uint8_t>& d) {
                text.assign(d.begin(), d.end());
            });
        });
        service.CompletePendingRequests();
        return text;
    }
};

TEST_F(GameServicesTest, WithoutTheServiceEverySignInAndRequestAnswersNotAvailable) {
    service.Activate();
    // Both statuses start as Success, so NotAvailable can come from nowhere but the callbacks.
    GameServicesSignInStatus signIn = GameServicesSignInStatus::Success;
    service.AuthenticateSilently([&signIn](GameServicesSignInStatus s) { signIn = s; });
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    service.OpenSavedGame("SaveData",
                          [&status](SavedGameRequestStatus s, const SavedGameMetadata&) { status = s; });
    StepFrame();
    EXPECT_EQ(signIn, GameServicesSignInStatus::NotAvailable);
    EXPECT_EQ(status, SavedGameRequestStatus::NotAvailable);
    EXPECT_FALSE(service.IsAuthenticated());
    // Activate, AuthenticateSilently and OpenSavedGame make three, so index 2 is the open. Calls
    // are logged even when the service is unavailable.
    ASSERT_EQ(service.CallLog().Calls().size(), 3u);
    EXPECT_EQ(service.CallLog().Calls()[2].ToText(), R"(OpenSavedGame(name="SaveData"))");
}

TEST_F(GameServicesTest, ACommitIsStoredAtTheCallAndAnsweredAfterTheLatency) {
    SignIn();
    service.SetLatency(0.5);
    SavedGameMetadata opened;
    service.OpenSavedGame("SaveData",
                          [&opened](SavedGameRequestStatus, const SavedGameMetadata& m) { opened = m; });
    // 0.6 s is past the latency of 0.5 s, so the open has been answered by time alone.
    StepSeconds(0.6f);
    ASSERT_EQ(opened.name, "SaveData");

    bool answered = false;
    service.CommitSavedGame(
        opened, R"({"DeviceId":"d1"})", Bytes("hi"),
        [&answered](SavedGameRequestStatus, const SavedGameMetadata&) { answered = true; });
    // The store already holds the data although the commit's callback has not run.
    ASSERT_TRUE(service.FindSavedGame("SaveData"));
    EXPECT_EQ(service.FindSavedGame("SaveData")->data, Bytes("hi"));
    // After 0.3 s of the 0.5 s the answer is still due; the second step brings the total to 0.6 s
    // and delivers it.
    StepSeconds(0.3f);
    EXPECT_FALSE(answered);
    StepSeconds(0.3f);
    EXPECT_TRUE(answered);
    EXPECT_EQ(Read("SaveData"), "hi");

    service.SetRequestFailure(SavedGameRequestStatus::TimeoutError);
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    // The steered failure reaches the open, so Read returns before it asks for the data.
    Read("SaveData", &status);
    EXPECT_EQ(status, SavedGameRequestStatus::TimeoutError);
    service.SetRequestFailure(std::nullopt);

    // Deletion also takes effect at the call; the lookup below runs before any answer is
    // delivered.
    service.DeleteSavedGame(opened, {});
    EXPECT_FALSE(service.FindSavedGame("SaveData"));
    // Opening a name with nothing stored succeeds and reads as empty, so a missing game is not an
    // error.
    EXPECT_EQ(Read("SaveData", &status), "");
    EXPECT_EQ(status, SavedGameRequestStatus::Success);
}

TEST_F(GameServicesTest, RequestsNeedASignInAndAUsableName) {
    service.SetAvailable(true);
    service.Activate();
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    // The service is available and activated here, which leaves the absent sign-in as the reason
    // for the refusal.
    Read("SaveData", &status);
    EXPECT_EQ(status, SavedGameRequestStatus::AuthenticationError);
    service.SetSilentSignInResult(GameServicesSignInStatus::Canceled);
    GameServicesSignInStatus signIn = GameServicesSignInStatus::Success;
    service.AuthenticateSilently([&signIn](GameServicesSignInStatus s) { signIn = s; });
    service.CompletePendingRequests();
    EXPECT_EQ(signIn, GameServicesSignInStatus::Canceled);
    // The steered result applies to silent sign-in; the interactive one still succeeds and
    // provides the sign-in that the name checks below need.
    service.AuthenticateInteractively([&signIn](GameServicesSignInStatus s) { signIn = s; });
    service.CompletePendingRequests();
    EXPECT_EQ(signIn, GameServicesSignInStatus::Success);
    // An empty name and one of 300 characters are both refused; the size in the message tells
    // which one failed.
    for (const std::string& name : {std::string(), std::string(300, 'x')}) {
        Read(name, &status);
        EXPECT_EQ(status, SavedGameRequestStatus::BadInputError) << name.size();
    }
}

TEST_F(GameServicesTest, PendingAnswersCompleteAtOnceInOrderWithTheRequestsTheyMake) {
    SignIn();
    // Ten seconds keeps the scheduler from delivering anything by itself before
    // CompletePendingRequests is called.
    service.SetLatency(10);
    Commit("SaveData", "first", "one");
    std::vector<std::string> order;
    // The commit is requested while the open's answer runs, so it queues behind the delete that
    // was already waiting. That gives the order open, delete, commit.
    service.OpenSavedGame("SaveData", [&](SavedGameRequestStatus, const SavedGameMetadata& m) {
        order.push_back("open " + m.description);
        service.CommitSavedGame(m, "second", Bytes("two"),
                                [&order](SavedGameRequestStatus, const SavedGameMetadata& c) {
                                    order.push_back("commit " + c.description);
                                });
    });
    service.DeleteSavedGame({"Other", ""}, [&order](SavedGameRequestStatus) { order.push_back("delete"); });
    service.CompletePendingRequests();
    EXPECT_EQ(order, (std::vector<std::string>{"open first", "delete", "commit second"}));
    StepSeconds(11);  // the scheduler's copies of the answers find nothing left to deliver
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(GameServicesTest, SavedGamesInAFolderOutliveAResetOfTheService) {
    const auto folder = DataDir() / "Cloud";
    SignIn();
    service.SetSavedGamesFolder(folder);
    Commit("Save/Data 1", R"({"DeviceId":"first"})", "level 3");
    // The slash becomes %2F and the space %20, so the name stays one file name instead of becoming
    // a subfolder.
    EXPECT_TRUE(FileSystem::FileExists(folder / "Save%2FData%201.savedgame.json"));

    service.Reset();
    SignIn();
    EXPECT_EQ(Read("Save/Data 1"), "");  // in memory: another store
    service.SetSavedGamesFolder(folder);
    // Pointing the service at the same folder again is enough to find the game, because the file
    // holds it rather than the instance.
    EXPECT_EQ(Read("Save/Data 1"), "level 3");
    SavedGameMetadata opened;
    service.OpenSavedGame("Save/Data 1",
                          [&opened](SavedGameRequestStatus, const SavedGameMetadata& m) { opened = m; });
    service.CompletePendingRequests();
    EXPECT_EQ(opened.description, R"({"DeviceId":"first"})");
}

TEST_F(GameServicesTest, ADamagedSavedGameFileFailsItsRequestsWithAnErrorLineAndStaysAsItIs) {
    const auto folder = DataDir() / "Cloud";
    SignIn();
    service.SetSavedGamesFolder(folder);
    ASSERT_TRUE(FileSystem::CreateDirectory(folder));
    const auto path = folder / GameServices::SavedGameFileName("SaveData");
    // The text is well-formed JSON with the expected members; the data member is what makes it
    // unusable.
    ASSERT_TRUE(FileSystem::WriteAllText(path, R"({"name":"SaveData","description":"","data":"%%%"})"));
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    Read("SaveData", &status);
    EXPECT_EQ(status, SavedGameRequestStatus::InternalError);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "the saved game file"));
    // A failed read must leave the file byte for byte as it was, neither replaced nor removed.
    EXPECT_EQ(FileSystem::ReadAllText(path).Value(), R"({"name":"SaveData","description":"","data":"%%%"})");
}

}  // namespace
}  // namespace Engine
