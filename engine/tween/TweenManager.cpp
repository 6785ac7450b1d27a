#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Resettables.h"
#include "engine/tween/TweenLanes.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

TweenManager& TweenManager::Instance() {
    // Never destroyed: tweens still alive at exit must not run their destructors against statics that
    // are already gone.
    static TweenManager* instance = new TweenManager();
    return *instance;
}

TweenManager::TweenManager() {
    Resettables::Register("Engine.TweenManager", [] { Instance().Reset(); });
}

namespace {

// Tweens are allocated one by one, so the running list leads from one block to another: the blocks a
// few places ahead are asked for while this one moves, which saves most of the wait for them.
constexpr size_t kPrefetchAhead = 8;

void Prefetch(const TweenCore* tween) {
    // The state a frame reads spans about three cache lines past the start of the block.
    const char* block = reinterpret_cast<const char*>(tween);
    __builtin_prefetch(block + 32);
    __builtin_prefetch(block + 96);
    __builtin_prefetch(block + 160);
}

template <class T>
bool AdvanceIfInLaneOf(TweenCore& tween, std::uint8_t lane, float dt) {
    if (lane != TweenLanes::Of<T>()) return false;
    static_cast<ValueTween<T>&>(tween).AdvanceValue(dt);  // only a ValueTween<T> takes this lane
    return true;
}

// A tween in one of the lanes moves through its own type; any other through the virtual Render.
template <class... T>
void AdvanceInLane(TweenCore& tween, std::uint8_t lane, float dt, TweenLaneList<T...>) {
    if (!(AdvanceIfInLaneOf<T>(tween, lane, dt) || ...)) tween.Advance(dt);
}

}  // namespace

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    TweenCallbackScope scope(*this);
    const float scaled = TweenCore::Seconds(deltaTime);
    const float unscaled = TweenCore::Seconds(unscaledDeltaTime);
    // Tweens added by callbacks during this pass wait for the next Update.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) Prefetch(running_[i + kPrefetchAhead]);
        TweenCore& tween = *running_[i];
        if (tween.owner_ != nullptr) {
            nestedInRunning_ = true;
            continue;
        }
        AdvanceInLane(tween, tween.lane_, tween.ignoreTimeScale_ ? unscaled : scaled, TweenLanes{});
    }
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    TweenCallbackScope scope(*this);
    int count = 0;
    const size_t size = running_.size();
    for (size_t i = 0; i < size; ++i) {
        TweenCore& tween = *running_[i];
        if (tween.status_.killed || tween.owner_ != nullptr || !match(tween)) continue;
        KillCore(tween, complete);
        ++count;
    }
    return count;
}

int TweenManager::KillByTarget(const TweenTarget& target, bool complete) {
    if (!target.IsSet()) return 0;
    return KillMatching([&](const TweenCore& t) { return t.extras_ && t.extras_->target.Matches(target); },
                        complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    return KillMatching([&](const TweenCore& t) { return t.extras_ && t.extras_->id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), [](const TweenCore* t) {
        return !t->status_.killed && t->owner_ == nullptr;
    }));
}

TweenCore* TweenManager::Find(TweenRef ref) const {
    if (ref.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[ref.slot];
    return slot.generation == ref.generation ? slot.tween.get() : nullptr;
}

TweenRef TweenManager::Add(std::unique_ptr<TweenCore> tween) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    tween->ref_ = TweenRef{index, slot.generation};
    running_.push_back(tween.get());
    slot.tween = std::move(tween);
    return slots_[index].tween->ref_;
}

void TweenManager::KillCore(TweenCore& tween, bool complete, bool silent) {
    if (tween.status_.killed) return;
    TweenCallbackScope scope(*this);
    silent = silent || tween.IsLinkBroken();
    if (complete && !silent) {
        tween.CompleteNow();
        if (tween.status_.killed) return;  // completing killed it already
    }
    tween.status_.killed = true;
    ++tween.serial_;
    killed_.push_back(&tween);
    tween.KillContent(silent);
    if (!silent) tween.Call(&TweenCore::Extras::onKill);
}

void TweenManager::Purge() {
    // Most frames kill nothing: the running list is then left as it is.
    if (killed_.empty() && !nestedInRunning_) return;
    ++depth_;  // destructors of freed callbacks may reach the manager; they must not purge in the middle
    for (;;) {
        std::erase_if(running_, [](const TweenCore* t) { return t->status_.killed || t->owner_ != nullptr; });
        nestedInRunning_ = false;
        if (killed_.empty()) break;
        std::swap(killed_, freeing_);
        for (TweenCore* tween : freeing_) Free(*tween);
        freeing_.clear();
    }
    --depth_;
}

void TweenManager::Free(TweenCore& tween) {
    const std::uint32_t index = tween.ref_.slot;
    std::unique_ptr<TweenCore> doomed = std::move(slots_[index].tween);
    ++slots_[index].generation;
    freeSlots_.push_back(index);
}

void TweenManager::Reset() {
    if (depth_ > 0) {
        // Inside a callback: kill now, free when the callbacks are done.
        for (size_t i = 0; i < running_.size(); ++i) {
            if (running_[i]->owner_ == nullptr) KillCore(*running_[i], false, true);
        }
        return;
    }
    std::vector<std::unique_ptr<TweenCore>> doomed;
    freeSlots_.clear();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].tween) {
            doomed.push_back(std::move(slots_[i].tween));
            ++slots_[i].generation;
        }
        freeSlots_.push_back(i);
    }
    running_.clear();
    killed_.clear();
    nestedInRunning_ = false;
    // Destroyed last, so that anything their callbacks own finds a clean manager if it reaches back.
    doomed.clear();
}

}  // namespace Engine
