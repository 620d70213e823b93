// SJxZbdDat: TB_ZBDDAT (material database), the Z-bend data: for one raw material in one Z-bend group, the
// two inner radii, the in/out code, the Z-bend type (0 normal, 1 special), the two bend angles and heights,
// whether each of the two deductions is calculated, the two deductions and a comment. The Z-bend group in use
// is the user's (`ZbdGroupName` of TB_PARAM), reloaded by every `Open`. Searches compare inner radii, angles
// and heights after rounding to a precision of their own (3, 2 and 3 decimals, changeable): the rounded value
// one unit of the last decimal either way.
//
// The calculations of Z-bend forms and deductions are those of the bend-tool data (ReadKFactor): each makes
// its own calculator for the material and thickness.
#pragma once

#include "datastore/core/SJxPlaceKeyedRows.h"
#include "datastore/core/TableColumns.h"

struct tagSJxZbdDat {
    double IR1, IR1To, IR2, IR2To;
    std::int16_t InOut, BndType;
    double BndAngle1, BndAngle1To, BndAngle2, BndAngle2To;
    double Height1, Height1To, Height2, Height2To;
    int AutoCalc1, AutoCalc2;
    double Deduction1, Deduction1To, Deduction2, Deduction2To;
    WCHAR Comment[257];
    LONG32 SearchIR1, SearchIR2, SearchInOut, SearchBndType, SearchBndAngle1, SearchBndAngle2, SearchHeight1,
        SearchHeight2, SearchAutoCalc1, SearchAutoCalc2, SearchDeduction1, SearchDeduction2, SearchComment;
};

#define ZRL_ZBDDAT_VALUES(X)                                                                                           \
    X(IR1, Double, "ZBDir1", 0, Plain)                                                                                 \
    X(IR2, Double, "ZBDir2", 0, Plain)                                                                                 \
    X(InOut, Int16, "ZBDin_out", 0, Plain)                                                                             \
    X(BndType, Int16, "ZBDbnd_type", 0, Plain)                                                                         \
    X(BndAngle1, Double, "ZBDbnd_angle1", 0, Plain)                                                                    \
    X(BndAngle2, Double, "ZBDbnd_angle2", 0, Plain)                                                                    \
    X(Height1, Double, "ZBDheight1", 0, Plain)                                                                         \
    X(Height2, Double, "ZBDheight2", 0, Plain)                                                                         \
    X(AutoCalc1, YesNo, "ZBDauto_calc1", 0, Plain)                                                                     \
    X(AutoCalc2, YesNo, "ZBDauto_calc2", 0, Plain)                                                                     \
    X(Deduction1, Double, "ZBDdeduction1", 0, Plain)                                                                   \
    X(Deduction2, Double, "ZBDdeduction2", 0, Plain)
#define ZRL_ZBDDAT_COMMENT(X) X(Comment, Text, "ZBDcomment", 257, Plain)

class ZRL_EXPORT SJxZbdDat : public SJxPlaceKeyedRows<tagSJxZbdDat> {
public:
    SJxZbdDat();
    // Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`.
    SJxZbdDat(LONG32& result, const tagSJxZbdDat* criteria);
    ~SJxZbdDat() override;

    // The queries of SJxPlaceKeyedRows (the rows of exactly the raw name), ordered by type and the two angles
    // (raw name first with the order switch on).

    LONG32 GetRecord(tagSJxZbdDat& record) const;
    // A row of the record's values with the raw name (the object's current raw name when null) and the
    // Z-bend group; the caller commits.
    LONG32 AddRecord(const tagSJxZbdDat& record, const zrl::WStr* rawName);
    LONG32 EditRecord(const tagSJxZbdDat& record);
    ZRL_ZBDDAT_VALUES(ZRL_COLUMN_DECLARE)
    ZRL_ZBDDAT_COMMENT(ZRL_COLUMN_DECLARE)

    // Decimals of the rounding of searched inner radii, angles and heights.
    void SetInnerREpsl(int digits);
    void SetAngleEpsl(int digits);
    void SetHeightEpsl(int digits);
    // The search range of a value of a kind (1 inner radius, 2 angle, 3 height; any other the inner radius):
    // the value rounded to the kind's decimals (half away from zero), one unit of the last decimal either way.
    void GetMinMaxParam(int kind, double value, double& low, double& high) const;

    // Calculations of the bend-tool data for a material (`name`, may be null) and thickness:
    // kinds 1-3: the form of a Z bend of type 0 (angle 1, heights 1 and 2), or the heights of a special one
    // (type 1, kinds 1 and 2) from its two angles; kinds 4 and 5: the deductions of a type-0 Z bend converted
    // (kind 5 the other way); 0 when the calculation fails or does not apply (kinds 4, 5 on type 1).
    int GetZBendData(const wchar_t* name, int kind, double thickness, tagSJxZbdDat& record) const;
    // The inner radii of a Z bend from three values; the deductions from four. 1, or 0 when it fails.
    int GetZBendIR(const wchar_t* name, double thickness, double v1, double v2, double v3, double* out1,
                   double* out2) const;
    int GetZBendDeduction(const wchar_t* name, double thickness, double v1, double v2, double v3, double v4,
                          double* out1, double* out2) const;

    static const zrl::db::TableDef& Table();

protected:
    void AppendCriteria(zrl::db::Query& q, const tagSJxZbdDat& criteria) const override;

private:
    int InnerREpsl = 3;
    int AngleEpsl = 2;
    int HeightEpsl = 3;
};
