/*
 * Writes JSON as compact text but stops walking once the size limit is reached, so a huge document
 * is not dumped in full for a short excerpt. An explicit stack of open containers replaces
 * recursion, so deep nesting does not use up the call stack.
 */
#include "engine/json/JsonExcerpt.h"

#include <vector>

#include "engine/text/Utf.h"

namespace Engine {

namespace {

// One open container on the walk: where it is, and which member comes next.
template <class BasicJson>
struct Frame {
    const BasicJson* container;
    typename BasicJson::const_iterator next;
    bool first = true;
};

template <class BasicJson>
std::string ScalarText(const BasicJson& json) {
    return json.dump(-1, ' ', false, BasicJson::error_handler_t::replace);
}

template <class BasicJson>
std::string Excerpt(const BasicJson& json, std::size_t maxChars) {
    std::string out;
    const auto full = [&] { return out.size() >= maxChars; };
    const auto append = [&](const std::string& piece) { out += piece; };

    std::vector<Frame<BasicJson>> stack;
    const auto open = [&](const BasicJson& value) {
        if (!value.is_structured()) {
            append(ScalarText(value));
            return;
        }
        append(value.is_object() ? "{" : "[");
        stack.push_back(Frame<BasicJson>{&value, value.cbegin()});
    };

    open(json);
    while (!stack.empty() && !full()) {
        auto& top = stack.back();
        if (top.next == top.container->cend()) {
            append(top.container->is_object() ? "}" : "]");
            stack.pop_back();
            continue;
        }
        if (!top.first) append(",");
        top.first = false;
        // Advanced before open(), which may push a frame and reallocate the stack, leaving top
        // dangling.
        const auto member = top.next++;
        // Dumping the key as a JSON string adds its quotes and escapes.
        if (top.container->is_object()) append(ScalarText(BasicJson(member.key())) + ":");
        open(*member);
    }
    // For [1,2,3] and a limit of 3, the walk stops at "[1,2", which is cut to "[1," and becomes
    // "[1,...". The dots come on top of the limit.
    if (!stack.empty() || out.size() > maxChars) {
        if (out.size() > maxChars) out.resize(Text::Utf8Prefix(out, maxChars).size());
        out += "...";
    }
    return out;
}

}  // namespace

std::string JsonExcerpt(const Json& json, std::size_t maxChars) {
    return Excerpt(json, maxChars);
}

std::string JsonExcerpt(const nlohmann::json& json, std::size_t maxChars) {
    return Excerpt(json, maxChars);
}

}  // namespace Engine
