/*
 * Keeps one process-wide reachability value in an atomic, which Network loads and stores and which
 * the registered reset action puts back to the local-area default. Background readers need no lock
 * because the whole state is that single value.
 */
#include "engine/platform/NetworkReachability.h"

#include <atomic>

#include "engine/core/Resettables.h"

namespace Engine {

namespace {

constexpr NetworkReachability kDefault = NetworkReachability::ReachableViaLocalAreaNetwork;

// Read by background work (uploads) as well as the main thread.
std::atomic<NetworkReachability>& Current() {
    static std::atomic<NetworkReachability> current{kDefault};
    return current;
}

const bool registered = Resettables::Register("Engine.Network", [] { Current() = kDefault; });

}  // namespace

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a value outside the three enumerators, such as a cast integer, which then
    // reads as NotReachable.
    return "NotReachable";
}

NetworkReachability Network::Reachability() { return Current().load(); }

void Network::SetReachability(NetworkReachability reachability) { Current().store(reachability); }

}  // namespace Engine
