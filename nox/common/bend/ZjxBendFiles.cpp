// The files of the bend-deduction tables: the folders they live in, the parameter file "k_nobi.par", the V-die
// width files and the line format of the work file "v_ir.dat".
#include "nox/common/bend/internal/ZjxBendInternal.h"
#include "nox/common/runtime/CNox_EnvProbe.h"
#include "platform/os/Path.h"
#include "platform/qel/QelResolution.h"
#include "platform/text/CodePage.h"

#include <array>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace zjx::bd {

namespace {

inline constexpr std::size_t kMaxPathBytes = 255;

// Upper limits of the thickness bands 1 to 13 (band 14 has none).
inline constexpr std::array<double, 13> kBandLimits{0.55, 0.65, 0.75, 0.9,  1.1, 1.35, 1.55,
                                                    1.8,  2.15, 2.4,  2.55, 2.8, 3.1};
inline constexpr long kClassBlockBytes = 14 * 3 * 8;           // one class of section A
inline constexpr long kAngleBandOffset = 3 * kClassBlockBytes; // section B
inline constexpr long kAngleBandBlockBytes = 18 * 8;

inline constexpr std::size_t kVLineChars = 127;

// The range of sound "k_nobi.par" values. The K-factor (c0 * angle + c1 at 0 and 180 degrees) is a share of
// the thickness; the V factor k makes the natural inner radius V / k at most the die width; an angle band starts
// at a bend angle and scales a deduction by a modest factor.
inline constexpr double kKFactorMin = 0.0;
inline constexpr double kKFactorMax = 1.0;
inline constexpr double kVFactorMin = 1.0;
inline constexpr double kVFactorMax = 1000.0;
inline constexpr double kBandStartMin = 0.0;
inline constexpr double kBandStartMax = 180.0;
inline constexpr double kBandValueMax = 1000.0;

bool Within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

bool SoundFactors(const double (&triple)[3], const double (&bands)[3 * kBdAngleBands]) {
    const double c0 = triple[0];
    const double c1 = triple[1];
    if (!Within(c0, -kBandValueMax, kBandValueMax) || !Within(c1, kKFactorMin, kKFactorMax) ||
        !Within(c0 * 180.0 + c1, kKFactorMin, kKFactorMax) || !Within(triple[2], kVFactorMin, kVFactorMax))
        return false;
    for (int i = 0; i < kBdAngleBands; ++i) {
        if (!Within(bands[3 * i], -kBandValueMax, kBandValueMax) ||
            !Within(bands[3 * i + 1], kBandStartMin, kBandStartMax) ||
            !Within(bands[3 * i + 2], -kBandValueMax, kBandValueMax))
            return false;
    }
    return true;
}

bool ReadDoubles(std::FILE* file, long offset, double* out, int count) {
    if (std::fseek(file, offset, SEEK_SET) != 0)
        return false;
    for (int i = 0; i < count; ++i) {
        unsigned char bytes[8];
        if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
            return false;
        std::uint64_t bits = 0;
        for (int b = 7; b >= 0; --b)
            bits = (bits << 8) | bytes[b];
        out[i] = std::bit_cast<double>(bits);
    }
    return true;
}

// One line of at most `limit` characters (the rest of a longer line is dropped); false at the end of the file.
bool ReadLine(std::FILE* file, std::string& line, std::size_t limit) {
    line.clear();
    int c = std::fgetc(file);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
        if (line.size() < limit)
            line.push_back(static_cast<char>(c));
    }
    return true;
}

// A V-die width line: the thickness and up to eight widths (read as "%lf%d%d%d%d%d%d%d%d" reads them, with
// widths out of the int range held at its ends); false when it has no thickness.
bool ParseVWidthLine(const std::string& line, double& thickness, int (&widths)[kBdVListSize], int& count) {
    const char* p = line.c_str();
    char* end = nullptr;
    thickness = std::strtod(p, &end);
    if (end == p)
        return false;
    count = 0;
    while (count < kBdVListSize) {
        p = end;
        const long long v = std::strtoll(p, &end, 10);
        if (end == p)
            break;
        widths[count++] = static_cast<int>(v < -INT_MAX ? -INT_MAX : (v > INT_MAX ? INT_MAX : v));
    }
    return true;
}

} // namespace

std::string Folder(const char* name) {
    char buffer[CNox_EnvProbe::kNarrowBufferSize] = {};
    if (nox_getenv(name, buffer) != 0)
        return {};
    return buffer;
}

std::string FilePath(const std::string& folder, const std::string& file) {
    // An unset folder names no file: the bare name would be a file of the current working folder.
    if (folder.empty())
        return {};
    std::string path = folder + file;
    if (path.size() > kMaxPathBytes)
        return {};
    return path;
}

std::string WorkFilePath() {
    return FilePath(Folder("WRK"), "v_ir.dat");
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    if (path.empty())
        return nullptr;
    const std::filesystem::path native = zrl::os::ToFsPath(zrl::text::FromAnsi(path));
    return std::fopen(native.c_str(), mode);
}

void RemoveFile(const std::string& path) {
    if (path.empty())
        return;
    std::error_code ec;
    std::filesystem::remove(zrl::os::ToFsPath(zrl::text::FromAnsi(path)), ec);
}

bool VirNameReadsBack(const char* name) {
    const std::string_view text(name);
    if (text.empty())
        return true;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    return !isBlank(text.front()) && !isBlank(text.back()) && text.find_first_of("\r\n") == std::string_view::npos;
}

bool WriteVirLine(std::FILE* file, const PC_BEND_S& record, int index) {
    const char* name = record.entity[0] == '\0' ? kVirNoName : record.entity;
    return std::fprintf(file, "%3d %6.3f %s %d\n", ClampToInt(record.vSize), record.ir, name, index) > 0;
}

bool ParseVirLine(const char* line, VirLine& out) {
    char* end = nullptr;
    errno = 0;
    const long width = std::strtol(line, &end, 10);
    if (end == line || errno != 0 || width < INT_MIN || width > INT_MAX)
        return false;
    const char* p = end;
    const double ir = std::strtod(p, &end);
    if (end == p)
        return false;
    std::string_view rest(end);
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isBlank(rest.back()))
        rest.remove_suffix(1);
    // The index is the last word; the name, which may hold blanks, is what lies between.
    std::size_t split = rest.size();
    while (split > 0 && !isBlank(rest[split - 1]))
        --split;
    if (split == 0)
        return false;
    const std::string indexText(rest.substr(split));
    errno = 0;
    const long index = std::strtol(indexText.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || index < 0 || index > INT_MAX)
        return false;
    std::string_view name = rest.substr(0, split);
    while (!name.empty() && isBlank(name.back()))
        name.remove_suffix(1);
    if (name.empty())
        return false;
    out.vSize = static_cast<int>(width);
    out.ir = ir;
    out.name.assign(name);
    out.index = static_cast<int>(index);
    return true;
}

int ThicknessBand(double thickness) {
    int band = 1;
    for (std::size_t i = 0; i < kBandLimits.size(); ++i) {
        if (thickness >= kBandLimits[i] - FR_KERN_RESABS)
            band = static_cast<int>(i) + 2;
    }
    return band;
}

bool ReadKNobi(PC_BD_CURRENT_S& state) {
    std::FILE* file = OpenFile(FilePath(Folder("BND"), "k_nobi.par"), "rb");
    if (file == nullptr)
        return false;
    if (state.material < 0 || state.material > 2)
        state.material = 0;
    const long m = state.material;
    const long band = ThicknessBand(state.thickness);
    double triple[3] = {};
    double bands[3 * kBdAngleBands] = {};
    const bool ok = ReadDoubles(file, m * kClassBlockBytes + (band - 1) * 24, triple, 3) &&
                    ReadDoubles(file, kAngleBandOffset + m * kAngleBandBlockBytes, bands, 3 * kBdAngleBands);
    std::fclose(file);
    if (!ok || !SoundFactors(triple, bands))
        return false;
    state.c0 = triple[0];
    state.c1 = triple[1];
    state.k = triple[2];
    for (int i = 0; i < kBdAngleBands; ++i)
        state.band[i] = {bands[3 * i], bands[3 * i + 1], bands[3 * i + 2]};
    return true;
}

namespace {

// The V-die widths of the thickness from one width file into `list`; false when the file cannot be opened or
// its line gives no width other than 0 (an empty or heading-only file among them).
bool ReadVWidthFile(const std::string& path, double thickness, int (&list)[kBdVListSize]) {
    std::FILE* file = OpenFile(path, "rt");
    if (file == nullptr)
        return false;
    std::string line;
    ReadLine(file, line, kVLineChars); // the heading
    int chosen[kBdVListSize] = {};
    int chosenCount = 0;
    while (ReadLine(file, line, kVLineChars)) {
        double lineThickness = 0.0;
        int widths[kBdVListSize] = {};
        int count = 0;
        if (!ParseVWidthLine(line, lineThickness, widths, count))
            continue;
        std::memcpy(chosen, widths, sizeof chosen);
        chosenCount = count;
        if (lineThickness >= thickness - FR_KERN_RESABS)
            break;
    }
    std::fclose(file);

    int out[kBdVListSize] = {};
    int used = 0;
    for (int i = 0; i < chosenCount; ++i) {
        if (chosen[i] > 0)
            out[used++] = chosen[i];
    }
    bool anyWidth = used > 0;
    if (used == 0) {
        for (int i = 0; i < chosenCount; ++i) {
            out[used++] = std::abs(chosen[i]);
            anyWidth = anyWidth || chosen[i] != 0;
        }
    }
    if (!anyWidth)
        return false;
    std::memcpy(list, out, sizeof out);
    return true;
}

} // namespace

bool ReadVWidths(PC_BD_CURRENT_S& state) {
    char own[32];
    std::snprintf(own, sizeof own, "vtable%d.dat", static_cast<int>(state.material));
    int list[kBdVListSize] = {};
    if (!ReadVWidthFile(FilePath(Folder("PARA"), own), state.thickness, list) &&
        !ReadVWidthFile(FilePath(Folder("BND"), "vtable_.dat"), state.thickness, list))
        return false;
    std::memcpy(state.vList, list, sizeof list);
    return true;
}

} // namespace zjx::bd
