/*
 * Passes each event through three reused member buffers: compact text, cipher bytes, then Base64
 * text closed by a newline, the mark on which a reader splits a cache file back into events.
 */
#include "analytics/caching/CacheLineEncoder.h"

#include "analytics/utilities/CompactJson.h"
#include "engine/crypto/Base64.h"

namespace Kelmwick::Pondmetrics::Caching {

CacheLineEncoder::CacheLineEncoder(std::string_view passPhrase)
    : cipher_(Engine::Crypto::TripleDes::KeyFromPassPhrase(passPhrase)) {}

std::string_view CacheLineEncoder::Line(const Engine::Json& event) {
    text_.clear();
    Utilities::AppendCompactJson(event, text_);
    cipher_.Encrypt(Engine::Crypto::AsBytes(text_), cipherText_);
    line_.clear();
    Engine::Crypto::Base64EncodeTo(cipherText_, line_);
    line_.push_back('\n');
    return line_;
}

}  // namespace Kelmwick::Pondmetrics::Caching
