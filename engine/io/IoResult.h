#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

// Outcome of a file operation that has no value: empty error text means success. File helpers never
// throw and never log; the caller decides how to word the failure (and under which tag).
class [[nodiscard]] IoStatus {
public:
    static IoStatus Ok() { return IoStatus(); }
    static IoStatus Fail(std::string error) {
        IoStatus status;
        status.error_ = error.empty() ? std::string("unknown I/O error") : std::move(error);
        return status;
    }

    bool IsOk() const { return error_.empty(); }
    explicit operator bool() const { return IsOk(); }
    const std::string& Error() const { return error_; }

private:
    std::string error_;
};

// A value or the error text that explains why there is none.
template <class T>
class [[nodiscard]] IoResult {
public:
    static IoResult Ok(T value) {
        IoResult result;
        result.value_ = std::move(value);
        return result;
    }
    static IoResult Fail(std::string error) {
        IoResult result;
        result.error_ = error.empty() ? std::string("unknown I/O error") : std::move(error);
        return result;
    }

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return IsOk(); }
    const std::string& Error() const { return error_; }

    // Throws std::logic_error when called on a failure: reading a value that is not there is a bug.
    T& Value() {
        if (!value_) throw std::logic_error("IoResult has no value: " + error_);
        return *value_;
    }
    const T& Value() const {
        if (!value_) throw std::logic_error("IoResult has no value: " + error_);
        return *value_;
    }
    T ValueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

private:
    std::optional<T> value_;
    std::string error_;
};

}  // namespace Engine
