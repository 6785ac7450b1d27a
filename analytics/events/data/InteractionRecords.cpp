/*
 * Builds the ad impression, click, consent and social events and writes their fields as JSON. Each
 * constructor gives EventRecord the event name and the user-data type the event goes with, then
 * moves its arguments into public fields. The constructors check nothing themselves: the length
 * and range rules sit in WriteFields, so a field changed after construction is judged by the value
 * it holds when the record is written.
 */
#include "analytics/events/data/InteractionRecords.h"

#include <utility>

#include "analytics/events/EnumWriters.h"
#include "analytics/events/data/UserData.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

namespace Ev = ::Kelmwick::Pondmetrics::Events;
using Ev::Len;

AdImpressionData::AdImpressionData(std::string adName, Ads::AdType adType, double cpm, std::string cpmCurrency,
                                   std::string network, std::string placementId, std::string screenName)
    : EventRecord("ad_impression", typeid(UserDataLite)),
      AdName(std::move(adName)),
      AdType(adType),
      Cpm(cpm),
      CpmCurrency(std::move(cpmCurrency)),
      Network(std::move(network)),
      PlacementId(std::move(placementId)),
      ScreenName(std::move(screenName)) {}

// A cpm of 0 meets the lower bound and a negative one does not. The currency must be exactly three
// long, so "USD" fits and an empty string breaks the rule.
void AdImpressionData::WriteFields(Writer& writer) const {
    writer.Text("ad_name", AdName, Len(1, 100))
        .Value("ad_type", Ev::AdTypeText(AdType, writer.PathOf("ad_type")))
        .Text("placement_id", PlacementId)
        .Number("cpm", Cpm, 0.0)
        .Text("cpm_currency", CpmCurrency, Len(3, 3))
        .Text("network", Network, Len(1, 256))
        .Text("screen_name", ScreenName);
}

ClickData::ClickData(std::string screenName, std::string buttonName)
    : EventRecord("click", typeid(UserDataLite)), ScreenName(std::move(screenName)), ButtonName(std::move(buttonName)) {}

void ClickData::WriteFields(Writer& writer) const {
    // Both names need at least one character; no upper bound is given.
    writer.Text("screen_name", ScreenName, Len(1)).Text("button_name", ButtonName, Len(1));
}

ConsentData::ConsentData(bool isGdprCountry, bool gdpr, bool cmp, bool notificationsEnabled,
                         DataCollection::ATTStatus attStatus, std::string action, std::string type, std::string screen)
    : EventRecord("consent", typeid(UserDataLite)),
      IsGdprCountry(isGdprCountry),
      Gdpr(gdpr),
      Cmp(cmp),
      NotificationsEnabled(notificationsEnabled),
      AttStatus(attStatus),
      Action(std::move(action)),
      Type(std::move(type)),
      Screen(std::move(screen)) {}

void ConsentData::WriteFields(Writer& writer) const {
    // The minimum of 0 lets action, type and screen be empty, so a caller without one of them can
    // pass an empty string.
    writer.Bool("is_gdpr_country", IsGdprCountry)
        .Bool("gdpr", Gdpr)
        .Bool("cmp", Cmp)
        .Bool("notifications_enabled", NotificationsEnabled)
        .Value("att_status", Ev::AttStatusText(AttStatus, writer.PathOf("att_status")))
        .Text("action", Action, Len(0, 256))
        .Text("type", Type, Len(0, 256))
        .Text("screen", Screen, Len(0, 256));
}

// Goes with the full UserData, where the other events here take UserDataLite.
SocialData::SocialData(std::string type, std::string action, std::string reason, std::optional<std::string> detail)
    : EventRecord("social", typeid(UserData)),
      Type(std::move(type)),
      Action(std::move(action)),
      Reason(std::move(reason)),
      Detail(std::move(detail)) {}

// Overridden to give the event name its own bounds of 0 to 50; "social" takes up six.
void SocialData::WriteName(Writer& writer) const { writer.Text("event_name", EventName(), Len(0, 50)); }

void SocialData::WriteFields(Writer& writer) const {
    writer.Text("type", Type, Len(0, 50))
        .Text("action", Action, Len(0, 50))
        .Text("reason", Reason, Len(0, 50))
        .OptionalText("detail", Detail, Len(0, 200));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
