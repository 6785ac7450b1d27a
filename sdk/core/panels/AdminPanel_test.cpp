/*
 * Exercises the admin panel through its public calls, on a panel built from the default templates.
 * The fixture registers those templates and makes an inactive panel for each test. Results are
 * read back from the line labels, the clipboard and the warning log, which covers line order and
 * updates, the masking of tokens, and the refusal of unusable templates.
 */
#include "sdk/core/panels/AdminPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Templates.h"
#include "engine/services/Clipboard.h"
#include "engine/testing/EngineTest.h"

namespace Kelmwick::DaduzidozURE::Core {
namespace {

class AdminPanelTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes before Instantiate, which looks the template up by name.
        AdminPanel::RegisterDefaultTemplate("AdminPanel");
        Engine::InstantiateOptions inactive;
        // The plain panel's builder does not hide its root, so the panel is made inactive here for
        // the test that expects IsShown to start false.
        inactive.active = false;
        panel = Engine::Templates::Instantiate<AdminPanel>("AdminPanel", inactive);
        // A fatal failure in SetUp keeps the test body from running, so the tests use `panel`
        // without a null check.
        ASSERT_NE(panel, nullptr);
    }

    AdminPanel* panel = nullptr;
};

TEST_F(AdminPanelTest, ShowsAndClosesAndKeepsOneLinePerTitle) {
    EXPECT_FALSE(panel->IsShown());
    panel->ShowPanel();
    EXPECT_TRUE(panel->IsShown());

    panel->AddAdminPanelItemWithLineItem("User Id", "u-1");
    panel->AddAdminPanelItemWithLineItem("AB Test Name: t", "Test Id: 4 - Variant: b");
    panel->AddAdminPanelItemWithLineItem("User Id", "u-2");  // the newer value, same line
    // User Id was written last but stays first, because an update without an index does not move
    // the line.
    EXPECT_EQ(panel->LineLabels(),
              (std::vector<std::string>{"User Id : u-2", "AB Test Name: t : Test Id: 4 - Variant: b"}));
    // Index 0 pushes the others down, giving First, User Id, AB Test. Index 1 is then where User
    // Id already stands, so the next call changes its value and not its place.
    panel->AddAdminPanelItemWithLineItem("First", "x", 0);
    panel->AddAdminPanelItemWithLineItem("User Id", "u-3", 1);
    EXPECT_EQ(panel->LineLabels(), (std::vector<std::string>{"First : x", "User Id : u-3",
                                                             "AB Test Name: t : Test Id: 4 - Variant: b"}));

    // Copying takes the value alone, without the title and separator of the label.
    panel->FindLine("User Id")->CopyButtonPressed();
    EXPECT_EQ(Engine::Clipboard::Text(), "u-3");
    panel->CloseButtonPressed();
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(AdminPanelTest, TokensAreNeverShownOrCopiedInFull) {
    // The cases share one panel and run in order: the last one relies on the Push Token line that
    // the first one made.
    struct Case {
        const char* title;
        const char* token;
        bool explicitToken;
        const char* label;
    };
    // Masked by what the value is, never by the wording of its title.
    for (const Case& c : {Case{"Push Token", "abcdefgh-1234-wxyz", true, "Push Token : ****wxyz"},
                          Case{"FCM", "abc", true, "FCM : ****"},
                          Case{"Installation", "secret-9876", true, "Installation : ****9876"},
                          Case{"Empty", "", true, "Empty : "},
                          Case{"Tokens Earned", "1250", false, "Tokens Earned : 1250"},
                          // A line made for a token stays masked when updated as a plain line.
                          Case{"Push Token", "ijklmnop-5678", false, "Push Token : ****5678"}}) {
        SCOPED_TRACE(c.title);
        auto* line = c.explicitToken ? panel->AddAdminPanelTokenLine(c.title, c.token)
                                     : panel->AddAdminPanelItemWithLineItem(c.title, c.token);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->IdText(), c.label);
        line->CopyButtonPressed();
        // The expected text is the label after its title and the three characters of " : ". For
        // "FCM : ****" that is substr(6), "****"; for "Empty : " it is substr(8), the end of the
        // string, which is valid and gives an empty text.
        EXPECT_EQ(Engine::Clipboard::Text(), std::string(c.label).substr(std::string(c.title).size() + 3));
    }
}

TEST_F(AdminPanelTest, ItemsFromMissingOrWrongTemplatesAreRefused) {
    EXPECT_EQ(panel->AddAdminPanelItem("Debug/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "Debug/Missing not found at Resources folder!"));
    // This template exists but builds an object with no item component, so it passes the lookup
    // and fails at the component check, with a different warning.
    Engine::Templates::Register("Debug/Plain", [] { return Engine::GameObject::Create("Plain"); });
    EXPECT_EQ(panel->AddAdminPanelItem("Debug/Plain"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "Debug/Plain can't instantiate!"));
    EXPECT_TRUE(panel->LineLabels().empty());
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core
