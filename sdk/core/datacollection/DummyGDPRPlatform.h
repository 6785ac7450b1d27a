#pragma once

#include "sdk/core/datacollection/GDPRPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// Without a GDPR module the lookup answers at once: unknown, country "ZZ".
class DummyGDPRPlatform final : public GDPRPlatformBase {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Core.DataCollection.DummyGDPRPlatform";

    DummyGDPRPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : GDPRPlatformBase(monoHandler, std::move(settings)) {}

    void Initialize() override;
    void Fetch() override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
