// SJxCnvBdl: TB_CNVBDL (options database), the bend-line conversion rules, per raw material and per group:
// a bend line whose properties (inner radius, V width, in or out, full or half, bend type, number of bends,
// angle, deduction, front or back) match a rule is drawn with the rule's layer, line style, width and
// colour. The group in force is the bend-line conversion group of the user's parameter row.
#pragma once

#include "datastore/core/TableColumns.h"
#include "datastore/tables/optn/unfold/SJxGroupKeyedTable.h"

// Columns 2 to 14 and 16; column 1 is the raw material and column 15 the group, neither in the record.
#define ZRL_CNVBDL_VALUES(X)                                                                                           \
    X(IR, Double, "CBDir", 0, Plain)                                                                                   \
    X(VWidth, Double, "CBDv_width", 0, Plain)                                                                          \
    X(InOut, Int16, "CBDin_out", 0, Plain)                                                                             \
    X(FullHalf, Int16, "CBDfull_half", 0, Plain)                                                                       \
    X(BendType, Int16, "CBDbend_type", 0, Plain)                                                                       \
    X(BendNum, Int32, "CBDbend_num", 0, Plain)                                                                         \
    X(BendAngle, Double, "CBDbend_angle", 0, Plain)                                                                    \
    X(Deduction, Double, "CBDdeduction", 0, Plain)                                                                     \
    X(FrontBack, Int16, "CBDfront_back", 0, Plain)                                                                     \
    X(LayerName, Text, "CBDlayer_name", 257, Plain)                                                                    \
    X(LineStyle, Int16, "CBDline_style", 0, Plain)                                                                     \
    X(LineWidth, Int16, "CBDline_width", 0, Plain)                                                                     \
    X(LineColor, Int32, "CBDline_color", 0, Plain)
#define ZRL_CNVBDL_VALUES_AFTER(X) X(Comment, Text, "CBDcomment", 257, Plain)

struct tagSJxCnvBdl {
    ZRL_CNVBDL_VALUES(ZRL_COLUMN_MEMBER)
    ZRL_CNVBDL_VALUES_AFTER(ZRL_COLUMN_MEMBER)
    ZRL_CNVBDL_VALUES(ZRL_COLUMN_FLAG)
    ZRL_CNVBDL_VALUES_AFTER(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxCnvBdl : public SJxGroupKeyedTable {
public:
    SJxCnvBdl();
    // Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`.
    SJxCnvBdl(LONG32& result, const tagSJxCnvBdl* criteria);
    ~SJxCnvBdl() override;

    // Each `Open` first takes the group from the user's parameter row. `byRawName`: the rows of the current
    // raw material (no condition when its name is empty); `byGroup`: the rows of the group.
    LONG32 Open(const int& byRawName, const int& byGroup);
    LONG32 Open(const tagSJxCnvBdl& criteria, const int& byRawName, const int& byGroup);
    // The group's rows of `rawName` that match the criteria.
    LONG32 Open(const tagSJxCnvBdl& criteria, const zrl::WStr& rawName);
    // The same queries on the open connection, with the group held.
    LONG32 SerchRecord(const int& byRawName, const int& byGroup);
    LONG32 SerchRecord(const tagSJxCnvBdl& criteria, const int& byRawName, const int& byGroup);
    LONG32 SerchRecord(const tagSJxCnvBdl& criteria, const zrl::WStr& rawName);

    LONG32 GetRecord(tagSJxCnvBdl& record) const;
    // The fourteen value editors in record order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxCnvBdl& record);
    // Appends a row: `rawName` (the current raw-material name when null), the record's values and the group.
    LONG32 AddRecord(const tagSJxCnvBdl& values, const char16_t* rawName);

    ZRL_CNVBDL_VALUES(ZRL_COLUMN_DECLARE)
    ZRL_CNVBDL_VALUES_AFTER(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
