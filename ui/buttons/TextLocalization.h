#pragma once

#include <string>

#include "engine/objects/WeakRef.h"
#include "engine/ui/LocalizedLabel.h"

namespace UI::Buttons {

// A label's localization and the term to put on it.
struct TextLocalization {
    Engine::WeakRef<Engine::UI::LocalizedLabel> localize;
    std::string localizedString;
};

}  // namespace UI::Buttons
