#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Raised when the input ends before a value, or holds a value no writer produces (a length prefix
// longer than five bytes, a negative string length).
class BinaryFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The managed runtime's binary layout: little-endian fixed-width numbers, bool as one byte,
// strings as their UTF-8 byte count in a 7-bit variable-length prefix (low group first, top bit set on
// every byte but the last) followed by the bytes.
class BinaryWriter {
public:
    void Write7BitEncodedInt(int32_t value);  // as the unsigned 32-bit pattern, 1 to 5 bytes
    void WriteString(std::string_view utf8);
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteBool(bool value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBytes(std::span<const uint8_t> bytes);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    template <class T>
    void WriteLittleEndian(T value);

    std::vector<uint8_t> bytes_;
};

// Reads what BinaryWriter (or the managed runtime) wrote. Every read checks the remaining length
// first and throws BinaryFormatError instead of reading past the end; the position then stays where
// the failed read began.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    int32_t Read7BitEncodedInt();
    // The string's bytes as they are (UTF-8 expected, not validated).
    std::string ReadString();
    int32_t ReadInt32();
    int64_t ReadInt64();
    bool ReadBool();  // any non-zero byte is true
    float ReadFloat();
    double ReadDouble();
    std::vector<uint8_t> ReadBytes(size_t count);

    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ == bytes_.size(); }

private:
    void Require(size_t count) const;
    template <class T>
    T ReadLittleEndian();

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

}  // namespace Engine
