#include "platform/core/ByteReader.h"

#include "platform/core/LittleEndian.h"
#include "platform/text/CodePage.h"

#include <cstring>

namespace zrl::core {

ByteReader::ByteReader(const void* data, std::size_t size)
    : data_(static_cast<const std::uint8_t*>(data)), size_(data ? size : 0) {}

bool ByteReader::Take(std::size_t size, const std::uint8_t*& at) {
    if (failed_ || size > Remaining()) {
        failed_ = true;
        return false;
    }
    at = data_ + position_;
    position_ += size;
    return true;
}

template <class T> bool ByteReader::Extract(T& value) {
    const std::uint8_t* at = nullptr;
    if (!Take(sizeof(T), at))
        return false;
    value = LoadLittleEndian<T>(at);
    return true;
}

bool ByteReader::ReadU8(std::uint8_t& value) {
    return Extract(value);
}
bool ByteReader::ReadI16(std::int16_t& value) {
    return Extract(value);
}
bool ByteReader::ReadU16(std::uint16_t& value) {
    return Extract(value);
}
bool ByteReader::ReadI32(std::int32_t& value) {
    return Extract(value);
}
bool ByteReader::ReadU32(std::uint32_t& value) {
    return Extract(value);
}
bool ByteReader::ReadI64(std::int64_t& value) {
    return Extract(value);
}
bool ByteReader::ReadU64(std::uint64_t& value) {
    return Extract(value);
}
bool ByteReader::ReadF32(float& value) {
    return Extract(value);
}
bool ByteReader::ReadF64(double& value) {
    return Extract(value);
}

bool ByteReader::ReadBytes(void* data, std::size_t size) {
    const std::uint8_t* at = nullptr;
    if (!Take(size, at))
        return false;
    if (size > 0)
        std::memcpy(data, at, size);
    return true;
}

bool ByteReader::Skip(std::size_t size) {
    const std::uint8_t* at = nullptr;
    return Take(size, at);
}

bool ByteReader::ReadFixedText(std::size_t size, WStr& text) {
    const std::uint8_t* at = nullptr;
    if (!Take(size, at))
        return false;
    text = text::FromFixedField(reinterpret_cast<const char*>(at), size);
    return true;
}

} // namespace zrl::core
