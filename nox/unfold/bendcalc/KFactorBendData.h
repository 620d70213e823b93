// Bend data that follows one K-factor: the bend allowance of the K-factor model (BA = (180 - included angle) x
// pi / 180 x (r + K t)) turned into bend-data rows of a raw material at the inner radii asked for, stated as the
// stretch of one side to the outside mould lines (size 1, side 1). Millimetres and degrees.
//
// `KFactorBendData` puts such rows in place of a material's own rows for the loads of the bend tables while it
// lives, so that an unfold of one run takes them without changing the database.
#pragma once

#include "datastore/tables/matr/SJxBndDat.h"
#include "platform/base/Export.h"

#include <string>
#include <vector>

namespace nox {

// The K-factor is a share of the thickness: 0 to 1.
inline constexpr double kKFactorMin = 0.0;
inline constexpr double kKFactorMax = 1.0;
// The included angles the rows are made at by default.
ZRL_EXPORT const std::vector<double>& DefaultKFactorAngles();

// The bend allowance of the K-factor model for the included angle.
ZRL_EXPORT double KFactorBendAllowance(double included, double radius, double k, double thickness);

struct KFactorBendRow {
    double radius = 0.0;  // inner radius
    double angle = 0.0;   // included angle
    double stretch = 0.0; // one side's stretch to the outside mould lines
};
// One row per radius and angle, radii in the order given.
ZRL_EXPORT std::vector<KFactorBendRow> MakeKFactorBendRows(double thickness, double k, const std::vector<double>& radii,
                                                           const std::vector<double>& angles = DefaultKFactorAngles());
// The same rows as the bend-data table holds them (V width 16, outside dimensions, one side).
ZRL_EXPORT tagSJxBndDat ToBendDataRecord(const KFactorBendRow& row);

class ZRL_EXPORT KFactorBendData {
public:
    // The rows stand in for those of the raw material `material` (a name in the ANSI code page) until destroyed.
    KFactorBendData(const std::string& material, double thickness, double k, const std::vector<double>& radii);
    ~KFactorBendData();
    KFactorBendData(const KFactorBendData&) = delete;
    KFactorBendData& operator=(const KFactorBendData&) = delete;
};

} // namespace nox
