#include "datastore/tables/form/SJxUseDsn.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"

using zrl::WStr;

const zrl::db::TableDef& SJxUseDsn::Table() {
    using R = tagSJxUseDsn;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_USEDSN", " ORDER BY USDdsn_name ASC")
            .text("USDdsn_name", &R::DsnName)
            .column("USDref_design", zrl::db::ColType::YesNo)
            .build();
    return def;
}

SJxUseDsn::SJxUseDsn() : SJxUseRefTable(Table(), &SJxParam::GetDsnGroupName, &SJxParam::EditDsnGroupName) {}
SJxUseDsn::~SJxUseDsn() = default;

LONG32 SJxUseDsn::GetDsnName(WStr& value) const {
    return GetName(value);
}
LONG32 SJxUseDsn::EditDsnName(const WStr& value) {
    return EditName(value);
}

LONG32 SJxUseDsn::GetRecord(tagSJxUseDsn& record) const {
    ReadRecord(record);
    return GetRef(record.RefDesign);
}

LONG32 SJxUseDsn::AddRecord(const tagSJxUseDsn& record) {
    return AddFromRecord(record);
}

LONG32 SJxUseDsn::EditRecord(const tagSJxUseDsn& record) {
    const LONG32 name = EditFromRecord(record);
    return EditRef(record.RefDesign) == 1 && name == 1 ? 1 : 0;
}

LONG32 SJxUseDsn::GetRefDesign(int& value) const {
    return GetRef(value);
}
LONG32 SJxUseDsn::EditRefDesign(const int& flag) {
    return EditRef(flag);
}
LONG32 SJxUseDsn::GetRefDesignName(WStr& name) const {
    return GetRefName(name);
}
LONG32 SJxUseDsn::IsExistDsnName(const WStr& name) const {
    return Exists(*this, name);
}

namespace {
std::vector<zrl::db::SeedRow> UseDsnSeed() {
    return {{zrl::db::seed::kDefaultGroup, 0}};
}
const zrl::db::TableRegistration kRegistration{&SJxUseDsn::Table, &UseDsnSeed};
} // namespace
