#include "platform/core/Archive.h"

#include "platform/core/LittleEndian.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace zrl::core {

namespace {

constexpr std::uint8_t kByteEscape = 0xFF;
constexpr std::uint16_t kWideTag = 0xFFFE;
constexpr std::uint16_t kWordEscape = 0xFFFF;
constexpr std::uint32_t kDwordEscape = 0xFFFFFFFF;

// Text is read in pieces, so that a damaged length meets the end of the stream before it can make a
// huge allocation.
constexpr std::size_t kTextPiece = 64 * 1024;

} // namespace

const char* ArchiveError::what() const noexcept {
    switch (cause) {
    case none:
        return "no archive error";
    case generic:
        return "archive used in the wrong mode or after it was closed";
    case readOnly:
        return "writing to an archive that is loading";
    case endOfFile:
        return "the archive ended inside a value";
    case writeOnly:
        return "reading from an archive that is storing";
    case badIndex:
        return "bad index in the archive";
    case badClass:
        return "bad class in the archive";
    case badSchema:
        return "bad schema in the archive";
    case bufferFull:
        return "archive buffer full";
    case outOfMemory:
        return "out of memory while reading the archive";
    }
    return "archive error";
}

Archive::Archive(ByteStream& stream, Mode mode, std::size_t bufferSize)
    : stream_(&stream), mode_(mode), buffer_(bufferSize > 0 ? bufferSize : kDefaultBufferSize) {}

Archive::~Archive() {
    try {
        Close();
    } catch (...) {
    }
}

ByteStream& Archive::Stream() const {
    if (!stream_)
        throw ArchiveError(ArchiveError::generic);
    return *stream_;
}

void Archive::CheckStoring() const {
    Stream();
    if (!IsStoring())
        throw ArchiveError(ArchiveError::readOnly);
}

void Archive::CheckLoading() const {
    Stream();
    if (!IsLoading())
        throw ArchiveError(ArchiveError::generic);
}

void Archive::Flush() {
    if (IsStoring() && stream_ && end_ > 0) {
        const std::size_t count = end_;
        end_ = 0;
        stream_->Write(buffer_.data(), count);
    }
}

void Archive::Close() {
    if (!stream_)
        return;
    Flush();
    stream_ = nullptr;
}

std::size_t Archive::Read(void* data, std::size_t size) {
    CheckLoading();
    auto* out = static_cast<std::uint8_t*>(data);
    std::size_t done = 0;
    while (done < size) {
        if (begin_ == end_) {
            // A large request bypasses the buffer; a small one refills it.
            if (size - done >= buffer_.size()) {
                const std::size_t got = stream_->Read(out + done, size - done);
                if (got == 0)
                    break;
                done += got;
                continue;
            }
            begin_ = 0;
            end_ = stream_->Read(buffer_.data(), buffer_.size());
            if (end_ == 0)
                break;
        }
        const std::size_t count = std::min(size - done, end_ - begin_);
        std::memcpy(out + done, buffer_.data() + begin_, count);
        begin_ += count;
        done += count;
    }
    return done;
}

void Archive::Write(const void* data, std::size_t size) {
    CheckStoring();
    if (size > buffer_.size() - end_) {
        Flush();
        if (size >= buffer_.size()) {
            stream_->Write(data, size);
            return;
        }
    }
    if (size > 0)
        std::memcpy(buffer_.data() + end_, data, size);
    end_ += size;
}

void Archive::ReadExact(void* data, std::size_t size) {
    if (Read(data, size) != size)
        throw ArchiveError(ArchiveError::endOfFile);
}

template <class T> Archive& Archive::Insert(T value) {
    std::uint8_t bytes[sizeof(T)];
    StoreLittleEndian(bytes, value);
    Write(bytes, sizeof bytes);
    return *this;
}

template <class T> Archive& Archive::Extract(T& value) {
    std::uint8_t bytes[sizeof(T)];
    ReadExact(bytes, sizeof bytes);
    value = LoadLittleEndian<T>(bytes);
    return *this;
}

Archive& Archive::operator<<(std::uint8_t value) {
    return Insert(value);
}
Archive& Archive::operator<<(std::int16_t value) {
    return Insert(value);
}
Archive& Archive::operator<<(std::uint16_t value) {
    return Insert(value);
}
Archive& Archive::operator<<(std::int32_t value) {
    return Insert(value);
}
Archive& Archive::operator<<(std::uint32_t value) {
    return Insert(value);
}
Archive& Archive::operator<<(float value) {
    return Insert(value);
}
Archive& Archive::operator<<(double value) {
    return Insert(value);
}

Archive& Archive::operator<<(std::u16string_view text) {
    CheckStoring();
    Insert(kByteEscape).Insert(kWideTag);
    const std::uint64_t length = text.size();
    if (length < kByteEscape) {
        Insert(static_cast<std::uint8_t>(length));
    } else {
        Insert(kByteEscape);
        if (length < kWideTag) {
            Insert(static_cast<std::uint16_t>(length));
        } else {
            Insert(kWordEscape);
            if (length < kDwordEscape) {
                Insert(static_cast<std::uint32_t>(length));
            } else {
                Insert(kDwordEscape).Insert(length);
            }
        }
    }
    std::uint8_t piece[2 * 512];
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t count = std::min<std::size_t>(text.size() - at, sizeof piece / 2);
        for (std::size_t i = 0; i < count; ++i)
            StoreLittleEndian(piece + 2 * i, static_cast<std::uint16_t>(text[at + i]));
        Write(piece, 2 * count);
        at += count;
    }
    return *this;
}

Archive& Archive::operator>>(std::uint8_t& value) {
    return Extract(value);
}
Archive& Archive::operator>>(std::int16_t& value) {
    return Extract(value);
}
Archive& Archive::operator>>(std::uint16_t& value) {
    return Extract(value);
}
Archive& Archive::operator>>(std::int32_t& value) {
    return Extract(value);
}
Archive& Archive::operator>>(std::uint32_t& value) {
    return Extract(value);
}
Archive& Archive::operator>>(float& value) {
    return Extract(value);
}
Archive& Archive::operator>>(double& value) {
    return Extract(value);
}

Archive& Archive::operator>>(bool& value) {
    std::uint8_t byte = 0;
    Extract(byte);
    value = byte != 0;
    return *this;
}

std::uint64_t Archive::ReadTextLength(bool& wide) {
    wide = false;
    std::uint8_t byteLength = 0;
    std::uint16_t wordLength = 0;
    Extract(byteLength);
    if (byteLength < kByteEscape)
        return byteLength;
    Extract(wordLength);
    if (wordLength == kWideTag) {
        // The tag of wide text; its length follows in the same steps.
        wide = true;
        Extract(byteLength);
        if (byteLength < kByteEscape)
            return byteLength;
        Extract(wordLength);
    }
    if (wordLength < kWordEscape)
        return wordLength;
    std::uint32_t dwordLength = 0;
    Extract(dwordLength);
    if (dwordLength < kDwordEscape)
        return dwordLength;
    std::uint64_t longLength = 0;
    Extract(longLength);
    return longLength;
}

Archive& Archive::operator>>(WStr& text) {
    CheckLoading();
    bool wide = false;
    const std::uint64_t length = ReadTextLength(wide);
    const std::uint64_t byteCount = wide ? 2 * length : length;
    if (length > WStr().max_size() / 2)
        throw ArchiveError(ArchiveError::outOfMemory);
    try {
        std::vector<std::uint8_t> bytes;
        for (std::uint64_t at = 0; at < byteCount;) {
            const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(byteCount - at, kTextPiece));
            bytes.resize(bytes.size() + count);
            ReadExact(bytes.data() + bytes.size() - count, count);
            at += count;
        }
        if (!wide) {
            text = text::FromAnsi(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            return *this;
        }
        WStr units(static_cast<std::size_t>(length), u'\0');
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(LoadLittleEndian<std::uint16_t>(bytes.data() + 2 * i));
        text = std::move(units);
    } catch (const std::bad_alloc&) {
        throw ArchiveError(ArchiveError::outOfMemory);
    }
    return *this;
}

} // namespace zrl::core
