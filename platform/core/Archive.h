// The archive: typed values written to or read from a byte stream through a buffer (4096 bytes unless
// told otherwise), little-endian and field by field, with no tags or padding. Wide text is written with
// the tag FF FE FF, a stepped length (one byte below 255; else FF and a 16-bit length below 0xFFFE; else
// FF FF FF and a 32-bit length below 0xFFFFFFFF; else FF FF FF FF FF FF FF and a 64-bit length) and the
// UTF-16LE units; reading also accepts the untagged narrow form, whose bytes are in the ANSI code page.
//
// Faults raise ArchiveError: inserting into a loading archive `readOnly`, extracting from a storing one
// `generic`, a typed value or text that the stream ends inside of `endOfFile`, text too long to hold
// `outOfMemory`. The raw Read answers how many bytes it read and never raises at the end of the stream.
#pragma once

#include "platform/base/Export.h"
#include "platform/core/ByteStream.h"
#include "platform/text/WStr.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

namespace zrl::core {

class ZRL_EXPORT ArchiveError : public std::exception {
public:
    enum Cause {
        none = 0,
        generic = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
        bufferFull = 8,
        outOfMemory = 100,
    };

    explicit ArchiveError(Cause errorCause) : cause(errorCause) {}
    const char* what() const noexcept override;

    Cause cause;
};

class ZRL_EXPORT Archive {
public:
    enum Mode { store, load };
    static constexpr std::size_t kDefaultBufferSize = 4096;

    // The stream must outlive the archive; close the archive before the stream.
    Archive(ByteStream& stream, Mode mode, std::size_t bufferSize = kDefaultBufferSize);
    // Closes the archive; a fault while a storing archive writes its last bytes is dropped here, so
    // callers that must know call Close first.
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsLoading() const { return mode_ == load; }
    bool IsStoring() const { return mode_ == store; }

    // Hands the buffered bytes of a storing archive to the stream (nothing for a loading one).
    void Flush();
    // Flushes and detaches from the stream; any later use raises `generic`. Closing twice is harmless.
    void Close();

    std::size_t Read(void* data, std::size_t size);
    void Write(const void* data, std::size_t size);

    Archive& operator<<(std::uint8_t value);
    template <std::same_as<bool> B> Archive& operator<<(B value) {
        return *this << static_cast<std::uint8_t>(value ? 1 : 0);
    }
    Archive& operator<<(std::int16_t value);
    Archive& operator<<(std::uint16_t value);
    Archive& operator<<(std::int32_t value);
    Archive& operator<<(std::uint32_t value);
    Archive& operator<<(float value);
    Archive& operator<<(double value);
    Archive& operator<<(std::u16string_view text);

    Archive& operator>>(std::uint8_t& value);
    Archive& operator>>(bool& value); // any non-zero byte is true
    Archive& operator>>(std::int16_t& value);
    Archive& operator>>(std::uint16_t& value);
    Archive& operator>>(std::int32_t& value);
    Archive& operator>>(std::uint32_t& value);
    Archive& operator>>(float& value);
    Archive& operator>>(double& value);
    Archive& operator>>(WStr& text); // left as it was when the read fails

private:
    ByteStream& Stream() const;
    void CheckStoring() const;
    void CheckLoading() const;
    void ReadExact(void* data, std::size_t size);
    template <class T> Archive& Insert(T value);
    template <class T> Archive& Extract(T& value);
    std::uint64_t ReadTextLength(bool& wide);

    ByteStream* stream_;
    Mode mode_;
    std::vector<std::uint8_t> buffer_;
    std::size_t begin_ = 0; // loading: first unread byte of the buffer
    std::size_t end_ = 0;   // loading: end of the buffered bytes; storing: bytes waiting in the buffer
};

} // namespace zrl::core
