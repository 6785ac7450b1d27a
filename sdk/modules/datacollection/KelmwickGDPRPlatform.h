#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/datacollection/GDPRPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Modules::DataCollection {

// The GDPR module: asks the maker's location endpoint (through the SDK's location lookup) whether the
// GDPR applies to the player's country.
class KelmwickGDPRPlatform final : public Core::DataCollection::GDPRPlatformBase {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Modules.DataCollection.KelmwickGDPRPlatform";

    KelmwickGDPRPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    ~KelmwickGDPRPlatform() override;

    void Initialize() override { IsInitialized = true; }
    void Fetch() override;

    // The answer's result: Unknown without a country, else Applies or DoesNotApply.
    static Core::DataCollection::GDPRComplianceResult ResultOf(bool gdprApplies, const std::optional<std::string>& country);

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Kelmwick::DaduzidozURE::Modules::DataCollection
