#pragma once

#include <functional>
#include <utility>

namespace Common {

// A value that lives elsewhere (typically a field of a save record), read and written through two
// callbacks. Nothing is cached: every read asks the getter.
template <class T>
class Ref {
public:
    Ref(std::function<T()> getter, std::function<void(T)> setter)
        : getter_(std::move(getter)), setter_(std::move(setter)) {}

    T Value() const { return getter_(); }
    void SetValue(T value) const { setter_(std::move(value)); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
};

}  // namespace Common
