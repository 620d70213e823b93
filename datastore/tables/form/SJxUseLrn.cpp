#include "datastore/tables/form/SJxUseLrn.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"

using zrl::WStr;

const zrl::db::TableDef& SJxUseLrn::Table() {
    using R = tagSJxUseLrn;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_USELRN", " ORDER BY USLdsn_name ASC")
            .text("USLdsn_name", &R::DsnName)
            .column("USLref_analyze", zrl::db::ColType::YesNo)
            .build();
    return def;
}

SJxUseLrn::SJxUseLrn() : SJxUseRefTable(Table(), &SJxParam::GetLrnGroupName, &SJxParam::EditLrnGroupName) {}
SJxUseLrn::~SJxUseLrn() = default;

LONG32 SJxUseLrn::GetDsnName(WStr& value) const {
    return GetName(value);
}
LONG32 SJxUseLrn::EditDsnName(const WStr& value) {
    return EditName(value);
}

LONG32 SJxUseLrn::GetRecord(tagSJxUseLrn& record) const {
    ReadRecord(record);
    return GetRef(record.RefAnalyze);
}

LONG32 SJxUseLrn::AddRecord(const tagSJxUseLrn& record) {
    return AddFromRecord(record);
}

LONG32 SJxUseLrn::EditRecord(const tagSJxUseLrn& record) {
    const LONG32 name = EditFromRecord(record);
    return EditRef(record.RefAnalyze) == 1 && name == 1 ? 1 : 0;
}

LONG32 SJxUseLrn::GetRefAnalyze(int& value) const {
    return GetRef(value);
}
LONG32 SJxUseLrn::EditRefAnalyze(const int& flag) {
    return EditRef(flag);
}
LONG32 SJxUseLrn::GetRefAnalyzeName(WStr& name) const {
    return GetRefName(name);
}
LONG32 SJxUseLrn::IsExistDsnName(const WStr& name) const {
    return Exists(*this, name);
}

namespace {
std::vector<zrl::db::SeedRow> UseLrnSeed() {
    return {{zrl::db::seed::kDefaultGroup, 0}};
}
const zrl::db::TableRegistration kRegistration{&SJxUseLrn::Table, &UseLrnSeed};
} // namespace
