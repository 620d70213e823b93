#include "datastore/tables/prop/SJxUdpOut.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;

#define ZRL_COLUMN_CLASS SJxUdpOut
#define ZRL_COLUMN_RECORD tagSJxUdpOut

const zrl::db::TableDef& SJxUdpOut::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxUdpOut>(zrl::db::DbFile::Prop, "TB_UDPOUT", " ORDER BY USOname ASC")
            ZRL_UDPOUT_COLUMNS(ZRL_COLUMN_BUILD_SEARCHED)
                .build();
    return def;
}

SJxUdpOut::SJxUdpOut() : SJxSearchTable(Table()) {}
SJxUdpOut::SJxUdpOut(LONG32& result, const tagSJxUdpOut* criteria) : SJxSearchTable(Table(), result, criteria) {}
SJxUdpOut::~SJxUdpOut() = default;

ZRL_UDPOUT_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
const zrl::db::TableRegistration kRegistration{&SJxUdpOut::Table};
} // namespace
