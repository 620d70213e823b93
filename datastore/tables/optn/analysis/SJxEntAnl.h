// SJxEntAnl: the one row of TB_ENTANL (options database), the five switches of the entity analysis: bodies,
// parameters, boss and cut features, edges and areas. The feature hub loads and saves the row whole as the
// parameters of command type 10.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_ENTANL_COLUMNS(X)                                                                                          \
    X(Body, YesNo, "Body", 0, Plain)                                                                                   \
    X(Param, YesNo, "Param", 0, Plain)                                                                                 \
    X(BossCut, YesNo, "BossCut", 0, Plain)                                                                             \
    X(Edge, YesNo, "Edge", 0, Plain)                                                                                   \
    X(Area, YesNo, "Area", 0, Plain)

struct tagSJxEntAnl {
    ZRL_ENTANL_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxEntAnl : public SJxOptionRow<tagSJxEntAnl> {
public:
    SJxEntAnl();
    ~SJxEntAnl() override;

    ZRL_ENTANL_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
