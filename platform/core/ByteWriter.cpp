#include "platform/core/ByteWriter.h"

#include "platform/core/LittleEndian.h"
#include "platform/text/CodePage.h"

namespace zrl::core {

template <class T> void ByteWriter::Append(T value) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + sizeof(T));
    StoreLittleEndian(bytes_.data() + at, value);
}

void ByteWriter::WriteU8(std::uint8_t value) {
    Append(value);
}
void ByteWriter::WriteI16(std::int16_t value) {
    Append(value);
}
void ByteWriter::WriteU16(std::uint16_t value) {
    Append(value);
}
void ByteWriter::WriteI32(std::int32_t value) {
    Append(value);
}
void ByteWriter::WriteU32(std::uint32_t value) {
    Append(value);
}
void ByteWriter::WriteI64(std::int64_t value) {
    Append(value);
}
void ByteWriter::WriteU64(std::uint64_t value) {
    Append(value);
}
void ByteWriter::WriteF32(float value) {
    Append(value);
}
void ByteWriter::WriteF64(double value) {
    Append(value);
}

void ByteWriter::WriteBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), bytes, bytes + size);
}

void ByteWriter::WriteZeros(std::size_t size) {
    bytes_.resize(bytes_.size() + size, 0);
}

void ByteWriter::WriteFixedText(std::u16string_view text, std::size_t size) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + size);
    text::CopyToFixedField(text, reinterpret_cast<char*>(bytes_.data() + at), size);
}

} // namespace zrl::core
