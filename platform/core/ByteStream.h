// A sequential stream of bytes under an archive: a document's named stream, a file, or memory.
#pragma once

#include "platform/base/Export.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zrl::core {

class ZRL_EXPORT ByteStream {
public:
    virtual ~ByteStream();

    // Reads up to `size` bytes and answers how many it read; fewer only at the end of the stream.
    virtual std::size_t Read(void* data, std::size_t size) = 0;

    // Writes all `size` bytes or throws (any exception derived from std::exception).
    virtual void Write(const void* data, std::size_t size) = 0;

protected:
    ByteStream() = default;
    ByteStream(const ByteStream&) = default;
    ByteStream& operator=(const ByteStream&) = default;
};

// A stream over a block of memory, with one position for reading and writing. Writing at the end grows
// the block; writing inside it overwrites.
class ZRL_EXPORT MemoryByteStream : public ByteStream {
public:
    MemoryByteStream() = default;
    explicit MemoryByteStream(std::vector<std::uint8_t> bytes);

    std::size_t Read(void* data, std::size_t size) override;
    void Write(const void* data, std::size_t size) override;

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::size_t Position() const { return position_; }
    void SetPosition(std::size_t position); // clamped to the size

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace zrl::core
