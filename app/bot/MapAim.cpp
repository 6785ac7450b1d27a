/*
 * Works out where on the screen a finger can act: a point that hits a given object, the two ends
 * of a pan, or an empty map spot. All of it rests on the free part of the screen, bounded by the
 * side shares and by the margins that a signal reports. Candidate points are tested with physics
 * casts, so an answer reflects what lies under the finger at that moment. A result is therefore
 * good only until the camera or the map moves. No touch is made here.
 */
#include "app/bot/MapAim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/signals/Signals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHit2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/random/SubtractiveRandom.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiPointerRouter.h"
#include "gameplay/signals/MapSignals.h"
#include "ui/framework/UIFrameHelper.h"

namespace Game::Bot {

namespace {

using Engine::Vector2;

// Bounds the work of one call on a crowded map. Each draw takes two random numbers, so a call uses
// between 2 and 24 of them.
constexpr int kEmptySpotDraws = 12;
// Where on an object a tap may land, as shares of its box from the centre: the centre first.
constexpr std::array<float, 7> kAimShares{0.0f, 0.15f, -0.15f, 0.3f, -0.3f, 0.45f, -0.45f};
// The edge of the free part that a finger keeps clear of, as a share of the screen height.
constexpr float kPanelGapShare = 0.03f;

float Width() { return static_cast<float>(Engine::Camera::PixelWidth()); }
float Height() { return static_cast<float>(Engine::Camera::PixelHeight()); }

}  // namespace

MapAim::MapAim()
    : margins_(Vantor::Utils::Signals::Get<GameSystem::Gameplay::MapMarginsChanged>().Subscribe(
          this, &MapAim::OnMapMarginsChanged)) {}

// The margins come in canvas pixels and are kept as shares of the height, so they can be applied
// to a screen of another resolution: 300 on a canvas 2000 high becomes 0.15.
void MapAim::OnMapMarginsChanged(float bottomCanvasPixels, float topCanvasPixels) {
    const float canvasHeight = Vantor::UIFramework::UIFrameHelper::GetUIFrameCanvasHeight();
    // Written as a negated comparison so that NaN is refused along with 0 and negatives. The
    // earlier shares then stay in force.
    if (!(canvasHeight > 0.0f)) return;
    // The limit of 0.45 keeps the free part from vanishing. With both margins at the limit and the
    // gap of 0.03 on each side, it still runs from 0.48 to 0.52 of the height, so Bottom() stays
    // below Top().
    bottomShare_ = std::clamp(bottomCanvasPixels / canvasHeight, 0.0f, 0.45f);
    topShare_ = std::clamp(topCanvasPixels / canvasHeight, 0.0f, 0.45f);
}

// The point may lie outside the screen. Callers that need a visible one have to check it
// themselves.
std::optional<Vector2> MapAim::ScreenPoint(Engine::Vector3 world) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2{screen.x, screen.y};
}

// On a screen 2000 pixels high with a bottom share of 0.1, the free part starts at 2000 * 0.13 =
// 260.
float MapAim::Bottom() const { return Height() * (bottomShare_ + kPanelGapShare); }
float MapAim::Top() const { return Height() * (1.0f - topShare_ - kPanelGapShare); }

bool MapAim::IsFree(Vector2 screen) const {
    return screen.x >= Width() * kSideShare && screen.x <= Width() * (1.0f - kSideShare) && screen.y >= Bottom() &&
           screen.y <= Top();
}

Vector2 MapAim::Middle() const { return {Width() * 0.5f, (Bottom() + Top()) * 0.5f}; }

bool MapAim::OnScreen(Vector2 screen) {
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= Width() && screen.y <= Height();
}

// Tries a 7 by 7 grid over the object's box and returns the first point where a cast meets this
// object before any other selectable one. With freeOnly the point must also clear the panels,
// otherwise being on screen is enough. An empty result means that there is no camera, or that no
// visible grid point reaches the object.
std::optional<Vector2> MapAim::TapPointOn(const Engine::Transform& target, bool freeOnly) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const Engine::GameObject* object = target.GetGameObject();
    const auto* box = object->GetComponent<Engine::BoxCollider2D>();
    const Engine::Vector3 scale = target.LossyScale();
    // The box is scaled to world units. Without a collider the size is zero, and all the probes
    // fall on the centre.
    const Vector2 size = box != nullptr ? Vector2{box->Size().x * scale.x, box->Size().y * scale.y} : Vector2{};
    const int selectableLayer = Engine::PhysicsLayers::NameToLayer("Selectable");
    std::array<Engine::PhysicsHit2D, 4> hits{};
    const Engine::Vector3 centre = target.Position();
    for (const float shareX : kAimShares) {
        for (const float shareY : kAimShares) {
            const Vector2 world{centre.x + shareX * size.x, centre.y + shareY * size.y};
            const Engine::Vector3 onScreen = camera->WorldToScreenPoint({world.x, world.y, centre.z});
            const Vector2 screen{onScreen.x, onScreen.y};
            // Checked before the cast, so that no physics query is spent on a point the finger
            // could not use.
            if (freeOnly ? !IsFree(screen) : !OnScreen(screen)) continue;
            const int count = Engine::Physics::CastPoint(world, hits);
            const auto found = std::span<const Engine::PhysicsHit2D>(hits.data(), static_cast<size_t>(count));
            const auto first = std::ranges::find_if(
                found, [selectableLayer](const Engine::PhysicsHit2D& hit) { return hit.layer == selectableLayer; });
            // Hits on other layers, such as the map, are passed over. If a neighbour is the first
            // selectable hit, a tap here would go to it, so the search moves on to the next share.
            if (first != found.end() && first->object == object) return screen;
        }
    }
    return std::nullopt;
}

std::pair<Vector2, Vector2> MapAim::PanTowardsMiddle(Vector2 screen) const {
    // The camera moves by the finger's way times the pan speed, so the map slides that much further.
    const float speed = std::max(0.1f, GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig::PanSpeedMultiplier.Get());
    const Vector2 middle = Middle();
    // With a speed of 2, a point 400 pixels left of the middle needs a way of 200 to the right:
    // the finger goes from 100 left of the middle to 100 right of it.
    Vector2 way = (middle - screen) / speed;
    // Both ends stay inside the free part: the way is at most its size less a margin, each way.
    const float maxX = Width() * (0.5f - kSideShare) * 1.8f;
    // If the free part is 1000 pixels high, the way is at most 900, so each end stays 450 from the
    // middle, inside the 500 available. A point further away needs more than one pan.
    const float maxY = (Top() - Bottom()) * 0.9f;
    way.x = std::clamp(way.x, -maxX, maxX);
    way.y = std::clamp(way.y, -maxY, maxY);
    return {middle - way * 0.5f, middle + way * 0.5f};
}

std::optional<Vector2> MapAim::EmptyMapSpot(Engine::SubtractiveRandom& random) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const int mapLayer = Engine::PhysicsLayers::NameToLayer("Map");
    const int selectableLayer = Engine::PhysicsLayers::NameToLayer("Selectable");
    std::array<Engine::PhysicsHit2D, 8> hits{};
    for (int draw = 0; draw < kEmptySpotDraws; ++draw) {
        // Braces evaluate their elements from left to right, so x takes the first random number
        // and y the second. As function arguments their order would not be fixed, and the same
        // seed could give different spots.
        const Vector2 spot{Width() * kSideShare + static_cast<float>(random.NextDouble()) * Width() * (1.0f - 2.0f * kSideShare),
                           Bottom() + static_cast<float>(random.NextDouble()) * (Top() - Bottom())};
        const Engine::Vector3 world = camera->ScreenToWorldPoint({spot.x, spot.y, 0.0f});
        const int count = Engine::Physics::CastPoint({world.x, world.y}, hits);
        const std::span<const Engine::PhysicsHit2D> found(hits.data(), static_cast<size_t>(count));
        const auto onLayer = [&](int layer) {
            return std::ranges::any_of(found, [layer](const Engine::PhysicsHit2D& hit) { return hit.layer == layer; });
        };
        // A full buffer may hide an object further down the list; a HUD button or a panel over the spot
        // would take the tap before the map sees it.
        if (count < static_cast<int>(hits.size()) && onLayer(mapLayer) && !onLayer(selectableLayer) &&
            !Engine::UI::UiPointerRouter::IsPointerOverUi(spot))
            return spot;
    }
    return std::nullopt;
}

}  // namespace Game::Bot
