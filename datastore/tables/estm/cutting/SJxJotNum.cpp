#include "datastore/tables/estm/cutting/SJxJotNum.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxJotNum::Table() {
    using R = clSJxJotNum;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "JointNumMaster", " ORDER BY UnfoldXY ASC")
                                    .int32("LaserID", &R::LaserID)
                                    .search(&R::SearchLaserID, Search::Int)
                                    .single("UnfoldXY", &R::UnfoldXY)
                                    .search(&R::SearchUnfoldXY, Search::Real)
                                    .int32("JointNum", &R::JointNum)
                                    .search(&R::SearchJointNum, Search::Int)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxJotNum::Table, nullptr};
} // namespace

SJxJotNum::SJxJotNum() : SJxEstRows(Table(), nullptr) {}

SJxJotNum::SJxJotNum(LONG32& result, const clSJxJotNum* criteria) : SJxJotNum() {
    result = criteria ? Open(*criteria) : Open();
}

SJxJotNum::~SJxJotNum() = default;

LONG32 SJxJotNum::GetLaserID(LONG32& value) const {
    return GetField(&clSJxJotNum::LaserID, value);
}
LONG32 SJxJotNum::GetUnfoldXY(float& value) const {
    return GetField(&clSJxJotNum::UnfoldXY, value);
}
LONG32 SJxJotNum::GetJointNum(LONG32& value) const {
    return GetField(&clSJxJotNum::JointNum, value);
}
LONG32 SJxJotNum::EditLaserID(const LONG32& value) {
    return EditField(&clSJxJotNum::LaserID, value);
}
LONG32 SJxJotNum::EditUnfoldXY(const float& value) {
    return EditField(&clSJxJotNum::UnfoldXY, value);
}
LONG32 SJxJotNum::EditJointNum(const LONG32& value) {
    return EditField(&clSJxJotNum::JointNum, value);
}
