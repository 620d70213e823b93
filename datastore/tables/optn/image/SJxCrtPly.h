// SJxCrtPly: the one row of TB_CRTPLY (options database), the division number of the polyhedron (planar
// facets) command.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_CRTPLY_COLUMNS(X) X(DivisionNumber, Int32, "CPYdivision_number", 0, Plain)

struct tagSJxCrtPly {
    ZRL_CRTPLY_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxCrtPly : public SJxOptionRow<tagSJxCrtPly> {
public:
    SJxCrtPly();
    ~SJxCrtPly() override;

    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const tagSJxCrtPly& record);

    ZRL_CRTPLY_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
