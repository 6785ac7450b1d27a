#include "sdk/core/cloudsave/CloudSyncStorageController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "sdk/core/cloudsave/DummyCloudSyncStorage.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {
namespace {

// A storage whose initialisation answers when the test says; operations answer at once and are
// written into `journal`.
class ScriptedStorage final : public ACloudSyncStorage {
public:
    explicit ScriptedStorage(std::vector<std::string>& journal) : journal_(journal) {}

    void Initialize(CloudStorageInitCallback callback) override { initCallback_ = std::move(callback); }
    void FinishInitialization(bool success) {
        const CloudStorageError error =
            success ? CloudStorageError{}
                    : CloudStorageError{CloudStorageErrorCode::AccountUnavailable, "no account", "Canceled"};
        Initialized(success, error);
        if (initCallback_) initCallback_(success, error);
    }
    void Authenticate(CloudStorageAuthCallback callback) override { callback(true, {}); }
    void SaveToCloud(const std::string& key, const std::string& value, bool,
                     CloudStorageOperationCallback callback) override {
        journal_.push_back("storage save " + key + "=" + value);
        callback(true, {});
    }
    void LoadFromCloud(const std::string& key, CloudStorageLoadCallback callback) override {
        journal_.push_back("storage load " + key);
        callback("text", "device", {});
    }
    void DeleteFromCloud(const std::string& key, CloudStorageOperationCallback callback) override {
        journal_.push_back("storage delete " + key);
        callback(true, {});
    }
    void UpdateMetaData(const std::string& key, CloudStorageOperationCallback callback) override {
        journal_.push_back("storage metadata " + key);
        callback(true, {});
    }
    void SetUserIdentifier(const std::string& userIdentifier) override {
        journal_.push_back("user " + userIdentifier);
    }
    void Dispose() override { journal_.push_back("storage dispose"); }

private:
    std::vector<std::string>& journal_;
    CloudStorageInitCallback initCallback_;
};

class CloudSyncStorageControllerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SDKLog::SetLogLevel(LogLevel::Debug, true);
        controller = std::make_unique<CloudSyncStorageController>([this] {
            auto made = std::make_unique<ScriptedStorage>(journal);
            storage = made.get();
            return made;
        });
        controller->OnCloudOperation.Add([this](const CloudOperationEventArgs& args) {
            journal.push_back("report " + Engine::ToString(args.OperationType) +
                              (args.Success ? " ok " : " failed ") + Engine::ToString(args.ErrorCode) +
                              (args.Key.empty() ? "" : " " + args.Key));
        });
    }

    // Every operation once, each writing its answer into the journal.
    void RequestEach() {
        controller->SaveToCloud("a", "1", true,
                                [this](bool ok, const CloudStorageError& e) { Answer("save", ok, e); });
        controller->LoadFromCloud(
            "b", [this](const std::string& data, const std::string&, const CloudStorageError& e) {
                Answer("load '" + data + "'", e.ErrorCode == CloudStorageErrorCode::None, e);
            });
        controller->DeleteFromCloud("c",
                                    [this](bool ok, const CloudStorageError& e) { Answer("delete", ok, e); });
        controller->UpdateMetadata(
            "d", [this](bool ok, const CloudStorageError& e) { Answer("metadata", ok, e); });
    }
    void Answer(const std::string& what, bool ok, const CloudStorageError& error) {
        journal.push_back("answer " + what + (ok ? " ok" : " failed " + Engine::ToString(error.ErrorCode)));
    }
    void ForgetUserLine() {
        ASSERT_FALSE(journal.empty());
        ASSERT_EQ(journal.front().rfind("user ", 0), 0u);
        journal.erase(journal.begin());
    }

    std::vector<std::string> journal;
    ScriptedStorage* storage = nullptr;
    std::unique_ptr<CloudSyncStorageController> controller;
};

TEST_F(CloudSyncStorageControllerTest, RequestsMadeWhileInitialisingRunInOrderOnceTheStorageIsReady) {
    bool initialized = false;
    controller->Initialize([&initialized](bool ok, const CloudStorageError&) { initialized = ok; });
    ForgetUserLine();
    RequestEach();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(controller->PendingActionCount(), 4u);

    controller->Initialize({});  // a second call while initialising does nothing
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Warning,
                     "Cannot initialize CloudSyncStorageController while it's already initializing!"));

    storage->FinishInitialization(true);
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"storage save a=1", "report Save ok None a", "answer save ok",
                                        "storage load b", "report Load ok None b", "answer load 'text' ok",
                                        "storage delete c", "report Delete ok None c", "answer delete ok",
                                        "storage metadata d", "report UpdateMetadata ok None d",
                                        "answer metadata ok", "report Initialize ok None"}));

    journal.clear();
    controller->Initialize(
        [this](bool ok, const CloudStorageError&) { journal.push_back(ok ? "again ok" : "again failed"); });
    EXPECT_EQ(journal, std::vector<std::string>{"again ok"});
}

TEST_F(CloudSyncStorageControllerTest, AFailedInitialisationAnswersTheWaitingAndLaterRequestsNotInitialized) {
    controller->Initialize({});
    controller->SaveToCloud("a", "1", true,
                            [this](bool ok, const CloudStorageError& e) { Answer("save", ok, e); });
    storage->FinishInitialization(false);
    ForgetUserLine();
    EXPECT_EQ(journal, (std::vector<std::string>{"report Save failed NotInitialized a",
                                                 "answer save failed NotInitialized",
                                                 "report Initialize failed AccountUnavailable"}));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "Cloud initialization error: Your game services account is not "
                             "available. Please check that you are signed in. [AccountUnavailable]"));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "CloudSyncStorageController is not initialized! | SaveToCloud"));

    journal.clear();
    controller->LoadFromCloud(
        "b", [this](const std::string& data, const std::string& device, const CloudStorageError& e) {
            journal.push_back("load '" + data + "' '" + device + "' " + e.ToString());
        });
    EXPECT_EQ(journal,
              (std::vector<std::string>{"report Load failed NotInitialized b",
                                        "load '' '' [NotInitialized] Cloud storage is not initialized"}));
}

TEST_F(CloudSyncStorageControllerTest,
       WithoutTheCloudSaveModuleEveryOperationIsNotSupportedWithoutAnErrorLine) {
    CloudSyncStorageController standBy([] { return std::make_unique<DummyCloudSyncStorage>(); });
    std::vector<std::string> answers;
    standBy.Initialize([&answers](bool ok, const CloudStorageError& e) {
        answers.push_back(std::to_string(ok) + e.ToString());
    });
    standBy.Authenticate([&answers](bool ok, const CloudStorageError& e) {
        answers.push_back(std::to_string(ok) + e.ToString());
    });
    EXPECT_EQ(answers, (std::vector<std::string>{"0[PlatformNotSupported] Cloud storage is not supported in "
                                                 "this platform (operation: Initialize):DUMMY",
                                                 "0[PlatformNotSupported] Cloud storage is not supported in "
                                                 "this platform (operation: Authenticate):DUMMY"}));
    EXPECT_FALSE(standBy.IsAuthenticated());

    // The storage itself answers every operation so, a load with the empty text.
    DummyCloudSyncStorage dummy;
    std::string loaded = "unset";
    CloudStorageError loadError;
    dummy.LoadFromCloud("SaveData",
                        [&](const std::string& data, const std::string&, const CloudStorageError& e) {
                            loaded = data;
                            loadError = e;
                        });
    EXPECT_EQ(loaded, "");
    EXPECT_EQ(loadError.ErrorCode, CloudStorageErrorCode::PlatformNotSupported);
    EXPECT_EQ(loadError.PlatformErrorCode, "DUMMY");
    CloudStorageError saveError;
    dummy.SaveToCloud("SaveData", "x", true,
                      [&saveError](bool, const CloudStorageError& e) { saveError = e; });
    EXPECT_EQ(saveError.ToString(),
              "[PlatformNotSupported] Cloud storage is not supported in this platform (operation: "
              "SaveToCloud):DUMMY");
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Warning, ""));
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
