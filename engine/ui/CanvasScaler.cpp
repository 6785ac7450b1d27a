/*
 * Computes a scale factor from the screen size and the reference resolution and sets it on the
 * object's UiRect. Apply is the single path to the rect: the setters, enabling and the screen size
 * event all end there. While disabled, the setters still store their values, and the next enabling
 * applies them.
 */
#include "engine/ui/CanvasScaler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // The finite checks are needed besides the sign checks, because NaN would pass both
    // comparisons with 0.
    if (!std::isfinite(resolution.x) || !std::isfinite(resolution.y) || resolution.x <= 0.0f ||
        resolution.y <= 0.0f) {
        Log::Error(fmt::format("The reference resolution ({}, {}) of '{}' is not positive; it stays ({}, {})",
                               resolution.x, resolution.y, Name(), referenceResolution_.x,
                               referenceResolution_.y));
        return;
    }
    referenceResolution_ = resolution;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::isnan(match) ? 0.0f : std::clamp(match, 0.0f, 1.0f);
    Apply();
}

float CanvasScaler::ScaleFactor() const {
    const float width = static_cast<float>(std::max(1, Platform::ScreenWidth()));
    const float height = static_cast<float>(std::max(1, Platform::ScreenHeight()));
    // A log-scale blend, so that a screen twice as wide and half as high keeps the factor 1 at 0.5.
    const float logWidth = std::log2(width / referenceResolution_.x);
    const float logHeight = std::log2(height / referenceResolution_.y);
    // For a 1080 x 960 screen and a 1080 x 1920 reference the logs are 0 and -1; match 0.5 blends
    // them to -0.5, a factor of about 0.707.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::Apply() {
    if (!IsActiveAndEnabled()) return;
    auto* rect = dynamic_cast<UiRect*>(GetTransform());
    if (rect == nullptr) {
        Log::Error(fmt::format("The canvas scaler of '{}' needs a UiRect to scale", Name()));
        return;
    }
    rect->SetScaleFactor(ScaleFactor());
}

void CanvasScaler::OnEnable() {
    screenToken_ = Subscribe(Platform::ScreenSizeChanged(), &CanvasScaler::OnScreenSizeChanged);
    // Catches up with any screen change missed while the scaler was not subscribed.
    Apply();
}

void CanvasScaler::OnDisable() {
    Unsubscribe(screenToken_);
    screenToken_ = 0;
}

void CanvasScaler::OnScreenSizeChanged(int /*width*/, int /*height*/) {
    Apply();
}

}  // namespace Engine::UI
