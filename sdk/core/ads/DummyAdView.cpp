/*
 * Routes the watched and closed reports on a placeholder ad to the handlers given to Open,
 * ignoring both while the ad is off screen.
 */
#include "sdk/core/ads/DummyAdView.h"

#include <utility>

namespace Kelmwick::DaduzidozURE::Core::Ads {

DummyAdView::DummyAdView(Ads::AdType adType, std::string templateName)
    : adType_(adType), templateName_(std::move(templateName)) {}

void DummyAdView::Open(std::function<void()> onWatched, std::function<void()> onClosed) {
    isShown_ = true;
    onWatched_ = std::move(onWatched);
    onClosed_ = std::move(onClosed);
}

void DummyAdView::ReportWatched() {
    if (!isShown_) return;
    // The member is emptied before the handler runs, so a second report finds nothing to call,
    // even one made from inside the handler.
    if (auto onWatched = std::exchange(onWatched_, nullptr)) onWatched();
}

void DummyAdView::Close() {
    if (!isShown_) return;
    isShown_ = false;
    onWatched_ = nullptr;
    // All state is reset before this call, so onClosed may call Open again and the new handlers
    // survive.
    if (auto onClosed = std::exchange(onClosed_, nullptr)) onClosed();
}

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
