/*
 * Builds a small canvas with one widget of each kind and searches the dump's text for their short
 * forms. The notifier is dumped before and after Play, which shows that its state is read anew for
 * each dump.
 */
#include "ui/widgets/WidgetDump.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTestTree.h"
#include "ui/widgets/NotifierWidget.h"
#include "ui/widgets/StarRatingWidget.h"

namespace UI::Widgets {
namespace {

class WidgetDumpTest : public Engine::Testing::EngineTest {};

TEST_F(WidgetDumpTest, TheDumpShowsTheRatingAndWhetherTheMarkerWobbles) {
    // Registration comes before the first dump, since the describers are what put these short
    // forms into the text.
    WidgetDump::Register();
    Engine::Transform* canvas = Engine::UI::Testing::MakeCanvas("Canvas")->GetTransform();
    auto* notifier =
        Engine::GameObject::Create<Engine::UI::UiRect>("Marker", canvas)->AddComponent<NotifierWidget>();
    Engine::GameObject::Create<Engine::UI::UiRect>("Rating", canvas)->AddComponent<StarRatingWidget>();
    EXPECT_NE(Engine::UI::UiDump::Dump().find("Notifier(stopped)"), std::string::npos);
    notifier->Play();
    const std::string dump = Engine::UI::UiDump::Dump();
    EXPECT_NE(dump.find("Notifier(playing)"), std::string::npos) << dump;
    // The rating widget was never given a rating, so it must print 0.
    EXPECT_NE(dump.find("StarRating(0)"), std::string::npos) << dump;
}

}  // namespace
}  // namespace UI::Widgets
