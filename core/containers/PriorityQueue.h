#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Common {

// Elements order themselves with a three-way `int CompareTo(const T&) const` (negative: this one
// first); plain comparable types use <=>.
template <class T>
concept SelfComparable = requires(const T& a, const T& b) {
    { a.CompareTo(b) } -> std::convertible_to<int>;
};

template <class T>
concept PriorityQueueElement = SelfComparable<T> || std::three_way_comparable<T>;

// Binary heap in array form. The comparisons below are the exact ones the menu queue's tie order
// depends on: an element passes its parent only when the parent comes strictly after it, and passes a
// child only when the child comes strictly before it.
template <PriorityQueueElement T>
class PriorityQueue {
public:
    PriorityQueue() = default;
    explicit PriorityQueue(bool isdesc) : isDescending_(isdesc) {}
    explicit PriorityQueue(int capacity) : PriorityQueue(capacity, false) {}
    PriorityQueue(int capacity, bool isdesc) : isDescending_(isdesc) {
        if (capacity < 0) throw std::out_of_range("capacity must not be negative");
        list_.reserve(static_cast<size_t>(capacity));
    }
    template <std::ranges::input_range R>
    requires std::convertible_to<std::ranges::range_reference_t<R>, T>
    explicit PriorityQueue(R&& collection, bool isdesc = false) : isDescending_(isdesc) {
        for (auto&& x : collection) Enqueue(T(std::forward<decltype(x)>(x)));
    }

    bool IsDescending() const { return isDescending_; }

    int32_t Count() const { return static_cast<int32_t>(list_.size()); }

    void Enqueue(T x) {
        if (list_.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw std::length_error("PriorityQueue is full");
        list_.push_back(x);
        size_t i = list_.size() - 1;
        while (i > 0) {
            const size_t p = (i - 1) / 2;
            if (Cmp(list_[p], x) <= 0) break;
            list_[i] = std::move(list_[p]);
            i = p;
        }
        list_[i] = std::move(x);
    }

    T Dequeue() {
        T root = Peek();
        T last = std::move(list_.back());
        list_.pop_back();
        const size_t count = list_.size();
        size_t i = 0;
        while (2 * i + 1 < count) {
            size_t c = 2 * i + 1;
            if (c + 1 < count && Cmp(list_[c + 1], list_[c]) < 0) c = c + 1;
            if (Cmp(list_[c], last) >= 0) break;
            list_[i] = std::move(list_[c]);
            i = c;
        }
        if (count > 0) list_[i] = std::move(last);
        return root;
    }

    const T& Peek() const {
        if (list_.empty()) throw std::logic_error("Queue is empty.");
        return list_.front();
    }

    void Clear() { list_.clear(); }

    // The heap in array form (root first), for inspection and storage.
    const std::vector<T>& List() const { return list_; }

private:
    int Cmp(const T& a, const T& b) const {
        int order;
        if constexpr (SelfComparable<T>) {
            order = static_cast<int>(a.CompareTo(b));
        } else {
            const auto r = a <=> b;
            order = r < 0 ? -1 : (r > 0 ? 1 : 0);
        }
        if (!isDescending_) return order;
        // Negating INT_MIN would overflow; only the sign matters.
        return order < 0 ? 1 : (order > 0 ? -1 : 0);
    }

    std::vector<T> list_;
    bool isDescending_ = false;
};

}  // namespace Common
