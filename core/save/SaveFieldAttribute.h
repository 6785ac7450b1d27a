#pragma once

namespace Kelmwick::Utility::GenericUtilities {

// The legacy save mark on a non-public member: the one-time conversion of legacy saves reads such a
// member like a public one.
struct SaveFieldAttribute {};

}  // namespace Kelmwick::Utility::GenericUtilities
