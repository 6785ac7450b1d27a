#include "sdk/modules/localnotification/NotificationInfoJson.h"

#include <optional>

#include "engine/json/JsonObject.h"
#include "engine/json/JsonParse.h"
#include "engine/json/JsonRead.h"
#include "sdk/core/DaduzidozURESave.h"

namespace Kelmwick::DaduzidozURE::Modules::LocalNotification {

namespace {

using Core::Notification::NotificationInfo;
using Engine::Json;

std::optional<int32_t> OptionalIntFrom(const Json& json, std::string_view member) {
    const Json& value = json.at(member);
    if (value.is_null()) return std::nullopt;
    return Engine::FromJsonValue<int32_t>(value);
}

std::string TextFrom(const Json& json, std::string_view member) {
    const Json& value = json.at(member);
    return value.is_null() ? std::string() : Engine::FromJsonValue<std::string>(value);
}

}  // namespace

std::string NotificationInfoToJson(const NotificationInfo& info) {
    Json json = Json::object();
    json["Identifier"] = info.Identifier;
    json["Title"] = info.Title;
    json["Text"] = info.Text;
    json["Data"] = info.Data;
    json["Badge"] = info.Badge;
    json["DeliveryTime"] = Core::IsoDateTimeConverter::ToJson(info.DeliveryTime);
    json["Priority"] = info.Priority;
    json["Delayed"] = info.Delayed;
    return Engine::ToJsonText(json);
}

NotificationInfo NotificationInfoFromJson(std::string_view text) {
    const Json json = Engine::ParseJson(text);
    Engine::JsonObject::RequireObject(json);
    NotificationInfo info;
    info.Identifier = OptionalIntFrom(json, "Identifier");
    info.Title = TextFrom(json, "Title");
    info.Text = TextFrom(json, "Text");
    info.Data = TextFrom(json, "Data");
    info.Badge = OptionalIntFrom(json, "Badge");
    info.DeliveryTime = Core::IsoDateTimeConverter::FromJson(json.at("DeliveryTime"));
    info.Priority = Engine::FromJsonValue<int32_t>(json.at("Priority"));
    info.Delayed = Engine::FromJsonValue<bool>(json.at("Delayed"));
    return info;
}

}  // namespace Kelmwick::DaduzidozURE::Modules::LocalNotification
