/*
 * Lets inet_pton decide, trying IPv4 first and then IPv6.
 */
#include "engine/json/IpAddressText.h"

#include <arpa/inet.h>

#include <string>

namespace Engine {

bool IsIpAddressText(std::string_view text) {
    if (text.empty() || text.size() > INET6_ADDRSTRLEN) return false;
    // inet_pton needs a terminating null, which a string_view does not promise.
    const std::string terminated(text);
    unsigned char buffer[sizeof(in6_addr)];
    return inet_pton(AF_INET, terminated.c_str(), buffer) == 1 || inet_pton(AF_INET6, terminated.c_str(), buffer) == 1;
}

}  // namespace Engine
