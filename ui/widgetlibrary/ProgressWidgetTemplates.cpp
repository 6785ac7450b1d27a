/*
 * Builds the progress widgets in code, as small object trees, and registers each builder under its
 * template name. A builder makes a root rectangle, adds the widget component and then hangs the
 * child images and labels on it, storing them in the widget's fields. The stage row differs: its
 * children are instances of the knob and bar templates, so those names have to be registered by
 * the time it is built.
 */
#include "ui/widgetlibrary/ProgressWidgetTemplates.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/widgetlibrary/GenericProgressBar.h"
#include "ui/widgetlibrary/SlicedFillDirection.h"
#include "ui/widgetlibrary/StageProgressWidget.h"
#include "ui/widgetlibrary/StageProgressWidgetFillBar.h"
#include "ui/widgetlibrary/StageProgressWidgetKnob.h"
#include "ui/widgetlibrary/StarProgressWidget.h"
#include "ui/widgetlibrary/UnlockProgressWidget.h"

namespace UI::Widgets {

namespace {

using Engine::UI::UiRect;
using ::UI::Common::AdvancedImage;

// The placing of the stars in BuildStarProgressWidget assumes this count.
constexpr int kSampleStars = 3;

// The object is created with a UiRect as its transform, which is what makes the static_cast here
// and those in the star builder valid. Without a parent it becomes a template root.
Engine::GameObject* MakeRect(std::string_view name, Engine::Vector2 size,
                             Engine::Transform* parent = nullptr) {
    Engine::GameObject* object = Engine::GameObject::Create<UiRect>(std::string(name), parent);
    static_cast<UiRect*>(object->GetTransform())->SetSizeDelta(size);
    return object;
}

// Returns the component rather than the object, so that builders can store it straight in a widget
// field.
AdvancedImage* MakeImage(std::string_view name, Engine::Vector2 size, Engine::Transform* parent) {
    return MakeRect(name, size, parent)->AddComponent<AdvancedImage>();
}

// A sliced-filled bar image growing to the right, empty at first.
AdvancedImage* MakeBarImage(Engine::Vector2 size, Engine::Transform* parent) {
    AdvancedImage* image = MakeImage("Fill", size, parent);
    SetSlicedFillDirection(*image, SlicedFillDirection::Right);
    // A fresh bar shows no progress until its widget sets a fill.
    image->SetFillAmount(0.0f);
    return image;
}

// The label is added after the fill image in both builders that use it, which makes it the later
// sibling, drawn on top.
Engine::UI::TextLabel* MakeLabel(Engine::Transform* parent) {
    return MakeRect("ProgressText", {100.0f, 30.0f}, parent)->AddComponent<Engine::UI::TextLabel>();
}

Engine::GameObject* BuildGenericProgressBar() {
    Engine::GameObject* root = MakeRect(ProgressWidgetTemplates::GenericProgressBarName, {300.0f, 30.0f});
    auto* bar = root->AddComponent<GenericProgressBar>();
    // The image has the root's full size, so a fill of 1 covers the whole 300 x 30 bar.
    bar->fillImage = MakeBarImage({300.0f, 30.0f}, root->GetTransform());
    bar->progressText = MakeLabel(root->GetTransform());
    return root;
}

Engine::GameObject* BuildUnlockProgressWidget() {
    Engine::GameObject* root = MakeRect(ProgressWidgetTemplates::UnlockProgressWidgetName, {300.0f, 30.0f});
    auto* widget = root->AddComponent<UnlockProgressWidget>();
    // A plain image here, not MakeBarImage: the fill type, direction and starting amount are left
    // as the component has them.
    widget->fillImage = MakeImage("Fill", {300.0f, 30.0f}, root->GetTransform());
    widget->progressText = MakeLabel(root->GetTransform());
    return root;
}

Engine::GameObject* BuildStageKnob() {
    Engine::GameObject* root = MakeRect(ProgressWidgetTemplates::StageKnobName, {60.0f, 60.0f});
    auto* knob = root->AddComponent<StageProgressWidgetKnob>();
    // Sibling order is drawing order: the background lies at the back, then the icon, then the
    // check mark over both. Icon and check are 40 wide in a 60 wide knob, leaving a rim of 10 on
    // each side.
    knob->backgroundImage = MakeImage("Background", {60.0f, 60.0f}, root->GetTransform());
    knob->iconImage = MakeImage("Icon", {40.0f, 40.0f}, root->GetTransform());
    knob->checkImage = MakeImage("Check", {40.0f, 40.0f}, root->GetTransform());
    return root;
}

Engine::GameObject* BuildStageFillBar() {
    // The width of 110 matches what the stage row computes from its defaults, a gap of 100 plus an
    // offset of 10. The row sets the width again when it lays its items out, but keeps this height
    // of 12.
    Engine::GameObject* root = MakeRect(ProgressWidgetTemplates::StageFillBarName, {110.0f, 12.0f});
    root->AddComponent<StageProgressWidgetFillBar>()->fillImage =
        MakeBarImage({110.0f, 12.0f}, root->GetTransform());
    return root;
}

Engine::GameObject* BuildStageProgressWidget() {
    Engine::GameObject* root = MakeRect(ProgressWidgetTemplates::StageProgressWidgetName, {600.0f, 60.0f});
    auto* widget = root->AddComponent<StageProgressWidget>();
    // The row keeps the names as well as the samples: the samples are its first items, the names
    // let it build more of them later.
    widget->fillBarTemplate = std::string(ProgressWidgetTemplates::StageFillBarName);
    widget->knobTemplate = std::string(ProgressWidgetTemplates::StageKnobName);
    // The bar is instantiated before the knob, so the knob is drawn over the bar's end.
    widget->fillBarSample = Engine::Templates::Instantiate(widget->fillBarTemplate, root->GetTransform())
                                ->GetComponent<StageProgressWidgetFillBar>();
    widget->knobSample = Engine::Templates::Instantiate(widget->knobTemplate, root->GetTransform())
                             ->GetComponent<StageProgressWidgetKnob>();
    return root;
}

Engine::GameObject* BuildStarProgressWidget() {
    Engine::GameObject* root = MakeRect(ProgressWidgetTemplates::StarProgressWidgetName, {240.0f, 80.0f});
    auto* widget = root->AddComponent<StarProgressWidget>();
    for (int i = 0; i < kSampleStars; ++i) {
        Engine::GameObject* star =
            MakeRect("Star" + std::to_string(i + 1), {80.0f, 80.0f}, root->GetTransform());
        // Centres the row on the root: i - 1 gives -1, 0 and 1, so the stars sit at x = -80, 0 and
        // 80. The 1 is half of the star count less one and has to change along with kSampleStars.
        static_cast<UiRect*>(star->GetTransform())
            ->SetAnchoredPosition({(static_cast<float>(i) - 1.0f) * 80.0f, 0.0f});
        AdvancedImage* fill = MakeImage("Fill", {80.0f, 80.0f}, star->GetTransform());
        // A star fills around its centre like a clock face, unlike the bars, which fill along an
        // axis.
        fill->SetType(AdvancedImage::Type::Filled);
        fill->SetFillMethod(AdvancedImage::FillMethod::Radial360);
        widget->starItems.push_back({static_cast<UiRect*>(star->GetTransform()), fill, nullptr});
    }
    return root;
}

}  // namespace

// The knob and bar templates are registered ahead of the row that instantiates them.
void ProgressWidgetTemplates::Register() {
    Engine::Templates::Register(std::string(GenericProgressBarName), &BuildGenericProgressBar);
    Engine::Templates::Register(std::string(UnlockProgressWidgetName), &BuildUnlockProgressWidget);
    Engine::Templates::Register(std::string(StageKnobName), &BuildStageKnob);
    Engine::Templates::Register(std::string(StageFillBarName), &BuildStageFillBar);
    Engine::Templates::Register(std::string(StageProgressWidgetName), &BuildStageProgressWidget);
    Engine::Templates::Register(std::string(StarProgressWidgetName), &BuildStarProgressWidget);
}

}  // namespace UI::Widgets
