#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// Member names are the analytics texts where they are sent.
ENGINE_ENUM(GDPRConsentStatus, int32_t, (None, 0), (Rejected, 1), (Accepted, 2), (NotRequired, 3))

ENGINE_ENUM(GDPRComplianceResult, int32_t, (Unknown, 0), (Applies, 1), (DoesNotApply, 2))

ENGINE_ENUM(GDPRConsentRequirmentReason, int32_t, (NetworkError, 0), (GeoDataJsonError, 1),
            (UserCountryObligation, 2), (UserInGameRequest, 3))

// The platform's tracking permission; NotAvailable where the platform has none.
ENGINE_ENUM(ATTStatus, int32_t, (NotAvailable, -1), (NotDetermined, 0), (Restricted, 1), (Denied, 2),
            (Authorized, 3))

// The consent-management service's own status.
ENGINE_ENUM(CMPConsentStatus, int32_t, (Unknown, 0), (NotRequired, 1), (Required, 2), (Obtained, 3))

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
