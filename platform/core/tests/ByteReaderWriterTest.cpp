#include "platform/core/ByteReader.h"
#include "platform/core/ByteWriter.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zrl::core {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ByteReaderWriterTest, WritesFieldsInOrderWithoutPadding) {
    const text::ScopedAnsiCodePage japanese(932);
    ByteWriter writer;
    writer.WriteI16(-1);
    writer.WriteI32(0x11223344);
    writer.WriteF64(1.5);
    writer.WriteFixedText(u"\u30A2\u30A4", 3); // the second character does not fit
    writer.WriteU8(0xEE);
    writer.WriteU64(0x0102030405060708ull);
    writer.WriteZeros(2);
    const Bytes expected = {0xFF, 0xFF,                                     // int16 -1
                            0x44, 0x33, 0x22, 0x11,                         // int32
                            0,    0,    0,    0,    0,    0,    0xF8, 0x3F, // double 1.5
                            0x83, 0x41, 0x00,                               // text[3]
                            0xEE,                                           // byte
                            0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, // uint64
                            0,    0};
    EXPECT_EQ(writer.Bytes(), expected);
}

TEST(ByteReaderWriterTest, ReadsBackEveryWidth) {
    const text::ScopedAnsiCodePage japanese(932);
    ByteWriter writer;
    writer.WriteU8(200);
    writer.WriteI16(-12345);
    writer.WriteU16(54321);
    writer.WriteI32(-7);
    writer.WriteU32(3000000000u);
    writer.WriteI64(-5000000000ll);
    writer.WriteF32(0.25f);
    writer.WriteF64(-1e300);
    writer.WriteFixedText(u"SPCC1.0", 122);
    writer.WriteBytes("\x01\x02", 2);
    const Bytes bytes = writer.Take();
    ASSERT_EQ(bytes.size(), 1u + 2 + 2 + 4 + 4 + 8 + 4 + 8 + 122 + 2);

    ByteReader reader(bytes.data(), bytes.size());
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    float f32 = 0;
    double f64 = 0;
    WStr name;
    std::uint8_t raw[2] = {};
    EXPECT_TRUE(reader.ReadU8(u8) && reader.ReadI16(i16) && reader.ReadU16(u16) && reader.ReadI32(i32) &&
                reader.ReadU32(u32) && reader.ReadI64(i64) && reader.ReadF32(f32) && reader.ReadF64(f64) &&
                reader.ReadFixedText(122, name) && reader.ReadBytes(raw, 2));
    EXPECT_EQ(u8, 200);
    EXPECT_EQ(i16, -12345);
    EXPECT_EQ(u16, 54321);
    EXPECT_EQ(i32, -7);
    EXPECT_EQ(u32, 3000000000u);
    EXPECT_EQ(i64, -5000000000ll);
    EXPECT_EQ(f32, 0.25f);
    EXPECT_EQ(f64, -1e300);
    EXPECT_EQ(name, u"SPCC1.0");
    EXPECT_EQ(raw[1], 2);
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_FALSE(reader.Failed());
}

TEST(ByteReaderWriterTest, AReadPastTheEndFailsAndStaysFailed) {
    const Bytes bytes = {1, 2, 3, 4, 5, 6};
    ByteReader reader(bytes.data(), bytes.size());
    std::int32_t first = 0;
    EXPECT_TRUE(reader.ReadI32(first));
    std::int32_t second = 99;
    EXPECT_FALSE(reader.ReadI32(second));
    EXPECT_EQ(second, 99) << "untouched";
    EXPECT_EQ(reader.Position(), 4u) << "nothing consumed";
    std::uint8_t byte = 0;
    EXPECT_FALSE(reader.ReadU8(byte)) << "failure is sticky";
    EXPECT_TRUE(reader.Failed());

    ByteReader empty(nullptr, 10);
    EXPECT_TRUE(empty.Skip(0));
    EXPECT_FALSE(empty.Skip(1));
}

} // namespace
} // namespace zrl::core
