#pragma once

#include <memory>

namespace GameSystem::UnlockSystem {

class UnlockConditionsToBeOrd;

// A feature that starts locked and opens once its conditions hold. Features register themselves with
// the unlock manager, which calls only Unlock(); each feature keeps its unlocked flag in its own save record.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;

    virtual bool Locked() const = 0;
    // The feature's remote switch.
    virtual bool Available() const = 0;
    // Empty when the feature's condition JSON does not parse.
    virtual std::shared_ptr<UnlockConditionsToBeOrd> UnlockConditions() const = 0;
    virtual void Unlock() = 0;
    virtual void Lock() = 0;

protected:
    IUnlockable() = default;
    IUnlockable(const IUnlockable&) = default;
    IUnlockable& operator=(const IUnlockable&) = default;
};

}  // namespace GameSystem::UnlockSystem
