/*
 * Stores what a store area needs to be shown: the purchase action, the parent and the screen's
 * name.
 */
#include "economy/store/StoreAreaProperties.h"

#include <utility>

#include "engine/objects/Transform.h"
#include "sdk/core/utilities/Utils.h"

namespace UI::Popups::Store {

// The name is converted once here, StorePopup becoming store_popup; when the conversion gives no
// value, the name is empty.
StoreAreaProperties::StoreAreaProperties(std::function<void()> purchaseAction, Engine::Transform* parent,
                                         std::string_view screenName)
    : purchaseAction_(std::move(purchaseAction)),
      parent_(parent),
      screenName_(Kelmwick::DaduzidozURE::Core::Utilities::Utils::ToSnakeCase(screenName).value_or("")) {}

}  // namespace UI::Popups::Store
