#include "platform/core/Archive.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zrl::core {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string Hex(const Bytes& bytes) {
    std::string out;
    char part[4];
    for (const auto b : bytes) {
        std::snprintf(part, sizeof part, out.empty() ? "%02X" : " %02X", b);
        out += part;
    }
    return out;
}

template <class Fill> Bytes Stored(Fill fill, std::size_t bufferSize = Archive::kDefaultBufferSize) {
    MemoryByteStream stream;
    {
        Archive archive(stream, Archive::store, bufferSize);
        fill(archive);
        archive.Close();
    }
    return stream.Bytes();
}

// The unfold-condition record of a document: plain (type, name, value) or pipe (type, flag, angle).
struct PlainRecord {
    std::int32_t type = 0;
    WStr name;
    double value = 0.0;
};

TEST(ArchiveTest, WritesTheStoredRecordsByteForByte) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string hex;
    };
    const Case cases[] = {
        {"empty name", Stored([](Archive& a) { a << WStr(); }), "FF FE FF 00"},
        {"name A", Stored([](Archive& a) { a << u"A"; }), "FF FE FF 01 41 00"},
        {"wide name", Stored([](Archive& a) { a << WStr(u"\u90E8"); }), "FF FE FF 01 E8 90"},
        {"plain record, name A", Stored([](Archive& a) { a << std::int32_t{0} << u"A" << 2.5; }),
         "00 00 00 00 FF FE FF 01 41 00 00 00 00 00 00 00 04 40"},
        {"plain record, empty name", Stored([](Archive& a) { a << std::int32_t{1} << u"" << 0.0; }),
         "01 00 00 00 FF FE FF 00 00 00 00 00 00 00 00 00"},
        {"pipe record", Stored([](Archive& a) { a << std::int32_t{0} << true << -90.0; }),
         "00 00 00 00 01 00 00 00 00 00 80 56 C0"},
        {"integers little-endian", Stored([](Archive& a) {
             a << std::uint8_t{0xAB} << std::int16_t{-2} << std::uint16_t{0x1234} << std::int32_t{-1}
               << std::uint32_t{0x01020304} << false;
         }),
         "AB FE FF 34 12 FF FF FF FF 04 03 02 01 00"},
        {"float", Stored([](Archive& a) { a << 1.0f; }), "00 00 80 3F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(c.bytes), c.hex);
    }
}

TEST(ArchiveTest, ReadsBackWhatItWrote) {
    const WStr name = u"Bend group \u90E8\u54C1 \U0001F600";
    const Bytes bytes = Stored([&](Archive& a) {
        a << std::int32_t{1} << name << 0.125;
        a << std::int32_t{0} << true << 45.5;
        a << std::uint8_t{7} << std::int16_t{-300} << std::uint16_t{65535} << std::uint32_t{4000000000u} << 2.5f;
    });
    MemoryByteStream stream(bytes);
    Archive archive(stream, Archive::load);
    PlainRecord plain;
    archive >> plain.type >> plain.name >> plain.value;
    EXPECT_EQ(plain.type, 1);
    EXPECT_EQ(plain.name, name);
    EXPECT_EQ(plain.value, 0.125);
    std::int32_t type = -1;
    bool check = false;
    double angle = 0;
    archive >> type >> check >> angle;
    EXPECT_EQ(type, 0);
    EXPECT_TRUE(check);
    EXPECT_EQ(angle, 45.5);
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    float f = 0;
    archive >> u8 >> i16 >> u16 >> u32 >> f;
    EXPECT_EQ(u8, 7);
    EXPECT_EQ(i16, -300);
    EXPECT_EQ(u16, 65535);
    EXPECT_EQ(u32, 4000000000u);
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(archive.Read(&u8, 1), 0u) << "nothing left";
}

TEST(ArchiveTest, AnyNonZeroByteReadsAsTrue) {
    for (const std::uint8_t byte : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{0xFF}}) {
        MemoryByteStream stream(Bytes{byte});
        Archive archive(stream, Archive::load);
        bool flag = false;
        archive >> flag;
        EXPECT_TRUE(flag) << int(byte);
    }
}

TEST(ArchiveTest, TextLengthsStepAtTheirBoundaries) {
    struct Case {
        std::size_t length;
        std::string header; // tag and length
    };
    const Case cases[] = {
        {0, "FF FE FF 00"},
        {254, "FF FE FF FE"},
        {255, "FF FE FF FF FF 00"},
        {256, "FF FE FF FF 00 01"},
        {0xFFFD, "FF FE FF FF FD FF"},
        {0xFFFE, "FF FE FF FF FF FF FE FF 00 00"},
        {0xFFFF, "FF FE FF FF FF FF FF FF 00 00"},
        {0x10000, "FF FE FF FF FF FF 00 00 01 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        WStr text(c.length, u'\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char16_t>(0x20 + i % 0x3000);
        const Bytes bytes = Stored([&](Archive& a) { a << text << std::int32_t{7}; });
        const std::size_t headerSize = (c.header.size() + 1) / 3;
        EXPECT_EQ(Hex(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(headerSize))), c.header);
        EXPECT_EQ(bytes.size(), headerSize + 2 * c.length + 4);

        MemoryByteStream stream(bytes);
        Archive archive(stream, Archive::load);
        WStr back;
        std::int32_t after = 0;
        archive >> back >> after;
        EXPECT_EQ(back, text);
        EXPECT_EQ(after, 7) << "the length form ends where the text starts";
    }
}

TEST(ArchiveTest, ReadsTheLongestLengthForm) {
    const Bytes bytes = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // tag and escapes
                         0x02, 0,    0,    0,    0,    0,    0,    0,                // 64-bit length 2
                         0x41, 0,    0x42, 0};
    MemoryByteStream stream(bytes);
    Archive archive(stream, Archive::load);
    WStr text;
    archive >> text;
    EXPECT_EQ(text, u"AB");
}

TEST(ArchiveTest, ReadsTheNarrowFormInTheAnsiCodePage) {
    const text::ScopedAnsiCodePage japanese(932);
    Bytes longNarrow = {0xFF, 0x2C, 0x01}; // 300 bytes follow
    longNarrow.insert(longNarrow.end(), 300, 'x');
    struct Case {
        const char* name;
        Bytes bytes;
        WStr text;
    };
    const Case cases[] = {
        {"empty", {0x00}, u""},
        {"ASCII", {0x03, 'a', 'b', 'c'}, u"abc"},
        {"double-byte characters", {0x05, 0x83, 0x41, 0x5C, 0x95, 0x94}, u"\u30A2\\\u90E8"},
        {"16-bit length", longNarrow, WStr(300, u'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryByteStream stream(c.bytes);
        Archive archive(stream, Archive::load);
        WStr text = u"old";
        archive >> text;
        EXPECT_EQ(text, c.text);
    }
}

ArchiveError::Cause CauseOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ArchiveError& e) {
        return e.cause;
    }
    return ArchiveError::none;
}

TEST(ArchiveTest, RaisesTheCauseOfEachFault) {
    MemoryByteStream source(Bytes{1, 2, 3});
    Archive loading(source, Archive::load);
    MemoryByteStream sink;
    Archive storing(sink, Archive::store);
    std::int32_t i = 0;
    WStr s;
    std::uint8_t raw[4];

    struct Case {
        const char* name;
        std::function<void()> action;
        ArchiveError::Cause cause;
    };
    const Case cases[] = {
        {"insertion into a loading archive", [&] { loading << std::int32_t{1}; }, ArchiveError::readOnly},
        {"text into a loading archive", [&] { loading << u"x"; }, ArchiveError::readOnly},
        {"raw write to a loading archive", [&] { loading.Write(raw, 1); }, ArchiveError::readOnly},
        {"extraction from a storing archive", [&] { storing >> i; }, ArchiveError::generic},
        {"text from a storing archive", [&] { storing >> s; }, ArchiveError::generic},
        {"raw read from a storing archive", [&] { storing.Read(raw, 1); }, ArchiveError::generic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CauseOf(c.action), c.cause);
    }
    EXPECT_TRUE(sink.Bytes().empty());
    loading >> raw[0];
    EXPECT_EQ(raw[0], 1) << "a refused insertion leaves the loading archive where it was";
}

TEST(ArchiveTest, ShortTypedReadsRaiseEndOfFile) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(Archive&)> read;
    };
    const Case cases[] = {
        {"int32 from 3 bytes",
         {1, 2, 3},
         [](Archive& a) {
             std::int32_t v;
             a >> v;
         }},
        {"double from 7 bytes",
         {1, 2, 3, 4, 5, 6, 7},
         [](Archive& a) {
             double v;
             a >> v;
         }},
        {"bool from nothing",
         {},
         [](Archive& a) {
             bool v;
             a >> v;
         }},
        {"pipe record ending early",
         {0, 0, 0, 0, 1, 0, 0},
         [](Archive& a) {
             std::int32_t type;
             bool check;
             double angle;
             a >> type >> check >> angle;
         }},
        {"text shorter than its length",
         {0xFF, 0xFE, 0xFF, 0x03, 0x41, 0x00, 0x42},
         [](Archive& a) {
             WStr v;
             a >> v;
         }},
        {"text length cut",
         {0xFF, 0xFE, 0xFF, 0xFF, 0x10},
         [](Archive& a) {
             WStr v;
             a >> v;
         }},
        {"huge length, few bytes",
         {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x41, 0},
         [](Archive& a) {
             WStr v;
             a >> v;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryByteStream stream(c.bytes);
        Archive archive(stream, Archive::load);
        EXPECT_EQ(CauseOf([&] { c.read(archive); }), ArchiveError::endOfFile);
    }

    const Bytes impossible = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x80};
    MemoryByteStream stream(impossible);
    Archive archive(stream, Archive::load);
    WStr text = u"kept";
    EXPECT_EQ(CauseOf([&] { archive >> text; }), ArchiveError::outOfMemory);
    EXPECT_EQ(text, u"kept");
}

TEST(ArchiveTest, RawReadAllowsShortReads) {
    MemoryByteStream stream(Bytes{1, 2, 3, 4, 5});
    Archive archive(stream, Archive::load);
    std::uint8_t out[8] = {};
    EXPECT_EQ(archive.Read(out, 3), 3u);
    EXPECT_EQ(archive.Read(out, 8), 2u);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(out[1], 5);
    EXPECT_EQ(archive.Read(out, 8), 0u);
}

TEST(ArchiveTest, BytesReachTheStreamWhenFlushedOrClosed) {
    MemoryByteStream stream;
    {
        Archive archive(stream, Archive::store);
        archive << std::int32_t{5} << u"name";
        EXPECT_TRUE(stream.Bytes().empty()) << "held in the buffer";
        archive.Flush();
        EXPECT_EQ(stream.Bytes().size(), 16u);
        archive << 1.0;
        EXPECT_EQ(stream.Bytes().size(), 16u);
        archive.Close();
        EXPECT_EQ(stream.Bytes().size(), 24u);
        EXPECT_EQ(CauseOf([&] { archive << std::int32_t{1}; }), ArchiveError::generic) << "closed";
        archive.Close();
    }
    EXPECT_EQ(stream.Bytes().size(), 24u);

    MemoryByteStream dropped;
    {
        Archive archive(dropped, Archive::store);
        archive << std::int32_t{9};
    }
    EXPECT_EQ(Hex(dropped.Bytes()), "09 00 00 00") << "the destructor closes";
}

// Hands out at most one byte per read, as a slow stream may.
class TrickleStream : public MemoryByteStream {
public:
    using MemoryByteStream::MemoryByteStream;
    std::size_t Read(void* data, std::size_t size) override { return MemoryByteStream::Read(data, size > 0 ? 1 : 0); }
};

TEST(ArchiveTest, ValuesCrossBufferAndStreamBoundaries) {
    std::vector<std::uint8_t> block(5000);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(i * 7);
    const auto fill = [&](Archive& a) {
        for (std::int32_t i = 0; i < 50; ++i)
            a << i << static_cast<double>(i) / 4 << WStr(static_cast<std::size_t>(i), u'w');
        a.Write(block.data(), block.size());
        a << std::int32_t{-1};
    };
    const Bytes reference = Stored(fill);
    for (const std::size_t bufferSize :
         {std::size_t{5}, std::size_t{7}, std::size_t{64}, Archive::kDefaultBufferSize}) {
        SCOPED_TRACE(bufferSize);
        EXPECT_EQ(Stored(fill, bufferSize), reference);

        TrickleStream stream(reference);
        Archive archive(stream, Archive::load, bufferSize);
        for (std::int32_t i = 0; i < 50; ++i) {
            std::int32_t n = 0;
            double d = 0;
            WStr w;
            archive >> n >> d >> w;
            ASSERT_EQ(n, i);
            ASSERT_EQ(d, static_cast<double>(i) / 4);
            ASSERT_EQ(w, WStr(static_cast<std::size_t>(i), u'w'));
        }
        std::vector<std::uint8_t> back(block.size());
        EXPECT_EQ(archive.Read(back.data(), back.size()), back.size());
        EXPECT_EQ(back, block);
        std::int32_t last = 0;
        archive >> last;
        EXPECT_EQ(last, -1);
    }
}

class FailingStream : public ByteStream {
public:
    std::size_t Read(void*, std::size_t) override { return 0; }
    void Write(const void*, std::size_t) override { throw std::runtime_error("disk full"); }
};

TEST(ArchiveTest, StreamFaultsReachTheCallerOfClose) {
    FailingStream stream;
    Archive archive(stream, Archive::store);
    archive << std::int32_t{1};
    EXPECT_THROW(archive.Close(), std::runtime_error);
    // The destructor tries once more and drops the fault.
}

} // namespace
} // namespace zrl::core
