/*
 * Both functions replace invalid UTF-8 while dumping; an indent of -1 puts everything on one line.
 */
#include "engine/json/Json.h"

namespace Engine {

std::string ToJsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToPrettyJsonText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
