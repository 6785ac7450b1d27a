#pragma once

#include <string>
#include <string_view>

#include "core/pools/IPoolObject.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "gameplay/level/LevelObjectData.h"
#include "gameplay/level/SelectableItemResource.h"

namespace Engine {
class BoxCollider2D;
class CircleCollider2D;
class SpriteRenderer;
}  // namespace Engine

namespace GameSystem::RevovaZevuvi::MapSystem {

// One hidden object on the map, taken from the map's pool: its outline, the fill that paints it in
// when found and the hint marker; the two colliders that taps hit; its found and hinted flags; the
// select, hint and punch effects. The box collider's edge radius follows the camera's zoom.
class SelectableItem : public Engine::Component, public PoolSystem::IPoolObject {
public:
    static constexpr std::string_view TemplateName = "Gameplay/SelectableItem";
    // Radius of the hit circle of a hinted object, in the object's units.
    static constexpr float HintedHitRadius = 1.0f;

    // The template the map's pool copies: outline and box collider on the root (layer "Selectable"),
    // the fill and the hint marker as children, the circle collider on the root.
    static void RegisterTemplate();

    Engine::SpriteRenderer* outlineRenderer = nullptr;
    Engine::SpriteRenderer* fillRenderer = nullptr;
    Engine::SpriteRenderer* hintRenderer = nullptr;
    Engine::BoxCollider2D* boxCollider = nullptr;
    Engine::CircleCollider2D* circleCollider = nullptr;

    // Shows one level object; a sprite that cannot be loaded leaves its renderer empty (and the box at
    // zero size for the outline) with an error line.
    void SetData(const LevelSystem::LevelObjectData& data, const std::string& levelId, bool isAddressable,
                 bool isSelected, bool isHinted);

    const LevelSystem::LevelObjectData& Data() const { return data_; }
    bool IsSelected() const { return isSelected_; }
    bool IsHinted() const { return isHinted_; }
    // Applies the collider rule: only a hinted, unfound object uses its circle.
    void SetIsHinted(bool hinted);
    bool IsHintShown() const;

    // Marks the object found (painted, saved), or punches it when it already is.
    void Select();
    // Shows the hint marker with its effect, once; nothing on a found object.
    void ShowHint();
    // Punches the marker of an object hinted again.
    void PunchScale();
    // Just above the outline, for the combo text.
    Engine::Vector3 GetComboTextPosition() const;

    void OnGet() override;
    void OnRelease() override;

protected:
    void Awake() override;

private:
    void OnCameraZoomUpdated(float size);
    void OnReadyToGameplay();
    void SetHintShown(bool shown);
    void ApplyColliderRule();
    void PaintFill(const Engine::Sprite* fill);
    void UnloadSprites();

    LevelSystem::LevelObjectData data_;
    std::string levelId_;
    bool isHinted_ = false;
    bool isAddressable_ = false;
    bool isSelected_ = false;
    Engine::Vector3 initialScale_;
    Engine::Vector3 hintInitialScale_;
    LevelSystem::SelectableItemResource loadedResource_;
    Engine::ListenerToken zoomListener_ = 0;
    Engine::ListenerToken readyListener_ = 0;
};

}  // namespace GameSystem::RevovaZevuvi::MapSystem
