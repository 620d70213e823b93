#include "datastore/tables/prop/SJxUdpRgt.h"

#include "datastore/core/TableRegistry.h"
#include "datastore/tables/optn/system/SJxParam.h"

using zrl::WStr;

#define ZRL_COLUMN_CLASS SJxUdpRgt
#define ZRL_COLUMN_RECORD tagSJxUdpRgt

const zrl::db::TableDef& SJxUdpRgt::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxUdpRgt>(zrl::db::DbFile::Prop, "TB_UDPRGT", " ORDER BY USRitem ASC")
            ZRL_UDPRGT_COLUMNS(ZRL_COLUMN_BUILD_SEARCHED)
                .build();
    return def;
}

SJxUdpRgt::SJxUdpRgt() : SJxSearchTable(Table()) {}
SJxUdpRgt::SJxUdpRgt(LONG32& result, const tagSJxUdpRgt* criteria) : SJxSearchTable(Table(), result, criteria) {}
SJxUdpRgt::~SJxUdpRgt() = default;

ZRL_UDPRGT_COLUMNS(ZRL_COLUMN_DEFINE)

LONG32 SJxUdpRgt::GetConfigurationSpecific(LONG32& specific) const {
    SJxParam param;
    param.ReflectChangeDB(this);
    const LONG32 opened = param.Open();
    if (opened != 1)
        return opened;
    std::int16_t type = 0;
    param.GetUserDefType(type);
    specific = type != 0 ? 1 : 0;
    param.Close();
    return 1;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxUdpRgt::Table};
} // namespace
