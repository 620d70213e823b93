#include "datastore/tables/optn/analysis/SJxFrmAnl.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxFrmAnl
#define ZRL_COLUMN_RECORD tagSJxFrmAnl

const zrl::db::TableDef& SJxFrmAnl::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxFrmAnl>(zrl::db::DbFile::Optn, "TB_FRMANL")
                                             ZRL_FRMANL_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxFrmAnl::SJxFrmAnl() : SJxOptionRow(Table()) {}
SJxFrmAnl::~SJxFrmAnl() = default;

ZRL_FRMANL_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The four usual formings are recognised, the second tapping kind is not; recognised formings are named
// after their kind, and their dimensions are labelled D (hole), OD (outside), H (height) and M (thread).
std::vector<zrl::db::SeedRow> FrmAnlSeed() {
    return {{
        1, u"BURRING",     u"Burring",     u"", u"D",  u"OD", u"H", u"", // burring
        1, u"HALFSHEAR",   u"Half shear",  u"", u"OD", u"H",  u"",       // half shear
        1, u"COUNTERSINK", u"Countersink", u"", u"D",  u"H",  u"",       // countersink
        1, u"TAP",         u"Tap",         u"", u"M",  u"D",  u"",       // tapping, first kind
        0, u"TAP2",        u"Tap 2",       u"", u"M",  u"D",  u"",       // tapping, second kind
    }};
}
const zrl::db::TableRegistration kRegistration{&SJxFrmAnl::Table, &FrmAnlSeed};
} // namespace
