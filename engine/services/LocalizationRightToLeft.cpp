/*
 * Reverses text line by line: each line is cut into pieces that must stay whole, and the pieces
 * are copied out from last to first. Line endings are taken off before the reversal and put back
 * after it, so the breaks keep their places and the output has as many bytes as the input.
 */
#include "engine/services/LocalizationRightToLeft.h"

#include <vector>

#include "engine/text/Utf.h"

namespace Engine {

namespace {

bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// A run of bytes that moves as one piece: one code point, or a whole run of digits.
struct Piece {
    size_t offset;
    size_t length;
};

// `pieces` is only scratch space, passed in so that its memory is reused from line to line. "ab
// 12" becomes the pieces "a", "b", " ", "12" and comes out as "12 ba".
void AppendReversedLine(std::string& out, std::string_view line, std::vector<Piece>& pieces) {
    pieces.clear();
    bool lastWasDigit = false;
    for (size_t i = 0; i < line.size();) {
        const Text::DecodedCodePoint cp = Text::DecodeUtf8(line, i);
        const bool digit = IsDigit(cp.value);
        // A previous digit means that a piece exists, so back() is valid here.
        if (digit && lastWasDigit) {
            pieces.back().length += cp.length;
        } else {
            pieces.push_back({i, cp.length});
        }
        lastWasDigit = digit;
        i += cp.length;
    }
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out.append(line.substr(it->offset, it->length));
}

}  // namespace

std::string FixRightToLeft(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::vector<Piece> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const bool carriageReturn = !line.empty() && line.back() == '\r';
        if (carriageReturn) line.remove_suffix(1);
        AppendReversedLine(out, line, pieces);
        if (carriageReturn) out.push_back('\r');
        if (end == std::string_view::npos) break;
        out.push_back('\n');
        start = end + 1;
    }
    return out;
}

}  // namespace Engine
