// SJxStdFet: TB_STDFET (forming-tool database), the standard features: a row maps a feature name of the host
// (without its trailing instance digits) to the forming it stands for, for a material (a raw name, or "All
// Materials") and a creation place (the standard-feature group of the row): form name, call name, whether
// the angle is specified, whether Z is reversed, a comment.
//
// The creation place in use is the standard-feature group the user refers to; the object keeps a second order
// switch (by call name).
#pragma once

#include "datastore/core/SJxPlaceKeyedRows.h"
#include "datastore/core/TableColumns.h"

// Columns 2 to 6 and 8 (column 1 is the raw name, 7 the creation place).
#define ZRL_STDFET_VALUES(X)                                                                                           \
    X(FeatureName, Text, "STFfeature_name", 65, Plain)                                                                 \
    X(FormName, Text, "STFform_name", 143, Plain)                                                                      \
    X(CallName, Text, "STFcall_name", 143, Plain)                                                                      \
    X(AngleSpecify, YesNo, "STFangle_specify", 0, Plain)                                                               \
    X(ReverseZ, YesNo, "STFreverse_z", 0, Plain)
#define ZRL_STDFET_COMMENT(X) X(Comment, Text, "STFcomment", 257, Plain)

struct tagSJxStdFet {
    ZRL_STDFET_VALUES(ZRL_COLUMN_MEMBER)
    ZRL_STDFET_COMMENT(ZRL_COLUMN_MEMBER)
    ZRL_STDFET_VALUES(ZRL_COLUMN_FLAG)
    ZRL_STDFET_COMMENT(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxStdFet : public SJxPlaceKeyedRows<tagSJxStdFet> {
public:
    SJxStdFet();
    // Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`.
    SJxStdFet(LONG32& result, const tagSJxStdFet* criteria);
    ~SJxStdFet() override;

    // The queries of SJxPlaceKeyedRows; a searched feature name without its trailing digits, Yes/No values as
    // stored (-1 or 0).

    LONG32 GetRecord(tagSJxStdFet& record) const;
    // A row of the record's values with the raw name (the object's current raw name when null) and the
    // creation place; the caller commits.
    LONG32 AddRecord(const tagSJxStdFet& record, const zrl::WStr* rawName);
    LONG32 EditRecord(const tagSJxStdFet& record);

    ZRL_STDFET_VALUES(ZRL_COLUMN_DECLARE)
    ZRL_STDFET_COMMENT(ZRL_COLUMN_DECLARE)
    // Order by raw name and feature name (the order switch of SJxPlaceKeyedRows, which wins), or by raw name
    // and call name; else by feature name.
    void SetOrderByCallName(const int& on);
    int GetOrderByCallName() const;

    // Searches this object again for the feature (without its trailing digits) in the current raw material
    // and the creation place: 1 when found (the object stands on the row), else 0 (the object holds the
    // empty result).
    LONG32 IsExistFeatureName(const zrl::WStr& name);
    // The same test through a second object in the group in use; this object is not touched.
    LONG32 IsExistFeatureNameWithoutOpen(const zrl::WStr& name) const;

    // The feature name without the decimal digits at its end ("Extrude12" -> "Extrude", "Boss1-2" ->
    // "Boss1-").
    static zrl::WStr ConvertFeatureName(const zrl::WStr& name);

    static const zrl::db::TableDef& Table();

protected:
    void AppendCriteria(zrl::db::Query& q, const tagSJxStdFet& criteria) const override;
    void AppendOrderClause(zrl::db::Query& q) const override;

private:
    int OrderByCallName = 0;
};
