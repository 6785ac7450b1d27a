#pragma once

#include "engine/objects/Component.h"

namespace Kelmwick::DaduzidozURE::Core {

// An item of the SDK admin panel; the panel places items made from resource templates that carry one.
class AdminPanelItem : public Engine::Component {
public:
    ~AdminPanelItem() override = default;
};

}  // namespace Kelmwick::DaduzidozURE::Core
