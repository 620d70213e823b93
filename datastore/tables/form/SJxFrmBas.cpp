#include "datastore/tables/form/SJxFrmBas.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/MaterialCondition.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/RecordTextCut.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/form/FormFolders.h"
#include "datastore/tables/form/SJxUseDsn.h"
#include "platform/os/Path.h"

#include <filesystem>

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::Query;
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
    static const zrl::db::TableDef def = zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_FRMBAS")
                                             .column("FMBraw_name", ColType::Text, 61)
                                                 ZRL_FRMBAS_NAMES(ZRL_COLUMN_BUILD_SEARCHED)
                                                     .text("FMB3d_shape_file", &R::_3dShapeFile)
                                                     .search(&R::Search3dShapeFile, zrl::db::Search::Text)
                                                         ZRL_FRMBAS_TYPE(ZRL_COLUMN_BUILD_SEARCHED)
                                                             .column("FMBcreate_place", ColType::Text, 129)
                                                                 ZRL_FRMBAS_COMMENT(ZRL_COLUMN_BUILD_SEARCHED)
                                                                     .build();
    return def;
}

SJxFrmBas::SJxFrmBas() : SJxDbBase(Table()), Shape3dFolder(zrl::db::form::FolderValue(Get3dShapeFolder())) {}

SJxFrmBas::SJxFrmBas(LONG32& result, const tagSJxFrmBas* criteria) : SJxFrmBas() {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxFrmBas::~SJxFrmBas() = default;

ZRL_FRMBAS_NAMES(ZRL_COLUMN_DEFINE)
ZRL_FRMBAS_TYPE(ZRL_COLUMN_DEFINE)
ZRL_FRMBAS_COMMENT(ZRL_COLUMN_DEFINE)

// --- Queries ---------------------------------------------------------------------------------------------

Query SJxFrmBas::CreateSQL(const tagSJxFrmBas* criteria, const int& byMaterial, const int& byCreatePlace) const {
    Query q = CreateSelect(0);
    if (byCreatePlace != 0)
        q.equals("FMBcreate_place", ActiveCreatePlace);
    const WStr raw = GetCurrentRawName();
    if (byMaterial != 0 && !raw.empty())
        zrl::db::AppendMaterialOrAll(q, "(FMBraw_name = ", " OR FMBraw_name = ", raw);
    if (criteria)
        AppendSearch(q, *criteria);
    AppendOrderClause(q);
    return q;
}

Query SJxFrmBas::CreateSQL(const tagSJxFrmBas& criteria, const WStr& rawName) const {
    Query q = CreateSelect(0);
    q.equals("FMBcreate_place", ActiveCreatePlace);
    zrl::db::AppendMaterialOrAll(q, "(FMBraw_name = ", " OR FMBraw_name = ", rawName);
    AppendSearch(q, criteria);
    AppendOrderClause(q);
    return q;
}

void SJxFrmBas::AppendOrderClause(Query& q) const {
    q.orderBy(OrderByRawName != 0 ? zrl::db::SqlLiteral(" ORDER BY FMBraw_name ASC, FMBcall_name ASC")
                                  : zrl::db::SqlLiteral(" ORDER BY FMBcall_name ASC"));
}

LONG32 SJxFrmBas::Open(const int& byMaterial, const int& byCreatePlace) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(nullptr, byMaterial, byCreatePlace));
}
LONG32 SJxFrmBas::Open(const tagSJxFrmBas& criteria, const int& byMaterial, const int& byCreatePlace) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(&criteria, byMaterial, byCreatePlace));
}
LONG32 SJxFrmBas::Open(const tagSJxFrmBas& criteria, const WStr& rawName) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, rawName));
}
LONG32 SJxFrmBas::SerchRecord(const int& byMaterial, const int& byCreatePlace) {
    return SerchBound(CreateSQL(nullptr, byMaterial, byCreatePlace));
}
LONG32 SJxFrmBas::SerchRecord(const tagSJxFrmBas& criteria, const int& byMaterial, const int& byCreatePlace) {
    return SerchBound(CreateSQL(&criteria, byMaterial, byCreatePlace));
}
LONG32 SJxFrmBas::SerchRecord(const tagSJxFrmBas& criteria, const WStr& rawName) {
    return SerchBound(CreateSQL(criteria, rawName));
}

// --- Rows ------------------------------------------------------------------------------------------------

LONG32 SJxFrmBas::GetRecord(tagSJxFrmBas& record) const {
    if (ReadRecord(record) != 1)
        return 0;
    WStr path;
    Get3dShapeFile(path, 0);
    zrl::db::CopyTextCut(record._3dShapeFile, path);
    return 1;
}

LONG32 SJxFrmBas::AddRecord(const tagSJxFrmBas& record, const WStr* rawName) {
    tagSJxFrmBas bare = record;
    zrl::db::CopyText(bare._3dShapeFile, zrl::os::FileName(zrl::db::TextOf(record._3dShapeFile)));
    if (!FillBuffer(bare) || !RowBuf().setText(kRawNameColumn, rawName ? *rawName : GetCurrentRawName()) ||
        !RowBuf().setText(kCreatePlaceColumn, ActiveCreatePlace))
        return 0;
    return SJxDbBase::AddRecord(RowBuf());
}

LONG32 SJxFrmBas::EditRecord(const tagSJxFrmBas& record) {
    tagSJxFrmBas bare = record;
    zrl::db::CopyText(bare._3dShapeFile, zrl::os::FileName(zrl::db::TextOf(record._3dShapeFile)));
    return EditFromRecord(bare);
}

LONG32 SJxFrmBas::GetRawName(WStr& value) const {
    return GetField(kRawNameColumn, value);
}
LONG32 SJxFrmBas::EditRawName(const WStr& value) {
    return EditField(kRawNameColumn, value);
}
LONG32 SJxFrmBas::GetCreatePlace(WStr& value) const {
    return GetField(kCreatePlaceColumn, value);
}
LONG32 SJxFrmBas::EditCreatePlace(const WStr& value) {
    return EditField(kCreatePlaceColumn, value);
}
LONG32 SJxFrmBas::Edit3dShapeFile(const WStr& value) {
    return EditField(kShapeFileColumn, zrl::os::FileName(value));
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

void SJxFrmBas::SetInitCreatePlace() {
    SJxUseDsn design;
    design.ReflectChangeDB(this);
    WStr place;
    if (design.GetRefDesignName(place) == 1)
        ActiveCreatePlace = place;
}
void SJxFrmBas::SetCreatePlace(const WStr& place) {
    ActiveCreatePlace = place;
}
void SJxFrmBas::SetCheckFolder(const int& on) {
    FolderCheck = on;
}
void SJxFrmBas::SetOrderByRawName(const int& on) {
    OrderByRawName = on;
}
int SJxFrmBas::GetOrderByRawName() const {
    return OrderByRawName;
}

// --- Lookups ---------------------------------------------------------------------------------------------

LONG32 SJxFrmBas::Lookup(SJxFrmBas& other, const tagSJxFrmBas& criteria) const {
    other.ReflectChangeDB(this);
    other.SetCurrentRawName(GetCurrentRawName());
    return other.Open(criteria, 1, 1) == 1 ? 1 : 0;
}

LONG32 SJxFrmBas::IsExistFormName(const WStr& formName) const {
    tagSJxFrmBas criteria{};
    if (!zrl::db::CopyText(criteria.FormName, formName))
        return 0;
    criteria.SearchFormName = 1;
    SJxFrmBas other;
    return Lookup(other, criteria);
}

LONG32 SJxFrmBas::GetFormTypeFromFormName(const WStr& callName, WStr& type) const {
    tagSJxFrmBas criteria{};
    if (!zrl::db::CopyText(criteria.CallName, callName))
        return 0;
    criteria.SearchCallName = 1;
    SJxFrmBas other;
    if (Lookup(other, criteria) != 1)
        return 0;
    WStr formName;
    other.GetFormName(formName);
    const std::size_t dash = formName.find(u'-');
    type = dash == WStr::npos ? WStr() : formName.substr(0, dash);
    return 1;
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
