#include "datastore/tables/estm/bending/SJxBndMst.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxBndMst::Table() {
    using R = clSJxBndMst;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "[BEND-Master]", "")
                                    .single("ArrangeTime", &R::ArrangeTime)
                                    .single("VBendTime", &R::VBendTime)
                                    .single("HemmingBendTime", &R::HemmingBendTime)
                                    .single("RRBendTime", &R::RRBendTime)
                                    .single("FRBendTime", &R::FRBendTime)
                                    .single("ZBendTime", &R::ZBendTime)
                                    .single("SZBendTime", &R::SZBendTime)
                                    .build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{60.0, 10.0, 15.0, 12.0, 12.0, 20.0, 25.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxBndMst::Table, &Seed};
} // namespace

SJxBndMst::SJxBndMst() : SJxOptionRow(Table()) {}

SJxBndMst::~SJxBndMst() = default;

LONG32 SJxBndMst::GetArrangeTime(float& value) const {
    return GetField(&clSJxBndMst::ArrangeTime, value);
}
LONG32 SJxBndMst::GetVBendTime(float& value) const {
    return GetField(&clSJxBndMst::VBendTime, value);
}
LONG32 SJxBndMst::GetHemmingBendTime(float& value) const {
    return GetField(&clSJxBndMst::HemmingBendTime, value);
}
LONG32 SJxBndMst::GetRRBendTime(float& value) const {
    return GetField(&clSJxBndMst::RRBendTime, value);
}
LONG32 SJxBndMst::GetFRBendTime(float& value) const {
    return GetField(&clSJxBndMst::FRBendTime, value);
}
LONG32 SJxBndMst::GetZBendTime(float& value) const {
    return GetField(&clSJxBndMst::ZBendTime, value);
}
LONG32 SJxBndMst::GetSZBendTime(float& value) const {
    return GetField(&clSJxBndMst::SZBendTime, value);
}
LONG32 SJxBndMst::EditArrangeTime(const float& value) {
    return EditField(&clSJxBndMst::ArrangeTime, value);
}
LONG32 SJxBndMst::EditVBendTime(const float& value) {
    return EditField(&clSJxBndMst::VBendTime, value);
}
LONG32 SJxBndMst::EditHemmingBendTime(const float& value) {
    return EditField(&clSJxBndMst::HemmingBendTime, value);
}
LONG32 SJxBndMst::EditRRBendTime(const float& value) {
    return EditField(&clSJxBndMst::RRBendTime, value);
}
LONG32 SJxBndMst::EditFRBendTime(const float& value) {
    return EditField(&clSJxBndMst::FRBendTime, value);
}
LONG32 SJxBndMst::EditZBendTime(const float& value) {
    return EditField(&clSJxBndMst::ZBendTime, value);
}
LONG32 SJxBndMst::EditSZBendTime(const float& value) {
    return EditField(&clSJxBndMst::SZBendTime, value);
}
