// Builds a stored binary layout in memory, field by field: little-endian numbers of the width the name
// says, raw bytes, and narrow text fields of a fixed size in the ANSI code page (zero-filled, cut at a
// character boundary, no terminator when full).
#pragma once

#include "platform/base/Export.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zrl::core {

class ZRL_EXPORT ByteWriter {
public:
    void WriteU8(std::uint8_t value);
    void WriteI16(std::int16_t value);
    void WriteU16(std::uint16_t value);
    void WriteI32(std::int32_t value);
    void WriteU32(std::uint32_t value);
    void WriteI64(std::int64_t value);
    void WriteU64(std::uint64_t value);
    void WriteF32(float value);
    void WriteF64(double value);
    void WriteBytes(const void* data, std::size_t size);
    void WriteZeros(std::size_t size);
    // `size` bytes holding the text in the ANSI code page.
    void WriteFixedText(std::u16string_view text, std::size_t size);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    template <class T> void Append(T value);

    std::vector<std::uint8_t> bytes_;
};

} // namespace zrl::core
