/*
 * Turns a JSON value into compact text by walking it recursively with the engine's field writers.
 * If any part cannot be written that way, the walk stops and the whole value is written by the
 * library instead, so the two never mix within one value.
 */
#include "analytics/utilities/CompactJson.h"

#include "engine/reflect/FieldJsonText.h"

namespace Kelmwick::Pondmetrics::Utilities {

namespace {

using Engine::FieldJsonText::Append;

// False when the value holds something only the library writes; `out` then holds part of the text.
bool AppendPlain(const Engine::Json& value, std::string& out) {
    using Type = Engine::Json::value_t;
    switch (value.type()) {
        case Type::object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, member] : value.get_ref<const Engine::Json::object_t&>()) {
                if (!first) out.push_back(',');
                first = false;
                // Keys take the same path as string values, so a key the writer refuses also ends
                // the walk.
                if (!Append(out, key)) return false;
                out.push_back(':');
                if (!AppendPlain(member, out)) return false;
            }
            out.push_back('}');
            return true;
        }
        case Type::array: {
            out.push_back('[');
            bool first = true;
            for (const auto& element : value) {
                if (!first) out.push_back(',');
                first = false;
                if (!AppendPlain(element, out)) return false;
            }
            out.push_back(']');
            return true;
        }
        case Type::string:
            return Append(out, value.get_ref<const std::string&>());
        case Type::boolean:
            return Append(out, value.get<bool>());
        case Type::number_integer:
            return Append(out, value.get<int64_t>());
        case Type::number_unsigned:
            return Append(out, value.get<uint64_t>());
        case Type::number_float:
            return Append(out, value.get<double>());
        case Type::null:
            out += "null";
            return true;
        case Type::binary:
        case Type::discarded:
            return false;
    }
    // Reached just for a type outside the listed ones; it counts as not plain.
    return false;
}

}  // namespace

void AppendCompactJson(const Engine::Json& value, std::string& out) {
    const size_t start = out.size();
    if (AppendPlain(value, out)) return;
    // Removes the partial text but keeps what the caller had. For [1, binary] after "prefix " the
    // buffer holds "prefix [1," and is cut back to 7 characters.
    out.resize(start);
    out += Engine::ToJsonText(value);
}

}  // namespace Kelmwick::Pondmetrics::Utilities
