#pragma once

#include <string_view>

namespace Engine {

// True when the text is an IPv4 address in dotted-decimal form or an IPv6 address in any of its
// standard text forms (a zone suffix is not accepted).
bool IsIpAddressText(std::string_view text);

}  // namespace Engine
