// Colours of the delivered option rows, as colour references (red in bits 0 to 7, green in 8 to 15, blue
// in 16 to 23).
#pragma once

namespace zrl::db::seed {

constexpr int Rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

inline constexpr int kRed = Rgb(255, 0, 0);
inline constexpr int kGreen = Rgb(0, 255, 0);
inline constexpr int kBlue = Rgb(0, 0, 255);
inline constexpr int kYellow = Rgb(255, 255, 0);
inline constexpr int kMagenta = Rgb(255, 0, 255);
inline constexpr int kCyan = Rgb(0, 255, 255);
inline constexpr int kOrange = Rgb(255, 128, 0);
inline constexpr int kLightGrey = Rgb(192, 192, 192); // 12632256
inline constexpr int kDarkGrey = Rgb(128, 128, 128);
inline constexpr int kPaleBlue = Rgb(160, 200, 255);
inline constexpr int kPaleGreen = Rgb(160, 230, 160);
inline constexpr int kPurple = Rgb(128, 0, 255);

} // namespace zrl::db::seed
