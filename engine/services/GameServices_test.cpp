/*
 * Checks the in-memory game services from the outside: first with the service left unavailable,
 * then through sign-in, commit and read. Callbacks run before each call returns, so the tests
 * capture locals by reference and check them straight afterwards.
 */
#include "engine/services/GameServices.h"

#include <gtest/gtest.h>

#include "engine/core/Resettables.h"

namespace Engine {
namespace {

// The service state is shared by the whole process, so it is reset on both sides of each test to
// keep flags and saved games from leaking.
class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Resettables::ResetAll(); }
    void TearDown() override { Resettables::ResetAll(); }
};

TEST_F(GameServicesTest, WithoutTheServiceEverythingAnswersNotAvailable) {
    GameServices::Activate();
    // Starts at a value that must not come back, so a callback that never runs fails the check.
    GameServicesSignInStatus signIn = GameServicesSignInStatus::Success;
    GameServices::AuthenticateSilently([&signIn](GameServicesSignInStatus s) { signIn = s; });
    EXPECT_EQ(signIn, GameServicesSignInStatus::NotAvailable);
    EXPECT_FALSE(GameServices::IsAuthenticated());
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    GameServices::OpenSavedGame("SaveData", [&status](SavedGameRequestStatus s, const SavedGameMetadata&) { status = s; });
    EXPECT_EQ(status, SavedGameRequestStatus::NotAvailable);
}

TEST_F(GameServicesTest, ASignedInPlayerCommitsAndReadsSavedGames) {
    auto& service = GameServices::Simulation();
    service.available = true;
    service.silentSignInResult = GameServicesSignInStatus::Canceled;
    GameServices::Activate();
    GameServicesSignInStatus signIn = GameServicesSignInStatus::Success;
    GameServices::AuthenticateSilently([&signIn](GameServicesSignInStatus s) { signIn = s; });
    EXPECT_EQ(signIn, GameServicesSignInStatus::Canceled);
    GameServices::AuthenticateInteractively([&signIn](GameServicesSignInStatus s) { signIn = s; });
    ASSERT_TRUE(GameServices::IsAuthenticated());

    SavedGameMetadata opened;
    GameServices::OpenSavedGame("SaveData", [&opened](SavedGameRequestStatus, const SavedGameMetadata& m) { opened = m; });
    // The last argument is an empty callback, which the commit skips. The local metadata still has
    // a blank description, so the game is opened again below to fetch the new one.
    GameServices::CommitSavedGame(opened, "{\"DeviceId\":\"d1\"}", {'h', 'i'}, {});
    std::vector<uint8_t> read;
    GameServices::OpenSavedGame("SaveData", [&opened](SavedGameRequestStatus, const SavedGameMetadata& m) { opened = m; });
    EXPECT_EQ(opened.description, "{\"DeviceId\":\"d1\"}");
    GameServices::ReadSavedGame(opened, [&read](SavedGameRequestStatus, const std::vector<uint8_t>& d) { read = d; });
    EXPECT_EQ(read, (std::vector<uint8_t>{'h', 'i'}));

    // The reference still points at the live state, so the next request already fails with this
    // status.
    service.failRequests = SavedGameRequestStatus::TimeoutError;
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    GameServices::ReadSavedGame(opened, [&status](SavedGameRequestStatus s, const std::vector<uint8_t>&) { status = s; });
    EXPECT_EQ(status, SavedGameRequestStatus::TimeoutError);
}

}  // namespace
}  // namespace Engine
