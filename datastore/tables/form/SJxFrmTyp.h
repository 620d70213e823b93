// SJxFrmTyp: TB_FRMTYP (forming-tool database), the forming and special types. A row describes one type: its
// short name (the text before the first "-" of the form names of its formings, the key of this table), its
// call name (kept in the comment column), an address, a guide figure, a default form type, a normal angle,
// a check-tool setting, a feature type, standard information (a URL) and whether it is a round object. All
// rows are global: no material, group or folder. The flat C interface reaches the table as kind 3.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableColumns.h"

#define ZRL_FRMTYP_COLUMNS_A(X)                                                                                        \
    X(FormName, Text, "FMTname", 21, Plain)                                                                            \
    X(FormCmnt, Text, "FMTcomment", 129, Plain)                                                                        \
    X(Address, Text, "FMTaddress", 21, Plain)                                                                          \
    X(GuideFile, Text, "FMTguide_file", 129, Own)                                                                      \
    X(FormType, Int16, "FMTform_type", 0, Plain)
#define ZRL_FRMTYP_COLUMNS_B(X)                                                                                        \
    X(CheckTool, Int16, "FMTcheck_tool", 0, Plain)                                                                     \
    X(FeatureType, Int16, "FMTfeature_type", 0, Plain)                                                                 \
    X(StandardInfo, Text, "FMTstandard_info", 511, Plain)                                                              \
    X(Circular, YesNo, "FMTcircular", 0, Plain)

struct tagSJxFrmTyp {
    ZRL_FRMTYP_COLUMNS_A(ZRL_COLUMN_MEMBER)
    double NormalAngle;   // FMTnormal_angle
    double NormalAngleTo; // upper end of a range search on NormalAngle (not a column)
    ZRL_FRMTYP_COLUMNS_B(ZRL_COLUMN_MEMBER)
    ZRL_FRMTYP_COLUMNS_A(ZRL_COLUMN_FLAG)
    LONG32 SearchNormalAngle;
    ZRL_FRMTYP_COLUMNS_B(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxFrmTyp : public SJxDbBase {
public:
    SJxFrmTyp();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxFrmTyp(LONG32& result, const tagSJxFrmTyp* criteria);
    ~SJxFrmTyp() override;

    // Every row, or the rows of the raised flags (in field order; the normal angle equal within 0.001 to
    // `NormalAngle` when `NormalAngleTo` is that close, else between the two; `Circular` yes or no), ordered
    // by type name (sort order 0) or by comment (any other sort order).
    LONG32 Open();
    LONG32 Open(const tagSJxFrmTyp& criteria);
    LONG32 SerchRecord();
    LONG32 SerchRecord(const tagSJxFrmTyp& criteria);

    // Every column of the current row; `GuideFile` gets the guide folder followed by the stored file name
    // (cut to the field when longer). 1.
    LONG32 GetRecord(tagSJxFrmTyp& record) const;
    // A row of the record's values, its guide file reduced to the bare file name; the caller commits.
    LONG32 AddRecord(const tagSJxFrmTyp& record);
    // The ten editors in column order; 1, or 0 when one of them failed.
    LONG32 EditRecord(const tagSJxFrmTyp& record);

    ZRL_FRMTYP_COLUMNS_A(ZRL_COLUMN_DECLARE)
    ZRL_FRMTYP_COLUMNS_B(ZRL_COLUMN_DECLARE)
    LONG32 GetNormalAngle(double& value) const;
    LONG32 EditNormalAngle(const double& value);
    // The guide folder followed directly by the stored file name. 1.
    LONG32 GetGuideFile(zrl::WStr& value) const;
    // Stores the part of `value` after its last separator ('\' or '/'), so a path handed out by
    // `GetGuideFile` or `GetRecord` is written back as the bare file name.
    LONG32 EditGuideFile(const zrl::WStr& value);

    // 0: the next queries order by type name; any other value: by comment (the initial order).
    void SetSortOrder(const std::int16_t& order);
    // The guide-picture folder, read when the object was made.
    zrl::WStr GetGuideFolderName() const;
    // 1 when a type of that name exists in this object's database file, else 0 (also when it cannot be read).
    LONG32 IsExistFormName(const zrl::WStr& name) const;
    // The form type of the first row of that type name; 0 when there is none or the file cannot be read.
    std::int16_t GetFormType(const zrl::WStr& name) const;

    static const zrl::db::TableDef& Table();

private:
    zrl::db::Query Select(const tagSJxFrmTyp* criteria) const;

    zrl::WStr GuideFolder;
    std::int16_t SortOrder = 1;
};
