#include "platform/core/ByteStream.h"

#include <algorithm>
#include <cstring>

namespace zrl::core {

ByteStream::~ByteStream() = default;

MemoryByteStream::MemoryByteStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

std::size_t MemoryByteStream::Read(void* data, std::size_t size) {
    const std::size_t count = std::min(size, bytes_.size() - position_);
    if (count > 0)
        std::memcpy(data, bytes_.data() + position_, count);
    position_ += count;
    return count;
}

void MemoryByteStream::Write(const void* data, std::size_t size) {
    if (size == 0)
        return;
    if (position_ + size > bytes_.size())
        bytes_.resize(position_ + size);
    std::memcpy(bytes_.data() + position_, data, size);
    position_ += size;
}

void MemoryByteStream::SetPosition(std::size_t position) {
    position_ = std::min(position, bytes_.size());
}

} // namespace zrl::core
