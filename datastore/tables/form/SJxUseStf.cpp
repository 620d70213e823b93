#include "datastore/tables/form/SJxUseStf.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"

using zrl::WStr;

const zrl::db::TableDef& SJxUseStf::Table() {
    using R = tagSJxUseStf;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_USESTF", " ORDER BY USFgrp_name ASC")
            .text("USFgrp_name", &R::GrpName)
            .yesNo("USFref_group", &R::RefGroup)
            .build();
    return def;
}

SJxUseStf::SJxUseStf() : SJxUseTable(Table()) {}
SJxUseStf::~SJxUseStf() = default;

LONG32 SJxUseStf::Open() {
    return OpenAll();
}
LONG32 SJxUseStf::Open(const int& ref) {
    return OpenByReference(ref);
}

LONG32 SJxUseStf::GetGrpName(WStr& value) const {
    return GetName(value);
}
LONG32 SJxUseStf::EditGrpName(const WStr& value) {
    return EditName(value);
}
LONG32 SJxUseStf::GetRecord(tagSJxUseStf& record) const {
    return ReadRecord(record);
}
LONG32 SJxUseStf::AddRecord(const tagSJxUseStf& record) {
    return AddFromRecord(record);
}
LONG32 SJxUseStf::EditRecord(const tagSJxUseStf& record) {
    return EditFromRecord(record);
}
LONG32 SJxUseStf::GetRefGroup(int& value) const {
    return GetField(&tagSJxUseStf::RefGroup, value);
}
LONG32 SJxUseStf::EditRefGroup(const int& flag) {
    return EditField(&tagSJxUseStf::RefGroup, flag);
}

LONG32 SJxUseStf::GetRefGroupName(WStr& name) const {
    SJxUseStf flagged;
    flagged.ReflectChangeDB(this);
    if (flagged.Open(1) != 1)
        return 0;
    return flagged.GetGrpName(name);
}

LONG32 SJxUseStf::IsExistGrpName(const WStr& name) const {
    return Exists(*this, name);
}

namespace {
// The default group, flagged as the reference.
std::vector<zrl::db::SeedRow> UseStfSeed() {
    return {{zrl::db::seed::kDefaultGroup, 1}};
}
const zrl::db::TableRegistration kRegistration{&SJxUseStf::Table, &UseStfSeed};
} // namespace
