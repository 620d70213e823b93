#include "datastore/tables/optn/steel/SJxStsGrp.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxStsGrp
#define ZRL_COLUMN_RECORD tagSJxStsGrp

const zrl::db::TableDef& SJxStsGrp::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxStsGrp>(zrl::db::DbFile::Optn, "TB_STSGRP")
                                             ZRL_STSGRP_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxStsGrp::SJxStsGrp() : SJxOptionRow(Table()) {}
SJxStsGrp::~SJxStsGrp() = default;

ZRL_STSGRP_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
zrl::db::Query SJxStsGrpKey(zrl::db::Query query, std::int16_t keyNo) {
    SJxDbBase::EditSqlStr(query);
    query.sql("STGkey_no = ").value(static_cast<int>(keyNo));
    return query;
}
} // namespace

LONG32 SJxStsGrp::Open(const std::int16_t& keyNo) {
    return OpenBound(SJxStsGrpKey(CreateSelect(0), keyNo));
}
LONG32 SJxStsGrp::SerchRecord() {
    return SerchBound(CreateSelect(0));
}
LONG32 SJxStsGrp::SerchRecord(const std::int16_t& keyNo) {
    return SerchBound(SJxStsGrpKey(CreateSelect(0), keyNo));
}
LONG32 SJxStsGrp::AddRecord(const tagSJxStsGrp& record) {
    return AddFromRecord(record);
}

namespace {
// The delivered grouping keys 0 to 3, none in use.
std::vector<zrl::db::SeedRow> StsGrpSeed() {
    return {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
}
const zrl::db::TableRegistration kRegistration{&SJxStsGrp::Table, &StsGrpSeed};
} // namespace
