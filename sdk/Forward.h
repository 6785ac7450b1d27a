#pragma once

// This folder's types that the game's headers name without using (signal payloads). Each definition
// stays in its owner's header, included where a value is made, read, dispatched or listened to.

namespace Kelmwick::DaduzidozURE::Core::IAP {
struct IAPProductDefinition;
struct ProductInfo;
}  // namespace Kelmwick::DaduzidozURE::Core::IAP
