#pragma once

#include <string>
#include <string_view>

namespace Kelmwick::Pondmetrics::Client {

// Every endpoint of the client is HTTPS, except a server on this machine (127.0.0.0/8 or ::1), which
// may be plain http: a spoofed answer over plain http elsewhere could redirect every event.
bool IsLoopbackHost(std::string_view host);
bool IsAllowedEndpoint(std::string_view url);

// "https://host[:port]", or "http://..." for a loopback host.
std::string BaseUrlForHost(std::string_view hostWithOptionalPort);

}  // namespace Kelmwick::Pondmetrics::Client
