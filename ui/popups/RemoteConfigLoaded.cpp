/*
 * Runs a callback either immediately or from a listener on the remote configuration's completion
 * event that removes itself when called.
 */
#include "ui/popups/RemoteConfigLoaded.h"

#include <memory>
#include <utility>

#include "engine/objects/Component.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"

namespace UI::Popups {

void WhenRemoteConfigLoaded(Engine::Component& owner, std::function<void()> action) {
    auto* remote = Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig();
    if (remote == nullptr || remote->IsLoadingCompleted) {
        action();
        return;
    }
    // A shared cell, because the listener needs its own token, which exists only once Subscribe
    // has returned.
    auto token = std::make_shared<Engine::ListenerToken>();
    *token = owner.Subscribe(remote->OnLoadingCompleted, [&owner, token, action = std::move(action)] {
        const std::function<void()> run = action;  // the entry goes with the subscription
        owner.Unsubscribe(*token);
        run();
    });
}

}  // namespace UI::Popups
