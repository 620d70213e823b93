// Reads a stored binary layout field by field from a block of bytes the caller keeps alive. A read that
// would run past the end reads nothing, answers false and marks the reader failed; every later read
// then fails too, so a caller may check once after a run of reads.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstddef>
#include <cstdint>

namespace zrl::core {

class ZRL_EXPORT ByteReader {
public:
    ByteReader(const void* data, std::size_t size);

    [[nodiscard]] bool ReadU8(std::uint8_t& value);
    [[nodiscard]] bool ReadI16(std::int16_t& value);
    [[nodiscard]] bool ReadU16(std::uint16_t& value);
    [[nodiscard]] bool ReadI32(std::int32_t& value);
    [[nodiscard]] bool ReadU32(std::uint32_t& value);
    [[nodiscard]] bool ReadI64(std::int64_t& value);
    [[nodiscard]] bool ReadU64(std::uint64_t& value);
    [[nodiscard]] bool ReadF32(float& value);
    [[nodiscard]] bool ReadF64(double& value);
    [[nodiscard]] bool ReadBytes(void* data, std::size_t size);
    [[nodiscard]] bool Skip(std::size_t size);
    // A narrow text field of `size` bytes in the ANSI code page, up to its first zero byte.
    [[nodiscard]] bool ReadFixedText(std::size_t size, WStr& text);

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return size_ - position_; }
    bool Failed() const { return failed_; }

private:
    [[nodiscard]] bool Take(std::size_t size, const std::uint8_t*& at);
    template <class T> bool Extract(T& value);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

} // namespace zrl::core
