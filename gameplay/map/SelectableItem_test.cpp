/*
 * Checks the hidden map object against the camera, save data and signals it works with. A copy is
 * instantiated from the registered template, taken through OnGet and then SetData, in that order,
 * and observed through its renderers, colliders and saved entry. The fixture collects hint and
 * daily-task signals, so a test can prove silence as well as a report. Effects are tweens that
 * need stepped time, while restored flags must show at once. The zoom tests drive the box's edge
 * radius through signals and compare it with the curve from the game settings.
 */
#include "gameplay/map/SelectableItem.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsHit2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialProperty.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "features/daily_tasks/DailyTaskType.h"
#include "features/signals/DailyTaskSignals.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/MapSignals.h"

namespace GameSystem::RevovaZevuvi::MapSystem {
namespace {

using SaveSystem::RevovaZevuviSaveData;
using Vantor::Utils::Signals;

// Sprites of the built-in level B1-1: the outline is 2.4 x 1.76 units, the fill sits in the right half
// of its 480 x 176 texture.
constexpr const char* kLevelId = "B1-1";

LevelSystem::LevelObjectData ObjectData(std::string outline = "B1-1_Zibbet_01_Outline") {
    return {"B1-1_Zibbet_01", ObjectType::Zibbet, {2.0f, 1.0f, 0.0f}, {2.5f, 0.5f, 0.0f}, std::move(outline),
            "B1-1_Zibbet_01_Fill"};
}

class SelectableItemTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SelectableItem::RegisterTemplate();
        hinted = Signals::Get<Gameplay::HintedItem>().Subscribe([this](SelectableItem* item) { hintedItems.push_back(item); });
        tasks = Signals::Get<::Common::DailyTaskRequested>().Subscribe(
            [this](DailyTaskSystem::DailyTaskType type) { dailyTasks.push_back(type); });
    }

    // A copy fresh from the pool (OnGet done) showing the object.
    static SelectableItem* Shown(bool isSelected, bool isHinted, const LevelSystem::LevelObjectData& data = ObjectData()) {
        auto* item = Engine::Templates::Instantiate<SelectableItem>(SelectableItem::TemplateName);
        item->OnGet();
        item->SetData(data, kLevelId, false, isSelected, isHinted);
        return item;
    }

    static float FillPercent(const SelectableItem& item) {
        return item.fillRenderer->Material().GetFloat(Engine::MaterialProperty::Id("_FillPercent"));
    }
    // True only for the circle alone. False would also cover both colliders being on or off, so
    // the test of a found object checks the box as well.
    static bool UsesCircle(const SelectableItem& item) {
        return item.circleCollider->Enabled() && !item.boxCollider->Enabled();
    }

    // Sends the signal only; a test that needs the camera itself at some size sets that
    // separately.
    static void Zoom(float size) { Signals::Get<::Common::CameraZoomUpdated>().Dispatch(size); }

    // A camera over a map 20 units high on the default screen, with the window's 200/300 px bars.
    static CameraSystem::CameraManager* Camera(float mapHalfSize) {
        auto* camera = CameraSystem::CameraManager::BuildForScene(nullptr);
        SetMapHalfSize(*camera, mapHalfSize);
        return camera;
    }
    static void SetMapHalfSize(CameraSystem::CameraManager& camera, float mapHalfSize) {
        camera.SetMapWorldHalfSize(mapHalfSize);
        Signals::Get<Gameplay::MapMarginsChanged>().Dispatch(200.0f, 300.0f);
    }
    // Reads the expected radius from the same curve the settings hold, so retuning the curve does
    // not break the tests as long as it ends higher than it starts.
    static float EdgeAt(float t) { return ::GameSystem::Common::GameResources::GameSettings()->SelectableItemEdgeCurve().Evaluate(t); }

    std::vector<SelectableItem*> hintedItems;
    std::vector<DailyTaskSystem::DailyTaskType> dailyTasks;
    // Declared after the lists, so the subscriptions are destroyed before the lists their
    // callbacks write to.
    Engine::Subscription hinted;
    Engine::Subscription tasks;
};

// The box takes the outline's size, 2.4 x 1.76. The fill's rectangle is given in texture
// fractions: the right half of a 480 wide texture is 240/480 to 480/480, hence U 0.5 to 1, and V
// covers the full height.
TEST_F(SelectableItemTest, SetDataPlacesTheSpritesSizesTheBoxAndGivesTheFillItsTextureRectangle) {
    SelectableItem* item = Shown(false, false);
    EXPECT_EQ(item->GetTransform()->LocalPosition(), Engine::Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(item->fillRenderer->GetTransform()->LocalPosition(), Engine::Vector3(0.5f, -0.5f, 0.0f));
    EXPECT_FLOAT_EQ(item->boxCollider->Size().x, 2.4f);
    EXPECT_FLOAT_EQ(item->boxCollider->Size().y, 1.76f);
    const Engine::Material& material = item->fillRenderer->Material();
    EXPECT_EQ(material.GetVector(Engine::MaterialProperty::Id("_URange")), Engine::Vector4(0.5f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(material.GetVector(Engine::MaterialProperty::Id("_VRange")), Engine::Vector4(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(FillPercent(*item), 0.0f);
    EXPECT_FALSE(item->IsHintShown());
    EXPECT_FALSE(UsesCircle(*item));
}

// Found outranks hinted: with both flags set the object is painted, keeps its box and shows no
// marker. With the hint alone the marker is opaque without any stepped time, and neither a signal
// nor a save follows, since this state came from the save.
TEST_F(SelectableItemTest, RestoredFlagsShowTheirStateAtOnceWithoutEffects) {
    SelectableItem* found = Shown(true, true);
    EXPECT_FLOAT_EQ(FillPercent(*found), 1.0f);
    EXPECT_FALSE(UsesCircle(*found));
    EXPECT_TRUE(found->boxCollider->Enabled());
    EXPECT_FALSE(found->IsHintShown());

    SelectableItem* hintedItem = Shown(false, true);
    EXPECT_TRUE(hintedItem->IsHintShown());
    EXPECT_EQ(hintedItem->hintRenderer->Color().a, 1.0f) << "no fade";
    EXPECT_TRUE(UsesCircle(*hintedItem));
    EXPECT_TRUE(hintedItems.empty());
    EXPECT_EQ(RevovaZevuviSaveData::GetSelectableItem("B1-1_Zibbet_01"), nullptr) << "restoring saves nothing";
}

// The two sprites fail independently: the fill still loads, and without an outline the box has no
// size to take, so it is zero.
TEST_F(SelectableItemTest, AMissingSpriteLeavesAnEmptyRendererAndAZeroBoxWithAnErrorLine) {
    SelectableItem* item = Shown(false, false, ObjectData("B1-1_NoSuchSprite"));
    EXPECT_EQ(item->outlineRenderer->Sprite(), nullptr);
    EXPECT_NE(item->fillRenderer->Sprite(), nullptr);
    EXPECT_EQ(item->boxCollider->Size(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(log.Contains("Hidden object B1-1_Zibbet_01 of level B1-1 has no outline sprite"));
    item->Select();  // still usable
    EXPECT_TRUE(item->IsSelected());
}

TEST_F(SelectableItemTest, ShowHintShowsTheMarkerOnceAndSavesAndReportsIt) {
    SelectableItem* item = Shown(false, false);
    item->SetIsHinted(true);
    item->ShowHint();
    EXPECT_TRUE(item->IsHintShown());
    EXPECT_EQ(item->hintRenderer->Color().a, 0.0f) << "fades in after its delay";
    // Long enough for the marker's delay and fade together.
    StepSeconds(0.65f);
    EXPECT_FLOAT_EQ(item->hintRenderer->Color().a, 1.0f);
    ASSERT_NE(RevovaZevuviSaveData::GetSelectableItem("B1-1_Zibbet_01"), nullptr);
    EXPECT_FALSE(RevovaZevuviSaveData::GetSelectableItem("B1-1_Zibbet_01")->isSelected);
    EXPECT_TRUE(RevovaZevuviSaveData::GetSelectableItem("B1-1_Zibbet_01")->isHinted);
    EXPECT_EQ(hintedItems, std::vector<SelectableItem*>{item});

    // With the entry removed, a second save would bring it back, so its absence below proves that
    // the repeated call wrote nothing.
    RevovaZevuviSaveData::RemoveSelectableItem("B1-1_Zibbet_01");
    item->ShowHint();
    EXPECT_EQ(hintedItems.size(), 1u) << "already shown";
    EXPECT_EQ(RevovaZevuviSaveData::GetSelectableItem("B1-1_Zibbet_01"), nullptr);
}

// Finding keeps the hinted flag, which is saved beside the found one, yet hides the marker and
// hands the taps back to the box. The find is reported once as a FindItem task, and later calls on
// the found object must not report it again.
TEST_F(SelectableItemTest, FindingAHintedObjectHidesTheMarkerPaintsItAndSavesItFoundAndHinted) {
    SelectableItem* item = Shown(false, true);
    item->Select();
    EXPECT_TRUE(item->IsSelected());
    EXPECT_TRUE(item->IsHinted());
    EXPECT_FALSE(item->IsHintShown());
    EXPECT_FALSE(UsesCircle(*item));
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(FillPercent(*item), 1.0f);
    const auto saved = RevovaZevuviSaveData::GetSelectableItem("B1-1_Zibbet_01");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->isSelected && saved->isHinted);
    EXPECT_EQ(dailyTasks, std::vector<DailyTaskSystem::DailyTaskType>{DailyTaskSystem::DailyTaskType::FindItem});

    // A hint presentation that ends after the find shows nothing, saves nothing, reports nothing.
    item->ShowHint();
    EXPECT_FALSE(item->IsHintShown());
    EXPECT_TRUE(hintedItems.empty());

    // Found again: only a punch.
    item->Select();
    EXPECT_EQ(dailyTasks.size(), 1u);
    // A few frames in, the punch has moved the scale off 1; once it ends the scale must be back at
    // exactly 1, or repeated taps would slowly resize the object.
    StepFrames(3);
    EXPECT_NE(item->GetTransform()->LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
    StepSeconds(0.3f);
    EXPECT_EQ(item->GetTransform()->LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
}

// The curve is read at (size - 6) / (largest size - 6), so the largest size gives 1, the midpoint
// 0.5 and size 6 gives 0. With a largest size of 10, for example, size 8 would read it at 0.5. A
// hinted, unfound object is hit by its circle and its box keeps radius 0; a found one follows the
// zoom even if it was hinted.
TEST_F(SelectableItemTest, TheEdgeRadiusFollowsTheZoomExceptOnAHintedUnfoundObject) {
    CameraSystem::CameraManager* camera = Camera(10.0f);
    const float minSize = 6.0f;
    const float maxSize = camera->MaxOrthographicSize();
    // Without a real range and a rising curve the comparisons below could pass for a radius that
    // never changes.
    ASSERT_GT(maxSize, minSize + 1.0f);
    ASSERT_GT(EdgeAt(1.0f), EdgeAt(0.0f));
    SelectableItem* plain = Shown(false, false);
    SelectableItem* hintedItem = Shown(false, true);
    SelectableItem* found = Shown(true, true);

    Zoom(maxSize);
    EXPECT_FLOAT_EQ(plain->boxCollider->EdgeRadius(), EdgeAt(1.0f));
    EXPECT_FLOAT_EQ(found->boxCollider->EdgeRadius(), EdgeAt(1.0f));
    EXPECT_FLOAT_EQ(hintedItem->boxCollider->EdgeRadius(), 0.0f);
    Zoom((minSize + maxSize) / 2.0f);
    EXPECT_FLOAT_EQ(plain->boxCollider->EdgeRadius(), EdgeAt(0.5f));

    // ReadyToGameplay reads the camera's current size.
    Engine::Camera::Main()->SetOrthographicSize(minSize);
    Signals::Get<Gameplay::ReadyToGameplay>().Dispatch();
    EXPECT_FLOAT_EQ(plain->boxCollider->EdgeRadius(), EdgeAt(0.0f));

    // Released to its pool it no longer listens.
    plain->OnRelease();
    // A copy that still listened would jump to the radius of the largest size here.
    Zoom(maxSize);
    EXPECT_FLOAT_EQ(plain->boxCollider->EdgeRadius(), EdgeAt(0.0f));
}

// When the map is so small that the largest size falls below 6, the range is empty and dividing by
// it would give a meaningless position on the curve. Any size then reads the start of the curve,
// whether it lies below, inside or above the limits.
TEST_F(SelectableItemTest, WithoutAZoomRangeTheEdgeRadiusIsReadAtZero) {
    CameraSystem::CameraManager* camera = Camera(10.0f);
    SelectableItem* item = Shown(false, false);
    // Starts from a larger radius, so the loop shows that the next zoom signal brings it down and
    // not merely that it was never raised.
    Zoom(camera->MaxOrthographicSize());
    ASSERT_GT(item->boxCollider->EdgeRadius(), EdgeAt(0.0f));

    SetMapHalfSize(*camera, 2.0f);  // the largest size is below the smallest zoom size
    ASSERT_LT(camera->MaxOrthographicSize(), 6.0f);
    for (const float size : {1.0f, camera->MaxOrthographicSize(), 20.0f}) {
        Zoom(size);
        EXPECT_FLOAT_EQ(item->boxCollider->EdgeRadius(), EdgeAt(0.0f)) << size;
    }
}

TEST_F(SelectableItemTest, APointWithinTheEdgeRadiusHitsTheObject) {
    CameraSystem::CameraManager* camera = Camera(10.0f);
    SelectableItem* item = Shown(false, false);
    Zoom(camera->MaxOrthographicSize());
    const float radius = item->boxCollider->EdgeRadius();
    // Keeps the first point below outside the bare box: with a radius over 0.05, a point 0.02
    // short of the rim is still more than 0.03 beyond the box's side, so only the radius can make
    // it a hit.
    ASSERT_GT(radius, 0.05f);
    // The box spans x 0.8 .. 3.2 around the object at (2, 1).
    std::array<Engine::PhysicsHit2D, 4> hits{};
    EXPECT_EQ(Engine::Physics::CastPoint({3.2f + radius - 0.02f, 1.0f}, hits), 1);
    EXPECT_EQ(hits[0].object, item->GetGameObject());
    // The returned count decides here; the array may still hold the hit of the call before.
    EXPECT_EQ(Engine::Physics::CastPoint({3.2f + radius + 0.02f, 1.0f}, hits), 0);
}

}  // namespace
}  // namespace GameSystem::RevovaZevuvi::MapSystem
