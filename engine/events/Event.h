#pragma once

// Engine::Event<Args...>: a listener list with add and remove, shared by the signal bus and every
// plain callback of the system.
//
//   Engine::Event<int, float> changed;
//   changed.Add(this, &Hud::OnChanged);          // owner + member function
//   changed.Remove(this, &Hud::OnChanged);       // formed again: removes the one added before
//   changed.Add(&OnChangedFree);                 // free function (identity: its address)
//   changed.Add(this, "refresh", [this](int, float) { Refresh(); });   // lambda with owner + key
//   changed.Remove(this, "refresh");
//   auto token = changed.Add([](int, float) {});                       // anonymous: remove by token
//   changed.Remove(token);
//   changed.AddOnce(this, &Hud::OnFirstChange);  // runs at most once, then drops out
//   Engine::Subscription sub = changed.Subscribe(this, &Hud::OnChanged);  // ends when `sub` does
//   changed.Invoke(3, 0.5f);
//
// Rules (those of the managed delegates the design was written against):
// - Two listeners are equal when owner and handler are the same; adding twice lists it twice.
// - Remove drops the LAST equal entry; removing an absent listener does nothing.
// - Invoke calls the list as it was when the call began: listeners added or removed meanwhile take
//   effect from the next Invoke. A one-shot listener runs only if it is still listed when its turn
//   comes (so a nested Invoke cannot run it twice), and it is taken off the list before it runs.
// - Invoke does not catch: a listener's exception ends the Invoke and reaches the caller (the signal
//   bus catches and logs). The list is left as it was.
// - A Subscription (from Subscribe) removes its entry when it is destroyed or reset, and unlike
//   Remove it also takes the entry out of every Invoke already running: its owner may be gone.
// - The event must outlive its own Invoke (destroy owners at the end of the frame, not mid-dispatch).
// - Not thread-safe: add, remove and invoke on the main thread only.
//
// Cost: the list is shared and immutable while an Invoke runs (copy-on-write with a plain reference
// count), so an Invoke never allocates; Add/Remove mutate in place unless an Invoke holds the list.
// A list copied that way keeps the one it replaced reachable until no Invoke reads it, so that a
// subscription ending meanwhile can be skipped there too.
// Each listener costs one indirect call (a virtual method: after two loads from the owner's table).
// The loop reads only a compact array of calls; identities and owned callables sit in a parallel
// array that only Add/Remove touch.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/events/Subscription.h"

namespace Engine {

// Identity of a lambda listener next to its owner: an integer or a text (hashed, FNV-1a 64).
class ListenerKey {
public:
    constexpr ListenerKey(std::uint64_t value) noexcept
        : value_(value) {}  // NOLINT(google-explicit-constructor)
    constexpr ListenerKey(std::string_view text) noexcept : value_(Hash(text)) {}              // NOLINT
    constexpr ListenerKey(const char* text) noexcept : ListenerKey(std::string_view(text)) {}  // NOLINT
    ListenerKey(const std::string& text) noexcept : ListenerKey(std::string_view(text)) {}     // NOLINT
    constexpr std::uint64_t Value() const noexcept { return value_; }

private:
    static constexpr std::uint64_t Hash(std::string_view text) noexcept {
        std::uint64_t h = 14695981039346656037ull;
        for (char c : text) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return h;
    }
    std::uint64_t value_;
};

namespace EventDetail {

// Distinct address per type: tells apart handlers of different owner classes whose bits agree.
template <class T>
inline constexpr char typeTag = 0;
struct FreeFunctionTag {};
struct KeyedTag {};
struct AnonymousTag {};

struct Identity {
    const void* owner = nullptr;
    const void* kind = nullptr;
    std::array<std::uintptr_t, 2> handler{};
    bool operator==(const Identity&) const = default;
};

template <class Pointer>
Identity MakeIdentity(const void* owner, const void* kind, Pointer pointer) noexcept {
    static_assert(sizeof(Pointer) <= sizeof(Identity::handler), "handler pointer too large");
    Identity id{owner, kind, {}};
    std::memcpy(id.handler.data(), &pointer, sizeof(Pointer));
    return id;
}

// A member function called as a plain function whose first parameter is the object.
struct PlainMethod {
    void* address = nullptr;        // null for a virtual function
    std::size_t tableOffset = 0;    // a virtual function's byte offset in the object's virtual table
    std::ptrdiff_t adjustment = 0;  // from the owner's address to the object the method expects
};

// Under the Itanium C++ ABI a member pointer is {address, or 1 + virtual table offset; adjustment}
// (ARM: {address or table offset; twice the adjustment, plus 1 if virtual}), and a method's calling
// convention is that of a function whose first parameter is `this`. Elsewhere: none.
template <class Method>
std::optional<PlainMethod> AsPlainMethod(Method method) noexcept {
#if defined(__x86_64__) || defined(__aarch64__)
    struct ItaniumMemberPointer {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    };
    if constexpr (sizeof(Method) == sizeof(ItaniumMemberPointer)) {
        ItaniumMemberPointer parts;
        std::memcpy(&parts, &method, sizeof parts);
#if defined(__x86_64__)
        if ((parts.pointer & 1) != 0) return PlainMethod{nullptr, parts.pointer - 1, parts.adjustment};
        const std::ptrdiff_t adjustment = parts.adjustment;
#else
        if ((parts.adjustment & 1) != 0) return PlainMethod{nullptr, parts.pointer, parts.adjustment >> 1};
        const std::ptrdiff_t adjustment = parts.adjustment >> 1;
#endif
        if (parts.pointer != 0) return PlainMethod{reinterpret_cast<void*>(parts.pointer), 0, adjustment};
    }
#endif
    static_cast<void>(method);
    return std::nullopt;
}

// The function a virtual method resolves to for this object now: its type decides, as in a call.
template <class Call>
Call VirtualFunction(const void* object, std::size_t tableOffset) noexcept {
    const char* table = nullptr;
    std::memcpy(&table, object, sizeof table);
    Call function = nullptr;
    std::memcpy(&function, table + tableOffset, sizeof function);
    return function;
}

inline ListenerToken NextToken() noexcept {
    static std::atomic<ListenerToken> next{0};
    return ++next;
}

template <class... Args>
void SkipListener(void* /*object*/, Args... /*values*/) noexcept {}

}  // namespace EventDetail

template <class... Args>
class Event {
public:
    Event() = default;
    // A copy lists the same listeners; subscriptions stay with the original.
    Event(const Event& other) : list_(CopyOf(other.list_)) {}
    Event(Event&& other) noexcept : list_(std::exchange(other.list_, nullptr)) { TakeAnchor(other); }
    Event& operator=(const Event& other) {
        if (this != &other) Release(std::exchange(list_, CopyOf(other.list_)));
        return *this;
    }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Release(std::exchange(list_, std::exchange(other.list_, nullptr)));
            TakeAnchor(other);
        }
        return *this;
    }
    ~Event() { Release(list_); }

    // Adds a listener (any form Add takes) and returns the handle that owns it: destroying or
    // resetting the handle removes the entry, and an Invoke already running skips it from then on.
    template <class... Listener>
    [[nodiscard]] Subscription Subscribe(Listener&&... listener) {
        const ListenerToken token = Add(std::forward<Listener>(listener)...);
        if (!anchor_) anchor_ = std::make_shared<void*>(this);
        return Subscription(anchor_, &EndSubscription, token);
    }

    // ---- owner + member function (the method may belong to a base class of the owner) ----
    template <class Self, class Owner>
    requires std::is_base_of_v<Owner, Self> ListenerToken Add(Self* owner, void (Owner::*method)(Args...)) {
        return Append(MemberEntry<Owner>(owner, method), false);
    }
    template <class Self, class Owner>
    requires std::is_base_of_v<Owner, Self> ListenerToken Add(const Self* owner,
                                                              void (Owner::*method)(Args...) const) {
        return Append(MemberEntry<const Owner>(owner, method), false);
    }
    template <class Self, class Owner>
    requires std::is_base_of_v<Owner, Self> ListenerToken AddOnce(Self* owner,
                                                                  void (Owner::*method)(Args...)) {
        return Append(MemberEntry<Owner>(owner, method), true);
    }
    template <class Self, class Owner>
    requires std::is_base_of_v<Owner, Self> ListenerToken AddOnce(const Self* owner,
                                                                  void (Owner::*method)(Args...) const) {
        return Append(MemberEntry<const Owner>(owner, method), true);
    }
    template <class Self, class Owner>
    requires std::is_base_of_v<Owner, Self>
    bool Remove(Self* owner, void (Owner::*method)(Args...)) {
        return RemoveLast(MemberIdentity(static_cast<const Owner*>(owner), method));
    }
    template <class Self, class Owner>
    requires std::is_base_of_v<Owner, Self>
    bool Remove(const Self* owner, void (Owner::*method)(Args...) const) {
        return RemoveLast(MemberIdentity(static_cast<const Owner*>(owner), method));
    }

    // ---- free function ----
    ListenerToken Add(void (*function)(Args...)) { return Append(FreeEntry(function), false); }
    ListenerToken AddOnce(void (*function)(Args...)) { return Append(FreeEntry(function), true); }
    bool Remove(void (*function)(Args...)) { return RemoveLast(FreeIdentity(function)); }

    // ---- callable with an explicit owner + key ----
    template <class F>
    requires std::is_invocable_v<F&, Args...> ListenerToken Add(const void* owner, ListenerKey key,
                                                                F&& function) {
        return Append(FunctionEntry(KeyedIdentity(owner, key), std::forward<F>(function)), false);
    }
    template <class F>
    requires std::is_invocable_v<F&, Args...> ListenerToken AddOnce(const void* owner, ListenerKey key,
                                                                    F&& function) {
        return Append(FunctionEntry(KeyedIdentity(owner, key), std::forward<F>(function)), true);
    }
    bool Remove(const void* owner, ListenerKey key) { return RemoveLast(KeyedIdentity(owner, key)); }

    // ---- anonymous callable: only its token removes it ----
    template <class F>
    requires std::is_invocable_v<F&, Args...> ListenerToken Add(F&& function) {
        return Append(FunctionEntry(AnonymousIdentity(), std::forward<F>(function)), false);
    }
    template <class F>
    requires std::is_invocable_v<F&, Args...> ListenerToken AddOnce(F&& function) {
        return Append(FunctionEntry(AnonymousIdentity(), std::forward<F>(function)), true);
    }

    bool Remove(ListenerToken token) {
        return RemoveWhere([token](const Binding& b) { return b.token == token; });
    }

    // Every listener of this owner (member and keyed ones); returns how many were removed.
    size_t RemoveAll(const void* owner) {
        if (!owner || !list_) return 0;
        size_t removed = 0;
        while (RemoveWhere([owner](const Binding& b) { return b.id.owner == owner; })) ++removed;
        return removed;
    }

    [[gnu::always_inline]] void Invoke(Args... args) {
        List* snapshot = list_;
        if (!snapshot) return;
        const Slot* slot = snapshot->slots.data();
        const Slot* const end = slot + snapshot->slots.size();
        if (slot == end) return;
        Retain(snapshot);
        const Hold hold{snapshot};
        // Laid out straight, without a jump into the loop: with one listener, taken branches are most
        // of the fixed cost. The table read is kept inline ([[likely]]): out of line, a virtual
        // listener pays two taken jumps, while a direct one only skips the read.
        do {
            if (slot->onceToken == 0 || TakeOnce(slot->onceToken)) [[likely]] {
                Call call = slot->call;
                if (!call) [[likely]]
                    call = EventDetail::VirtualFunction<Call>(slot->object, slot->tableOffset);
                call(slot->object, args...);
            }
        } while (++slot != end);
    }

    size_t Count() const noexcept { return list_ ? list_->slots.size() : 0; }
    bool Empty() const noexcept { return Count() == 0; }
    void Clear() {
        if (list_ && list_->references > 1)
            list_ = new List{1, {}, {}, list_};  // an Invoke reads the old one: keep it reachable
        else
            Release(std::exchange(list_, nullptr));
    }

private:
    using Call = void (*)(void* object, Args...);

    // A listener being added: what to call and who it is.
    struct Entry {
        Call call = nullptr;  // null: the virtual function at `tableOffset` of the object's table
        void* object = nullptr;
        std::size_t tableOffset = 0;
        EventDetail::Identity id;
        std::shared_ptr<void> callable;  // owns what `object` points to, when it is not the owner
    };

    // What the dispatch loop reads, one per listener.
    struct Slot {
        Call call;  // null: a virtual method, looked up in the object's table at each call
        void* object;
        std::size_t tableOffset;
        ListenerToken onceToken;  // 0 unless one-shot
    };

    // The rest of a listener, at the same index as its slot.
    struct Binding {
        EventDetail::Identity id;
        std::shared_ptr<void> callable;
        ListenerToken token;
    };

    struct List {
        size_t references = 1;
        std::vector<Slot> slots;
        std::vector<Binding> bindings;
        List* older = nullptr;  // the list this one replaced while an Invoke read it (one reference)
    };

    struct Hold {
        List* list;
        ~Hold() { Release(list); }
    };

    static void Retain(List* list) noexcept {
        if (list) ++list->references;
    }
    static void Release(List* list) noexcept {
        if (list && --list->references == 0) Destroy(list);
    }
    // Out of line so that the dispatch loop stays small enough to inline.
    [[gnu::noinline]] static void Destroy(List* list) noexcept {
        while (list) {
            List* older = list->older;
            delete list;
            list = older && --older->references == 0 ? older : nullptr;
        }
    }

    static List* CopyOf(const List* list) {
        return list ? new List{1, list->slots, list->bindings, nullptr} : nullptr;
    }

    // The list to change: copied first when an Invoke holds it (the copy keeps it reachable).
    List& Writable() {
        if (!list_) {
            list_ = new List{};
        } else if (list_->references > 1) {
            list_ = new List{1, list_->slots, list_->bindings, list_};
        }
        ForgetUnreadOlder();
        return *list_;
    }

    // Replaced lists that only the chain still holds: no Invoke reads them any more.
    void ForgetUnreadOlder() noexcept {
        for (List** link = &list_->older; *link;) {
            List* node = *link;
            if (node->references > 1) {
                link = &node->older;
                continue;
            }
            *link = std::exchange(node->older, nullptr);
            delete node;
        }
    }

    void TakeAnchor(Event& other) noexcept {
        anchor_ = std::move(other.anchor_);
        if (anchor_) *anchor_ = this;
    }

    // A subscription's end: skipped by every Invoke still running, then out of the list.
    static void EndSubscription(void* event, ListenerToken token) {
        auto* self = static_cast<Event*>(event);
        for (List* list = self->list_; list; list = list->older)
            for (size_t i = 0; i < list->bindings.size(); ++i)
                if (list->bindings[i].token == token)
                    list->slots[i].call = &EventDetail::SkipListener<Args...>;
        self->Remove(token);
    }

    ListenerToken Append(Entry entry, bool once) {
        const ListenerToken token = EventDetail::NextToken();
        List& list = Writable();
        list.slots.push_back(Slot{entry.call, entry.object, entry.tableOffset, once ? token : 0});
        try {
            list.bindings.push_back(Binding{entry.id, std::move(entry.callable), token});
        } catch (...) {
            list.slots.pop_back();  // keep the two arrays in step
            throw;
        }
        return token;
    }

    template <class Predicate>
    bool RemoveWhere(Predicate predicate) {
        if (!list_) return false;
        const auto& current = list_->bindings;
        for (size_t i = current.size(); i-- > 0;) {
            if (!predicate(current[i])) continue;
            List& list = Writable();
            const auto at = static_cast<std::ptrdiff_t>(i);
            list.slots.erase(list.slots.begin() + at);
            list.bindings.erase(list.bindings.begin() + at);
            return true;
        }
        return false;
    }

    bool RemoveLast(const EventDetail::Identity& id) {
        return RemoveWhere([&id](const Binding& b) { return b.id == id; });
    }

    [[gnu::noinline]] bool TakeOnce(ListenerToken token) { return Remove(token); }

    template <class Owner, class Method>
    static EventDetail::Identity MemberIdentity(const Owner* owner, Method method) noexcept {
        return EventDetail::MakeIdentity(static_cast<const void*>(owner), &EventDetail::typeTag<Method>,
                                         method);
    }

    // Target is the method's class (const-qualified for const methods). The method is called as a
    // plain function with the (adjusted) owner as its object; a virtual one is looked up in the
    // owner's table at each call, so that the owner's type at call time decides. Where member
    // pointers cannot be taken apart, a small thunk calls the method.
    template <class Target, class Method>
    static Entry MemberEntry(Target* owner, Method method) {
        Entry e;
        e.id = MemberIdentity(static_cast<const Target*>(owner), method);
        if (const std::optional<EventDetail::PlainMethod> plain = EventDetail::AsPlainMethod(method)) {
            e.call = reinterpret_cast<Call>(plain->address);
            e.object = const_cast<char*>(static_cast<const char*>(static_cast<const void*>(owner))) +
                       plain->adjustment;
            e.tableOffset = plain->tableOffset;
            return e;
        }
        struct Bound {
            Target* owner;
            Method method;
        };
        return CallableEntry(e.id, Bound{owner, method}, [](void* object, Args... values) {
            const auto* bound = static_cast<const Bound*>(object);
            (bound->owner->*bound->method)(static_cast<Args&&>(values)...);
        });
    }

    static EventDetail::Identity FreeIdentity(void (*function)(Args...)) noexcept {
        return EventDetail::MakeIdentity(nullptr, &EventDetail::typeTag<EventDetail::FreeFunctionTag>,
                                         function);
    }

    static Entry FreeEntry(void (*function)(Args...)) {
        return CallableEntry(FreeIdentity(function), function, [](void* object, Args... values) {
            (*static_cast<void (**)(Args...)>(object))(static_cast<Args&&>(values)...);
        });
    }

    static EventDetail::Identity KeyedIdentity(const void* owner, ListenerKey key) noexcept {
        return EventDetail::MakeIdentity(owner, &EventDetail::typeTag<EventDetail::KeyedTag>, key.Value());
    }

    static EventDetail::Identity AnonymousIdentity() noexcept {
        // Never equal to another entry: the handler bits are a fresh number.
        return EventDetail::MakeIdentity(nullptr, &EventDetail::typeTag<EventDetail::AnonymousTag>,
                                         EventDetail::NextToken());
    }

    template <class Stored>
    static Entry CallableEntry(EventDetail::Identity id, Stored stored, Call call) {
        Entry e;
        e.id = id;
        e.callable = std::make_shared<Stored>(std::move(stored));
        e.object = e.callable.get();
        e.call = call;
        return e;
    }

    template <class F>
    static Entry FunctionEntry(EventDetail::Identity id, F&& function) {
        using Callable = std::decay_t<F>;
        return CallableEntry(id, Callable(std::forward<F>(function)), [](void* object, Args... values) {
            (*static_cast<Callable*>(object))(static_cast<Args&&>(values)...);
        });
    }

    List* list_ = nullptr;
    std::shared_ptr<void*> anchor_;  // this event's address; its subscriptions watch it weakly
};

}  // namespace Engine
