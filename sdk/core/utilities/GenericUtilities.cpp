/*
 * Finds static classes and fields by name at run time and strips whitespace from UTF-8 text. The
 * field functions work on a class description, which GetClassType() can supply, and turn a missing
 * field or a failed conversion into an error line rather than an exception. Whitespace removal
 * walks the text one byte sequence at a time, so a multi-byte separator is dropped whole and other
 * characters are copied unchanged.
 */
#include "sdk/core/utilities/GenericUtilities.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace Kelmwick::DaduzidozURE::Core::Utilities {

namespace {

// Length of the UTF-8 sequence starting with this byte (1 for a stray continuation byte).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return 3;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms, which UTF-8
    // forbids; they count as single bytes.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    return 1;
}

// The regular-expression class "\s": ASCII blanks and the Unicode separators.
bool IsWhitespaceSequence(std::string_view text, size_t at, size_t length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (length == 1) {
        const char c = text[at];
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }
    // The two-byte blanks are U+0085 (C2 85) and the no-break space U+00A0 (C2 A0).
    if (length == 2) return byte(0) == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0);
    if (length != 3) return false;
    // Joins the 4, 6 and 6 payload bits of a three-byte sequence: E3 80 80 gives 0x3000, the
    // ideographic space.
    const uint32_t code = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    return code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 ||
           code == 0x202F || code == 0x205F || code == 0x3000;
}

std::string RemoveWhitespaceOf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // The cap keeps a sequence cut off at the end of the text within bounds: a final E3 80 is
        // taken as two bytes and copied, not read as three.
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        if (!IsWhitespaceSequence(text, i, length)) out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace

Engine::StaticClassInfo* GenericUtilities::GetClassType(std::string_view name) {
    // Compares simple names, so of two classes that share one in different namespaces, the earlier
    // in registry order is returned.
    for (auto* info : Engine::StaticRegistry::Classes()) {
        if (info->Name() == name) return info;
    }
    return nullptr;
}

bool GenericUtilities::SetStaticFieldWithReflection(Engine::StaticClassInfo& type, std::string_view fieldName,
                                                    const Engine::Json& value) {
    auto* member = type.FindMember(fieldName);
    if (!member) {
        Engine::Log::Error(fmt::format("Couldn't found field : {0} in {1}", fieldName, type.FullName()));
        return false;
    }
    try {
        // A value of the wrong type is reported by an exception, for example the text "twelve" for
        // an int field; the catch turns it into false.
        member->FromJson(value);
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("Couldn't set field : {0} in {1} : {2}", fieldName, type.FullName(), e.what()));
        return false;
    }
}

std::string GenericUtilities::RemoveWhitespace(std::string_view text) { return RemoveWhitespaceOf(text); }

void GenericUtilities::ReportMissingField(const Engine::StaticClassInfo& type, std::string_view fieldName,
                                          const std::string& defaultText) {
    Engine::Log::Error(fmt::format("Couldn't found field : {0} in {1} returning default value : {2}", fieldName,
                                   type.FullName(), defaultText));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
