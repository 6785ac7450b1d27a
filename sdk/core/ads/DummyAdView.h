#pragma once

#include <functional>
#include <string>

#include "sdk/core/ads/AdEvent.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

// The placeholder ad a dummy ad platform shows, kept as a model: the template it stands for, whether it
// is on screen, and for a full-screen ad the watched and closed reports that a player (or a test)
// gives it.
class DummyAdView {
public:
    DummyAdView(Ads::AdType adType, std::string templateName);

    Ads::AdType AdType() const { return adType_; }
    const std::string& TemplateName() const { return templateName_; }
    bool IsShown() const { return isShown_; }

    // Banner.
    void Show() { isShown_ = true; }
    void Hide() { isShown_ = false; }

    // Full screen: on screen until Close; each handler runs at most once per opening.
    void Open(std::function<void()> onWatched, std::function<void()> onClosed);
    void ReportWatched();
    void Close();

private:
    Ads::AdType adType_;
    std::string templateName_;
    bool isShown_ = false;
    std::function<void()> onWatched_;
    std::function<void()> onClosed_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
