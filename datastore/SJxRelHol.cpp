#include "datastore/SJxRelHol.h"

#include "datastore/CommonNames.h"
#include "datastore/SJxParam.h"
#include "datastore/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxRelHol
#define ZRL_COLUMN_RECORD tagSJxRelHol

using zrl::WStr;
using zrl::db::ColType;

const zrl::db::TableDef& SJxRelHol::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxRelHol>(zrl::db::DbFile::Optn, "TB_RELHOL")
            .column("RHLraw_name", ColType::Text, 61) ZRL_RELHOL_VALUES_A(ZRL_COLUMN_BUILD_SEARCHED)
            .column("RHLgroup_name", ColType::Text, 129) ZRL_RELHOL_VALUES_B(ZRL_COLUMN_BUILD_SEARCHED)
            .build();
    return def;
}

const SJxGroupKeyedTable::Layout& SJxRelHol::KeyLayout() {
    static const Layout layout{.rawNameColumn = 0,
                               .groupColumn = 8,
                               .groupName = "RHLgroup_name",
                               .rawName = "RHLraw_name",
                               .withAllMaterials = true,
                               .materialOpen = "(RHLraw_name = ",
                               .materialOrAll = " OR RHLraw_name = ",
                               .order = " ORDER BY RHLtype ASC",
                               .orderByRawName = " ORDER BY RHLraw_name ASC",
                               .groupOfParam = &SJxParam::GetRhlGroupName};
    return layout;
}

SJxRelHol::SJxRelHol() : SJxGroupKeyedTable(Table(), KeyLayout()) {}

SJxRelHol::SJxRelHol(LONG32& result, const tagSJxRelHol* criteria) : SJxGroupKeyedTable(Table(), KeyLayout()) {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxRelHol::~SJxRelHol() = default;

// --- Queries ------------------------------------------------------------------------------------------------

LONG32 SJxRelHol::Open(const int& byRawName, const int& byGroup) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(byRawName, byGroup, 1));
}

LONG32 SJxRelHol::Open(const tagSJxRelHol& criteria, const int& byRawName, const int& byGroup) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, byRawName, byGroup));
}

LONG32 SJxRelHol::Open(const tagSJxRelHol& criteria, const WStr& rawName) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, rawName));
}

LONG32 SJxRelHol::SerchRecord(const int& byRawName, const int& byGroup) {
    return SerchBound(CreateSQL(byRawName, byGroup, 1));
}

LONG32 SJxRelHol::SerchRecord(const tagSJxRelHol& criteria, const int& byRawName, const int& byGroup) {
    return SerchBound(CreateSQL(criteria, byRawName, byGroup));
}

LONG32 SJxRelHol::SerchRecord(const tagSJxRelHol& criteria, const WStr& rawName) {
    return SerchBound(CreateSQL(criteria, rawName));
}

// --- Rows ---------------------------------------------------------------------------------------------------

LONG32 SJxRelHol::GetRecord(tagSJxRelHol& record) const {
    return ReadRecord(record);
}
LONG32 SJxRelHol::EditRecord(const tagSJxRelHol& record) {
    return EditFromRecord(record);
}

LONG32 SJxRelHol::AddRecord(const tagSJxRelHol& values, const char16_t* rawName) {
    return FillBuffer(values) ? AddKeyedRow(rawName) : 0;
}

ZRL_RELHOL_VALUES_A(ZRL_COLUMN_DEFINE)
ZRL_RELHOL_VALUES_B(ZRL_COLUMN_DEFINE)

namespace {
// One round relief hole of 2 mm for every material in the default group, its disposition checked.
std::vector<zrl::db::SeedRow> RelHolSeed() {
    return {{zrl::db::kAllMaterials, 0, 0, 0.0, 0, 2.0, 0.0, 0.0, zrl::db::seed::kDefaultGroup, 0, 0, 0.0, 0.0, 1}};
}
const zrl::db::TableRegistration kRegistration{&SJxRelHol::Table, &RelHolSeed};
} // namespace
