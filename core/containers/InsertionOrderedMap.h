/*
 * Pairs a linked list, which holds the entries in order, with a hash index from each key to its
 * list iterator. Lookups go through the index and enumeration walks the list, while new keys enter
 * both through try_emplace. The two must change together, so that each entry has exactly one index
 * item pointing to it. This relies on list iterators staying valid while other entries come and
 * go.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Common {

// A hash map that enumerates its entries in the order their keys were first added, as the data it
// was loaded from lists them (weighted picks and menus walk tables in that order). Assigning to an
// existing key keeps its place; a removed key that comes back goes last. Lookups are hashed.
template <class TKey, class TValue>
class InsertionOrderedMap {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<const TKey, TValue>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    InsertionOrderedMap() = default;
    InsertionOrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) insert(entry);
    }
    // A copied index would still point into the other map's list, so a fresh one is built over the
    // copied entries.
    InsertionOrderedMap(const InsertionOrderedMap& other) : entries_(other.entries_) { Reindex(); }
    InsertionOrderedMap(InsertionOrderedMap&&) = default;  // list iterators survive a move
    InsertionOrderedMap& operator=(const InsertionOrderedMap& other) {
        // Built apart and moved in: list assignment would assign the const keys in place.
        if (this != &other) *this = InsertionOrderedMap(other);
        return *this;
    }
    InsertionOrderedMap& operator=(InsertionOrderedMap&&) = default;
    ~InsertionOrderedMap() = default;

    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const_iterator cbegin() const noexcept { return entries_.cbegin(); }
    const_iterator cend() const noexcept { return entries_.cend(); }

    bool empty() const noexcept { return entries_.empty(); }
    size_type size() const noexcept { return entries_.size(); }

    void clear() noexcept {
        index_.clear();
        entries_.clear();
    }

    iterator find(const TKey& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : it->second;
    }
    const_iterator find(const TKey& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? entries_.cend() : const_iterator(it->second);
    }
    bool contains(const TKey& key) const { return index_.contains(key); }
    size_type count(const TKey& key) const { return index_.count(key); }

    TValue& at(const TKey& key) { return Entry(key)->second; }
    const TValue& at(const TKey& key) const { return Entry(key)->second; }

    // A missing key is added with a value-initialized value, such as 0 for int, so even a read
    // through this operator can grow the map.
    TValue& operator[](const TKey& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const TKey& key, Args&&... args) {
        // An existing key returns before args are touched, so a value passed as an rvalue is not
        // moved from. insert_or_assign depends on this when it forwards the same value a second
        // time.
        if (const auto it = index_.find(key); it != index_.end()) return {it->second, false};
        // Piecewise construction builds the key and the value inside the list node, so TValue
        // needs to be neither copied nor moved here.
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        const auto added = std::prev(entries_.end());
        index_.emplace(key, added);
        return {added, true};
    }

    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }

    template <class M>
    std::pair<iterator, bool> insert_or_assign(const TKey& key, M&& value) {
        auto result = try_emplace(key, std::forward<M>(value));
        if (!result.second) result.first->second = std::forward<M>(value);
        return result;
    }

    iterator erase(const_iterator position) {
        // The index goes first because position->first lives in the list node that the next line
        // destroys. The position must refer to an entry, not to end().
        index_.erase(position->first);
        return entries_.erase(position);
    }
    size_type erase(const TKey& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return 0;
        entries_.erase(it->second);
        // Erasing by iterator does not use key again, so the call also works when key refers to
        // the entry just destroyed.
        index_.erase(it);
        return 1;
    }

    // Equal when they hold the same pairs, whatever their order (as hash maps compare).
    friend bool operator==(const InsertionOrderedMap& a, const InsertionOrderedMap& b) {
        // Keys are unique, so with equal sizes it is enough to find each pair of a in b; no second
        // pass from b is needed.
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a) {
            const auto it = b.find(key);
            if (it == b.end() || !(it->second == value)) return false;
        }
        return true;
    }

private:
    // Const, yet it returns a mutable iterator, because the index stores those; the const at()
    // restores constness through its return type.
    iterator Entry(const TKey& key) const {
        const auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("InsertionOrderedMap::at: no such key");
        return it->second;
    }

    void Reindex() {
        index_.clear();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
    }

    std::list<value_type> entries_;
    std::unordered_map<TKey, iterator> index_;
};

}  // namespace Common
