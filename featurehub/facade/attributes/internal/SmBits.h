// The encodings of integers in double parameters: the double is a carrier of bits, built in memory and read
// back unchanged (bit 0 is the least significant bit of the 64-bit pattern).
#pragma once

#include <bit>
#include <cstdint>

namespace smbits {

inline double TwoWords(std::int32_t low, std::int32_t high) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(low)) |
                                 (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32));
}
inline std::int32_t LowWord(double value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value)));
}
inline std::int32_t HighWord(double value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value) >> 32));
}
// Integer in bits: the integer in bits 0-31, zero above.
inline double IntInBits(std::int32_t value) {
    return TwoWords(value, 0);
}
inline double FourHalves(std::int16_t h0, std::int16_t h1, std::int16_t h2, std::int16_t h3) {
    const auto u = [](std::int16_t h) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(h)); };
    return std::bit_cast<double>(u(h0) | (u(h1) << 16) | (u(h2) << 32) | (u(h3) << 48));
}
inline std::int16_t Half(double value, int index) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(std::bit_cast<std::uint64_t>(value) >> (16 * index)));
}
// Whole number: the double truncated toward zero to a 32-bit integer.
inline std::int32_t Whole(double value) {
    return static_cast<std::int32_t>(value);
}

} // namespace smbits
