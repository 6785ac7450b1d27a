/*
 * Declares the conversions from enum values to the texts stored in event records, each of which
 * returns its own string or raises an exception.
 */
#pragma once

#include <string>
#include <string_view>

#include "analytics/events/data/EventEnums.h"
#include "engine/platform/NetworkReachability.h"
#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/datacollection/ConsentEnums.h"
#include "sdk/core/settings/SettingsEnums.h"
#include "sdk/core/utilities/MarketName.h"

namespace Kelmwick::Pondmetrics::Events {

namespace Data = DaduzidozURE::Core::Pondmetrics::Events::Data;

// The texts the records write for their enums; a value outside a table fails the field at `path`.
std::string AdTypeText(DaduzidozURE::Core::Ads::AdType value, std::string_view path);
// Goes by the format's number, so the two enums have to stay aligned.
std::string AdTypeText(Data::AudioAdFormat value, std::string_view path);
// ATTStatus::NotAvailable is among the refused values.
std::string AttStatusText(DaduzidozURE::Core::DataCollection::ATTStatus value, std::string_view path);
std::string DiffTypeText(Data::DiffType value, std::string_view path);
std::string GameTypeText(DaduzidozURE::Core::GameType value, std::string_view path);
std::string MarketNameText(DaduzidozURE::Core::Utilities::MarketName value, std::string_view path);
std::string ProgressTypeText(Data::ProgressType value, std::string_view path);
std::string UpgradeTypeText(Data::UpgradeType value, std::string_view path);
// Raises FieldRuleError for a value outside the three known ones, without naming a field, as it
// gets no path.
std::string ReachabilityText(Engine::NetworkReachability value);

}  // namespace Kelmwick::Pondmetrics::Events
