#include "datastore/tables/form/SJxFrmTyp.h"

#include "datastore/core/RecordFileField.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "platform/os/Path.h"

using zrl::WStr;
using zrl::db::Search;

#define ZRL_COLUMN_CLASS SJxFrmTyp
#define ZRL_COLUMN_RECORD tagSJxFrmTyp

const zrl::db::TableDef& SJxFrmTyp::Table() {
    using R = tagSJxFrmTyp;
    static const zrl::db::TableDef def = zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_FRMTYP")
                                             ZRL_FRMTYP_COLUMNS_A(ZRL_COLUMN_BUILD_SEARCHED)
                                                 .real("FMTnormal_angle", &R::NormalAngle)
                                                 .search(&R::SearchNormalAngle, Search::RealRange, &R::NormalAngleTo)
                                                     ZRL_FRMTYP_COLUMNS_B(ZRL_COLUMN_BUILD_SEARCHED)
                                                 .build();
    return def;
}

SJxFrmTyp::SJxFrmTyp() : SJxDbBase(Table()), GuideFolder(GetGuideBmpFolder()) {}

SJxFrmTyp::SJxFrmTyp(LONG32& result, const tagSJxFrmTyp* criteria) : SJxFrmTyp() {
    result = criteria ? Open(*criteria) : Open();
}

SJxFrmTyp::~SJxFrmTyp() = default;

ZRL_FRMTYP_COLUMNS_A(ZRL_COLUMN_DEFINE)
ZRL_FRMTYP_COLUMNS_B(ZRL_COLUMN_DEFINE)

zrl::db::Query SJxFrmTyp::Select(const tagSJxFrmTyp* criteria) const {
    zrl::db::Query q = CreateSelect(0);
    if (criteria)
        AppendSearch(q, *criteria);
    q.orderBy(SortOrder == 0 ? zrl::db::SqlLiteral(" ORDER BY FMTname ASC")
                             : zrl::db::SqlLiteral(" ORDER BY FMTcomment ASC"));
    return q;
}

LONG32 SJxFrmTyp::Open() {
    return OpenBound(Select(nullptr));
}
LONG32 SJxFrmTyp::Open(const tagSJxFrmTyp& criteria) {
    return OpenBound(Select(&criteria));
}
LONG32 SJxFrmTyp::SerchRecord() {
    return SerchBound(Select(nullptr));
}
LONG32 SJxFrmTyp::SerchRecord(const tagSJxFrmTyp& criteria) {
    return SerchBound(Select(&criteria));
}

LONG32 SJxFrmTyp::GetRecord(tagSJxFrmTyp& record) const {
    WStr path;
    GetGuideFile(path);
    if (ReadRecord(record) != 1)
        return 0;
    zrl::db::PutPath(record, &tagSJxFrmTyp::GuideFile, path);
    return 1;
}

LONG32 SJxFrmTyp::AddRecord(const tagSJxFrmTyp& record) {
    return AddFromRecord(zrl::db::WithBareFileName(record, &tagSJxFrmTyp::GuideFile));
}

LONG32 SJxFrmTyp::EditRecord(const tagSJxFrmTyp& record) {
    return EditFromRecord(zrl::db::WithBareFileName(record, &tagSJxFrmTyp::GuideFile));
}

LONG32 SJxFrmTyp::GetNormalAngle(double& value) const {
    return GetField(&tagSJxFrmTyp::NormalAngle, value);
}
LONG32 SJxFrmTyp::EditNormalAngle(const double& value) {
    return EditField(&tagSJxFrmTyp::NormalAngle, value);
}

LONG32 SJxFrmTyp::GetGuideFile(WStr& value) const {
    WStr file;
    GetField(&tagSJxFrmTyp::GuideFile, file);
    value = GuideFolder + file;
    return 1;
}

LONG32 SJxFrmTyp::EditGuideFile(const WStr& value) {
    return EditField(&tagSJxFrmTyp::GuideFile, zrl::os::FileName(value));
}

void SJxFrmTyp::SetSortOrder(const std::int16_t& order) {
    SortOrder = order;
}

WStr SJxFrmTyp::GetGuideFolderName() const {
    return GuideFolder;
}

namespace {
// The first row of the type name through a second object on the database file of `self`: 1 when found.
LONG32 FindType(const SJxFrmTyp& self, const WStr& name, SJxFrmTyp& other) {
    other.ReflectChangeDB(&self);
    tagSJxFrmTyp criteria{};
    if (!zrl::db::CopyText(criteria.FormName, name))
        return 0; // longer than any stored name
    criteria.SearchFormName = 1;
    return other.Open(criteria) == 1 ? 1 : 0;
}

// Four types of the delivered forming tools (their form names begin with these names).
std::vector<zrl::db::SeedRow> FrmTypSeed() {
    return {
        {u"Bead", u"Bead", u"", u"", 4, 0.0, 0, 0, u"", 0},
        {u"Burring", u"Burring", u"", u"", 2, 90.0, 0, 0, u"", 1},
        {u"Emboss", u"Emboss", u"", u"", 1, 90.0, 0, 0, u"", 1},
        {u"Louver", u"Louver", u"", u"", 1, 90.0, 0, 0, u"", 0},
    };
}
const zrl::db::TableRegistration kRegistration{&SJxFrmTyp::Table, &FrmTypSeed};
} // namespace

LONG32 SJxFrmTyp::IsExistFormName(const WStr& name) const {
    SJxFrmTyp other;
    return FindType(*this, name, other);
}

std::int16_t SJxFrmTyp::GetFormType(const WStr& name) const {
    SJxFrmTyp other;
    std::int16_t type = 0;
    if (FindType(*this, name, other) == 1)
        other.GetFormType(type);
    return type;
}
