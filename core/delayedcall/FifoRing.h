#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Utils::MicroDelayedCall {

// A first-in first-out queue on one growing buffer: once it has grown to its busiest size, pushing and
// popping never allocate (a deque would allocate and free a block every few dozen operations).
template <class T>
class FifoRing {
public:
    bool Empty() const { return size_ == 0; }
    size_t Size() const { return size_; }

    void Push(T value) {
        if (size_ == buffer_.size()) Grow();
        buffer_[(head_ + size_) % buffer_.size()] = std::move(value);
        ++size_;
    }

    // Throws std::logic_error when empty.
    T Pop() {
        if (size_ == 0) throw std::logic_error("FifoRing is empty");
        T value = std::move(buffer_[head_]);
        head_ = (head_ + 1) % buffer_.size();
        --size_;
        return value;
    }

private:
    void Grow() {
        std::vector<T> grown(buffer_.empty() ? 16 : buffer_.size() * 2);
        for (size_t i = 0; i < size_; ++i) grown[i] = std::move(buffer_[(head_ + i) % buffer_.size()]);
        buffer_ = std::move(grown);
        head_ = 0;
    }

    std::vector<T> buffer_;
    size_t head_ = 0;
    size_t size_ = 0;
};

}  // namespace Utils::MicroDelayedCall
