/*
 * Presses the adder's button with good and bad texts and records what the ProgressEarned signal
 * delivers. The fixture wires the component by hand, lets one frame run its Start and then
 * subscribes a handler that fills a list of grants. A separate test scans the source folders to
 * check that no other code includes the adder's header.
 */
#include "ui/widgets/ProgressAdder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/ProgressSignalMeta.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/events/Subscription.h"
#include "engine/io/Paths.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiRect.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Widgets {
namespace {

namespace fs = std::filesystem;
using Engine::UI::UiRect;
using GameSystem::Enum::DiffReason;
using GameSystem::Enum::DiffReasonAction;
using GameSystem::Enum::ProgressItemType;

// The values of one dispatched signal, copied out so that a test can compare them after the press.
struct Grant {
    ProgressItemType type;
    int amount;
    DiffReason reason;
    DiffReasonAction action;
};

class ProgressAdderTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        {
            Engine::Lifecycle::BuildScope build;
            Engine::GameObject* root = Engine::GameObject::Create<UiRect>("ProgressAdder");
            adder_ = root->AddComponent<ProgressAdder>();
            faulty_ = Engine::GameObject::Create<UiRect>("FaultyInput", root->GetTransform());
            faulty_->SetActive(false);
            input_ = Engine::GameObject::Create<UiRect>("Input", root->GetTransform())
                         ->AddComponent<Engine::UI::InputField>();
            button_ = Engine::GameObject::Create<UiRect>("Add", root->GetTransform())
                          ->AddComponent<Buttons::CustomButton>();
            // The references must be set before the frame below: Start reads addButton once and
            // subscribes only if it is there.
            adder_->faultyInput = faulty_;
            adder_->addInput = input_;
            adder_->addButton = button_;
            // Star differs from the component's default Level, so the test can tell that the
            // configured type reaches the signal.
            adder_->itemType = ProgressItemType::Star;
            adder_->diffReason = DiffReason::level_end;
            adder_->diffReasonAction = DiffReasonAction::level_end_success;
        }
        StepFrame();  // Start: the adder listens to its button
        earned_ = Vantor::Utils::Signals::Get<::Common::ProgressEarned>().Subscribe(
            [this](const auto& meta, const auto& diff) {
                grants.push_back(
                    {meta->ProgressItemType(), meta->Amount(), diff->diffReason, diff->diffReasonAction});
            });
    }

    // Invokes the click event directly, so no pointer input is involved.
    void Press(std::string text) {
        input_->SetText(std::move(text));
        button_->OnClick().Invoke();
    }

    ProgressAdder* adder_ = nullptr;
    Engine::GameObject* faulty_ = nullptr;
    Engine::UI::InputField* input_ = nullptr;
    Buttons::CustomButton* button_ = nullptr;
    std::vector<Grant> grants;

private:
    // As the last member it is destroyed first, before the vector its handler writes to.
    Engine::Subscription earned_;
};

TEST_F(ProgressAdderTest, OnlyAPositiveWholeNumberGrantsProgressAndAnythingElseShowsTheFaultyInputMarker) {
    // No text, letters, zero, a negative, a trailing letter, a fraction and a number above the
    // int32 maximum of 2147483647.
    for (const char* text : {"", "abc", "0", "-3", "12x", "1.5", "99999999999"}) {
        SCOPED_TRACE(text);
        // Hidden again before each text, so that every case has to show the marker itself.
        faulty_->SetActive(false);
        Press(text);
        EXPECT_TRUE(faulty_->ActiveSelf());
        EXPECT_TRUE(grants.empty());
    }
    // Spaces around the number are accepted. The marker is still shown from the last bad text, so
    // this press must also hide it.
    Press(" 7 ");
    EXPECT_FALSE(faulty_->ActiveSelf());
    // Stops the test here on a wrong count, before grants[0] is read.
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].type, ProgressItemType::Star);
    EXPECT_EQ(grants[0].amount, 7);
    EXPECT_EQ(grants[0].reason, DiffReason::level_end);
    EXPECT_EQ(grants[0].action, DiffReasonAction::level_end_success);
}

// Reads the whole file as raw bytes; one that cannot be opened gives an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Typed text must not grant progress to players: the adder stays out of every game template and run.
TEST(ProgressAdderPlacementTest, OnlyTestsAndTheAdderItselfIncludeIt) {
    // The listed folders are looked up beside the assets folder. Each must exist, as the directory
    // iterator throws for a missing one.
    const fs::path root = Engine::Paths::AssetsPath().parent_path();
    std::vector<std::string> includers;
    for (const char* folder :
         {"core", "features", "ui", "economy", "gameplay", "screens", "sdk", "composition", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& file = entry.path();
            const std::string name = file.filename().string();
            // The prefix with its dot covers the adder's own header and source; its test has an
            // underscore there and falls under the suffix check below.
            if (!entry.is_regular_file() || name.starts_with("ProgressAdder.")) continue;
            if (name.ends_with("_test.cpp")) continue;
            // A plain text search: the path counts even inside a comment.
            if (ReadText(file).find("ui/widgets/ProgressAdder.h") != std::string::npos)
                includers.push_back(fs::relative(file, root).string());
        }
    }
    // The message is evaluated only on failure, when the list has a first entry.
    EXPECT_TRUE(includers.empty()) << includers.front();
}

}  // namespace
}  // namespace UI::Widgets
