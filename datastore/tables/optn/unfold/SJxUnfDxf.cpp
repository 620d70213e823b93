#include "datastore/tables/optn/unfold/SJxUnfDxf.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxUnfDxf
#define ZRL_COLUMN_RECORD tagSJxUnfDxf

const zrl::db::TableDef& SJxUnfDxf::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxUnfDxf>(zrl::db::DbFile::Optn, "TB_UNFDXF")
                                             ZRL_UNFDXF_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxUnfDxf::SJxUnfDxf() : SJxOptionRow(Table()) {}
SJxUnfDxf::~SJxUnfDxf() = default;

ZRL_UNFDXF_COLUMNS(ZRL_COLUMN_DEFINE)

LONG32 SJxUnfDxf::Get3dPartsFolder(zrl::WStr& value) const {
    return GetField(&tagSJxUnfDxf::Parts3dFolder, value);
}
LONG32 SJxUnfDxf::Edit3dPartsFolder(const zrl::WStr& value) {
    return EditField(&tagSJxUnfDxf::Parts3dFolder, value);
}

namespace {
// Nothing is written to the part database or as 3D parts data; DXF files go to the folder the user picks,
// with layer names, line colours and line styles.
std::vector<zrl::db::SeedRow> UnfDxfSeed() {
    return {{0, u"", 0, 0, u"", u"", 0, 1, 1, 1}};
}
const zrl::db::TableRegistration kRegistration{&SJxUnfDxf::Table, &UnfDxfSeed};
} // namespace
