#include "datastore/tables/optn/steel/SJxStsViw.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxStsViw
#define ZRL_COLUMN_RECORD tagSJxStsViw

const zrl::db::TableDef& SJxStsViw::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxStsViw>(zrl::db::DbFile::Optn, "TB_STSVIW")
                                             ZRL_STSVIW_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxStsViw::SJxStsViw() : SJxOptionRow(Table()) {}
SJxStsViw::~SJxStsViw() = default;

ZRL_STSVIW_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
zrl::db::Query SJxStsViwKey(zrl::db::Query query, std::int16_t viewNo) {
    SJxDbBase::EditSqlStr(query);
    query.sql("STVview_no = ").value(static_cast<int>(viewNo));
    return query;
}
} // namespace

LONG32 SJxStsViw::Open(const std::int16_t& viewNo) {
    return OpenBound(SJxStsViwKey(CreateSelect(0), viewNo));
}
LONG32 SJxStsViw::SerchRecord() {
    return SerchBound(CreateSelect(0));
}
LONG32 SJxStsViw::SerchRecord(const std::int16_t& viewNo) {
    return SerchBound(SJxStsViwKey(CreateSelect(0), viewNo));
}
LONG32 SJxStsViw::AddRecord(const tagSJxStsViw& record) {
    return AddFromRecord(record);
}

namespace {
// The delivered views 0 to 11: per steel type its faces, in the order of the steel types.
std::vector<zrl::db::SeedRow> StsViwSeed() {
    struct View {
        const char16_t* name;
        int steelType;
        int face;
    };
    static const View views[] = {
        {u"Flat bar Base", 0, 0},       {u"Angle Base", 1, 0},          {u"Angle Flange1", 1, 1},
        {u"Angle PairBase", 1, 4},      {u"Angle PairFlange1", 1, 5},   {u"Channel Base", 2, 0},
        {u"Channel Flange1", 2, 1},     {u"Channel Flange2", 2, 2},     {u"Rip channel Base", 3, 0},
        {u"Rip channel Flange1", 3, 1}, {u"Rip channel Flange2", 3, 2}, {u"Rip channel Flange3", 3, 3},
    };
    std::vector<zrl::db::SeedRow> rows;
    int number = 0;
    for (const View& v : views)
        rows.push_back({number++, v.name, 1, 0, 0, 0, 0, 0, 0.0, v.steelType, v.face});
    return rows;
}
const zrl::db::TableRegistration kRegistration{&SJxStsViw::Table, &StsViwSeed};
} // namespace
