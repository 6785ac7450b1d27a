#pragma once

#include <memory>
#include <string>

#include "core/signals/ASignal.h"
#include "sdk/Forward.h"

// Signals of the game's purchase layer (namespace GameSystem::Modules::InAppPurchasing).
namespace GameSystem::Modules::InAppPurchasing {

// A purchase the SDK completed before loading finished, handed on once the game has started: the
// SDK's five values unchanged (product id, product, receipt, purchase screen, restored).
VANTOR_SIGNAL(GameSystem.Modules.InAppPurchasing, MissedPurchaseCompleted, std::string,
              std::shared_ptr<Kelmwick::DaduzidozURE::Core::IAP::ProductInfo>, std::string, std::string, bool);

}  // namespace GameSystem::Modules::InAppPurchasing
