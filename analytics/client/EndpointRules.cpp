/*
 * Decides which URLs the client may use and whether a ping host is addressed over http or https.
 * Both decisions rest on the same loopback test, which accepts numeric addresses only: "localhost"
 * does not count, and no name is resolved.
 */
#include "analytics/client/EndpointRules.h"

#include <arpa/inet.h>

namespace Kelmwick::Pondmetrics::Client {

namespace {

// The host of "host", "host:port", "[v6]" or "[v6]:port".
std::string_view HostOf(std::string_view authority) {
    if (authority.starts_with("[")) {
        const size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    // inet_pton needs a terminated string, which a string_view does not promise.
    const std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

bool IsAllowedEndpoint(std::string_view url) {
    for (const std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (!url.starts_with(scheme)) continue;
        std::string_view authority = url.substr(scheme.size());
        authority = authority.substr(0, authority.find_first_of("/?#"));
        if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
        return scheme == "https://" || IsLoopbackHost(HostOf(authority));
    }
    return false;
}

std::string BaseUrlForHost(std::string_view hostWithOptionalPort) {
    return (IsLoopbackHost(HostOf(hostWithOptionalPort)) ? "http://" : "https://") + std::string(hostWithOptionalPort);
}

}  // namespace Kelmwick::Pondmetrics::Client
