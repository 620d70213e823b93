// SJxAutDdt: the one row of TB_AUTDDT (material database), the start, end and pitch angle (degrees) with which
// the automatic deduction dialog of the parameter manager lists bend angles. The row is delivered with the
// database: the class neither adds rows nor searches.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_AUTDDT_COLUMNS(X)                                                                                          \
    X(StartAngle, Double, "StartAngle", 0, Plain)                                                                      \
    X(EndAngle, Double, "EndAngle", 0, Plain)                                                                          \
    X(PitchAngle, Double, "PitchAngle", 0, Plain)

struct tagSJxAutDdt {
    ZRL_AUTDDT_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxAutDdt : public SJxOptionRow<tagSJxAutDdt> {
public:
    SJxAutDdt();
    ~SJxAutDdt() override;

    ZRL_AUTDDT_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
