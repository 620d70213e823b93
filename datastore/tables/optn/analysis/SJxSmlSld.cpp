#include "datastore/tables/optn/analysis/SJxSmlSld.h"

#include "datastore/core/SeedColors.h"
#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxSmlSld
#define ZRL_COLUMN_RECORD tagSJxSmlSld

const zrl::db::TableDef& SJxSmlSld::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxSmlSld>(zrl::db::DbFile::Optn, "TB_SMLSLD")
                                             ZRL_SMLSLD_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxSmlSld::SJxSmlSld() : SJxOptionRow(Table()) {}
SJxSmlSld::~SJxSmlSld() = default;

ZRL_SMLSLD_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// Undefined edges become bend edges; cut-line and one-side gaps of 0.2 mm, minute entities below 0.01 mm
// removed, bend reliefs one thickness wide; new models get the suffix "_01", "_02", ...
std::vector<zrl::db::SeedRow> SmlSldSeed() {
    using namespace zrl::db::seed;
    return {{
        0,       0,     0,        1,      0,
        0,       0,     1,        0.2,    0.2, // 1-10: edges, solid, gap and removal types, gaps
        0.01,    1.0,   0,        0.5,    kRed,
        2,       kBlue, 2,        kGreen, 2, // 11-20: removal, reliefs, display of deleted entities
        10,      2,     kMagenta, 10,     2,
        kOrange, 2,     0,        0,      0, // 21-30: arrows, selection, insertion, restoring
        0,       0.0,   kCyan,    u"_",   0,
        1,       u"",   1,        0,      0, // 31-40: relief depth, spot tabs, naming
    }};
}
const zrl::db::TableRegistration kRegistration{&SJxSmlSld::Table, &SmlSldSeed};
} // namespace
