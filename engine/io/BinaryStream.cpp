/*
 * Writes and reads plain values as bytes: fixed-size numbers in little-endian order, strings
 * behind a variable-length byte count. The writer appends to bytes_, while the reader advances
 * position_ after checking what remains. Nothing in the stream marks a value's type, so reads must
 * follow the order and types of the writes. A read that throws BinaryFormatError leaves position_
 * where it was.
 */
#include "engine/io/BinaryStream.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <type_traits>

namespace Engine {

namespace {
static_assert(sizeof(float) == 4 && sizeof(double) == 8, "IEEE-754 single and double expected");
constexpr const char* kEndOfStream = "Unable to read beyond the end of the stream.";
}  // namespace

template <class T>
void BinaryWriter::WriteLittleEndian(T value) {
    using U = std::make_unsigned_t<T>;
    // Shifting the unsigned value makes the result independent of the host's byte order:
    // 0x01020304 is stored as 04 03 02 01.
    const U bits = static_cast<U>(value);
    for (size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::Write7BitEncodedInt(int32_t value) {
    // Unsigned, so shifting brings in zeros and the loop ends for negative values too; -1 takes
    // five bytes.
    auto rest = static_cast<uint32_t>(value);
    while (rest >= 0x80) {
        // Seven bits per byte, lowest first, with the top bit meaning that more follow: 300
        // becomes AC 02.
        bytes_.push_back(static_cast<uint8_t>(rest | 0x80));
        rest >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(rest));
}

void BinaryWriter::WriteString(std::string_view utf8) {
    // Checked before anything is written, so a refused string leaves the output unchanged.
    if (utf8.size() > static_cast<size_t>(INT32_MAX))
        throw std::length_error("string too long for a length prefix");
    Write7BitEncodedInt(static_cast<int32_t>(utf8.size()));
    bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

void BinaryWriter::WriteInt32(int32_t value) {
    WriteLittleEndian(value);
}
void BinaryWriter::WriteInt64(int64_t value) {
    WriteLittleEndian(value);
}
void BinaryWriter::WriteBool(bool value) {
    bytes_.push_back(value ? 1 : 0);
}
void BinaryWriter::WriteFloat(float value) {
    // Stores the bit pattern and not a converted number, so negative zero, for example, keeps its
    // sign.
    WriteLittleEndian(std::bit_cast<uint32_t>(value));
}
void BinaryWriter::WriteDouble(double value) {
    WriteLittleEndian(std::bit_cast<uint64_t>(value));
}
void BinaryWriter::WriteBytes(std::span<const uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void BinaryReader::Require(size_t count) const {
    // Comparing with what remains, instead of adding to the position, cannot overflow for a huge
    // count.
    if (count > Remaining()) throw BinaryFormatError(kEndOfStream);
}

template <class T>
T BinaryReader::ReadLittleEndian() {
    Require(sizeof(T));
    std::make_unsigned_t<T> bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<std::make_unsigned_t<T>>(bytes_[position_ + i]) << (8 * i);
    position_ += sizeof(T);
    return static_cast<T>(bits);
}

int32_t BinaryReader::Read7BitEncodedInt() {
    uint32_t result = 0;
    size_t offset = 0;
    // Five groups of seven bits cover the 32 bits. The offset is provisional: position_ moves only
    // once the last byte is found.
    for (int shift = 0; shift < 35; shift += 7, ++offset) {
        if (offset >= Remaining()) throw BinaryFormatError(kEndOfStream);
        const uint8_t b = bytes_[position_ + offset];
        // The fifth byte carries the top four bits only.
        if (shift == 28 && b > 0x0F)
            throw BinaryFormatError("Too many bytes in what should have been a 7-bit encoded integer.");
        // For AC 02 this adds 0x2C, which is 44, and then 2 shifted by 7, which is 256, giving
        // 300.
        result |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            position_ += offset + 1;
            return static_cast<int32_t>(result);
        }
    }
    throw BinaryFormatError("Too many bytes in what should have been a 7-bit encoded integer.");
}

std::string BinaryReader::ReadString() {
    // Kept so that a bad length puts the reader back in front of the prefix.
    const size_t start = position_;
    const int32_t length = Read7BitEncodedInt();
    // A five-byte prefix can set the sign bit. This has to be tested before the cast below, which
    // would turn a negative length into a huge one.
    if (length < 0) {
        position_ = start;
        throw BinaryFormatError(fmt::format("Invalid string length {} in binary data.", length));
    }
    // Tested before the string is built, so a corrupt prefix cannot cause a large allocation.
    if (static_cast<size_t>(length) > Remaining()) {
        position_ = start;
        throw BinaryFormatError(kEndOfStream);
    }
    // Bytes are copied as they are, without checking that they form valid UTF-8.
    std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), static_cast<size_t>(length));
    position_ += static_cast<size_t>(length);
    return text;
}

int32_t BinaryReader::ReadInt32() {
    return ReadLittleEndian<int32_t>();
}
int64_t BinaryReader::ReadInt64() {
    return ReadLittleEndian<int64_t>();
}

bool BinaryReader::ReadBool() {
    Require(1);
    // The writer stores 1 for true, but each non-zero byte reads as true.
    return bytes_[position_++] != 0;
}

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadLittleEndian<uint32_t>());
}
double BinaryReader::ReadDouble() {
    return std::bit_cast<double>(ReadLittleEndian<uint64_t>());
}

std::vector<uint8_t> BinaryReader::ReadBytes(size_t count) {
    // Must come first, since forming iterators beyond the end would be undefined behaviour.
    Require(count);
    std::vector<uint8_t> out(bytes_.begin() + static_cast<ptrdiff_t>(position_),
                             bytes_.begin() + static_cast<ptrdiff_t>(position_ + count));
    position_ += count;
    return out;
}

}  // namespace Engine
