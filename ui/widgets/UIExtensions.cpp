/*
 * Shared helpers that edit one part of an interface object's state and leave the rest as it was.
 * The colour and inset setters read the current value, replace one component and write the whole
 * value back. CreateChild makes or instantiates an object, then names, parents and resets it, and
 * the typed overload in the header builds on it. The skeleton helpers both work on track 0, so
 * each replaces what the other set there.
 */
#include "ui/widgets/UIExtensions.h"

#include <string>

#include "engine/math/ColorHsv.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/render/SkeletonView.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace UI::Common {

void UIExtensions::SetAlpha(Engine::UI::Graphic& image, float a) {
    Engine::Color color = image.Color();
    color.a = a;
    image.SetColor(color);
}

Engine::Color UIExtensions::AddSaturation(Engine::Color c, float amount) {
    Engine::ColorHsv hsv = Engine::ColorHsv::FromRgb(c);
    // The sum goes to the conversion as it is: 0.9 raised by 0.25 becomes 1.15, so a caller who
    // needs the range 0 to 1 must choose the amount accordingly.
    hsv.s += amount;
    return hsv.ToRgb();
}

Engine::Color UIExtensions::SetSaturation(Engine::Color c, float amount) {
    Engine::ColorHsv hsv = Engine::ColorHsv::FromRgb(c);
    hsv.s = amount;
    return hsv.ToRgb();
}

void UIExtensions::SetLeft(Engine::UI::UiRect& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void UIExtensions::SetBottom(Engine::UI::UiRect& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

void UIExtensions::SetRight(Engine::UI::UiRect& rt, float right) {
    // The upper-right offset is negative inside the parent, so an inset of 30 is stored as -30;
    // the y part keeps the top inset.
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void UIExtensions::SetTop(Engine::UI::UiRect& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

Engine::GameObject* UIExtensions::CreateChild(Engine::Transform& parent, std::string_view name,
                                              std::string_view templateName) {
    Engine::GameObject* child = templateName.empty() ? Engine::GameObject::Create(std::string(name))
                                                     : Engine::Templates::Instantiate(templateName, &parent);
    // Both branches meet here. An instance arrives with its template's root name, and a plain
    // object was created without a parent.
    child->SetName(std::string(name));
    child->GetTransform()->SetParent(&parent, false);
    // Resetting after parenting makes the local values count against the final parent and discards
    // any position or scale the template's root had.
    ResetTransform(*child->GetTransform());
    return child;
}

void UIExtensions::ResetTransform(Engine::Transform& transform) {
    transform.ResetLocal();
}

// The headless view keeps its bones at their set-up places: the pose is back once track 0 is empty.
void UIExtensions::UseSetupPose(Engine::SkeletonView& skeleton) {
    skeleton.ClearTrack(0);
    skeleton.Advance(0.0f);
}

Engine::SkeletonTrackEntry* UIExtensions::UseFirstFrame(Engine::SkeletonView& skeleton,
                                                        std::string_view animationName) {
    Engine::SkeletonTrackEntry* entry = skeleton.SetAnimation(0, animationName, false);
    // A time scale of zero holds the entry at its start. The entry is null when the name is
    // unknown, so callers must check the result too.
    if (entry != nullptr) entry->SetTimeScale(0.0f);
    return entry;
}

}  // namespace UI::Common
