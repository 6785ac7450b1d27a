#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/TripleDes.h"
#include "engine/json/Json.h"

namespace Kelmwick::Pondmetrics::Caching {

// Turns envelopes into cache lines: the compact text, enciphered with the pass-phrase cipher that
// SecurityUtils::Decrypt reads, then a newline. The key schedule is set up once and the buffers are
// reused, so a line costs no allocation once they have grown. Not thread-safe: one user at a time.
class CacheLineEncoder {
public:
    explicit CacheLineEncoder(std::string_view passPhrase);

    // The envelope's line, valid until the next call.
    std::string_view Line(const Engine::Json& event);
    // The compact text the last line enciphers.
    std::string_view Text() const { return text_; }

private:
    Engine::Crypto::TripleDesEcbEncryptor cipher_;
    std::string text_;
    Engine::Crypto::Bytes cipherText_;
    std::string line_;
};

}  // namespace Kelmwick::Pondmetrics::Caching
