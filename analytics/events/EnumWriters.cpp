/*
 * Turns enum values into the fixed texts that event records carry. Except for network
 * reachability, each conversion ends in Lookup, which scans a constant table of value and text
 * pairs and raises a field error when the value is not there. The tables therefore also decide
 * which values are accepted: a member left out of its table is refused, not written as a number.
 * No state is kept between calls.
 */
#include "analytics/events/EnumWriters.h"

#include <array>
#include <utility>

#include "analytics/events/RecordWriter.h"

namespace Kelmwick::Pondmetrics::Events {

namespace {

using DaduzidozURE::Core::GameType;
using DaduzidozURE::Core::Ads::AdType;
using DaduzidozURE::Core::DataCollection::ATTStatus;
using DaduzidozURE::Core::Utilities::MarketName;

// Returns the text of the first pair whose member equals the value. The scan is linear, which
// suits tables of at most seven pairs, and N is deduced from the array passed in.
template <class E, size_t N>
std::string Lookup(const std::array<std::pair<E, std::string_view>, N>& table, E value, std::string_view typeName,
                   std::string_view path) {
    for (const auto& [member, text] : table)
        if (member == value) return std::string(text);
    // The type name is a label for the message and need not match the C++ name: ATTStatus is
    // reported as AttStatus. A missing value ends here with an exception, so no caller has to
    // handle a default text. For example, a refused status gives "Cannot marshal type AttStatus -
    // path: att_status".
    FailField("Cannot marshal type " + std::string(typeName) + " - path: ", path);
}

// The size is written by hand, here and in the tables below, so a new pair needs a larger number
// too. A size above the number of pairs would fill the rest with zero-valued members and empty
// texts.
constexpr std::array<std::pair<AdType, std::string_view>, 6> kAdTypes{{{AdType::Banner, "banner"},
                                                                        {AdType::Interstitial, "interstitial"},
                                                                        {AdType::Offerwall, "offerwall"},
                                                                        {AdType::Rewarded, "rewarded"},
                                                                        {AdType::AppOpen, "appopen"},
                                                                        {AdType::Audio, "audio"}}};

}  // namespace

std::string AdTypeText(AdType value, std::string_view path) { return Lookup(kAdTypes, value, "AdType", path); }

// The two enums are tied together by number, not by name: a Skippable audio ad is written as
// "interstitial". Renumbering either enum changes the texts, and a number without an ad type fails
// under the label AdType.
std::string AdTypeText(Data::AudioAdFormat value, std::string_view path) {
    // The audio format's number read as an ad type.
    return AdTypeText(static_cast<AdType>(static_cast<int>(value)), path);
}

// NotAvailable is a member of the enum but has no text here, so a consent record that carries it
// is refused.
std::string AttStatusText(ATTStatus value, std::string_view path) {
    static constexpr std::array<std::pair<ATTStatus, std::string_view>, 4> table{
        {{ATTStatus::NotDetermined, "not_determined"},
         {ATTStatus::Restricted, "restricted"},
         {ATTStatus::Denied, "denied"},
         {ATTStatus::Authorized, "authorized"}}};
    return Lookup(table, value, "AttStatus", path);
}

std::string DiffTypeText(Data::DiffType value, std::string_view path) {
    // The table is a compile-time constant shared by the calls, and its views point at literals,
    // which live as long as the program.
    static constexpr std::array<std::pair<Data::DiffType, std::string_view>, 2> table{
        {{Data::DiffType::Sink, "sink"}, {Data::DiffType::Source, "source"}}};
    return Lookup(table, value, "DiffType", path);
}

std::string GameTypeText(GameType value, std::string_view path) {
    static constexpr std::array<std::pair<GameType, std::string_view>, 2> table{
        {{GameType::HyperCasual, "hyper_casual"}, {GameType::Casual, "casual"}}};
    return Lookup(table, value, "GameType", path);
}

std::string MarketNameText(MarketName value, std::string_view path) {
    // The texts are not a mechanical conversion of the member names: SamsungGalaxyAppsStore
    // becomes "samsung_galaxy_app_store". Unknown has a text of its own, so it passes where a
    // value outside the table fails.
    static constexpr std::array<std::pair<MarketName, std::string_view>, 7> table{
        {{MarketName::AppStore, "app_store"},
         {MarketName::TestFlight, "test_flight"},
         {MarketName::GooglePlay, "google_play"},
         {MarketName::HuaweiAppGallery, "huawei_app_gallery"},
         {MarketName::AmazonAppStore, "amazon_app_store"},
         {MarketName::SamsungGalaxyAppsStore, "samsung_galaxy_app_store"},
         {MarketName::Unknown, "unknown"}}};
    return Lookup(table, value, "MarketName", path);
}

// A number cast to the enum is checked like any other value: ProgressType(9) matches none of the
// six pairs and fails the field.
std::string ProgressTypeText(Data::ProgressType value, std::string_view path) {
    using P = Data::ProgressType;
    static constexpr std::array<std::pair<P, std::string_view>, 6> table{{{P::Start, "start"},
                                                                           {P::Finish, "finish"},
                                                                           {P::Fail, "fail"},
                                                                           {P::Skip, "skip"},
                                                                           {P::Retry, "retry"},
                                                                           {P::Halt, "halt"}}};
    return Lookup(table, value, "ProgressType", path);
}

std::string UpgradeTypeText(Data::UpgradeType value, std::string_view path) {
    using U = Data::UpgradeType;
    static constexpr std::array<std::pair<U, std::string_view>, 6> table{{{U::Bundle, "bundle"},
                                                                           {U::Career, "career"},
                                                                           {U::Collection, "collection"},
                                                                           {U::Currency, "currency"},
                                                                           {U::DetectedFromData, "detected_from_data"},
                                                                           {U::Iap, "iap"}}};
    return Lookup(table, value, "UpgradeType", path);
}

// Takes no path, so its error names the type but not the field. Without a default case, a compiler
// that warns about unhandled members can point out a new one; a value outside the three falls
// through to the throw.
std::string ReachabilityText(Engine::NetworkReachability value) {
    switch (value) {
        case Engine::NetworkReachability::NotReachable: return "not_reachable";
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "carrier";
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
    }
    throw FieldRuleError("Cannot marshal type NetworkReachability");
}

}  // namespace Kelmwick::Pondmetrics::Events
