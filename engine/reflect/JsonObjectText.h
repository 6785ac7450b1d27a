#pragma once

// A JSON object's text written straight into a buffer, members in the order given, byte for byte what
// Engine::ToJsonText gives for the same members in an Engine::Json object: for a value saved often,
// whose save then builds no JSON value.
//
//   Engine::JsonObjectText object(out);
//   object.Add("amount", amount_);
//   object.AddWith("expires", [&](std::string& text) {
//       IsoDateTimeConverter::AppendJsonText(text, expires_);
//   });
//   object.Close();

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/FieldJsonText.h"

namespace Engine {

class JsonObjectText {
public:
    explicit JsonObjectText(std::string& out) : out_(out) { out_ += '{'; }

    // A member holding a number, a bool or a named enum (texts go through AddWith, which can check them).
    template <class T>
    requires(FieldJsonText::Scalar<T> && !std::is_same_v<T, std::string>) void Add(std::string_view key,
                                                                                   const T& value) {
        AddWith(key, [&value](std::string& text) { FieldJsonText::Append(text, value); });
    }

    // A member whose value `write(out)` appends as JSON text. Keys are plain names: never escaped.
    template <class Write>
    void AddWith(std::string_view key, Write write) {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += key;
        out_ += "\":";
        write(out_);
    }

    void Close() { out_ += '}'; }

private:
    std::string& out_;
    bool first_ = true;
};

}  // namespace Engine
