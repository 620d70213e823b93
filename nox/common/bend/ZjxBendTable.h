// The bend-deduction tables: the measured bend deductions ("stretch" values) of one raw material, loaded from
// the material database by `zjx_bd_mat_init` into process-wide tables that stay resident until the next load,
// together with the per-material factors of "k_nobi.par", the unfold-factor table and the V-die width file,
// and the work file "v_ir.dat" through which the lookups find a record. Lengths are millimetres, angles
// degrees; names are text of the system's ANSI code page.
//
// The tables hold one material at a time and are not guarded: loads and lookups run on the engine's thread.
#pragma once

#include "platform/base/Export.h"

#include <cstdint>
#include <vector>

struct tagSJxBndDat;

inline constexpr int kBdNameBytes = 122;    // raw-material name, terminator included
inline constexpr int kBdClassNameBytes = 9; // "SPCC", "AL", "SUS"
inline constexpr int kBdEntityBytes = 129;  // entity name of a bend record
inline constexpr int kBdCommentBytes = 257; // comment of a bend record
inline constexpr int kBdMaxAngles = 72;     // measured angles of one bend record
inline constexpr int kBdMaxBends = 200;     // bend records of one material block
inline constexpr int kBdMaxMaterials = 100; // material blocks of the material table
inline constexpr int kBdAngleIndexSize = kBdMaxAngles * kBdMaxBends;
inline constexpr int kBdVListSize = 8;  // V-die widths of the current thickness
inline constexpr int kBdAngleBands = 6; // angle-band rows of a material class

// The empty marker of a bend entry without a value.
inline constexpr double kBdEmptyAngle = -1.0;
inline constexpr double kBdEmptyStretch = -9.99;

// The request of `zjx_bd_mat_init`.
struct bd_material {
    std::int32_t material = 0;    // 0 steel "SPCC", 1 aluminium "AL", 2 stainless "SUS"; in and out
    double thickness = 0.0;       // mm; in and out
    double third = 0.0;           // in and out; 0 after a successful load
    char name[kBdNameBytes] = {}; // raw-material name
};

// One measured angle of a bend record.
struct PC_BENDPT_S {
    double angle;          // degrees
    double stretch;        // mm
    std::int32_t autoCalc; // 1: the value is to be calculated, not read
};

// One inner radius and entity with its measured angles (filled entries first, then empty markers).
struct PC_BEND_S {
    double ir; // mm
    PC_BENDPT_S pt[kBdMaxAngles];
    double vSize;           // mm; 0 ends the record list of a block
    std::int32_t inOut;     // dimension reference 0, 1, 2
    std::int32_t strchSide; // stretch side; 0 means the value is that of the whole bend
    std::int32_t bndType;   // 1 stepped bend, 2 radius bend, 0 ordinary
    std::int32_t bndNum;    // step count
    char entity[kBdEntityBytes];
    char comment[kBdCommentBytes];
};

// One material block.
struct PC_MATE_S {
    char name[kBdNameBytes];
    char className[kBdClassNameBytes];
    PC_BEND_S bend[kBdMaxBends];
    double thickness; // mm
    std::int32_t material;
};

// The material table: only block 0 is ever filled.
struct PC_MATE_TABLE {
    PC_MATE_S mate[kBdMaxMaterials];
    std::int32_t count;
};

// One entry of the angle index: the kept measured angles of the current material, in record order.
struct PC_ANGLE_INDEX_S {
    double ir;
    double angle;
    char entity[kBdEntityBytes];
};

// One row of an angle band: D = slope * (angle - start) + intercept from `start` up.
struct PC_ANGLE_BAND_S {
    double slope;
    double start; // degrees
    double intercept;
};

// The unfold factors of the current material (columns of the unfold-factor table).
struct PC_UNFOLD_FACTORS_S {
    double RFactor, RrFrFactor, RrRange1, RrRange2, FrRange1, FrRange2, RrPunch1, RrPunch2, FrPunch1, FrPunch2,
        FrNeutFact1, FrNeutFact2, RrNeutFact1, RrNeutFact2, RrNeutFact3;
};

// The current material state.
struct PC_BD_CURRENT_S {
    char name[kBdNameBytes];
    char className[kBdClassNameBytes];
    std::int32_t material;
    double thickness; // mm
    double third;
    std::int32_t block;    // index of the current block in the material table
    std::int32_t rowCount; // records indexed by "v_ir.dat" (0 when no file was written)
    std::int32_t vList[kBdVListSize];
    double c0, c1; // angle coefficients: c0 * 90 + c1 is the K-factor
    double k;      // V factor: the natural inner radius of a V-die width V is V / k
    PC_ANGLE_BAND_S band[kBdAngleBands];
    PC_UNFOLD_FACTORS_S unf;
};

// Loads the bend data of the request's raw material, reads the factor files and writes "v_ir.dat" into the
// work folder. 0 when the tables are ready. A raw material without a record or without bend rows leaves the
// tables empty and still succeeds when the factors can be read; the request then keeps its class and thickness.
// -1 after logging a message when the material's rows cannot be read or do not fit the records
// ("IDS_ZJX_EMSG080"), or when the factors cannot be read or are not sound ("IDS_NoxERRLOG_226"); a failed
// load leaves nothing loaded (empty tables, no current material, no factors, no "v_ir.dat") and the request
// as it was. An unset folder holds no file: nothing is read from, written to or deleted in the current
// working folder instead.
ZRL_C_EXPORT int zjx_bd_mat_init(bd_material* request);

// The raw-material record of `name`: its raw name (122 bytes), material number and thickness (mm). 0, or -1
// when the table cannot be created, opened or read or the name is unknown.
[[nodiscard]] ZRL_EXPORT int zjx_getmaterialinf(const char* name, char* rawName, int& material, double& thickness);
[[nodiscard]] ZRL_EXPORT int zjx_getthickness(const char* name, double& thickness);

// The 15 unfold factors of the raw material in column order (RFactor, RrFrFactor, RrRange1, RrRange2, RrPunch1,
// RrPunch2, RrNeutFact1..3, FrRange1, FrRange2, FrPunch1, FrPunch2, FrNeutFact1, FrNeutFact2) and a 16th value
// 0 into `factors` (16 doubles). 0, also when the table has no row (the array is then left as it was); -1 on a
// table failure.
[[nodiscard]] ZRL_EXPORT int zjx_getautounfdt(const char* name, int material, double* factors);

// Reads the bend-data rows of the raw material into the block's records, sorted and grouped by inner radius and
// entity name. 0 (also when there are no rows), or -1.
[[nodiscard]] ZRL_EXPORT int zjx_getmaterialRdat(const char* name, PC_MATE_S* block);

// Bend-data rows that stand in for the database rows of one raw material (its name matched in any case) in every
// load of this process until cleared, so that one run can take other bend data without changing the database. An
// empty name clears them.
ZRL_EXPORT void zjx_bd_set_rows_override(const char* name, const std::vector<tagSJxBndDat>& rows);
// Read access to the tables of the last load.
ZRL_EXPORT const PC_MATE_TABLE& zjx_bd_material_table();
ZRL_EXPORT const PC_ANGLE_INDEX_S* zjx_bd_angle_index(); // kBdAngleIndexSize entries
ZRL_EXPORT const PC_BD_CURRENT_S& zjx_bd_current();
