/*
 * Event records for ad impressions, clicks, consent and social actions. The constructor fills the
 * public fields, and the private WriteFields override, reached through EventRecord, turns them
 * into JSON.
 */
#pragma once

#include <optional>
#include <string>

#include "analytics/events/data/EventRecord.h"
#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/datacollection/ConsentEnums.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

class AdImpressionData final : public EventRecord {
public:
    AdImpressionData(std::string adName, Ads::AdType adType, double cpm, std::string cpmCurrency, std::string network,
                     std::string placementId, std::string screenName);
    std::string AdName;
    // The member bears the type's own name, so the type is written with its namespace.
    Ads::AdType AdType;
    double Cpm;
    std::string CpmCurrency, Network, PlacementId, ScreenName;

private:
    void WriteFields(Writer& writer) const override;
};

class ClickData final : public EventRecord {
public:
    ClickData(std::string screenName, std::string buttonName);
    std::string ScreenName, ButtonName;

private:
    void WriteFields(Writer& writer) const override;
};

class ConsentData final : public EventRecord {
public:
    // The four flags stand side by side and swapping two still compiles, so check their order at
    // each call.
    ConsentData(bool isGdprCountry, bool gdpr, bool cmp, bool notificationsEnabled,
                DataCollection::ATTStatus attStatus, std::string action, std::string type, std::string screen);
    bool IsGdprCountry, Gdpr, Cmp, NotificationsEnabled;
    DataCollection::ATTStatus AttStatus;
    std::string Action, Type, Screen;

private:
    void WriteFields(Writer& writer) const override;
};

class SocialData final : public EventRecord {
public:
    SocialData(std::string type, std::string action, std::string reason, std::optional<std::string> detail);
    std::string Type, Action, Reason;
    // Unset means that no detail was given; an empty string counts as a value and fits the bounds
    // of 0 to 200.
    std::optional<std::string> Detail;

private:
    void WriteName(Writer& writer) const override;
    void WriteFields(Writer& writer) const override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
