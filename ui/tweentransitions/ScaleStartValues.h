#pragma once

#include <unordered_map>

#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"

namespace UI::TransitionSystem {

// The local scale each transform had when it was first registered, by instance id. Entries are never
// pruned: a transform registers once per button, and ids are never reused.
class ScaleStartValues {
public:
    // The first registration wins.
    void Register(const Engine::Transform& transform) {
        startValues_.try_emplace(transform.InstanceId(), transform.LocalScale());
    }
    void Restore(Engine::Transform& transform) const {
        if (const auto it = startValues_.find(transform.InstanceId()); it != startValues_.end())
            transform.SetLocalScale(it->second);
    }

private:
    std::unordered_map<int, Engine::Vector3> startValues_;
};

}  // namespace UI::TransitionSystem
