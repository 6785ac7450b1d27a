/*
 * Builds three progress widgets from their templates under one canvas, brings each into a known
 * state and looks for its short form in the dump text. Both Register calls come first: one
 * supplies the templates, the other the describers.
 */
#include "ui/widgetlibrary/ProgressWidgetDump.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiTestTree.h"
#include "ui/widgetlibrary/GenericProgressBar.h"
#include "ui/widgetlibrary/ProgressWidgetTemplates.h"
#include "ui/widgetlibrary/StageProgressWidget.h"
#include "ui/widgetlibrary/StarProgressWidget.h"

namespace UI::Widgets {
namespace {

class ProgressWidgetDumpTest : public Engine::Testing::EngineTest {};

TEST_F(ProgressWidgetDumpTest, TheDumpShowsEachWidgetsValueAndAMovingBarsTarget) {
    ProgressWidgetTemplates::Register();
    ProgressWidgetDump::Register();
    Engine::Transform* canvas = Engine::UI::Testing::MakeCanvas("Canvas")->GetTransform();
    auto* bar = Engine::Templates::Instantiate(ProgressWidgetTemplates::GenericProgressBarName, canvas)
                    ->GetComponent<GenericProgressBar>();
    // The timed fill keeps the shown amount at 0 while the target is already 0.5, which gives the
    // arrow form.
    bar->useTimedFill = true;
    bar->SetFill(0.5f);
    auto* stages = Engine::Templates::Instantiate(ProgressWidgetTemplates::StageProgressWidgetName, canvas)
                       ->GetComponent<StageProgressWidget>();
    // Index 1 is the second of three stages. The dump is taken with no frame run in between, so
    // the pass still counts as active.
    stages->Initialize(3, 1);
    stages->PlayStagePassAnimation();
    Engine::Templates::Instantiate(ProgressWidgetTemplates::StarProgressWidgetName, canvas)
        ->GetComponent<StarProgressWidget>()
        ->Play(2);
    const std::string dump = Engine::UI::UiDump::Dump();
    // A failed search prints the whole dump.
    EXPECT_NE(dump.find("ProgressBar(fill 0.00 -> 0.50)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("StageProgress(stage 2 of 3, passing)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("StarProgress(2 of 3)"), std::string::npos) << dump;
}

}  // namespace
}  // namespace UI::Widgets
