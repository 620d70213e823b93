#include "datastore/tables/optn/unfold/SJxUnfCon.h"

#include "datastore/core/SeedColors.h"
#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxUnfCon
#define ZRL_COLUMN_RECORD tagSJxUnfCon

using zrl::WStr;

const zrl::db::TableDef& SJxUnfCon::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxUnfCon>(zrl::db::DbFile::Optn, "TB_UNFCON")
                                             ZRL_UNFCON_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxUnfCon::SJxUnfCon() : SJxOptionRow(Table()) {}
SJxUnfCon::~SJxUnfCon() = default;

ZRL_UNFCON_COLUMNS(ZRL_COLUMN_DEFINE)

std::vector<WStr> zrl::db::SplitNameList(const WStr& text) {
    std::vector<WStr> names;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t semicolon = text.find(u';', start);
        if (semicolon == WStr::npos) {
            names.push_back(text.substr(start));
            break;
        }
        names.push_back(text.substr(start, semicolon - start));
        start = semicolon + 1;
    }
    return names;
}

LONG32 SJxUnfCon::GetSketchName(std::vector<WStr>& names) const {
    WStr text;
    GetSketchName(text);
    names = zrl::db::SplitNameList(text);
    return 1;
}

LONG32 SJxUnfCon::GetMarkingSketchName(std::vector<WStr>& names) const {
    WStr text;
    GetMarkingSketchName(text);
    names = zrl::db::SplitNameList(text);
    return 1;
}

LONG32 SJxUnfConRetired::GetAutoDimension(int& value) const {
    value = 0;
    return 1;
}
LONG32 SJxUnfConRetired::GetOutputDrawing(int& value) const {
    value = 0;
    return 1;
}
LONG32 SJxUnfConRetired::GetReflineSylinderAndCone(int& value) const {
    value = 0;
    return 1;
}
LONG32 SJxUnfConRetired::GetReflinePitch(double& value) const {
    value = 0.0;
    return 1;
}
LONG32 SJxUnfConRetired::EditAutoDimension(const int&) {
    return 1;
}
LONG32 SJxUnfConRetired::EditOutputDrawing(const int&) {
    return 1;
}
LONG32 SJxUnfConRetired::EditReflineSylinderAndCone(const int&) {
    return 1;
}
LONG32 SJxUnfConRetired::EditReflinePitch(const double&) {
    return 1;
}

namespace {
// Deductions shown as outside dimensions over the whole bend (the form of the delivered bend data, see
// seed/README.md) with four decimal places; a split bend is a hem within 1 degree, a fold within two
// thicknesses of clearance; sharp corners are not bends; no Z-bend decision, no relief holes, no slits.
std::vector<zrl::db::SeedRow> UnfConSeed() {
    using namespace zrl::db::seed;
    return {{
        0,   0,   0.1, 0, 0,   0.1, 0.1, 0,   0,    0,     // 1-10
        1,   1,   0,   1, 0,   0.0, 0.0, 1.0, kRed, kBlue, // 11-20
        1,   u"", 0,   0, 0,   0.0, 0,   0.5, 0,    0,     // 21-30
        0,   u"", 0,   0, 0,   0,   0,   0,   0.0,  0.0,   // 31-40
        0,   0,   0,   0, 0,   4,   0,   5.0, 0,    0,     // 41-50
        1,   5.0, 0,   0, 0.0, 0,   5.0, 0.0, 2,    0,     // 51-60
        0.5, 0,   0.0, 4, 0,   0,   u"", 0,   2.0,  0,     // 61-70
        0,   0,                                            // 71-72
    }};
}
const zrl::db::TableRegistration kRegistration{&SJxUnfCon::Table, &UnfConSeed};
} // namespace
