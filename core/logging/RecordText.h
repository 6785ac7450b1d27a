#pragma once

#include <string>
#include <string_view>

#include "core/logging/TextForm.h"

namespace Common {

// The text form of a value record: "Name { a = 1, b = text }", each value as TextForm writes it.
class RecordText {
public:
    explicit RecordText(std::string_view name) : text_(name) { text_ += " {"; }

    template <class T>
    RecordText& Add(std::string_view member, const T& value) {
        text_ += first_ ? " " : ", ";
        first_ = false;
        text_ += member;
        text_ += " = ";
        text_ += TextForm(value);
        return *this;
    }

    std::string Text() const { return text_ + (first_ ? "}" : " }"); }

    // "[a, b]", each element as TextForm writes it.
    template <class Range>
    static std::string List(const Range& values) {
        std::string text = "[";
        for (const auto& value : values) {
            if (text.size() > 1) text += ", ";
            text += TextForm(value);
        }
        return text + "]";
    }

private:
    std::string text_;
    bool first_ = true;
};

}  // namespace Common
