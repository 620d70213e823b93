#include "datastore/tables/form/SJxMnfDat.h"

#include "datastore/core/RecordFileField.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/form/FormFolders.h"
#include "datastore/tables/form/SJxUseMnf.h"
#include "platform/os/Path.h"

#include <filesystem>

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::Query;
using zrl::db::form::kSeparator;
using zrl::db::form::Trimmed;

#define ZRL_COLUMN_CLASS SJxMnfDat
#define ZRL_COLUMN_RECORD tagSJxMnfDat

namespace {
constexpr std::size_t kRawNameColumn = 0;
constexpr std::size_t kShapeFileColumn = 22;
constexpr std::size_t kCreatePlaceColumn = 23;
constexpr std::int16_t kShapeFileType = 12; // a process whose shape file lies in the shape folder
} // namespace

const zrl::db::TableDef& SJxMnfDat::Table() {
    using R = tagSJxMnfDat;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_MNFDAT")
            .column("PRCraw_name", ColType::Text, 61) ZRL_MNFDAT_NAMES(ZRL_COLUMN_BUILD_SEARCHED)
            // The up/down code is searched by its codes (AppendCriteria).
            .int16("PRCapply", &R::Apply) ZRL_MNFDAT_PROCESS(ZRL_COLUMN_BUILD_SEARCHED)
                ZRL_MNFDAT_DIMENSIONS(ZRL_MNFDAT_RANGE_BUILD) ZRL_MNFDAT_PATTERN_TYPE(ZRL_COLUMN_BUILD_SEARCHED)
                    ZRL_MNFDAT_PATTERN(ZRL_MNFDAT_RANGE_BUILD) ZRL_MNFDAT_FILES(ZRL_COLUMN_BUILD_SEARCHED)
            .column("PRCcreate_place", ColType::Text, 129) ZRL_MNFDAT_TAIL(ZRL_COLUMN_BUILD_SEARCHED)
            .build();
    return def;
}

namespace {
LONG32 ManufacturingGroupInUse(const SJxDbBase& choice, WStr& place) {
    SJxUseMnf manufacturing;
    manufacturing.ReflectChangeDB(&choice);
    return manufacturing.GetRefMnfName(place);
}
const zrl::db::PlaceLayout kLayout{kRawNameColumn,
                                   kCreatePlaceColumn,
                                   "PRCcreate_place",
                                   "(PRCraw_name = ",
                                   " OR PRCraw_name = ",
                                   " ORDER BY PRCcall_name ASC, PRCapply ASC, PRCno ASC",
                                   " ORDER BY PRCraw_name ASC, PRCcall_name ASC, PRCapply ASC, PRCno ASC",
                                   &ManufacturingGroupInUse};
} // namespace

SJxMnfDat::SJxMnfDat()
    : SJxPlaceKeyedRows(Table(), kLayout), ShapeFolder(zrl::db::form::FolderValue(GetMnfShapeFolder())) {}

SJxMnfDat::SJxMnfDat(LONG32& result, const tagSJxMnfDat* criteria) : SJxMnfDat() {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxMnfDat::~SJxMnfDat() = default;

ZRL_MNFDAT_NAMES(ZRL_COLUMN_DEFINE)
ZRL_MNFDAT_APPLY(ZRL_COLUMN_DEFINE)
ZRL_MNFDAT_PROCESS(ZRL_COLUMN_DEFINE)
ZRL_MNFDAT_DIMENSIONS(ZRL_COLUMN_DEFINE)
ZRL_MNFDAT_PATTERN_TYPE(ZRL_COLUMN_DEFINE)
ZRL_MNFDAT_PATTERN(ZRL_COLUMN_DEFINE)
ZRL_MNFDAT_FILES(ZRL_COLUMN_DEFINE)
ZRL_MNFDAT_TAIL(ZRL_COLUMN_DEFINE)

// --- Queries ---------------------------------------------------------------------------------------------

namespace {
// The condition of an up/down search code.
void AppendApply(Query& q, std::int16_t code) {
    const auto either = [&q](std::int64_t a, std::int64_t b) {
        q.where().sql("(PRCapply = ").value(a).sql(" OR PRCapply = ").value(b).sql(")");
    };
    switch (code) {
    case 3:
        either(0, 2); // up: up only, or both
        break;
    case 4:
        either(1, 2); // down: down only, or both
        break;
    case 10:
    case 11:
    case 12:
        q.equals("PRCapply", static_cast<std::int64_t>(code - 7)); // the error codes 3, 4, 5
        break;
    case 13:
        either(3, 5);
        break;
    case 14:
        either(4, 5);
        break;
    default:
        q.equals("PRCapply", static_cast<std::int64_t>(code)); // 0, 1, 2; any other code matches no row
        break;
    }
}
} // namespace

void SJxMnfDat::AppendCriteria(Query& q, const tagSJxMnfDat& criteria) const {
    // The names, the up/down code, then the rest in field order.
    tagSJxMnfDat names{};
    names.SearchFormName = criteria.SearchFormName;
    names.SearchCallName = criteria.SearchCallName;
    zrl::db::CopyText(names.FormName, zrl::db::TextOf(criteria.FormName));
    zrl::db::CopyText(names.CallName, zrl::db::TextOf(criteria.CallName));
    AppendSearch(q, names);
    if (criteria.SearchApply != 0)
        AppendApply(q, criteria.Apply);
    tagSJxMnfDat rest = criteria;
    rest.SearchFormName = rest.SearchCallName = rest.SearchApply = 0;
    AppendSearch(q, rest);
}

// --- Rows ------------------------------------------------------------------------------------------------

LONG32 SJxMnfDat::GetRecord(tagSJxMnfDat& record) const {
    WStr path;
    GetShapeFile(path, 0);
    return ReadWithPath(record, &tagSJxMnfDat::ShapeFile, path);
}
LONG32 SJxMnfDat::AddRecord(const tagSJxMnfDat& record, const WStr* rawName) {
    return AddWithBareFile(record, &tagSJxMnfDat::ShapeFile, rawName);
}
LONG32 SJxMnfDat::EditRecord(const tagSJxMnfDat& record) {
    return EditWithBareFile(record, &tagSJxMnfDat::ShapeFile);
}
LONG32 SJxMnfDat::EditShapeFile(const WStr& value) {
    return EditBareFile(kShapeFileColumn, value);
}

// --- Files and folders -----------------------------------------------------------------------------------

LONG32 SJxMnfDat::GetShapeFile(WStr& path, const int& check) const {
    WStr file;
    GetField(kShapeFileColumn, file);
    std::int16_t type = 0;
    GetPrcType(type);
    if (type != kShapeFileType) {
        path = file;
        return 1;
    }
    if (check != 0 && file.empty()) {
        path.clear();
        return -3;
    }
    WStr place;
    GetCreatePlace(place);
    path = ShapeFolder + Trimmed(place) + kSeparator + file;
    if (check == 0)
        return 1;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(path), ec))
        return 1;
    path.clear();
    return -4;
}

WStr SJxMnfDat::GetShapeFolderName() const {
    const WStr folder = ShapeFolder + Trimmed(ActiveCreatePlace);
    zrl::db::form::MakeFolderLevel(folder);
    return folder + kSeparator;
}

// --- Lookups ---------------------------------------------------------------------------------------------

LONG32 SJxMnfDat::IsExistFormName(const WStr& formName) const {
    return FormNameExists<SJxMnfDat>(formName);
}

LONG32 SJxMnfDat::GetFormTypeFromFormName(const WStr& callName, WStr& type) const {
    return FormTypeOfCallName<SJxMnfDat>(callName, type);
}

LONG32 SJxMnfDat::GetProcCount(const WStr& formName, std::int16_t& count) const {
    count = 0;
    tagSJxMnfDat criteria{};
    if (!zrl::db::CopyText(criteria.FormName, formName))
        return 0;
    criteria.SearchFormName = 1;
    SJxMnfDat other;
    if (Lookup(other, criteria) != 1)
        return 0;
    count = static_cast<std::int16_t>(other.GetRecordCount());
    return 1;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxMnfDat::Table};
} // namespace
