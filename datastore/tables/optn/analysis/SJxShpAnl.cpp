#include "datastore/tables/optn/analysis/SJxShpAnl.h"

#include "datastore/core/SeedColors.h"
#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxShpAnl
#define ZRL_COLUMN_RECORD tagSJxShpAnl

const zrl::db::TableDef& SJxShpAnl::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxShpAnl>(zrl::db::DbFile::Optn, "TB_SHPANL")
                                             ZRL_SHPANL_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxShpAnl::SJxShpAnl() : SJxOptionRow(Table()) {}
SJxShpAnl::~SJxShpAnl() = default;

ZRL_SHPANL_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// Recognition of formings up to 10 mm high within a circle of 50 mm, chamfers and formings recognised
// automatically, two decimal places; formings recognised by colour use light grey.
std::vector<zrl::db::SeedRow> ShpAnlSeed() {
    using namespace zrl::db::seed;
    return {{
        0,     0.01,    kPaleBlue, kPaleGreen, kYellow,
        kRed,  kOrange, kCyan,     kMagenta,   kPurple, // 1-10: tolerance, colours
        2,     0,       5.0,       kRed,       1,
        kBlue, 0,       1,         1.0,        10.0, // 11-20
        50.0,  50.0,    10.0,      50.0,       1,
        2,     0,       kDarkGrey, kLightGrey, 0, // 21-30: recognition
        0,     0,       0,         kLightGrey,    // 31-34: by colour
    }};
}
const zrl::db::TableRegistration kRegistration{&SJxShpAnl::Table, &ShpAnlSeed};
} // namespace
