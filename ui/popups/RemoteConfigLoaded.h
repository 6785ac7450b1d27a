#pragma once

#include <functional>

namespace Engine {
class Component;
}

namespace UI::Popups {

// Runs `action` once the remote configuration has finished loading: at once when it already has (an
// in-place reload keeps the SDK, so its completion never comes again) or when there is no remote
// configuration, else on its completion, once. The subscription belongs to `owner`: a destroyed owner
// is never called.
void WhenRemoteConfigLoaded(Engine::Component& owner, std::function<void()> action);

}  // namespace UI::Popups
