// The older column layouts of TB_UNFCON (options database), with which the database migrator reads the unfold
// conditions of an old database: SJxUnfCon_v11 (databases of version 11: the 68 columns every layout shares)
// and SJxUnfCon_v12 (version 12: the shared columns, `HemingClearance`, a text column 70 that nothing reads,
// then `ProjectBendlineHole` and `NotProjectBaseFace`). Both offer what SJxUnfCon offers for the columns of
// their layout: the accessors, the name lists and the retired accessor pairs.
#pragma once

#include "datastore/tables/optn/unfold/SJxUnfCon.h"

#define ZRL_UNFCON_V12_AFTER(X) X(HemingClearance, Double, "HemingClearance", 0, Plain)
#define ZRL_UNFCON_V12_LAST(X)                                                                                         \
    X(ProjectBendlineHole, YesNo, "ProjectBendlineHole", 0, Plain)                                                     \
    X(NotProjectBaseFace, YesNo, "NotProjectBaseFace", 0, Plain)

struct tagSJxUnfCon_v11 {
    ZRL_UNFCON_COMMON_COLUMNS(ZRL_COLUMN_MEMBER)
};

struct tagSJxUnfCon_v12 {
    ZRL_UNFCON_COMMON_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_UNFCON_V12_AFTER(ZRL_COLUMN_MEMBER)
    ZRL_UNFCON_V12_LAST(ZRL_COLUMN_MEMBER)
};

// What the two older layouts share beyond their columns (the retired accessor pairs come with
// SJxUnfConRetired).
class ZRL_EXPORT SJxUnfConOldLayout : public SJxDbBase, public SJxUnfConRetired {
public:
    ~SJxUnfConOldLayout() override;

    // 1 on the row; -1 or -2 when the table is empty; 0 when the file is missing or the query fails.
    LONG32 Open();

    // The name lists of columns 22 and 67 (`zrl::db::SplitNameList`); the list is emptied first. 1.
    LONG32 GetSketchName(std::vector<zrl::WStr>& names) const;
    LONG32 GetMarkingSketchName(std::vector<zrl::WStr>& names) const;

protected:
    explicit SJxUnfConOldLayout(const zrl::db::TableDef& table);
};

class ZRL_EXPORT SJxUnfCon_v11 : public SJxUnfConOldLayout {
public:
    SJxUnfCon_v11();
    ~SJxUnfCon_v11() override;

    using SJxUnfConOldLayout::GetMarkingSketchName;
    using SJxUnfConOldLayout::GetSketchName;

    LONG32 GetRecord(tagSJxUnfCon_v11& record) const;
    // The 68 editors in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxUnfCon_v11& record);
    ZRL_UNFCON_COMMON_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxUnfCon_v12 : public SJxUnfConOldLayout {
public:
    SJxUnfCon_v12();
    ~SJxUnfCon_v12() override;

    using SJxUnfConOldLayout::GetMarkingSketchName;
    using SJxUnfConOldLayout::GetSketchName;

    // Columns 1 to 69, 71 and 72; the text of column 70 is not read.
    LONG32 GetRecord(tagSJxUnfCon_v12& record) const;
    // The 71 editors in record order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxUnfCon_v12& record);
    ZRL_UNFCON_COMMON_COLUMNS(ZRL_COLUMN_DECLARE)
    ZRL_UNFCON_V12_AFTER(ZRL_COLUMN_DECLARE)
    ZRL_UNFCON_V12_LAST(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
