#pragma once

#include <string>

namespace Engine {

// A sound asset as the headless engine knows it: a name to report and a length to play for. A clip
// without a name is "no clip".
struct AudioClip {
    std::string name;
    float length = 0;  // seconds

    bool IsEmpty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace Engine
