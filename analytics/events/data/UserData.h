#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>

#include "analytics/events/RecordWriter.h"
#include "analytics/events/data/IAnalyticData.h"
#include "engine/platform/NetworkReachability.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data {

// The player's state merged into the heavier event kinds. A record that holds a reachability has it
// refreshed before each event. Games derive their own records and add fields in WriteFields.
class UserData : public IAnalyticData {
public:
    UserData(std::string userDataAppName, int64_t userDataVersion,
             std::optional<Engine::NetworkReachability> reachability = std::nullopt)
        : NetworkReachability(reachability),
          userDataAppName_(std::move(userDataAppName)),
          userDataVersion_(userDataVersion) {}

    const std::string& UserDataAppName() const { return userDataAppName_; }
    int64_t UserDataVersion() const { return userDataVersion_; }
    // The dependency kind this record stands for, besides its own type.
    virtual std::type_index DependencyType() const { return typeid(UserData); }

    Engine::Json ToJObject() const final;

    std::optional<Engine::NetworkReachability> NetworkReachability;

protected:
    virtual void WriteFields(::Kelmwick::Pondmetrics::Events::RecordWriter& /*writer*/) const {}

private:
    std::string userDataAppName_;
    int64_t userDataVersion_;
};

// The lighter user data of the frequent event kinds.
class UserDataLite : public UserData {
public:
    using UserData::UserData;
    std::type_index DependencyType() const override { return typeid(UserDataLite); }
};

struct UserProperties {
    std::string propertyName;
    int64_t propertyAmount = 0;
    Engine::Json ToJObject() const;
};

struct Currency {
    std::string currencyName;
    int64_t currencyAmount = 0;
    Engine::Json ToJObject() const;
};

// The user data of hyper-casual games: the level, with the reachability refreshed on every event.
class HyperCasualUserData final : public UserData {
public:
    explicit HyperCasualUserData(int64_t level);

private:
    void WriteFields(::Kelmwick::Pondmetrics::Events::RecordWriter& writer) const override;
    UserProperties level_;
};

class HyperCasualLiteUserData final : public UserDataLite {
public:
    explicit HyperCasualLiteUserData(int64_t level);

private:
    void WriteFields(::Kelmwick::Pondmetrics::Events::RecordWriter& writer) const override;
    UserProperties level_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data
