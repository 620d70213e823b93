#include "datastore/tables/form/SJxFrmBas.h"

#include "datastore/core/RecordFileField.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/form/FormFolders.h"
#include "datastore/tables/form/SJxUseDsn.h"
#include "platform/os/Path.h"

#include <filesystem>

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::form::kSeparator;
using zrl::db::form::Trimmed;

#define ZRL_COLUMN_CLASS SJxFrmBas
#define ZRL_COLUMN_RECORD tagSJxFrmBas

namespace {
constexpr std::size_t kRawNameColumn = 0;
constexpr std::size_t kShapeFileColumn = 3;
constexpr std::size_t kCreatePlaceColumn = 5;
} // namespace

const zrl::db::TableDef& SJxFrmBas::Table() {
    using R = tagSJxFrmBas;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_FRMBAS")
            .column("FMBraw_name", ColType::Text, 61) ZRL_FRMBAS_NAMES(ZRL_COLUMN_BUILD_SEARCHED)
            .text("FMB3d_shape_file", &R::_3dShapeFile)
            .search(&R::Search3dShapeFile, zrl::db::Search::Text) ZRL_FRMBAS_TYPE(ZRL_COLUMN_BUILD_SEARCHED)
            .column("FMBcreate_place", ColType::Text, 129) ZRL_FRMBAS_COMMENT(ZRL_COLUMN_BUILD_SEARCHED)
            .build();
    return def;
}

namespace {
LONG32 DesignGroupInUse(const SJxDbBase& choice, WStr& place) {
    SJxUseDsn design;
    design.ReflectChangeDB(&choice);
    return design.GetRefDesignName(place);
}
const zrl::db::PlaceLayout kLayout{kRawNameColumn,
                                   kCreatePlaceColumn,
                                   "FMBcreate_place",
                                   "(FMBraw_name = ",
                                   " OR FMBraw_name = ",
                                   " ORDER BY FMBcall_name ASC",
                                   " ORDER BY FMBraw_name ASC, FMBcall_name ASC",
                                   &DesignGroupInUse};
} // namespace

SJxFrmBas::SJxFrmBas()
    : SJxPlaceKeyedRows(Table(), kLayout), Shape3dFolder(zrl::db::form::FolderValue(Get3dShapeFolder())) {}

SJxFrmBas::SJxFrmBas(LONG32& result, const tagSJxFrmBas* criteria) : SJxFrmBas() {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxFrmBas::~SJxFrmBas() = default;

ZRL_FRMBAS_NAMES(ZRL_COLUMN_DEFINE)
ZRL_FRMBAS_TYPE(ZRL_COLUMN_DEFINE)
ZRL_FRMBAS_COMMENT(ZRL_COLUMN_DEFINE)

// --- Rows ------------------------------------------------------------------------------------------------

LONG32 SJxFrmBas::GetRecord(tagSJxFrmBas& record) const {
    WStr path;
    Get3dShapeFile(path, 0);
    return ReadWithPath(record, &tagSJxFrmBas::_3dShapeFile, path);
}
LONG32 SJxFrmBas::AddRecord(const tagSJxFrmBas& record, const WStr* rawName) {
    return AddWithBareFile(record, &tagSJxFrmBas::_3dShapeFile, rawName);
}
LONG32 SJxFrmBas::EditRecord(const tagSJxFrmBas& record) {
    return EditWithBareFile(record, &tagSJxFrmBas::_3dShapeFile);
}
LONG32 SJxFrmBas::Edit3dShapeFile(const WStr& value) {
    return EditBareFile(kShapeFileColumn, value);
}

// --- Files and folders -----------------------------------------------------------------------------------

LONG32 SJxFrmBas::Get3dShapeFile(WStr& path, const int& check) const {
    WStr file;
    GetField(kShapeFileColumn, file);
    if (check != 0 && file.empty()) {
        path.clear();
        return -3;
    }
    WStr place;
    GetCreatePlace(place);
    path = Shape3dFolder + Trimmed(place);
    if (FolderCheck != 0)
        zrl::db::form::MakeFolderLevel(path);
    WStr raw;
    GetRawName(raw);
    if (!raw.empty()) {
        path += kSeparator + raw;
        if (FolderCheck != 0)
            zrl::db::form::MakeFolderLevel(path);
    }
    path += kSeparator + file;
    if (check == 0)
        return 1;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(path), ec))
        return 1;
    path.clear();
    return -4;
}

WStr SJxFrmBas::Get3dShapeFolderName(const int& withMaterial) const {
    WStr folder = Shape3dFolder + Trimmed(ActiveCreatePlace) + kSeparator;
    if (withMaterial != 0)
        folder += GetCurrentRawName() + kSeparator;
    return folder;
}

WStr SJxFrmBas::GetOrgFolderName() const {
    return Shape3dFolder + u"Org" + kSeparator;
}

void SJxFrmBas::SetCheckFolder(const int& on) {
    FolderCheck = on;
}
// --- Lookups ---------------------------------------------------------------------------------------------

LONG32 SJxFrmBas::IsExistFormName(const WStr& formName) const {
    return FormNameExists<SJxFrmBas>(formName);
}

LONG32 SJxFrmBas::GetFormTypeFromFormName(const WStr& callName, WStr& type) const {
    return FormTypeOfCallName<SJxFrmBas>(callName, type);
}

std::int16_t SJxFrmBas::GetFormType(const WStr& formName) const {
    tagSJxFrmBas criteria{};
    if (!zrl::db::CopyText(criteria.FormName, formName))
        return 0;
    criteria.SearchFormName = 1;
    SJxFrmBas other;
    std::int16_t type = 0;
    if (Lookup(other, criteria) == 1)
        other.GetFormType(type);
    return type;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxFrmBas::Table};
} // namespace
