/*
 * Translates one growth direction into the three image settings it stands for: type, fill method
 * and origin. The fill amount is left alone, so a bar can be turned without losing its progress.
 */
#include "ui/widgetlibrary/SlicedFillDirection.h"

#include "ui/framework/AdvancedImage.h"

namespace UI::Widgets {

void SetSlicedFillDirection(::UI::Common::AdvancedImage& image, SlicedFillDirection direction) {
    using Image = ::UI::Common::AdvancedImage;
    const bool horizontal = direction == SlicedFillDirection::Right || direction == SlicedFillDirection::Left;
    image.SetType(Image::Type::SlicedFilled);
    image.SetSlicedFillMethod(horizontal ? Image::SlicedFillMethod::Horizontal
                                         : Image::SlicedFillMethod::Vertical);
    // The image takes its origin as a plain int whose meaning depends on the method, so the enum
    // cast here has to match the axis set above.
    const int origin =
        horizontal
            ? static_cast<int>(direction == SlicedFillDirection::Right ? Image::OriginHorizontal::Left
                                                                       : Image::OriginHorizontal::Right)
            : static_cast<int>(direction == SlicedFillDirection::Up ? Image::OriginVertical::Bottom
                                                                    : Image::OriginVertical::Top);
    image.SetFillOrigin(origin);
}

}  // namespace UI::Widgets
