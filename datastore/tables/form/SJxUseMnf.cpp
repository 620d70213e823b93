#include "datastore/tables/form/SJxUseMnf.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"

using zrl::WStr;

const zrl::db::TableDef& SJxUseMnf::Table() {
    using R = tagSJxUseMnf;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_USEMNF", " ORDER BY USMmnf_name ASC")
            .text("USMmnf_name", &R::MnfName)
            .column("USMoutput_proc", zrl::db::ColType::YesNo)
            .build();
    return def;
}

SJxUseMnf::SJxUseMnf() : SJxUseRefTable(Table(), &SJxParam::GetMnfGroupName, &SJxParam::EditMnfGroupName) {}
SJxUseMnf::~SJxUseMnf() = default;

LONG32 SJxUseMnf::GetMnfName(WStr& value) const {
    return GetName(value);
}
LONG32 SJxUseMnf::EditMnfName(const WStr& value) {
    return EditName(value);
}

LONG32 SJxUseMnf::GetRecord(tagSJxUseMnf& record) const {
    ReadRecord(record);
    return GetRef(record.RefMnft);
}

LONG32 SJxUseMnf::AddRecord(const tagSJxUseMnf& record) {
    return AddFromRecord(record);
}

LONG32 SJxUseMnf::EditRecord(const tagSJxUseMnf& record) {
    const LONG32 name = EditFromRecord(record);
    return EditRef(record.RefMnft) == 1 && name == 1 ? 1 : 0;
}

LONG32 SJxUseMnf::GetRefMnft(int& value) const {
    return GetRef(value);
}
LONG32 SJxUseMnf::EditRefMnft(const int& flag) {
    return EditRef(flag);
}
LONG32 SJxUseMnf::GetRefMnfName(WStr& name) const {
    return GetRefName(name);
}
LONG32 SJxUseMnf::IsExistMnfName(const WStr& name) const {
    return Exists(*this, name);
}

namespace {
std::vector<zrl::db::SeedRow> UseMnfSeed() {
    return {{zrl::db::seed::kDefaultGroup, 0}};
}
const zrl::db::TableRegistration kRegistration{&SJxUseMnf::Table, &UseMnfSeed};
} // namespace
