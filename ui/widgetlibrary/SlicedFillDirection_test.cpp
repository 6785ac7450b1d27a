/*
 * Checks the direction helper twice: first the settings it leaves on an image, then the geometry
 * that results from them. The second test rebuilds a half-filled image for each direction and
 * measures the box its quads cover. Both tests reuse one image for all the cases, so a setting
 * left over from the case before would show up as a failure.
 */
#include "ui/widgetlibrary/SlicedFillDirection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTestTree.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Widgets {
namespace {

using Image = ::UI::Common::AdvancedImage;

class SlicedFillDirectionTest : public Engine::Testing::EngineTest {};

TEST_F(SlicedFillDirectionTest, EachDirectionIsASlicedFillAlongItsAxisFromTheOppositeEdge) {
    const struct {
        SlicedFillDirection direction;
        Image::SlicedFillMethod method;
        int origin;
    } cases[] = {
        {SlicedFillDirection::Right, Image::SlicedFillMethod::Horizontal,
         static_cast<int>(Image::OriginHorizontal::Left)},
        {SlicedFillDirection::Left, Image::SlicedFillMethod::Horizontal,
         static_cast<int>(Image::OriginHorizontal::Right)},
        {SlicedFillDirection::Up, Image::SlicedFillMethod::Vertical,
         static_cast<int>(Image::OriginVertical::Bottom)},
        {SlicedFillDirection::Down, Image::SlicedFillMethod::Vertical,
         static_cast<int>(Image::OriginVertical::Top)},
    };
    auto* image = Engine::GameObject::Create<Engine::UI::UiRect>("Bar")->AddComponent<Image>();
    for (const auto& c : cases) {
        // Names the direction in a failure message, as the checks are shared by all the cases.
        SCOPED_TRACE(Engine::ToString(c.direction));
        SetSlicedFillDirection(*image, c.direction);
        EXPECT_EQ(image->GetType(), Image::Type::SlicedFilled);
        EXPECT_EQ(image->GetSlicedFillMethod(), c.method);
        EXPECT_EQ(image->FillOrigin(), c.origin);
    }
}

// The box around the built quads that have an area (a cut-away part stays as a flat quad).
Engine::Rect DrawnArea(const Image& image) {
    // Reads the mesh of the last rebuild, so the caller has to rebuild after changing the image.
    const std::vector<Engine::UI::UiVertex>& vertices = image.BuiltMesh().Vertices();
    // The box starts inside out, so the first quad with an area replaces both corners. If none has
    // one, it stays that way and matches no expected box.
    Engine::Vector2 min{1e9f, 1e9f};
    Engine::Vector2 max{-1e9f, -1e9f};
    // Four vertices make a quad, and vertices 0 and 2 are its opposite corners, low and high. The
    // bound quad + 3 skips an incomplete group at the end.
    for (size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const Engine::Vector3 low = vertices[quad].position;
        const Engine::Vector3 high = vertices[quad + 2].position;
        // A flat quad would otherwise stretch the box to the place where it was cut away.
        if (high.x - low.x <= 0.0f || high.y - low.y <= 0.0f) continue;
        min = {std::min(min.x, low.x), std::min(min.y, low.y)};
        max = {std::max(max.x, high.x), std::max(max.y, high.y)};
    }
    return Engine::Rect::MinMax(min.x, min.y, max.x, max.y);
}

TEST_F(SlicedFillDirectionTest, AHalfFilledFrameIsDrawnOnTheSideItGrowsFrom) {
    const struct {
        SlicedFillDirection direction;
        // Up keeps the half starting at y = 0 and Down the one starting at y = 100, so y counts
        // upwards from the bottom edge.
        Engine::Rect drawn;  // of a 200 x 200 frame at the canvas origin
    } cases[] = {
        {SlicedFillDirection::Right, {0, 0, 100, 200}},
        {SlicedFillDirection::Left, {100, 0, 100, 200}},
        {SlicedFillDirection::Up, {0, 0, 200, 100}},
        {SlicedFillDirection::Down, {0, 100, 200, 100}},
    };
    Engine::UI::Canvas* canvas = Engine::UI::Testing::MakeCanvas("Canvas");
    auto* image = Engine::UI::Testing::MakeBox("Bar", canvas->GetTransform(), {0, 0, 200, 200}, false)
                      ->AddComponent<Image>();
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->textureSize = {64, 64};
    sprite->rect = {0, 0, 64, 64};
    // Borders of 20 on a 64 x 64 sprite leave a middle of 24 x 24, so the mesh has corners, edges
    // and a centre to cut.
    sprite->border = {20, 20, 20, 20};
    image->SetSprite(sprite);
    // Set once before the loop: the helper does not touch the amount, so half of 200, which is
    // 100, holds for each direction.
    image->SetFillAmount(0.5f);
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::ToString(c.direction));
        SetSlicedFillDirection(*image, c.direction);
        image->Rebuild();
        const Engine::Rect drawn = DrawnArea(*image);
        EXPECT_NEAR(drawn.x, c.drawn.x, 1e-3f);
        EXPECT_NEAR(drawn.y, c.drawn.y, 1e-3f);
        EXPECT_NEAR(drawn.width, c.drawn.width, 1e-3f);
        EXPECT_NEAR(drawn.height, c.drawn.height, 1e-3f);
    }
}

}  // namespace
}  // namespace UI::Widgets
