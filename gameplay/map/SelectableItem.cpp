/*
 * Runs one hidden object on the map: its sprites, its collider, and its found and hinted states. A
 * template builds the object, OnGet resets it when the pool hands it out, SetData fills it from
 * level data and saved flags, and OnRelease undoes the subscriptions and lets built-in sprites go.
 * In play, Select and ShowHint change what is shown, save the state and send signals. The two
 * flags are shared by nearly all of this, and they also decide which of the two colliders takes
 * hits.
 */
#include "gameplay/map/SelectableItem.h"

#include <fmt/format.h>

#include <utility>

#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MaterialProperty.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/daily_tasks/DailyTaskType.h"
#include "features/signals/DailyTaskSignals.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/level/LevelResourcePaths.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/signals/HintSignals.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

namespace {

using SaveSystem::RevovaZevuviSaveData;
using Vantor::Utils::Signals;

// The fill shader's inputs: the painted share and the fill sprite's rectangle in its texture (0..1).
const int URange = Engine::MaterialProperty::Id("_URange");
const int VRange = Engine::MaterialProperty::Id("_VRange");
const int FillPercent = Engine::MaterialProperty::Id("_FillPercent");

constexpr float kFillDuration = 0.2f;
// The marker waits 0.3 s and then fades in over 0.3 s, so it is fully visible 0.6 s after the hint
// is shown.
constexpr float kHintFadeDelay = 0.3f;
constexpr float kHintFadeDuration = 0.3f;
constexpr float kSelectPunch = 0.1f;
constexpr float kSelectPunchDuration = 0.2f;
constexpr float kHintPunch = 0.2f;
constexpr float kHintPunchDuration = 0.3f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;

// A texture coordinate as a share of the texture's side; 0 for a texture without that side.
float TextureShare(float pixels, float side) { return side > 0.0f ? pixels / side : 0.0f; }

Engine::Vector3 Uniform(float amount) { return {amount, amount, amount}; }

}  // namespace

// The outline and both colliders sit on the root, while the fill and the marker are children.
// Moving or punching the root therefore carries them along, and the marker can still be punched on
// its own.
void SelectableItem::RegisterTemplate() {
    Engine::Templates::Register(std::string(TemplateName), [] {
        Engine::GameObject* root = Engine::GameObject::Create("SelectableItem");
        root->SetLayer(Engine::PhysicsLayers::NameToLayer("Selectable"));
        auto* item = root->AddComponent<SelectableItem>();
        item->outlineRenderer = root->AddComponent<Engine::SpriteRenderer>();
        item->boxCollider = root->AddComponent<Engine::BoxCollider2D>();
        item->circleCollider = root->AddComponent<Engine::CircleCollider2D>();
        item->circleCollider->SetRadius(HintedHitRadius);
        item->fillRenderer =
            Engine::GameObject::Create("Fill", root->GetTransform())->AddComponent<Engine::SpriteRenderer>();
        item->hintRenderer =
            Engine::GameObject::Create("Hint", root->GetTransform())->AddComponent<Engine::SpriteRenderer>();
        return root;
    });
}

// Keeps the resting scales, which the punch effects return to before they start again.
void SelectableItem::Awake() {
    initialScale_ = GetTransform()->LocalScale();
    hintInitialScale_ = hintRenderer->GetTransform()->LocalScale();
}

// --- Showing one object ---

void SelectableItem::SetData(const LevelSystem::LevelObjectData& data, const std::string& levelId,
                             bool isAddressable, bool isSelected, bool isHinted) {
    // A missing sprite is logged but does not stop the setup, so the code below has to cope with
    // null sprites.
    loadedResource_ = data.LoadResource(levelId, isAddressable);
    for (const auto& [sprite, part] : {std::pair{loadedResource_.OutlineSprite.get(), "outline"},
                                       std::pair{loadedResource_.FillSprite.get(), "fill"}})
        if (sprite == nullptr)
            ::Common::AppLog::Error(
                fmt::format("Hidden object {0} of level {1} has no {2} sprite", data.ID(), levelId, part), "SetData");
    outlineRenderer->SetSprite(loadedResource_.OutlineSprite);
    fillRenderer->SetSprite(loadedResource_.FillSprite);

    GetTransform()->SetLocalPosition(data.OutlineLocalPosition());
    // The fill is a child of the root, which was just placed at the outline's position, so it
    // needs the difference: an outline at (3, 2) and a fill at (3.5, 2.25) give (0.5, 0.25).
    fillRenderer->GetTransform()->SetLocalPosition(data.FillLocalPosition() - data.OutlineLocalPosition());

    // Read after the outline sprite is set, because the box takes its size from that sprite's
    // bounds.
    const Engine::Vector3 outlineSize = outlineRenderer->LocalBounds().size;
    boxCollider->SetSize({outlineSize.x, outlineSize.y});

    data_ = data;
    levelId_ = levelId;
    PaintFill(loadedResource_.FillSprite.get());

    isAddressable_ = isAddressable;
    // Must be set before SetIsHinted, whose collider rule reads both flags.
    isSelected_ = isSelected;
    SetIsHinted(isHinted);

    // PaintFill ran before the flag was assigned, so an object already found is painted full here,
    // without a tween. A hinted one gets its marker at once, with no fade, particle or signal,
    // since this restores a state rather than giving a new hint.
    if (isSelected_)
        fillRenderer->Material().SetFloat(FillPercent, 1.0f);
    else if (isHinted_)
        SetHintShown(true);
}

// Tells the shader which part of the texture the sprite covers, so that the painted share is
// measured across the sprite and not the whole texture. A sprite from x 64 to 128 in a texture 256
// wide gives the range 0.25 to 0.5. Without a sprite the ranges stay as they were and only the
// painted share is set.
void SelectableItem::PaintFill(const Engine::Sprite* fill) {
    Engine::Material& material = fillRenderer->Material();
    if (fill != nullptr) {
        const Engine::Rect& rect = fill->rect;
        const Engine::Vector2 texture = fill->textureSize;
        material.SetVector(URange, Engine::Vector4(TextureShare(rect.XMin(), texture.x),
                                                   TextureShare(rect.XMax(), texture.x), 0.0f, 0.0f));
        material.SetVector(VRange, Engine::Vector4(TextureShare(rect.YMin(), texture.y),
                                                   TextureShare(rect.YMax(), texture.y), 0.0f, 0.0f));
    }
    material.SetFloat(FillPercent, isSelected_ ? 1.0f : 0.0f);
}

// --- Flags and the collider rule ---

void SelectableItem::SetIsHinted(bool hinted) {
    isHinted_ = hinted;
    ApplyColliderRule();
}

void SelectableItem::ApplyColliderRule() {
    // Only an object that is hinted and not yet found uses the circle; the other three
    // combinations use the box. Exactly one collider is enabled after each call, so both flags
    // must be up to date before it.
    const bool useCircle = isHinted_ && !isSelected_;
    circleCollider->SetEnabled(useCircle);
    boxCollider->SetEnabled(!useCircle);
}

bool SelectableItem::IsHintShown() const { return hintRenderer->Enabled(); }

void SelectableItem::SetHintShown(bool shown) { hintRenderer->SetEnabled(shown); }

// --- Effects ---

void SelectableItem::Select() {
    Engine::TweenManager& tweens = Engine::TweenManager::Instance();
    // Selecting a found object again only replays the punch; it neither saves nor counts for the
    // daily task a second time. The scale is reset first because a punch killed halfway leaves the
    // transform at an in-between size, which repeated taps would build on.
    if (isSelected_) {
        tweens.KillByTarget(GetTransform());
        GetTransform()->SetLocalScale(initialScale_);
        Engine::TransformTweens::PunchScale(*GetTransform(), Uniform(kSelectPunch), kSelectPunchDuration,
                                            kPunchVibrato, kPunchElasticity);
        return;
    }
    // Set before SetIsHinted so that the collider rule sees a found object and goes back to the
    // box.
    isSelected_ = true;
    SetIsHinted(true);  // a found object counts as hinted too
    SetHintShown(false);
    // Stops a fill tween still running on this material, so that two do not write the same
    // property.
    tweens.KillByTarget(&fillRenderer->Material());
    Engine::RenderTweens::MaterialFloat(*fillRenderer, FillPercent, 1.0f, kFillDuration).SetEase(Engine::Ease::OutSine);
    RevovaZevuviSaveData::SaveSelectableItem(data_.ID(), true, true);
    Signals::Get<::Common::DailyTaskRequested>().Dispatch(DailyTaskSystem::DailyTaskType::FindItem);
}

void SelectableItem::ShowHint() {
    // A found object shows no marker: a hint presentation that ends after the find changes nothing.
    if (IsHintShown() || isSelected_) return;
    // The marker is enabled at zero alpha, keeping its colour, because the fade starts after a
    // delay and the marker would otherwise show in full until then.
    SetHintShown(true);
    Engine::Color transparent = hintRenderer->Color();
    transparent.a = 0.0f;
    hintRenderer->SetColor(transparent);
    Engine::RenderTweens::Fade(*hintRenderer, 1.0f, kHintFadeDuration).SetDelay(kHintFadeDelay);
    if (auto* effects = VFXSystem::VFXManager::Instance())
        effects->PlayParticle(VFXSystem::ParticleType::Hint, GetTransform()->Position(), Engine::Quaternion::Identity());
    // Saves the hinted flag as it stands. This method does not set it, so the caller has to call
    // SetIsHinted(true) beforehand if the hint is to be saved.
    RevovaZevuviSaveData::SaveSelectableItem(data_.ID(), isSelected_, isHinted_);
    Signals::Get<Gameplay::HintedItem>().Dispatch(this);
}

// Draws attention to the marker again: it punches the marker's scale, not the object's, and
// repeats the particle. No flag, save or signal is touched, so it can be repeated freely.
void SelectableItem::PunchScale() {
    Engine::Transform* hint = hintRenderer->GetTransform();
    Engine::TweenManager::Instance().KillByTarget(hint);
    hint->SetLocalScale(hintInitialScale_);
    Engine::TransformTweens::PunchScale(*hint, Uniform(kHintPunch), kHintPunchDuration, kPunchVibrato,
                                        kPunchElasticity);
    if (auto* effects = VFXSystem::VFXManager::Instance())
        effects->PlayParticle(VFXSystem::ParticleType::Hint, GetTransform()->Position(), Engine::Quaternion::Identity());
}

Engine::Vector3 SelectableItem::GetComboTextPosition() const {
    const Engine::Bounds bounds = outlineRenderer->LocalBounds();
    const float top = bounds.center.y + bounds.Extents().y;
    return GetTransform()->Position() + Engine::Vector3(0.0f, top + Common::GameResources::GameSettings()->ComboTextOffset(), 0.0f);
}

// --- Edge radius by zoom ---

void SelectableItem::OnCameraZoomUpdated(float size) {
    if (isHinted_ && !isSelected_) return;  // its circle is the collider in use
    const auto* camera = CameraSystem::CameraManager::Instance();
    if (camera == nullptr) return;
    // The curve takes the zoom as a fraction, not the raw camera size, so the box's rounded margin
    // follows the zoom.
    boxCollider->SetEdgeRadius(Common::GameResources::GameSettings()->SelectableItemEdgeCurve().Evaluate(
        camera->ZoomFraction(size)));
}

void SelectableItem::OnReadyToGameplay() {
    // Sets the margin once at the start of play, as no zoom change may have been signalled yet.
    if (const auto* camera = CameraSystem::CameraManager::Instance()) OnCameraZoomUpdated(camera->ZoomSize());
}

// --- Pool hooks ---

void SelectableItem::OnGet() {
    // Cleared before SetIsHinted for the collider rule's sake. The saved flags must come through
    // SetData after this call, or they would be wiped here.
    isSelected_ = false;
    SetIsHinted(false);
    outlineRenderer->SetEnabled(true);
    SetHintShown(false);
    zoomListener_ = Subscribe(Signals::Get<::Common::CameraZoomUpdated>(), &SelectableItem::OnCameraZoomUpdated);
    readyListener_ = Subscribe(Signals::Get<Gameplay::ReadyToGameplay>(), &SelectableItem::OnReadyToGameplay);
}

void SelectableItem::OnRelease() {
    // A fill tween left running would go on painting the material after the object is back in the
    // pool.
    Engine::TweenManager::Instance().KillByTarget(&fillRenderer->Material());
    // Addressable sprites are not unloaded from here; only built-in ones are.
    if (!isAddressable_) UnloadSprites();
    Unsubscribe(zoomListener_);
    Unsubscribe(readyListener_);
}

void SelectableItem::UnloadSprites() {
    // Built-in sprites leave the resource cache one by one once nothing here holds them.
    outlineRenderer->SetSprite(nullptr);
    fillRenderer->SetSprite(nullptr);
    // The path is built from the sprite's name, so it has to be made before the reset, and the
    // unload comes after it. A sprite that failed to load is skipped.
    for (std::shared_ptr<Engine::Sprite>* sprite : {&loadedResource_.OutlineSprite, &loadedResource_.FillSprite}) {
        if (*sprite == nullptr) continue;
        const std::string path = LevelSystem::LevelResourcePaths::LevelSpritePath(levelId_, (*sprite)->name);
        sprite->reset();
        Engine::Resources::Unload(path);
    }
}

}  // namespace GameSystem::RevovaZevuvi::MapSystem
