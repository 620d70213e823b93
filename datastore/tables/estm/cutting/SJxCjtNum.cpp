#include "datastore/tables/estm/cutting/SJxCjtNum.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxCjtNum::Table() {
    using R = clSJxCjtNum;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "CmpJointNumMaster", " ORDER BY UnfoldXY ASC")
                                    .int32("CmpID", &R::CmpID)
                                    .search(&R::SearchCmpID, Search::Int)
                                    .single("UnfoldXY", &R::UnfoldXY)
                                    .search(&R::SearchUnfoldXY, Search::Real)
                                    .int32("JointNum", &R::JointNum)
                                    .search(&R::SearchJointNum, Search::Int)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxCjtNum::Table, nullptr};
} // namespace

SJxCjtNum::SJxCjtNum() : SJxEstRows(Table(), nullptr) {}

SJxCjtNum::SJxCjtNum(LONG32& result, const clSJxCjtNum* criteria) : SJxCjtNum() {
    result = criteria ? Open(*criteria) : Open();
}

SJxCjtNum::~SJxCjtNum() = default;

LONG32 SJxCjtNum::GetCmpID(LONG32& value) const {
    return GetField(&clSJxCjtNum::CmpID, value);
}
LONG32 SJxCjtNum::GetUnfoldXY(float& value) const {
    return GetField(&clSJxCjtNum::UnfoldXY, value);
}
LONG32 SJxCjtNum::GetJointNum(LONG32& value) const {
    return GetField(&clSJxCjtNum::JointNum, value);
}
LONG32 SJxCjtNum::EditCmpID(const LONG32& value) {
    return EditField(&clSJxCjtNum::CmpID, value);
}
LONG32 SJxCjtNum::EditUnfoldXY(const float& value) {
    return EditField(&clSJxCjtNum::UnfoldXY, value);
}
LONG32 SJxCjtNum::EditJointNum(const LONG32& value) {
    return EditField(&clSJxCjtNum::JointNum, value);
}
