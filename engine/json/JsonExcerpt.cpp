#include "engine/json/JsonExcerpt.h"

#include <vector>

namespace Engine {

namespace {

// One open container on the walk: where it is, and which member comes next.
struct Frame {
    const Json* container;
    Json::const_iterator next;
    bool first = true;
};

std::string ScalarText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string JsonExcerpt(const Json& json, std::size_t maxChars) {
    std::string out;
    const auto full = [&] { return out.size() >= maxChars; };
    const auto append = [&](const std::string& piece) { out += piece; };

    std::vector<Frame> stack;
    const auto open = [&](const Json& value) {
        if (!value.is_structured()) {
            append(ScalarText(value));
            return;
        }
        append(value.is_object() ? "{" : "[");
        stack.push_back(Frame{&value, value.cbegin()});
    };

    open(json);
    while (!stack.empty() && !full()) {
        Frame& top = stack.back();
        if (top.next == top.container->cend()) {
            append(top.container->is_object() ? "}" : "]");
            stack.pop_back();
            continue;
        }
        if (!top.first) append(",");
        top.first = false;
        const auto member = top.next++;
        if (top.container->is_object()) append(ScalarText(Json(member.key())) + ":");
        open(*member);
    }
    if (!stack.empty() || out.size() > maxChars) {
        if (out.size() > maxChars) out.resize(maxChars);
        out += "...";
    }
    return out;
}

}  // namespace Engine
