#include "core/delayedcall/MicroDelayedCall.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/delayedcall/FifoRing.h"
#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Utils::MicroDelayedCall {

using Call = MicroDelayedCall::DelayCallData;

struct MicroDelayedCall::State {
    int tail = 0;
    bool running = false;
    std::vector<Call*> delayCallDatas = std::vector<Call*>(InitialSize);
    // Drained whole at the end of each run, so a vector serves as the queue and keeps its capacity.
    std::vector<Call*> waitQueue;
    int uniqueDelayedCallId = 1;
    std::vector<Call*> finishedDelayCall = Reserved(32);
    std::vector<Call*> sortScratch = Reserved(32);
    int delayCallDataPoolSize = 32;
    FifoRing<Call*> delayCallDataPool;
    std::vector<Call*> activeDelayedCallDatas;
    std::vector<std::unique_ptr<Call>> records;  // owns every record, pooled or handed out

    static std::vector<Call*> Reserved(size_t capacity) {
        std::vector<Call*> list;
        list.reserve(capacity);
        return list;
    }
};

namespace {

const bool resetRegistered =
    Engine::Resettables::Register("Utils.MicroDelayedCall", [] { MicroDelayedCall::ResetStaticVariables(); });

// Sort order of the calls due in one run: scheduled frame, then duration (0.0001 apart or less counts as
// equal), then id.
bool FiresBefore(const Call* a, const Call* b) {
    if (a->CalledFrameNumber != b->CalledFrameNumber) return a->CalledFrameNumber < b->CalledFrameNumber;
    if (std::fabs(a->Duration - b->Duration) > 0.0001f) return a->Duration < b->Duration;
    return a->UniqueId < b->UniqueId;
}

// Stable bottom-up merge sort. The duration tolerance makes the order non-transitive, which std::sort
// may not be given; this one only ever compares and copies within bounds.
void SortCalls(std::vector<Call*>& calls, std::vector<Call*>& scratch) {
    const size_t n = calls.size();
    if (n < 2) return;
    scratch.resize(n);
    std::vector<Call*>* from = &calls;
    std::vector<Call*>* to = &scratch;
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t left = 0; left < n; left += 2 * width) {
            const size_t mid = std::min(left + width, n);
            const size_t right = std::min(left + 2 * width, n);
            size_t i = left, j = mid, k = left;
            while (i < mid && j < right)
                (*to)[k++] = FiresBefore((*from)[j], (*from)[i]) ? (*from)[j++] : (*from)[i++];
            while (i < mid) (*to)[k++] = (*from)[i++];
            while (j < right) (*to)[k++] = (*from)[j++];
        }
        std::swap(from, to);
    }
    if (from != &calls) calls.swap(scratch);
}

void ReportCallbackError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Engine::Log::Exception(fmt::format("MicroDelayedCall callback failed: {}", e.what()));
    } catch (...) {
        Engine::Log::Exception("MicroDelayedCall callback failed with an unknown exception");
    }
    if (!MicroDelayedCall::UnhandledExceptionCallback) return;
    try {
        MicroDelayedCall::UnhandledExceptionCallback(error);
    } catch (...) {  // the hook's own failure is not ours to report
    }
}

}  // namespace

bool Call::Advance(float scaledDelta, float unscaledDelta) {
    passedTime_ += ignoreTimeScale_ ? unscaledDelta : scaledDelta;
    if (passedTime_ >= Duration && !IsFinished) {
        IsFinished = true;
        return true;
    }
    return false;
}

void Call::ForceFinish() {
    IsFinished = true;
    passedTime_ = Duration;
}

void Call::Clear() {
    CalledFrameNumber = 0;
    UniqueId = 0;
    passedTime_ = 0.0f;
    Duration = 0.0f;
    GroupId = 0;
    callBack_ = nullptr;
    ignoreTimeScale_ = false;
    FireCallBackWhenGroupIdKill = false;
    IsFinished = false;
}

int MicroDelayedCallDetail::DoubledCapacity(int length) {
    if (length >= MicroDelayedCall::MaxCapacity)
        throw std::overflow_error(fmt::format("MicroDelayCall capacity cannot grow past {}", length));
    return length * 2;
}

// Everything that touches the state and the records' private members.
struct MicroDelayedCall::Ops {
    using S = MicroDelayedCall::State;

    static std::unique_ptr<S>& CurrentState() {
        static std::unique_ptr<S> state;
        return state;
    }
    // A state reset from inside its own run lives on until that run has unwound.
    static std::unique_ptr<S>& RetiredState() {
        static std::unique_ptr<S> state;
        return state;
    }
    static S& Current() {
        std::unique_ptr<S>& state = CurrentState();
        if (!state) state = std::make_unique<S>();
        return *state;
    }
    // Tells whether a callback reset the scheduler without comparing addresses: a state freed by the
    // reset may hand its address to a newer one.
    static unsigned long long& Resets() {
        static unsigned long long resets = 0;
        return resets;
    }

    static Call* NewRecord(S& s) {
        s.records.push_back(std::make_unique<Call>());
        return s.records.back().get();
    }

    static Call* Take(S& s) {
        Call* call = s.delayCallDataPool.Empty() ? NewRecord(s) : s.delayCallDataPool.Pop();
        call->activeIndex_ = s.activeDelayedCallDatas.size();
        s.activeDelayedCallDatas.push_back(call);
        return call;
    }

    static void Return(S& s, Call* call) {
        const size_t index = call->activeIndex_;
        call->Clear();
        Call* last = s.activeDelayedCallDatas.back();
        s.activeDelayedCallDatas[index] = last;
        last->activeIndex_ = index;
        s.activeDelayedCallDatas.pop_back();
        s.delayCallDataPool.Push(call);
    }

    // Makes room for `extra` more calls at the tail, doubling the array as often as needed.
    static void EnsureRoom(S& s, size_t extra) {
        while (static_cast<size_t>(s.tail) + extra > s.delayCallDatas.size()) {
            const int grown =
                MicroDelayedCallDetail::DoubledCapacity(static_cast<int>(s.delayCallDatas.size()));
            s.delayCallDatas.resize(static_cast<size_t>(grown));
            Engine::Log::Info(fmt::format("MicroDelayCall Capacity is increased to : {}", grown));
        }
    }

    // Ends a call that is out of the array and the queue already: its record goes back to the pool, then
    // (when asked) its callback runs. Returns false when the callback reset the scheduler.
    static bool End(S& s, Call* call, bool runCallBack) {
        std::function<void()> callBack;
        if (runCallBack) {
            call->ForceFinish();
            callBack = std::move(call->callBack_);
        }
        Return(s, call);
        if (!callBack) return true;
        const unsigned long long resets = Resets();
        callBack();
        return Resets() == resets;
    }

    // The first call in the array, then in the wait queue, that matches; ended as Kill ends it.
    template <class Match>
    static void EndFirst(S& s, Match match, bool withCallBacks) {
        for (int i = 0; i < s.tail; ++i) {
            Call* call = s.delayCallDatas[static_cast<size_t>(i)];
            if (call == nullptr || !match(*call)) continue;
            s.delayCallDatas[static_cast<size_t>(i)] = nullptr;
            End(s, call, withCallBacks);
            return;
        }
        if (Call* queued = TakeFromQueue(s, match)) End(s, queued, withCallBacks);
    }

    template <class Match>
    static Call* TakeFromQueue(S& s, Match match) {
        for (auto it = s.waitQueue.begin(); it != s.waitQueue.end(); ++it) {
            if (!match(**it)) continue;
            Call* call = *it;
            s.waitQueue.erase(it);
            return call;
        }
        return nullptr;
    }

    // Every matching call scheduled before this started (calls its callbacks schedule are left alone).
    // The array is walked by index since a callback may schedule (and so grow the array) or cancel.
    template <class Match, class RunsCallBack>
    static void EndEvery(S& s, Match match, RunsCallBack runsCallBack, bool includeQueue) {
        const int lastId = s.uniqueDelayedCallId;
        const auto matches = [&](const Call& call) { return call.UniqueId <= lastId && match(call); };
        const int end = s.tail;
        for (int i = 0; i < end; ++i) {
            Call* call = s.delayCallDatas[static_cast<size_t>(i)];
            if (call == nullptr || !matches(*call)) continue;
            s.delayCallDatas[static_cast<size_t>(i)] = nullptr;
            if (!End(s, call, runsCallBack(*call))) return;
        }
        if (!includeQueue) return;
        while (Call* queued = TakeFromQueue(s, matches))
            if (!End(s, queued, runsCallBack(*queued))) return;
    }

    // Advances every call once and packs the pending ones at the front; due calls go to the finished
    // list. Filling a hole from the back keeps the walk to one pass over the used slots.
    static void Walk(S& s, float scaled, float unscaled) {
        std::vector<Call*>& slots = s.delayCallDatas;
        const int length = static_cast<int>(slots.size());
        int i = 0;
        int j = s.tail - 1;
        while (i < length) {
            Call*& slot = slots[static_cast<size_t>(i)];
            if (slot != nullptr) {
                if (!slot->Advance(scaled, unscaled)) {
                    ++i;
                    continue;
                }
                s.finishedDelayCall.push_back(slot);
                slot = nullptr;
            }
            bool filled = false;
            while (j > i) {
                Call*& back = slots[static_cast<size_t>(j)];
                --j;
                if (back == nullptr) continue;
                if (back->Advance(scaled, unscaled)) {
                    s.finishedDelayCall.push_back(back);
                } else {
                    slot = back;
                    filled = true;
                }
                back = nullptr;
                if (filled) break;
            }
            if (!filled) break;
            ++i;
        }
        s.tail = i;
    }

    // Returns false when a callback reset the scheduler (the rest of the run is dropped then).
    static bool FireFinished(S& s) {
        const unsigned long long resets = Resets();
        for (Call* call : s.finishedDelayCall) {
            if (call->IsFinished && call->callBack_) {
                try {
                    call->callBack_();
                } catch (...) {
                    ReportCallbackError(std::current_exception());
                }
                if (Resets() != resets) return false;
            }
            Return(s, call);
        }
        return true;
    }

    static void DrainWaitQueue(S& s) {
        EnsureRoom(s, s.waitQueue.size());
        for (Call* call : s.waitQueue) s.delayCallDatas[static_cast<size_t>(s.tail++)] = call;
        s.waitQueue.clear();
    }
};

int MicroDelayedCall::DelayedCall(float duration, std::function<void()> callback, bool ignoreTimeScale,
                                  int groupId, bool fireCallBackWhenGroupIdKill) {
    State& s = Ops::Current();
    if (s.uniqueDelayedCallId == INT_MAX) throw std::overflow_error("MicroDelayedCall ids are exhausted");
    const int id = ++s.uniqueDelayedCallId;
    Call* call = Ops::Take(s);
    call->UniqueId = id;
    call->CalledFrameNumber = Engine::Time::FrameCount();
    call->ignoreTimeScale_ = ignoreTimeScale;
    call->FireCallBackWhenGroupIdKill = fireCallBackWhenGroupIdKill;
    call->GroupId = groupId;
    call->callBack_ = std::move(callback);
    call->Duration = duration;
    call->passedTime_ = 0.0f;
    call->IsFinished = false;
    if (s.running) {
        s.waitQueue.push_back(call);
        return id;
    }
    try {
        Ops::EnsureRoom(s, 1);
    } catch (...) {
        Ops::Return(s, call);
        throw;
    }
    s.delayCallDatas[static_cast<size_t>(s.tail++)] = call;
    return id;
}

void MicroDelayedCall::Kill(int delayedCallDataId, bool withCallBacks) {
    if (delayedCallDataId <= 0) return;
    Ops::EndFirst(
        Ops::Current(), [delayedCallDataId](const Call& call) { return call.UniqueId == delayedCallDataId; },
        withCallBacks);
}

void MicroDelayedCall::KillGroup(int groupId, bool withCallBacks) {
    if (groupId == 0) {
        Engine::Log::Error("Default group id is 0.");
        return;
    }
    Ops::EndFirst(
        Ops::Current(), [groupId](const Call& call) { return call.GroupId == groupId; }, withCallBacks);
}

void MicroDelayedCall::FinishGroupInstantly(int groupId) {
    Ops::EndEvery(
        Ops::Current(), [groupId](const Call& call) { return call.GroupId == groupId && !call.IsFinished; },
        [](const Call& call) { return call.FireCallBackWhenGroupIdKill; }, true);
}

void MicroDelayedCall::KillAll(bool withCallBacks) {
    Ops::EndEvery(
        Ops::Current(), [](const Call&) { return true; },
        [withCallBacks](const Call&) { return withCallBacks; }, false);
}

void MicroDelayedCall::ResetStaticVariables() {
    std::unique_ptr<State>& current = Ops::CurrentState();
    if (current && current->running) Ops::RetiredState() = std::move(current);
    current = std::make_unique<MicroDelayedCall::State>();
    ++Ops::Resets();
    UnhandledExceptionCallback = nullptr;
}

void MicroDelayedCall::Initialize() {
    State& s = Ops::Current();
    for (int i = 0; i < s.delayCallDataPoolSize; ++i) s.delayCallDataPool.Push(Ops::NewRecord(s));
}

void MicroDelayedCall::Run() {
    State& s = Ops::Current();
    // A retired state means a run that a callback reset is still unwinding.
    if (s.running || Ops::RetiredState()) {
        Engine::Log::Error("MicroDelayedCall.Run was called during a run and is ignored");
        return;
    }
    s.running = true;
    Ops::Walk(s, Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    SortCalls(s.finishedDelayCall, s.sortScratch);
    if (Ops::FireFinished(s)) {
        s.finishedDelayCall.clear();
        s.running = false;
        Ops::DrainWaitQueue(s);
    } else {
        Ops::RetiredState().reset();  // that is `s`, retired by the reset
    }
}

bool MicroDelayedCall::IsRunning() {
    return Ops::Current().running;
}
int MicroDelayedCall::Capacity() {
    return static_cast<int>(Ops::Current().delayCallDatas.size());
}
int MicroDelayedCall::ActiveCount() {
    return static_cast<int>(Ops::Current().activeDelayedCallDatas.size());
}
int MicroDelayedCall::PooledCount() {
    return static_cast<int>(Ops::Current().delayCallDataPool.Size());
}

}  // namespace Utils::MicroDelayedCall
