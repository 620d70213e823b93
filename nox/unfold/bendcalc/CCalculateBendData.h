// The bend-data calculator: completes a bend record (`tagNoxBendData`) from the bend-deduction tables of the
// material loaded last (`zjx_bd_mat_init`), converts deductions between the dimensioning conventions a user can
// choose and rounds them to the decimals of the unfold conditions. A short-lived stack object.
//
// Conventions: a deduction travels with a size code (1 and 2 to the outer mould lines, 11 and 12 to the inner
// ones, 12 read as 11, 13 to the tangent lines of the bend arc) and a side code (0 the value of the whole bend,
// anything else the value of one side). Lengths are millimetres, angles degrees (included angle, 180 flat).
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstdint>

namespace nox {

inline constexpr int kBendDataNameChars = 129;
inline constexpr int kBendDataCommentChars = 257;
inline constexpr int kBendDataRequests = 16;
// The decimals of a deduction when the unfold conditions cannot be read.
inline constexpr int kDefaultDeductionDecimals = 4;

} // namespace nox

// One bend as the calculator's callers exchange it. Callers clear it, fill what they know and set exactly one
// request word to 1.
struct tagNoxBendData {
    double angle;        // degrees (Z-bend: both bends; special Z-bend: the first)
    double innerRadius;  // mm
    double deduction;    // mm, in the caller's output convention
    double angle2;       // special Z-bend: the second bend
    double innerRadius2; //
    double deduction2;   //
    double zDeduction;   // Z-bend: the second value of the Z-bend table
    double height1;
    double height2;
    double vWidth;            // mm
    std::int32_t bendCount;   // strokes of a bend in steps
    std::int32_t bendDir;     // 1 or 2
    std::int32_t bendType;    // 1-based; 5 a bend in steps
    std::int32_t bendGroupId; //
    char16_t entityName[nox::kBendDataNameChars];
    char16_t comment[nox::kBendDataCommentChars];
    std::int32_t requests[nox::kBendDataRequests];
};

class ZRL_EXPORT CCalculateBendData {
public:
    // Material "dummy", lengths in metres.
    CCalculateBendData();
    CCalculateBendData(const char* material, bool millimetres);
    CCalculateBendData(const char16_t* material, bool millimetres);
    virtual ~CCalculateBendData();
    CCalculateBendData(const CCalculateBendData&) = delete;
    CCalculateBendData& operator=(const CCalculateBendData&) = delete;

    void SetMaterialName(const char16_t* material);
    const zrl::WStr& GetMaterialName() const { return materialName; }
    bool IsMillimetres() const { return millimetres; }

    // A plain bend. The first request word set of 0, 1, 2, 9, 10, 12 says what is computed: 0 to 4 the table
    // modes 0, 1, 12 -> 2, 9 -> 3, 10 -> 4 (mode 6, the stroke count alone, for a bend in steps), 2 the
    // conversion of the typed deduction from (inSize, inSide) to (outSize, outSide). Table deductions come out
    // in (outSize, outSide). Always true; no word set leaves the record as it was.
    bool CalculateBendData(int inSize, int inSide, int outSize, int outSide, double thickness, tagNoxBendData& data);

    // One conversion of a deduction between conventions for the bend (thickness, included angle, inner radius).
    double ConvertDeduction(int fromSize, int fromSide, int toSize, int toSide, double thickness, double angle,
                            double innerRadius, double deduction) const;

    // The decimals of the unfold conditions, read once for the calculator's life. An empty table answers 1 and
    // a database error the default 4 (logged); neither is kept, so the next call asks again.
    int GetDeductionDecimal();
    // Half away from zero at `GetDeductionDecimal` places.
    double RoundOffDeduction(double value);

    // Loads the material's bend-deduction tables into the process; true when they are ready.
    bool LoadBendExtDataList(const char16_t* material);

    // The size and side codes of the table conversion.
    static int GetNobiDim(int size);
    static int GetNobiKind(int side);

private:
    void Init(const char16_t* material, bool inMillimetres);

    zrl::WStr materialName;
    bool decimalsRead = false;
    int decimals = nox::kDefaultDeductionDecimals;
    bool millimetres = false;
};
