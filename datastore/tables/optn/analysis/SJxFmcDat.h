// SJxFmcDat: TB_FMCDAT (options database), the forming colours. A row maps a raw material (or "All
// Materials"), a face colour and a hole diameter (mm), within a named group, to a form name and a form
// direction (0 or 1): the shape analysis recognises formings by the colour their faces were given. The
// object keeps a group (the learning group of TB_PARAM, reloaded by every `Open`, or set with
// `SetGroupName`) and an order switch that does not change the order.
//
// The group chosen in the forming colour dialog is the current group of TB_FMCSET (`GetFmcSetGroup`); the
// group the forming tools are learned in is the learning group of TB_PARAM (`GetFrmStdGroup`). Every table
// this class reads besides its own is read on the same database files as the object (`ReflectChangeDB`).
#pragma once

#include "datastore/core/TableColumns.h"
#include "datastore/tables/optn/unfold/SJxGroupKeyedRows.h"

#include <vector>

// Columns 2 to 5; column 1 is the raw-material name and column 6 the group, neither in the record.
#define ZRL_FMCDAT_VALUES(X)                                                                                           \
    X(FormName, Text, "FMCform_name", 143, Plain)                                                                      \
    X(FaceColor, Int32, "FMCface_color", 0, Plain)                                                                     \
    X(FormDirection, Int16, "FMCform_direction", 0, Plain)                                                             \
    X(HoleDiameter, Double, "FMChole_diameter", 0, Plain)

struct tagSJxFmcDat {
    ZRL_FMCDAT_VALUES(ZRL_COLUMN_MEMBER)
    ZRL_FMCDAT_VALUES(ZRL_COLUMN_FLAG)
};

// Queries: the group condition when asked for (also with an empty group), the raw-material condition with
// the current raw material (none when it is empty) or a named one, the conditions of the raised flags (the
// diameter within 0.001 either way), then " ORDER BY FMCraw_name ASC, FMCform_name ASC, FMChole_diameter ASC".
class ZRL_EXPORT SJxFmcDat : public SJxGroupKeyedRows<tagSJxFmcDat> {
public:
    SJxFmcDat();
    // Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`.
    SJxFmcDat(LONG32& result, const tagSJxFmcDat* criteria);
    ~SJxFmcDat() override;

    ZRL_FMCDAT_VALUES(ZRL_COLUMN_DECLARE)

    // The group of the queries and of new rows, until the next `Open`.
    void SetGroupName(const zrl::WStr& group);
    // The group of the current row.
    LONG32 GetGroupName(zrl::WStr& value) const;
    LONG32 EditGroupName(const zrl::WStr& value);

    // 1 when no row of the forming colour dialog's group (TB_FMCSET) holds these values for the current raw
    // material, a row of "All Materials" counting for every material (and the current raw material "All
    // Materials" for every row): the same face colour, form name and direction, and a hole diameter within
    // less than 0.001. 0 when one does. Every failure to read reads as unique (1).
    int IsUniqueData(tagSJxFmcDat values) const;
    // The groups of the table, each once (letter case counts), in the order of the rows; empty when the table
    // cannot be read.
    std::vector<zrl::WStr> GetAllGroupName() const;

    // The current group of TB_FMCSET; empty when it has no row.
    zrl::WStr GetFmcSetGroup() const;
    // Writes it and commits: 1, or 0 (nothing changed) when TB_FMCSET has no row or the write fails.
    int SetFmcSetGroup(zrl::WStr name) const;
    // The learning group of TB_PARAM; empty when it has no row.
    zrl::WStr GetFrmStdGroup() const;
    // Writes it and commits: 1, or 0 (nothing changed) when TB_PARAM has no row or the write fails.
    int SetFrmStdGroup(zrl::WStr name) const;

    static const zrl::db::TableDef& Table();
};
