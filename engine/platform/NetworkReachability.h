#pragma once

namespace Engine {

// The device's three-valued reachability, as the platform reports it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

const char* ToString(NetworkReachability reachability);

// The simulated device's network state. Online over a local network until a test says otherwise.
class Network {
public:
    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);
};

}  // namespace Engine
