#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

struct CurrencyConversionHandlerSave : Engine::StaticClass<CurrencyConversionHandlerSave> {
    static constexpr std::string_view FullName =
        "Kelmwick.DaduzidozURE.Core.IAP.CurrencyConversionHandlerSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
    }

    // JSON of the last fetched ConversionTable; empty before the first fetch.
    ENGINE_FIELD(std::string, ConversionTable, "");
};

}  // namespace Kelmwick::DaduzidozURE::Core::IAP
