#include "datastore/tables/optn/unfold/SJxUnfConOld.h"

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

namespace {
// The two name lists, at the same place in every layout.
constexpr std::size_t kSketchNameColumn = 21;
constexpr std::size_t kMarkingSketchNameColumn = 66;
} // namespace

// --- SJxUnfConOldLayout -------------------------------------------------------------------------------------

SJxUnfConOldLayout::SJxUnfConOldLayout(const TableDef& table) : SJxDbBase(table) {}
SJxUnfConOldLayout::~SJxUnfConOldLayout() = default;

LONG32 SJxUnfConOldLayout::Open() {
    return OpenBound(CreateSelect(0));
}

LONG32 SJxUnfConOldLayout::GetSketchName(std::vector<WStr>& names) const {
    WStr text;
    GetField(kSketchNameColumn, text);
    names = zrl::db::SplitNameList(text);
    return 1;
}

LONG32 SJxUnfConOldLayout::GetMarkingSketchName(std::vector<WStr>& names) const {
    WStr text;
    GetField(kMarkingSketchNameColumn, text);
    names = zrl::db::SplitNameList(text);
    return 1;
}

// --- SJxUnfCon_v11 ------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxUnfCon_v11
#define ZRL_COLUMN_RECORD tagSJxUnfCon_v11

const TableDef& SJxUnfCon_v11::Table() {
    static const TableDef def = TableBuilder<tagSJxUnfCon_v11>(zrl::db::DbFile::Optn, "TB_UNFCON")
                                    ZRL_UNFCON_COMMON_COLUMNS(ZRL_COLUMN_BUILD)
                                        .build();
    return def;
}

SJxUnfCon_v11::SJxUnfCon_v11() : SJxUnfConOldLayout(Table()) {}
SJxUnfCon_v11::~SJxUnfCon_v11() = default;

LONG32 SJxUnfCon_v11::GetRecord(tagSJxUnfCon_v11& record) const {
    return ReadRecord(record);
}
LONG32 SJxUnfCon_v11::EditRecord(const tagSJxUnfCon_v11& record) {
    return EditFromRecord(record);
}

ZRL_UNFCON_COMMON_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

// --- SJxUnfCon_v12 ------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxUnfCon_v12
#define ZRL_COLUMN_RECORD tagSJxUnfCon_v12

const TableDef& SJxUnfCon_v12::Table() {
    static const TableDef def = TableBuilder<tagSJxUnfCon_v12>(zrl::db::DbFile::Optn, "TB_UNFCON")
                                    ZRL_UNFCON_COMMON_COLUMNS(ZRL_COLUMN_BUILD) ZRL_UNFCON_V12_AFTER(ZRL_COLUMN_BUILD)
                                        .column("ProjectText", ColType::Text, 101) ZRL_UNFCON_V12_LAST(ZRL_COLUMN_BUILD)
                                        .build();
    return def;
}

SJxUnfCon_v12::SJxUnfCon_v12() : SJxUnfConOldLayout(Table()) {}
SJxUnfCon_v12::~SJxUnfCon_v12() = default;

LONG32 SJxUnfCon_v12::GetRecord(tagSJxUnfCon_v12& record) const {
    return ReadRecord(record);
}
LONG32 SJxUnfCon_v12::EditRecord(const tagSJxUnfCon_v12& record) {
    return EditFromRecord(record);
}

ZRL_UNFCON_COMMON_COLUMNS(ZRL_COLUMN_DEFINE)
ZRL_UNFCON_V12_AFTER(ZRL_COLUMN_DEFINE)
ZRL_UNFCON_V12_LAST(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD
