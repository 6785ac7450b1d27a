/*
 * Builds the three rocket objects in code and registers each builder under its template name. Each
 * root carries the rocket component, with a pivot below it and a visual below the pivot. The
 * flight code reaches these parts through the fields set here, so a builder that leaves one out
 * loses that part of the flight.
 */
#include "gameplay/rockets/RocketTemplates.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gameplay/rockets/ComboRocketItem.h"
#include "gameplay/rockets/RocketItem.h"
#include "gameplay/rockets/RocketUIItem.h"
#include "gameplay/ui/widgets/WidgetViews.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

namespace {

namespace Views = UI::WidgetViews;
using Engine::GameObject;

constexpr Engine::Vector2 kUIRocketSize{90.0f, 140.0f};
// Trail variants the debug option RocketVFXType chooses from.
constexpr int kTrailVariants = 2;

GameObject* BuildUIRocket() {
    // The root is a UiRect because this rocket is instantiated inside the HUD canvas.
    GameObject* root = GameObject::Create<Engine::UI::UiRect>(std::string(RocketTemplates::RocketUIItemName));
    auto* rocket = root->AddComponent<RocketUIItem>();
    // The pivot sits between root and visual so that the squash scales it alone, while position
    // and rotation are tweened on the root.
    Engine::UI::UiRect* pivot = Views::AddRect("Pivot", root->GetTransform(), kUIRocketSize);
    GameObject* visual = Views::AddImage("Visual", pivot, kUIRocketSize)->GetGameObject();
    visual->SetActive(false);
    rocket->pivot = pivot;
    rocket->visual = visual;
    return root;
}

GameObject* BuildWorldRocket() {
    GameObject* root = GameObject::Create(std::string(RocketTemplates::RocketItemName));
    auto* rocket = root->AddComponent<RocketItem>();
    // A plain transform is enough here, since the world rocket is not part of a canvas.
    rocket->pivot = GameObject::Create("Pivot", root->GetTransform())->GetTransform();
    GameObject* visual = GameObject::Create("Visual", rocket->pivot);
    visual->AddComponent<Engine::SpriteRenderer>();
    visual->SetActive(false);
    rocket->visual = visual;
    return root;
}

GameObject* BuildComboRocket() {
    GameObject* root = GameObject::Create(std::string(RocketTemplates::ComboRocketItemName));
    auto* rocket = root->AddComponent<ComboRocketItem>();
    rocket->pivot = GameObject::Create("Pivot", root->GetTransform())->GetTransform();
    GameObject* image = GameObject::Create("RocketImage", rocket->pivot);
    rocket->rocketImage = image->AddComponent<Engine::SpriteRenderer>();
    // The image object doubles as the visual, so hiding the visual hides the sprite as well.
    rocket->visual = image;
    image->SetActive(false);
    // Hangs from the root and not the pivot, so a scale put on the pivot does not reach the
    // particles.
    rocket->sideParticles = GameObject::Create("SideParticles", root->GetTransform())->AddComponent<Engine::ParticleSystem>();
    for (int i = 0; i < kTrailVariants; ++i) {
        GameObject* trail = GameObject::Create("Trail_" + std::to_string(i), root->GetTransform());
        auto* system = trail->AddComponent<Engine::ParticleSystem>();
        // The first variant is also the default trail; the list keeps both objects, Trail_0 and
        // Trail_1, in index order.
        if (i == 0) rocket->trailParticle = system;
        // Both variants start inactive, like the visual.
        trail->SetActive(false);
        rocket->trailParticles.push_back(trail);
    }
    return root;
}

}  // namespace

// Every visual starts hidden: the flight shows it.
void RocketTemplates::Register() {
    // The builder is passed as a function pointer, so registering builds nothing by itself here.
    Engine::Templates::Register(std::string(RocketUIItemName), &BuildUIRocket);
    Engine::Templates::Register(std::string(RocketItemName), &BuildWorldRocket);
    Engine::Templates::Register(std::string(ComboRocketItemName), &BuildComboRocket);
}

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
