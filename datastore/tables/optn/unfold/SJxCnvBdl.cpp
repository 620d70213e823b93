#include "datastore/tables/optn/unfold/SJxCnvBdl.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxCnvBdl
#define ZRL_COLUMN_RECORD tagSJxCnvBdl

using zrl::WStr;
using zrl::db::ColType;

namespace {
// The order does not depend on the order switch.
constexpr SJxGroupKeyedTable::Layout kLayout{
    0,
    14,
    "CBDgroup_name",
    "CBDraw_name",
    false,
    "",
    "",
    " ORDER BY CBDraw_name ASC, CBDlayer_name ASC, CBDline_color ASC, CBDline_style ASC",
    " ORDER BY CBDraw_name ASC, CBDlayer_name ASC, CBDline_color ASC, CBDline_style ASC",
    &SJxParam::GetCnvBdlGroupName};
} // namespace

const zrl::db::TableDef& SJxCnvBdl::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxCnvBdl>(zrl::db::DbFile::Optn, "TB_CNVBDL")
            .column("CBDraw_name", ColType::Text, 61) ZRL_CNVBDL_VALUES(ZRL_COLUMN_BUILD_SEARCHED)
            .column("CBDgroup_name", ColType::Text, 129) ZRL_CNVBDL_VALUES_AFTER(ZRL_COLUMN_BUILD_SEARCHED)
            .build();
    return def;
}

SJxCnvBdl::SJxCnvBdl() : SJxGroupKeyedTable(Table(), kLayout) {}

SJxCnvBdl::SJxCnvBdl(LONG32& result, const tagSJxCnvBdl* criteria) : SJxGroupKeyedTable(Table(), kLayout) {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxCnvBdl::~SJxCnvBdl() = default;

LONG32 SJxCnvBdl::Open(const int& byRawName, const int& byGroup) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(byRawName, byGroup, 1));
}

LONG32 SJxCnvBdl::Open(const tagSJxCnvBdl& criteria, const int& byRawName, const int& byGroup) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, byRawName, byGroup));
}

LONG32 SJxCnvBdl::Open(const tagSJxCnvBdl& criteria, const WStr& rawName) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, rawName));
}

LONG32 SJxCnvBdl::SerchRecord(const int& byRawName, const int& byGroup) {
    return SerchBound(CreateSQL(byRawName, byGroup, 1));
}

LONG32 SJxCnvBdl::SerchRecord(const tagSJxCnvBdl& criteria, const int& byRawName, const int& byGroup) {
    return SerchBound(CreateSQL(criteria, byRawName, byGroup));
}

LONG32 SJxCnvBdl::SerchRecord(const tagSJxCnvBdl& criteria, const WStr& rawName) {
    return SerchBound(CreateSQL(criteria, rawName));
}

LONG32 SJxCnvBdl::GetRecord(tagSJxCnvBdl& record) const {
    return ReadRecord(record);
}
LONG32 SJxCnvBdl::EditRecord(const tagSJxCnvBdl& record) {
    return EditFromRecord(record);
}

LONG32 SJxCnvBdl::AddRecord(const tagSJxCnvBdl& values, const char16_t* rawName) {
    return FillBuffer(values) ? AddKeyedRow(rawName) : 0;
}

ZRL_CNVBDL_VALUES(ZRL_COLUMN_DEFINE)
ZRL_CNVBDL_VALUES_AFTER(ZRL_COLUMN_DEFINE)

namespace {
// Conversion rules are a shop's own: a fresh database holds none.
const zrl::db::TableRegistration kRegistration{&SJxCnvBdl::Table};
} // namespace
