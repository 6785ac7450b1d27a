#include "ui/widgetlibrary/SlicedFillDirection.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiRect.h"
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
        SCOPED_TRACE(Engine::ToString(c.direction));
        SetSlicedFillDirection(*image, c.direction);
        EXPECT_EQ(image->GetType(), Image::Type::SlicedFilled);
        EXPECT_EQ(image->GetSlicedFillMethod(), c.method);
        EXPECT_EQ(image->FillOrigin(), c.origin);
    }
}

}  // namespace
}  // namespace UI::Widgets
