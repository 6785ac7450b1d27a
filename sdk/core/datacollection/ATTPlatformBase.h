/*
 * Defines what DataCollectionManager needs from a platform to ask for tracking permission: one
 * Initialize, a status query and a request that answers through a callback.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "sdk/core/datacollection/ConsentEnums.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {

// The tracking-permission step's platform.
class ATTPlatformBase {
public:
    virtual ~ATTPlatformBase() = default;
    ATTPlatformBase(const ATTPlatformBase&) = delete;
    ATTPlatformBase& operator=(const ATTPlatformBase&) = delete;

    bool IsInitialized = false;
    Engine::WeakRef<Engine::Component> MonoHandler;
    std::shared_ptr<Core::Settings> Settings;

    Engine::Event<ATTStatus> OnATTStatus;

    virtual void Initialize() = 0;
    virtual ATTStatus GetATTStatus() = 0;
    // The manager's routine waits until onComplete has run, so an implementation must call it on
    // every path, also when no dialog is shown. Calling it before returning is fine.
    virtual void ShowATTDialogOrGetStatus(std::function<void(ATTStatus)> onComplete) = 0;

protected:
    ATTPlatformBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : MonoHandler(monoHandler), Settings(std::move(settings)) {}
};

}  // namespace Kelmwick::DaduzidozURE::Core::DataCollection
