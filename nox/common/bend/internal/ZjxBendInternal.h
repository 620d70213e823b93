// What the bend-deduction tables, formulas and lookup share inside the library: the folders and files they
// read and write, the line format of "v_ir.dat", the loaded-record state of the lookup, and the angle
// comparisons of the formulas.
#pragma once

#include "nox/common/bend/ZjxBendTable.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace zjx::bd {

inline constexpr double kPi = 3.14159265358979323846;

// Degrees to radians.
inline double Rad(double degrees) {
    return degrees * kPi / 180.0;
}

// The truncation of a number to an int, held at the ends of the int range (no number gives INT_MIN).
inline int ClampToInt(double x) {
    if (!(x > INT_MIN))
        return INT_MIN;
    if (!(x < INT_MAX))
        return INT_MAX;
    return static_cast<int>(x);
}

// Copies a narrow text into a field of `size` bytes, cut to fit, with its terminator.
inline void CopyText(char* to, const char* from, std::size_t size) {
    const std::size_t length = strnlen(from, size - 1);
    std::memcpy(to, from, length);
    std::memset(to + length, 0, size - length);
}

// The inner radius the formulas take for a V-die width: V / k of the current material (0 when k is not
// positive).
double VRadius(double vSize);

// The folder value of "WRK", "BND" or "PARA" (ending with its separator), read afresh; empty when unset.
std::string Folder(const char* name);
// Folder + file name; empty (no file) when the folder is unset or the result would exceed 255 bytes.
std::string FilePath(const std::string& folder, const std::string& file);
// "v_ir.dat" of the work folder.
std::string WorkFilePath();
// fopen and remove for a path in the ANSI code page; an empty path opens nothing.
std::FILE* OpenFile(const std::string& path, const char* mode);
void RemoveFile(const std::string& path);

// The thickness band 1 to 14 of "k_nobi.par" for a thickness.
int ThicknessBand(double thickness);
// Reads c0, c1 and k of the class and thickness band and the angle bands of the class from "k_nobi.par" of the
// bend folder into the state; a class outside 0 to 2 is read, and stored back, as 0. False, with the state
// untouched, when the file cannot be opened, is too short or holds a value that is not finite or out of range
// (a K-factor outside 0 to 1, a V factor outside 1 to 1000, a band start outside 0 to 180 degrees).
[[nodiscard]] bool ReadKNobi(PC_BD_CURRENT_S& state);
// Reads the V-die widths of the state's thickness from "vtable<class>.dat" of the parameter folder, else from
// "vtable_.dat" of the bend folder (also when the class's file gives no width). False, with the state untouched,
// when neither gives a width other than 0: a missing, empty, heading-only or all-zero file gives none.
[[nodiscard]] bool ReadVWidths(PC_BD_CURRENT_S& state);

// One line of "v_ir.dat": the V-die width, the inner radius, the entity name ("NULL" for none) and the
// record's index in the block.
struct VirLine {
    int vSize = 0;
    double ir = 0.0;
    std::string name;
    int index = -1;
};
inline constexpr const char* kVirNoName = "NULL";
inline constexpr int kVirLineBytes = 160;

// Whether an entity name is written to "v_ir.dat" as it reads back: no blank at either end, no line break.
// The empty name (written as "NULL") reads back.
[[nodiscard]] bool VirNameReadsBack(const char* name);
// Writes one line; false when the write failed.
[[nodiscard]] bool WriteVirLine(std::FILE* file, const PC_BEND_S& record, int index);
// Parses one line: the width, the radius, the name (which may hold blanks) and the index (the last word).
// False for a line that does not have that form.
[[nodiscard]] bool ParseVirLine(const char* line, VirLine& out);

// What a read of the raw-material record found.
enum class RecordRead { Found, Absent, Failed };
// The raw-material record of `name` (as `zjx_getmaterialinf`), telling a name the table does not hold from a
// table that cannot be read.
[[nodiscard]] RecordRead ReadMaterialRecord(const char* name, char* rawName, int& material, double& thickness);

// Clears the record state of the last table lookup (its 72 gathered angles among them).
void ClearLoadedRecord();

// The tables and the current state, writable (the loader fills them).
PC_MATE_TABLE& MaterialTable();
PC_ANGLE_INDEX_S* AngleIndex();
PC_BD_CURRENT_S& Current();

} // namespace zjx::bd
