#include "datastore/tables/estm/unfolded/SJxZBend.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxZBend::Table() {
    using R = clSJxZBend;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "ZBends", " ORDER BY ZBendID ASC")
                                    .int32("ZBendID", &R::ZBendID)
                                    .unique()
                                    .search(&R::CondZBendID, Search::Int)
                                    .int32("UnfoldID", &R::UnfoldID)
                                    .search(&R::CondUnfoldID, Search::Int)
                                    .int32("ZBendType", &R::ZBendType)
                                    .search(&R::CondZBendType, Search::Int)
                                    .int32("Bend1ID", &R::Bend1ID)
                                    .search(&R::CondBend1ID, Search::Int)
                                    .int32("Bend2ID", &R::Bend2ID)
                                    .search(&R::CondBend2ID, Search::Int)
                                    .real("Height1", &R::Height1)
                                    .search(&R::CondHeight1, Search::Real)
                                    .real("Height2", &R::Height2)
                                    .search(&R::CondHeight2, Search::Real)
                                    .real("ZDeduction", &R::ZDeduction)
                                    .search(&R::CondZDeduction, Search::Real)
                                    .text("Comment", &R::Comment)
                                    .search(&R::CondComment, Search::Text)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxZBend::Table, nullptr};
} // namespace

SJxZBend::SJxZBend() : SJxEstRows(Table(), &clSJxZBend::ZBendID) {}

SJxZBend::SJxZBend(LONG32& result, const clSJxZBend* criteria) : SJxZBend() {
    result = criteria ? Open(*criteria) : Open();
}

SJxZBend::~SJxZBend() = default;

LONG32 SJxZBend::GetZBendID(LONG32& value) const {
    return GetField(&clSJxZBend::ZBendID, value);
}
LONG32 SJxZBend::GetUnfoldID(LONG32& value) const {
    return GetField(&clSJxZBend::UnfoldID, value);
}
LONG32 SJxZBend::GetZBendType(LONG32& value) const {
    return GetField(&clSJxZBend::ZBendType, value);
}
LONG32 SJxZBend::GetBend1ID(LONG32& value) const {
    return GetField(&clSJxZBend::Bend1ID, value);
}
LONG32 SJxZBend::GetBend2ID(LONG32& value) const {
    return GetField(&clSJxZBend::Bend2ID, value);
}
LONG32 SJxZBend::GetHeight1(double& value) const {
    return GetField(&clSJxZBend::Height1, value);
}
LONG32 SJxZBend::GetHeight2(double& value) const {
    return GetField(&clSJxZBend::Height2, value);
}
LONG32 SJxZBend::GetZDeduction(double& value) const {
    return GetField(&clSJxZBend::ZDeduction, value);
}
LONG32 SJxZBend::GetComment(zrl::WStr& value) const {
    return GetField(&clSJxZBend::Comment, value);
}
LONG32 SJxZBend::EditZBendID(const LONG32& value) {
    return EditField(&clSJxZBend::ZBendID, value);
}
LONG32 SJxZBend::EditUnfoldID(const LONG32& value) {
    return EditField(&clSJxZBend::UnfoldID, value);
}
LONG32 SJxZBend::EditZBendType(const LONG32& value) {
    return EditField(&clSJxZBend::ZBendType, value);
}
LONG32 SJxZBend::EditBend1ID(const LONG32& value) {
    return EditField(&clSJxZBend::Bend1ID, value);
}
LONG32 SJxZBend::EditBend2ID(const LONG32& value) {
    return EditField(&clSJxZBend::Bend2ID, value);
}
LONG32 SJxZBend::EditHeight1(const double& value) {
    return EditField(&clSJxZBend::Height1, value);
}
LONG32 SJxZBend::EditHeight2(const double& value) {
    return EditField(&clSJxZBend::Height2, value);
}
LONG32 SJxZBend::EditZDeduction(const double& value) {
    return EditField(&clSJxZBend::ZDeduction, value);
}
LONG32 SJxZBend::EditComment(const zrl::WStr& value) {
    return EditField(&clSJxZBend::Comment, value);
}
LONG32 SJxZBend::GetNextZBendID() {
    return NextKey();
}
void SJxZBend::PrepareAdd(clSJxZBend& record) const {
    // The record holds whether the Z-bend is a special one; the table its kind, 9 or 8.
    record.ZBendType = record.ZBendType != 0 ? 9 : 8;
}
