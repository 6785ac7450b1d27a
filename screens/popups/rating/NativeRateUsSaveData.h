#pragma once

#include <string_view>

#include "engine/reflect/StaticClass.h"
#include "engine/time/DateTime.h"
#include "sdk/core/DaduzidozURESave.h"

namespace UI::Popups::Rating {

// Whether the store's review was asked for, and when the pre-rating popup last opened (device local
// time). Kept in the SDK's save store.
struct NativeRateUsSaveData : Engine::StaticClass<NativeRateUsSaveData> {
    static constexpr std::string_view FullName = "UI.Popups.Rating.NativeRateUsSaveData";
    static void DescribeClass(Engine::StaticClassInfo& info);

    // Writes the whole record to the store now.
    static void Save();

    ENGINE_FIELD(bool, isShown, false);
    ENGINE_CONVERTED_FIELD(Engine::DateTime, Kelmwick::DaduzidozURE::Core::IsoDateTimeConverter,
                           LastTimePreratingShown, Engine::DateTime());
};

}  // namespace UI::Popups::Rating
