#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <string>

#include "engine/net/HttpClient.h"

namespace Engine {

// What one exchange brings back over a libcurl handle: the body up to the request's limit and the
// transport's error text, turned into the response once the exchange ended. Internal to engine/net.
class CurlReply {
public:
    explicit CurlReply(size_t limit) : limit_(limit) {}
    CurlReply(const CurlReply&) = delete;  // the handle points at it
    CurlReply& operator=(const CurlReply&) = delete;

    // Points the handle's body and error output here; the reply must outlive the transfer.
    void Attach(CURL* handle);
    // Drops a body received so far (the answer was a redirect being followed).
    void ClearBody() { body_.clear(); }
    // `stopReason`, when not empty, says why a redirect answer ended the exchange: a failure.
    HttpResponse Finish(CURL* handle, CURLcode code, const std::string& stopReason = {});

private:
    static size_t OnData(char* data, size_t size, size_t count, void* user);

    std::string body_;
    size_t limit_;
    bool tooLarge_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace Engine
