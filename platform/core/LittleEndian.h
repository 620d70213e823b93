// Little-endian encoding of the fixed-width numbers of the stored layouts, one value at a time at a byte
// address, so a layout never depends on the machine's byte order or on a struct's padding. ByteWriter,
// ByteReader and the archive build on it; code that fills a block at fixed offsets calls it directly.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zrl::core {

template <class T>
concept StoredNumber = (std::is_integral_v<T> || std::is_floating_point_v<T>)&&!std::is_same_v<T, bool>;

template <class T>
using SameSizeUnsigned =
    std::conditional_t<sizeof(T) == 1, std::uint8_t,
                       std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                          std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;

template <StoredNumber T> void StoreLittleEndian(std::uint8_t* out, T value) {
    auto bits = std::bit_cast<SameSizeUnsigned<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<std::uint8_t>(bits & 0xFFu);
        bits = static_cast<SameSizeUnsigned<T>>(bits >> 8);
    }
}

template <StoredNumber T> T LoadLittleEndian(const std::uint8_t* in) {
    std::uint64_t bits = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        bits = (bits << 8) | in[i];
    return std::bit_cast<T>(static_cast<SameSizeUnsigned<T>>(bits));
}

} // namespace zrl::core
