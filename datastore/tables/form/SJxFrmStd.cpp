#include "datastore/tables/form/SJxFrmStd.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/MaterialCondition.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/RecordTextCut.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/core/internal/Report.h"
#include "datastore/tables/form/FormFolders.h"
#include "datastore/tables/form/SJxUseLrn.h"
#include "platform/os/Path.h"

#include <ctime>
#include <filesystem>
#include <string>

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::Query;
using zrl::db::Search;

namespace {
constexpr std::size_t kRawNameColumn = 0;
constexpr std::size_t k2dShapeFileColumn = 4;
constexpr std::size_t kDownSymbolFileColumn = 5;
constexpr std::size_t kStudyFileColumn = 6;
constexpr std::size_t kCreatePlaceColumn = 17;
constexpr std::size_t kSymbolFileNameColumn = 24;
constexpr std::size_t kDownSymbolFileNameColumn = 31;
using zrl::db::form::FolderValue;
using zrl::db::form::kSeparator;
using zrl::db::form::Trimmed;

// Local time, "%04d/%02d/%02d %02d:%02d:%02d".
WStr CurrentTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[80];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return WStr(text, text + std::char_traits<char>::length(text));
}

// A text set by a user, not a placeholder: not empty, not starting with a blank or an ideographic space.
bool IsSetName(const WStr& name) {
    return !name.empty() && name.front() != u' ' && name.front() != u'\u3000';
}
} // namespace

const zrl::db::TableDef& SJxFrmStd::Table() {
    using R = tagSJxFrmStd;
    static const zrl::db::TableDef def = zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_FRMSTD")
                                             .column("FMSraw_name", ColType::Text, 61)
                                             .text("FMSform_name", &R::FormName)
                                             .search(&R::SearchFormName, Search::Text)
                                             .text("FMScall_name", &R::CallName)
                                             .search(&R::SearchCallName, Search::Text)
                                             .text("FMSfeature_name", &R::FeatureName, 64)
                                             .search(&R::SearchFeatureName, Search::Text)
                                             .text("FMS2d_shape_file", &R::_2dShapeFile)
                                             .search(&R::Search2dShapeFile, Search::Text)
                                             .text("FMSdown_symbol_file", &R::DownSymbolFile)
                                             .search(&R::SearchDownSymbolFile, Search::Text)
                                             .text("FMSstudy_file", &R::StudyFile)
                                             .search(&R::SearchStudyFile, Search::Text)
                                             .yesNo("FMSlearn_pos", &R::LearnPos)
                                             .search(&R::SearchLearnPos, Search::YesNo)
                                             .int32("FMSedge_num", &R::EdgeNum)
                                             .search(&R::SearchEdgeNum, Search::IntRange, &R::EdgeNumTo)
                                             .int32("FMSloop_num", &R::LoopNum)
                                             .search(&R::SearchLoopNum, Search::IntRange, &R::LoopNumTo)
                                             .real("FMSarea", &R::Area)
                                             .search(&R::SearchArea, Search::RealRange, &R::AreaTo)
                                             .real("FMShight", &R::Hight)
                                             .search(&R::SearchHight, Search::RealRange, &R::HightTo)
                                             .int16("FMSbase_direc", &R::BaseDirec)
                                             .search(&R::SearchBaseDirec, Search::Int)
                                             .real("FMSrev_angle", &R::RevAngle)
                                             .search(&R::SearchRevAngle, Search::RealRange, &R::RevAngleTo)
                                             .int16("FMSbase_pos", &R::BasePos)
                                             .search(&R::SearchBasePos, Search::Int)
                                             .real("FMSbase_rev_x", &R::BaseRevX)
                                             .search(&R::SearchBaseRevX, Search::RealRange, &R::BaseRevXTo)
                                             .real("FMSbase_rev_y", &R::BaseRevY)
                                             .search(&R::SearchBaseRevY, Search::RealRange, &R::BaseRevYTo)
                                             .column("FMScreate_place", ColType::Text, 129)
                                             .text("FMScomment", &R::Comment)
                                             .search(&R::SearchComment, Search::Text)
                                             .yesNo("FMSspecial", &R::Special)
                                             .search(&R::SearchSpecial, Search::YesNo)
                                             .real("FMSnormal_angle", &R::NormalAngle)
                                             .search(&R::SearchNormalAngle, Search::RealRange, &R::NormalAngleTo)
                                             .text("FMSmodify_date", &R::ModifyDate)
                                             .search(&R::SearchModifyDate, Search::Text)
                                             .int16("FMSform_type", &R::FormType)
                                             .search(&R::SearchFormType, Search::Int)
                                             .yesNo("FMSchange_symbol_file", &R::ChangeSymbolFile)
                                             .search(&R::SearchChangeSymbolFile, Search::YesNo)
                                             .text("FMSsymbol_file_name", &R::SymbolFileName)
                                             .search(&R::SearchSymbolFileName, Search::Text)
                                             .yesNo("FMSinsert_note_tag", &R::InsertNoteTag)
                                             .search(&R::SearchInsertNoteTag, Search::YesNo)
                                             .text("FMStag", &R::Tag)
                                             .search(&R::SearchTag, Search::Text)
                                             .yesNo("FMSchange_note_tag", &R::ChangeNoteTag)
                                             .search(&R::SearchChangeNoteTag, Search::YesNo)
                                             .text("FMSerror_tag", &R::ErrorTag)
                                             .search(&R::SearchErrorTag, Search::Text)
                                             .text("FMSerror_suffix", &R::ErrorSuffix)
                                             .search(&R::SearchErrorSuffix, Search::Text)
                                             .yesNo("FMSchange_down_symbol_file", &R::ChangeDownSymbolFile)
                                             .search(&R::SearchChangeDownSymbolFile, Search::YesNo)
                                             .text("FMSdown_symbol_file_name", &R::DownSymbolFileName)
                                             .search(&R::SearchDownSymbolFileName, Search::Text)
                                             .yesNo("FMSprocess_suppress", &R::ProcessSuppress)
                                             .search(&R::SearchProcessSuppress, Search::YesNo)
                                             .yesNo("FMSflip_updown_direction", &R::FlipUpDownDirection)
                                             .search(&R::SearchFlipUpDownDirection, Search::YesNo)
                                             .yesNo("FMSinsert_forming_name", &R::InsertFormingName)
                                             .search(&R::SearchInsertFormingName, Search::YesNo)
                                             .text("FMSerror_suffix_forming", &R::ErrorSuffixForming)
                                             .search(&R::SearchErrorSuffixForming, Search::Text)
                                             .yesNo("FMSadd_leader_line", &R::AddLeaderLine)
                                             .search(&R::SearchAddLeaderLine, Search::YesNo)
                                             .build();
    return def;
}

SJxFrmStd::SJxFrmStd()
    : SJxDbBase(Table()), SymbolFolder(FolderValue(GetSymbolShapeFolderR())),
      StudyFolder(FolderValue(GetStudyFolder())) {}

SJxFrmStd::SJxFrmStd(LONG32& result, const tagSJxFrmStd* criteria) : SJxFrmStd() {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxFrmStd::~SJxFrmStd() = default;

// --- Queries ------------------------------------------------------------------------------------------------

Query SJxFrmStd::CreateSQL(const int& byMaterial, const int& byCreatePlace) const {
    Query q = CreateSelect(0);
    if (byCreatePlace != 0)
        q.equals("FMScreate_place", ActiveCreatePlace);
    const WStr raw = GetCurrentRawName();
    if (byMaterial != 0 && !raw.empty())
        zrl::db::AppendMaterialOrAll(q, "(FMSraw_name = ", " OR FMSraw_name = ", raw);
    return q;
}

Query SJxFrmStd::CreateSQL(const tagSJxFrmStd& criteria, const int& byMaterial, const int& byCreatePlace) const {
    Query q = CreateSQL(byMaterial, byCreatePlace);
    AppendCriteria(q, criteria);
    AppendOrderClause(q);
    return q;
}

Query SJxFrmStd::CreateSQL(const tagSJxFrmStd& criteria, const WStr& materialName) const {
    Query q = CreateSQL(0, 1);
    zrl::db::AppendMaterialOrAll(q, "(FMSraw_name = ", " OR FMSraw_name = ", materialName);
    AppendCriteria(q, criteria);
    AppendOrderClause(q);
    return q;
}

void SJxFrmStd::AppendCriteria(Query& q, const tagSJxFrmStd& criteria) const {
    // An empty feature name is searched as "@", which no feature is named.
    if (criteria.SearchFeatureName != 0 && criteria.FeatureName[0] == u'\0') {
        tagSJxFrmStd copy = criteria;
        zrl::db::CopyText(copy.FeatureName, u"@");
        AppendSearch(q, copy);
        return;
    }
    AppendSearch(q, criteria);
}

void SJxFrmStd::AppendOrderClause(Query& q) const {
    const bool first = SortAscending != 0;
    const bool second = SecondSortAscending != 0;
    switch (SortOrder) {
    case 0:
        if (OrderByRawName != 0)
            q.orderBy(" ORDER BY FMSraw_name ASC, FMScall_name ASC");
        else
            q.orderBy(" ORDER BY FMScall_name ASC");
        break;
    case 1:
        if (first)
            q.orderBy(" ORDER BY FMScall_name ASC");
        else
            q.orderBy(" ORDER BY FMScall_name DESC");
        break;
    case 2:
        if (first)
            q.orderBy(" ORDER BY FMSmodify_date ASC");
        else
            q.orderBy(" ORDER BY FMSmodify_date DESC");
        break;
    case 3:
        if (first && second)
            q.orderBy(" ORDER BY FMScall_name ASC, FMSmodify_date ASC");
        else if (first)
            q.orderBy(" ORDER BY FMScall_name ASC, FMSmodify_date DESC");
        else if (second)
            q.orderBy(" ORDER BY FMScall_name DESC, FMSmodify_date ASC");
        else
            q.orderBy(" ORDER BY FMScall_name DESC, FMSmodify_date DESC");
        break;
    case 4:
        if (first && second)
            q.orderBy(" ORDER BY FMSmodify_date ASC, FMScall_name ASC");
        else if (first)
            q.orderBy(" ORDER BY FMSmodify_date ASC, FMScall_name DESC");
        else if (second)
            q.orderBy(" ORDER BY FMSmodify_date DESC, FMScall_name ASC");
        else
            q.orderBy(" ORDER BY FMSmodify_date DESC, FMScall_name DESC");
        break;
    default:
        break;
    }
}

LONG32 SJxFrmStd::Open(const int& byMaterial, const int& byCreatePlace) {
    SetInitCreatePlace();
    Query q = CreateSQL(byMaterial, byCreatePlace);
    AppendOrderClause(q);
    return OpenBound(q);
}

LONG32 SJxFrmStd::Open(const tagSJxFrmStd& criteria, const int& byMaterial, const int& byCreatePlace) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, byMaterial, byCreatePlace));
}

LONG32 SJxFrmStd::Open(const tagSJxFrmStd& criteria, const WStr& materialName) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, materialName));
}

LONG32 SJxFrmStd::SerchRecord(const int& byMaterial, const int& byCreatePlace) {
    Query q = CreateSQL(byMaterial, byCreatePlace);
    AppendOrderClause(q);
    return SerchBound(q);
}

LONG32 SJxFrmStd::SerchRecord(const tagSJxFrmStd& criteria, const int& byMaterial, const int& byCreatePlace) {
    return SerchBound(CreateSQL(criteria, byMaterial, byCreatePlace));
}

LONG32 SJxFrmStd::SerchRecord(const tagSJxFrmStd& criteria, const WStr& materialName) {
    return SerchBound(CreateSQL(criteria, materialName));
}

void SJxFrmStd::SetInitCreatePlace() {
    SJxUseLrn learning;
    learning.ReflectChangeDB(this);
    learning.GetRefAnalyzeName(ActiveCreatePlace);
}

void SJxFrmStd::SetCreatePlace(const WStr& group) {
    ActiveCreatePlace = group;
}
WStr SJxFrmStd::GetActiveCreatePlace() const {
    return ActiveCreatePlace;
}
void SJxFrmStd::SetCheckFolder(const int& on) {
    FolderCheck = on;
}
void SJxFrmStd::SetOrderByRawName(const int& on) {
    OrderByRawName = on;
}
int SJxFrmStd::GetOrderByRawName() const {
    return OrderByRawName;
}

void SJxFrmStd::SetSortOrder(const std::int16_t& order, const int& ascending, const int& secondAscending) {
    SortOrder = order;
    SortAscending = ascending;
    SecondSortAscending = secondAscending;
}

// --- Rows ---------------------------------------------------------------------------------------------------

LONG32 SJxFrmStd::GetRecord(tagSJxFrmStd& record) const {
    ReadRecord(record);
    const struct {
        char16_t (&field)[129];
        LONG32 (SJxFrmStd::*get)(WStr&) const;
    } files[] = {
        {record._2dShapeFile, &SJxFrmStd::Get2dShapeFile},
        {record.DownSymbolFile, &SJxFrmStd::GetDownSymbolFile},
        {record.StudyFile, &SJxFrmStd::GetStudyFile},
        {record.SymbolFileName, &SJxFrmStd::GetSymbolFileName},
        {record.DownSymbolFileName, &SJxFrmStd::GetDownSymbolFileName},
    };
    for (const auto& file : files) {
        WStr path;
        (this->*file.get)(path);
        if (!zrl::db::CopyTextCut(file.field, path))
            zrl::db::internal::Trace(u"ADO:  + a file path does not fit its record field and is cut: " + path + u"\n");
    }
    return 1;
}

LONG32 SJxFrmStd::AddRecord(const tagSJxFrmStd& record, const char16_t* materialName) {
    tagSJxFrmStd row = record;
    for (auto* field :
         {&row._2dShapeFile, &row.DownSymbolFile, &row.StudyFile, &row.SymbolFileName, &row.DownSymbolFileName})
        zrl::db::CopyText(*field, zrl::os::FileName(zrl::db::TextOf(*field)));
    zrl::db::CopyText(row.ModifyDate, CurrentTimeText());
    const WStr raw = materialName ? WStr(materialName) : GetCurrentRawName();
    if (!FillBuffer(row) || !RowBuf().setText(kRawNameColumn, raw) ||
        !RowBuf().setText(kCreatePlaceColumn, ActiveCreatePlace))
        return 0;
    return SJxDbBase::AddRecord(RowBuf());
}

LONG32 SJxFrmStd::EditRecord(const tagSJxFrmStd& r) {
    using zrl::db::TextOf;
    const LONG32 results[] = {
        EditFormName(TextOf(r.FormName)),
        EditCallName(TextOf(r.CallName)),
        EditFeatureName(TextOf(r.FeatureName)),
        Edit2dShapeFile(TextOf(r._2dShapeFile)),
        EditDownSymbolFile(TextOf(r.DownSymbolFile)),
        EditStudyFile(TextOf(r.StudyFile)),
        EditLearnPos(r.LearnPos),
        EditEdgeNum(r.EdgeNum),
        EditLoopNum(r.LoopNum),
        EditArea(r.Area),
        EditHight(r.Hight),
        EditBaseDirec(r.BaseDirec),
        EditRevAngle(r.RevAngle),
        EditBasePos(r.BasePos),
        EditBaseRevX(r.BaseRevX),
        EditBaseRevY(r.BaseRevY),
        EditComment(TextOf(r.Comment)),
        EditSpecial(r.Special),
        EditNormalAngle(r.NormalAngle),
        StampModifyDate(),
        EditFormType(r.FormType),
        EditChangeSymbolFile(r.ChangeSymbolFile),
        EditSymbolFileName(TextOf(r.SymbolFileName)),
        EditInsertNoteTag(r.InsertNoteTag),
        EditTag(TextOf(r.Tag)),
        EditChangeNoteTag(r.ChangeNoteTag),
        EditErrorTag(TextOf(r.ErrorTag)),
        EditErrorSuffix(TextOf(r.ErrorSuffix)),
        EditChangeDownSymbolFile(r.ChangeDownSymbolFile),
        EditDownSymbolFileName(TextOf(r.DownSymbolFileName)),
        EditProcessSuppress(r.ProcessSuppress),
        EditFlipUpDownDirection(r.FlipUpDownDirection),
        EditInsertFormingName(r.InsertFormingName),
        EditErrorSuffixForming(TextOf(r.ErrorSuffixForming)),
        EditAddLeaderLine(r.AddLeaderLine),
    };
    for (const LONG32 result : results)
        if (result != 1)
            return 0;
    return 1;
}

// --- Accessors ----------------------------------------------------------------------------------------------

LONG32 SJxFrmStd::GetFormName(WStr& value) const {
    return GetField(&tagSJxFrmStd::FormName, value);
}
LONG32 SJxFrmStd::GetCallName(WStr& value) const {
    return GetField(&tagSJxFrmStd::CallName, value);
}
LONG32 SJxFrmStd::GetFeatureName(WStr& value) const {
    return GetField(&tagSJxFrmStd::FeatureName, value);
}
LONG32 SJxFrmStd::GetLearnPos(int& value) const {
    return GetField(&tagSJxFrmStd::LearnPos, value);
}
LONG32 SJxFrmStd::GetEdgeNum(LONG32& value) const {
    return GetField(&tagSJxFrmStd::EdgeNum, value);
}
LONG32 SJxFrmStd::GetLoopNum(LONG32& value) const {
    return GetField(&tagSJxFrmStd::LoopNum, value);
}
LONG32 SJxFrmStd::GetArea(double& value) const {
    return GetField(&tagSJxFrmStd::Area, value);
}
LONG32 SJxFrmStd::GetHight(double& value) const {
    return GetField(&tagSJxFrmStd::Hight, value);
}
LONG32 SJxFrmStd::GetBaseDirec(std::int16_t& value) const {
    return GetField(&tagSJxFrmStd::BaseDirec, value);
}
LONG32 SJxFrmStd::GetRevAngle(double& value) const {
    return GetField(&tagSJxFrmStd::RevAngle, value);
}
LONG32 SJxFrmStd::GetBasePos(std::int16_t& value) const {
    return GetField(&tagSJxFrmStd::BasePos, value);
}
LONG32 SJxFrmStd::GetBaseRevX(double& value) const {
    return GetField(&tagSJxFrmStd::BaseRevX, value);
}
LONG32 SJxFrmStd::GetBaseRevY(double& value) const {
    return GetField(&tagSJxFrmStd::BaseRevY, value);
}
LONG32 SJxFrmStd::GetComment(WStr& value) const {
    return GetField(&tagSJxFrmStd::Comment, value);
}
LONG32 SJxFrmStd::GetSpecial(int& value) const {
    return GetField(&tagSJxFrmStd::Special, value);
}
LONG32 SJxFrmStd::GetNormalAngle(double& value) const {
    return GetField(&tagSJxFrmStd::NormalAngle, value);
}
LONG32 SJxFrmStd::GetModifyDate(WStr& value) const {
    return GetField(&tagSJxFrmStd::ModifyDate, value);
}
LONG32 SJxFrmStd::GetFormType(std::int16_t& value) const {
    return GetField(&tagSJxFrmStd::FormType, value);
}
LONG32 SJxFrmStd::GetChangeSymbolFile(int& value) const {
    return GetField(&tagSJxFrmStd::ChangeSymbolFile, value);
}
LONG32 SJxFrmStd::GetInsertNoteTag(int& value) const {
    return GetField(&tagSJxFrmStd::InsertNoteTag, value);
}
LONG32 SJxFrmStd::GetTag(WStr& value) const {
    return GetField(&tagSJxFrmStd::Tag, value);
}
LONG32 SJxFrmStd::GetChangeNoteTag(int& value) const {
    return GetField(&tagSJxFrmStd::ChangeNoteTag, value);
}
LONG32 SJxFrmStd::GetErrorTag(WStr& value) const {
    return GetField(&tagSJxFrmStd::ErrorTag, value);
}
LONG32 SJxFrmStd::GetErrorSuffix(WStr& value) const {
    return GetField(&tagSJxFrmStd::ErrorSuffix, value);
}
LONG32 SJxFrmStd::GetChangeDownSymbolFile(int& value) const {
    return GetField(&tagSJxFrmStd::ChangeDownSymbolFile, value);
}
LONG32 SJxFrmStd::GetProcessSuppress(int& value) const {
    return GetField(&tagSJxFrmStd::ProcessSuppress, value);
}
LONG32 SJxFrmStd::GetFlipUpDownDirection(int& value) const {
    return GetField(&tagSJxFrmStd::FlipUpDownDirection, value);
}
LONG32 SJxFrmStd::GetInsertFormingName(int& value) const {
    return GetField(&tagSJxFrmStd::InsertFormingName, value);
}
LONG32 SJxFrmStd::GetErrorSuffixForming(WStr& value) const {
    return GetField(&tagSJxFrmStd::ErrorSuffixForming, value);
}
LONG32 SJxFrmStd::GetAddLeaderLine(int& value) const {
    return GetField(&tagSJxFrmStd::AddLeaderLine, value);
}
LONG32 SJxFrmStd::GetRawName(WStr& value) const {
    return GetField(kRawNameColumn, value);
}
LONG32 SJxFrmStd::GetCreatePlace(WStr& value) const {
    return GetField(kCreatePlaceColumn, value);
}

// The editors of columns 1 to 21 and of the form type stamp the time of change first.
LONG32 SJxFrmStd::EditFormName(const WStr& value) {
    return EditStamped(&tagSJxFrmStd::FormName, value);
}
LONG32 SJxFrmStd::EditCallName(const WStr& value) {
    return EditStamped(&tagSJxFrmStd::CallName, value);
}
LONG32 SJxFrmStd::EditFeatureName(const WStr& value) {
    return EditStamped(&tagSJxFrmStd::FeatureName, value);
}
LONG32 SJxFrmStd::EditLearnPos(const int& value) {
    return EditStamped(&tagSJxFrmStd::LearnPos, value);
}
LONG32 SJxFrmStd::EditEdgeNum(const LONG32& value) {
    return EditStamped(&tagSJxFrmStd::EdgeNum, value);
}
LONG32 SJxFrmStd::EditLoopNum(const LONG32& value) {
    return EditStamped(&tagSJxFrmStd::LoopNum, value);
}
LONG32 SJxFrmStd::EditArea(const double& value) {
    return EditStamped(&tagSJxFrmStd::Area, value);
}
LONG32 SJxFrmStd::EditHight(const double& value) {
    return EditStamped(&tagSJxFrmStd::Hight, value);
}
LONG32 SJxFrmStd::EditBaseDirec(const std::int16_t& value) {
    return EditStamped(&tagSJxFrmStd::BaseDirec, value);
}
LONG32 SJxFrmStd::EditRevAngle(const double& value) {
    return EditStamped(&tagSJxFrmStd::RevAngle, value);
}
LONG32 SJxFrmStd::EditBasePos(const std::int16_t& value) {
    return EditStamped(&tagSJxFrmStd::BasePos, value);
}
LONG32 SJxFrmStd::EditBaseRevX(const double& value) {
    return EditStamped(&tagSJxFrmStd::BaseRevX, value);
}
LONG32 SJxFrmStd::EditBaseRevY(const double& value) {
    return EditStamped(&tagSJxFrmStd::BaseRevY, value);
}
LONG32 SJxFrmStd::EditComment(const WStr& value) {
    return EditStamped(&tagSJxFrmStd::Comment, value);
}
LONG32 SJxFrmStd::EditSpecial(const int& value) {
    return EditStamped(&tagSJxFrmStd::Special, value);
}
LONG32 SJxFrmStd::EditNormalAngle(const double& value) {
    return EditStamped(&tagSJxFrmStd::NormalAngle, value);
}
LONG32 SJxFrmStd::EditFormType(const std::int16_t& value) {
    return EditStamped(&tagSJxFrmStd::FormType, value);
}
LONG32 SJxFrmStd::EditRawName(const WStr& value) {
    StampModifyDate();
    return EditField(kRawNameColumn, value);
}
LONG32 SJxFrmStd::EditCreatePlace(const WStr& value) {
    StampModifyDate();
    return EditField(kCreatePlaceColumn, value);
}
LONG32 SJxFrmStd::EditModifyDate(const WStr& value) {
    return EditField(&tagSJxFrmStd::ModifyDate, value);
}
LONG32 SJxFrmStd::EditChangeSymbolFile(const int& value) {
    return EditField(&tagSJxFrmStd::ChangeSymbolFile, value);
}
LONG32 SJxFrmStd::EditInsertNoteTag(const int& value) {
    return EditField(&tagSJxFrmStd::InsertNoteTag, value);
}
LONG32 SJxFrmStd::EditTag(const WStr& value) {
    return EditField(&tagSJxFrmStd::Tag, value);
}
LONG32 SJxFrmStd::EditChangeNoteTag(const int& value) {
    return EditField(&tagSJxFrmStd::ChangeNoteTag, value);
}
LONG32 SJxFrmStd::EditErrorTag(const WStr& value) {
    return EditField(&tagSJxFrmStd::ErrorTag, value);
}
LONG32 SJxFrmStd::EditErrorSuffix(const WStr& value) {
    return EditField(&tagSJxFrmStd::ErrorSuffix, value);
}
LONG32 SJxFrmStd::EditChangeDownSymbolFile(const int& value) {
    return EditField(&tagSJxFrmStd::ChangeDownSymbolFile, value);
}
LONG32 SJxFrmStd::EditProcessSuppress(const int& value) {
    return EditField(&tagSJxFrmStd::ProcessSuppress, value);
}
LONG32 SJxFrmStd::EditFlipUpDownDirection(const int& value) {
    return EditField(&tagSJxFrmStd::FlipUpDownDirection, value);
}
LONG32 SJxFrmStd::EditInsertFormingName(const int& value) {
    return EditField(&tagSJxFrmStd::InsertFormingName, value);
}
LONG32 SJxFrmStd::EditErrorSuffixForming(const WStr& value) {
    return EditField(&tagSJxFrmStd::ErrorSuffixForming, value);
}
LONG32 SJxFrmStd::EditAddLeaderLine(const int& value) {
    return EditField(&tagSJxFrmStd::AddLeaderLine, value);
}

template <class M, class V> LONG32 SJxFrmStd::EditStamped(M tagSJxFrmStd::*member, const V& value) {
    StampModifyDate();
    return EditField(member, value);
}

LONG32 SJxFrmStd::StampModifyDate() {
    return EditModifyDate(CurrentTimeText());
}

// --- Files and folders --------------------------------------------------------------------------------------

LONG32 SJxFrmStd::EditFile(std::size_t column, const WStr& file) {
    StampModifyDate();
    return EditField(column, zrl::os::FileName(file));
}

LONG32 SJxFrmStd::Edit2dShapeFile(const WStr& file) {
    return EditFile(k2dShapeFileColumn, file);
}
LONG32 SJxFrmStd::EditDownSymbolFile(const WStr& file) {
    return EditFile(kDownSymbolFileColumn, file);
}
LONG32 SJxFrmStd::EditStudyFile(const WStr& file) {
    return EditFile(kStudyFileColumn, file);
}
// The replacement symbol files are of the annotation options, whose editors do not stamp the time.
LONG32 SJxFrmStd::EditSymbolFileName(const WStr& file) {
    return EditField(kSymbolFileNameColumn, zrl::os::FileName(file));
}
LONG32 SJxFrmStd::EditDownSymbolFileName(const WStr& file) {
    return EditField(kDownSymbolFileNameColumn, zrl::os::FileName(file));
}

void SJxFrmStd::CheckFolder(const WStr& path) const {
    if (FolderCheck != 0)
        zrl::db::form::MakeFolderLevel(path);
}

WStr SJxFrmStd::SymbolPath(std::size_t fileColumn) const {
    WStr place;
    GetCreatePlace(place);
    WStr path = SymbolFolder + Trimmed(place);
    CheckFolder(path);
    WStr file;
    GetField(fileColumn, file);
    return path + kSeparator + file;
}

LONG32 SJxFrmStd::Get2dShapeFile(WStr& path) const {
    path = SymbolPath(k2dShapeFileColumn);
    return 1;
}

LONG32 SJxFrmStd::GetDownSymbolFile(WStr& path) const {
    path = SymbolPath(kDownSymbolFileColumn);
    return 1;
}

LONG32 SJxFrmStd::GetSymbolFileName(WStr& path) const {
    path = SymbolPath(kSymbolFileNameColumn);
    return 1;
}

LONG32 SJxFrmStd::GetDownSymbolFileName(WStr& path) const {
    path = SymbolPath(kDownSymbolFileNameColumn);
    return 1;
}

LONG32 SJxFrmStd::GetStudyFile(WStr& path) const {
    WStr place;
    GetCreatePlace(place);
    path = StudyFolder + Trimmed(place);
    CheckFolder(path);
    const WStr raw = GetRawNameFilePath(1);
    if (!raw.empty()) {
        path += kSeparator + raw;
        CheckFolder(path);
    }
    WStr file;
    GetField(kStudyFileColumn, file);
    path += kSeparator + file;
    return 1;
}

WStr SJxFrmStd::Get2dShapeFolderName() const {
    return SymbolFolder + Trimmed(ActiveCreatePlace) + kSeparator;
}

WStr SJxFrmStd::GetStudyFolderName() const {
    return StudyFolder + Trimmed(ActiveCreatePlace) + kSeparator + GetRawNameFilePath(0) + kSeparator;
}

WStr SJxFrmStd::GetRawNameFilePath(int fromRow) const {
    if (fromRow == 0)
        return GetCurrentRawName();
    WStr raw;
    GetRawName(raw);
    return raw;
}

LONG32 SJxFrmStd::IsAlreadySet2dShapeFile() const {
    WStr file;
    GetField(k2dShapeFileColumn, file);
    return IsSetName(file) ? 1 : 0;
}

LONG32 SJxFrmStd::IsAlreadySetDownSymbolFile() const {
    WStr file;
    GetField(kDownSymbolFileColumn, file);
    return IsSetName(file) ? 1 : 0;
}

LONG32 SJxFrmStd::IsAlreadySetStudyFile() const {
    WStr file;
    GetField(kStudyFileColumn, file);
    return file.empty() ? 0 : 1;
}

LONG32 SJxFrmStd::IsAllMaterials() const {
    WStr raw;
    GetRawName(raw);
    return raw == zrl::db::kAllMaterials ? 1 : 0;
}

// --- Name lookups -------------------------------------------------------------------------------------------

namespace {
// A zeroed search record with one text field set and its flag raised; false when the text cannot be stored
// in the field (such a name is never found).
template <std::size_t N>
bool SearchOn(tagSJxFrmStd& criteria, char16_t (tagSJxFrmStd::*field)[N], LONG32 tagSJxFrmStd::*flag,
              const WStr& text) {
    criteria = {};
    criteria.*flag = 1;
    return zrl::db::CopyText(criteria.*field, text);
}
} // namespace

LONG32 SJxFrmStd::LookUp(const tagSJxFrmStd& criteria, WStr* formName, std::int16_t* formType) const {
    SJxFrmStd other;
    other.ReflectChangeDB(this);
    other.SetCurrentRawName(GetCurrentRawName());
    if (other.Open(criteria, 1, 1) != 1)
        return 0;
    if (formName)
        other.GetFormName(*formName);
    if (formType)
        other.GetFormType(*formType);
    return 1;
}

LONG32 SJxFrmStd::IsExistFormName(const WStr& formName) const {
    tagSJxFrmStd c;
    return SearchOn(c, &tagSJxFrmStd::FormName, &tagSJxFrmStd::SearchFormName, formName) ? LookUp(c, nullptr, nullptr)
                                                                                         : 0;
}

LONG32 SJxFrmStd::IsExistStudyFile(const WStr& file) const {
    tagSJxFrmStd c;
    return SearchOn(c, &tagSJxFrmStd::StudyFile, &tagSJxFrmStd::SearchStudyFile, file) ? LookUp(c, nullptr, nullptr)
                                                                                       : 0;
}

LONG32 SJxFrmStd::IsExistFeatureNameWithoutOpen(const WStr& featureName) const {
    tagSJxFrmStd c;
    return SearchOn(c, &tagSJxFrmStd::FeatureName, &tagSJxFrmStd::SearchFeatureName, featureName)
               ? LookUp(c, nullptr, nullptr)
               : 0;
}

LONG32 SJxFrmStd::GetFormTypeFromFormName(const WStr& callName, WStr& formType) const {
    tagSJxFrmStd c;
    WStr formName;
    if (!SearchOn(c, &tagSJxFrmStd::CallName, &tagSJxFrmStd::SearchCallName, callName) ||
        LookUp(c, &formName, nullptr) != 1)
        return 0;
    const std::size_t dash = formName.find(u'-');
    formType = dash == WStr::npos ? WStr() : formName.substr(0, dash);
    return 1;
}

std::int16_t SJxFrmStd::GetFormTypeFromFormName(const WStr& formName) const {
    tagSJxFrmStd c;
    std::int16_t type = 0;
    if (!SearchOn(c, &tagSJxFrmStd::FormName, &tagSJxFrmStd::SearchFormName, formName) ||
        LookUp(c, nullptr, &type) != 1)
        return 0;
    return type;
}

LONG32 SJxFrmStd::IsForming(const WStr& formName) const {
    return GetFormTypeFromFormName(formName) == 1 ? 1 : 0;
}
LONG32 SJxFrmStd::IsSpecial(const WStr& formName) const {
    return GetFormTypeFromFormName(formName) == 2 ? 1 : 0;
}
LONG32 SJxFrmStd::IsCrossSectionPress(const WStr& formName) const {
    return GetFormTypeFromFormName(formName) == 4 ? 1 : 0;
}

LONG32 SJxFrmStd::IsExistFeatureName(const WStr& featureName) {
    tagSJxFrmStd c;
    if (!SearchOn(c, &tagSJxFrmStd::FeatureName, &tagSJxFrmStd::SearchFeatureName, ConvertFeatureName(featureName)))
        return 0;
    return SerchRecord(c, 1, 1) == 1 ? 1 : 0;
}

WStr SJxFrmStd::ConvertFeatureName(const WStr& featureName) {
    std::size_t end = featureName.size();
    while (end > 0 && featureName[end - 1] >= u'0' && featureName[end - 1] <= u'9')
        --end;
    return featureName.substr(0, end);
}

namespace {
struct SeedTool {
    const char16_t* formName;
    const char16_t* callName;
    const char16_t* featureName;
    const char16_t* comment;
    int formType;
};

// A few common press tools for every material in the default learning group; nothing learned yet.
std::vector<zrl::db::SeedRow> FrmStdSeed() {
    static const SeedTool tools[] = {
        {u"Emboss-D10", u"Emboss D10", u"Emboss", u"Round emboss, 10 mm", 1},
        {u"Louver-L30", u"Louver L30", u"Louver", u"Louver, 30 mm long", 1},
        {u"Burring-M4", u"Burring M4", u"Burring", u"Burring for an M4 thread", 2},
        {u"Bead-W8", u"Bead W8", u"Bead", u"Stiffening bead, 8 mm wide", 4},
    };
    std::vector<zrl::db::SeedRow> rows;
    // clang-format off
    for (const SeedTool& t : tools)
        rows.push_back({
            zrl::db::kAllMaterials, t.formName, t.callName, t.featureName, u"", u"", u"", // 1-7: names, files
            0, 0, 0, 0.0, 0.0, 0, 0.0, 0, 0.0, 0.0,                                     // 8-17: nothing learned
            zrl::db::seed::kDefaultGroup, t.comment, t.formType == 2 ? 1 : 0, 0.0,        // 18-21
            u"2025/01/01 00:00:00", t.formType,                                          // 22-23
            0, u"", 0, u"", 0, u"", u"", 0, u"", 0, 0, 0, u"", 0,                         // 24-37: annotations
        });
    // clang-format on
    return rows;
}
const zrl::db::TableRegistration kRegistration{&SJxFrmStd::Table, &FrmStdSeed};
} // namespace
