#include "datastore/tables/form/SJxFrmStd.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/MaterialCondition.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/RecordTextCut.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/core/internal/Report.h"
#include "datastore/tables/form/FormFolders.h"
#include "datastore/tables/form/FrmStdColumns.h"
#include "datastore/tables/form/SJxFrmStdOld.h"
#include "datastore/tables/form/SJxUseLrn.h"
#include "platform/os/Path.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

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
constexpr std::size_t kPackedFlagsColumn = 36; // the version-12 layout's flags
constexpr LONG32 kProcessSuppressFlag = 10;    // its process-suppress digit
constexpr std::int16_t kFormingFormType = 1;
constexpr std::int16_t kSpecialFormType = 2;
constexpr std::int16_t kCrossSectionPressFormType = 4;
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
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_FRMSTD")
            ZRL_FRMSTD_COLUMNS_1_30 ZRL_FRMSTD_COLUMNS_31_32 ZRL_FRMSTD_COLUMNS_33_34 ZRL_FRMSTD_COLUMNS_35_37.build();
    return def;
}

SJxFrmStd::SJxFrmStd() : SJxFrmStdRows(Table()) {}

SJxFrmStd::SJxFrmStd(LONG32& result, const tagSJxFrmStd* criteria) : SJxFrmStd() {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxFrmStd::~SJxFrmStd() = default;

std::int16_t SJxFrmStd::GetFormTypeFromFormName(const WStr& formName) const {
    return FormTypeByFormName(formName);
}

LONG32 SJxFrmStd::IsCrossSectionPress(const WStr& formName) const {
    return FormTypeByFormName(formName) == kCrossSectionPressFormType ? 1 : 0;
}

template <class Rec, class Self>
SJxFrmStdRows<Rec, Self>::SJxFrmStdRows(const zrl::db::TableDef& table)
    : SJxDbBase(table), SymbolFolder(FolderValue(GetSymbolShapeFolderR())), StudyFolder(FolderValue(GetStudyFolder())) {
}

template <class Rec, class Self> SJxFrmStdRows<Rec, Self>::~SJxFrmStdRows() = default;

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::PackedFlags() const {
    LONG32 flags = 0;
    GetField(kPackedFlagsColumn, flags); // NULL reads 0
    return flags;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditPackedFlags(int processSuppress, int flip) {
    return EditField(kPackedFlagsColumn,
                     static_cast<LONG32>((processSuppress != 0 ? kProcessSuppressFlag : 0) + (flip != 0 ? 1 : 0)));
}

// --- Queries ------------------------------------------------------------------------------------------------

template <class Rec, class Self>
Query SJxFrmStdRows<Rec, Self>::CreateSQL(const int& byMaterial, const int& byCreatePlace) const {
    Query q = CreateSelect(0);
    if (byCreatePlace != 0)
        q.equals("FMScreate_place", ActiveCreatePlace);
    const WStr raw = GetCurrentRawName();
    if (byMaterial != 0 && !raw.empty())
        zrl::db::AppendMaterialOrAll(q, "(FMSraw_name = ", " OR FMSraw_name = ", raw);
    return q;
}

template <class Rec, class Self>
Query SJxFrmStdRows<Rec, Self>::CreateSQL(const Rec& criteria, const int& byMaterial, const int& byCreatePlace) const {
    Query q = CreateSQL(byMaterial, byCreatePlace);
    AppendCriteria(q, criteria);
    AppendOrderClause(q);
    return q;
}

template <class Rec, class Self>
Query SJxFrmStdRows<Rec, Self>::CreateSQL(const Rec& criteria, const WStr& materialName) const {
    Query q = CreateSQL(0, 1);
    zrl::db::AppendMaterialOrAll(q, "(FMSraw_name = ", " OR FMSraw_name = ", materialName);
    AppendCriteria(q, criteria);
    AppendOrderClause(q);
    return q;
}

template <class Rec, class Self> void SJxFrmStdRows<Rec, Self>::AppendCriteria(Query& q, const Rec& criteria) const {
    // An empty feature name is searched as "@", which no feature is named.
    if (criteria.SearchFeatureName != 0 && criteria.FeatureName[0] == u'\0') {
        Rec copy = criteria;
        zrl::db::CopyText(copy.FeatureName, u"@");
        AppendSearch(q, copy);
        return;
    }
    AppendSearch(q, criteria);
}

template <class Rec, class Self> void SJxFrmStdRows<Rec, Self>::AppendOrderClause(Query& q) const {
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

template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::Open(const int& byMaterial, const int& byCreatePlace) {
    SetInitCreatePlace();
    Query q = CreateSQL(byMaterial, byCreatePlace);
    AppendOrderClause(q);
    return OpenBound(q);
}

template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::Open(const Rec& criteria, const int& byMaterial, const int& byCreatePlace) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, byMaterial, byCreatePlace));
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::Open(const Rec& criteria, const WStr& materialName) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, materialName));
}

template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::SerchRecord(const int& byMaterial, const int& byCreatePlace) {
    Query q = CreateSQL(byMaterial, byCreatePlace);
    AppendOrderClause(q);
    return SerchBound(q);
}

template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::SerchRecord(const Rec& criteria, const int& byMaterial, const int& byCreatePlace) {
    return SerchBound(CreateSQL(criteria, byMaterial, byCreatePlace));
}

template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::SerchRecord(const Rec& criteria, const WStr& materialName) {
    return SerchBound(CreateSQL(criteria, materialName));
}

template <class Rec, class Self> void SJxFrmStdRows<Rec, Self>::SetInitCreatePlace() {
    SJxUseLrn learning;
    learning.ReflectChangeDB(this);
    learning.GetRefAnalyzeName(ActiveCreatePlace);
}

template <class Rec, class Self> void SJxFrmStdRows<Rec, Self>::SetCreatePlace(const WStr& group) {
    ActiveCreatePlace = group;
}
template <class Rec, class Self> WStr SJxFrmStdRows<Rec, Self>::GetActiveCreatePlace() const {
    return ActiveCreatePlace;
}
template <class Rec, class Self> void SJxFrmStdRows<Rec, Self>::SetCheckFolder(const int& on) {
    FolderCheck = on;
}
template <class Rec, class Self> void SJxFrmStdRows<Rec, Self>::SetOrderByRawName(const int& on) {
    OrderByRawName = on;
}
template <class Rec, class Self> int SJxFrmStdRows<Rec, Self>::GetOrderByRawName() const {
    return OrderByRawName;
}

template <class Rec, class Self>
void SJxFrmStdRows<Rec, Self>::SetSortOrder(const std::int16_t& order, const int& ascending,
                                            const int& secondAscending) {
    SortOrder = order;
    SortAscending = ascending;
    SecondSortAscending = secondAscending;
}

// --- Rows ---------------------------------------------------------------------------------------------------

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetRecord(Rec& record) const {
    ReadRecord(record);
    struct File {
        char16_t (&field)[129];
        LONG32 (SJxFrmStdRows::*get)(WStr&) const;
    };
    std::vector<File> files{
        {record._2dShapeFile, &SJxFrmStdRows::Get2dShapeFile},
        {record.DownSymbolFile, &SJxFrmStdRows::GetDownSymbolFile},
        {record.StudyFile, &SJxFrmStdRows::GetStudyFile},
        {record.SymbolFileName, &SJxFrmStdRows::GetSymbolFileName},
    };
    if constexpr (zrl::db::HasDownSymbolFileName<Rec>)
        files.push_back({record.DownSymbolFileName, &SJxFrmStdRows::GetDownSymbolFileName});
    for (const File& file : files) {
        WStr path;
        (this->*file.get)(path);
        if (!zrl::db::CopyTextCut(file.field, path))
            zrl::db::internal::Trace(u"ADO:  + a file path does not fit its record field and is cut: " + path + u"\n");
    }
    if constexpr (zrl::db::FrmStdLayout<Rec>::packedFlags) {
        GetProcessSuppress(record.ProcessSuppress);
        GetFlipUpDownDirection(record.FlipUpDownDirection);
    }
    return 1;
}

template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::AddRecord(const Rec& record, const char16_t* materialName) {
    Rec row = record;
    const auto bare = [](auto& field) { zrl::db::CopyText(field, zrl::os::FileName(zrl::db::TextOf(field))); };
    bare(row._2dShapeFile);
    bare(row.DownSymbolFile);
    bare(row.StudyFile);
    bare(row.SymbolFileName);
    if constexpr (zrl::db::HasDownSymbolFileName<Rec>)
        bare(row.DownSymbolFileName);
    zrl::db::CopyText(row.ModifyDate, CurrentTimeText());
    const WStr raw = materialName ? WStr(materialName) : GetCurrentRawName();
    if (!FillBuffer(row) || !RowBuf().setText(kRawNameColumn, raw) ||
        !RowBuf().setText(kCreatePlaceColumn, ActiveCreatePlace))
        return 0;
    if constexpr (zrl::db::FrmStdLayout<Rec>::packedFlags)
        RowBuf().setInteger(kPackedFlagsColumn, (record.ProcessSuppress == 1 ? kProcessSuppressFlag : 0) +
                                                    (record.FlipUpDownDirection == 1 ? 1 : 0));
    return SJxDbBase::AddRecord(RowBuf());
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditRecord(const Rec& r) {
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
    };
    bool ok = true;
    for (const LONG32 result : results)
        ok = ok && result == 1;
    if constexpr (zrl::db::HasDownSymbolFileName<Rec>)
        ok = EditChangeDownSymbolFile(r.ChangeDownSymbolFile) == 1 && ok;
    if constexpr (zrl::db::HasDownSymbolFileName<Rec>)
        ok = EditDownSymbolFileName(TextOf(r.DownSymbolFileName)) == 1 && ok;
    if constexpr (zrl::db::HasProcessSuppress<Rec>)
        ok = EditProcessSuppress(r.ProcessSuppress) == 1 && EditFlipUpDownDirection(r.FlipUpDownDirection) == 1 && ok;
    if constexpr (zrl::db::HasAddLeaderLine<Rec>)
        ok = EditInsertFormingName(r.InsertFormingName) == 1 &&
             EditErrorSuffixForming(TextOf(r.ErrorSuffixForming)) == 1 && EditAddLeaderLine(r.AddLeaderLine) == 1 && ok;
    return ok ? 1 : 0;
}

// --- Accessors ----------------------------------------------------------------------------------------------

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetFormName(WStr& value) const {
    return GetField(&Rec::FormName, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetCallName(WStr& value) const {
    return GetField(&Rec::CallName, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetFeatureName(WStr& value) const {
    return GetField(&Rec::FeatureName, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetLearnPos(int& value) const {
    return GetField(&Rec::LearnPos, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetEdgeNum(LONG32& value) const {
    return GetField(&Rec::EdgeNum, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetLoopNum(LONG32& value) const {
    return GetField(&Rec::LoopNum, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetArea(double& value) const {
    return GetField(&Rec::Area, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetHight(double& value) const {
    return GetField(&Rec::Hight, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetBaseDirec(std::int16_t& value) const {
    return GetField(&Rec::BaseDirec, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetRevAngle(double& value) const {
    return GetField(&Rec::RevAngle, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetBasePos(std::int16_t& value) const {
    return GetField(&Rec::BasePos, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetBaseRevX(double& value) const {
    return GetField(&Rec::BaseRevX, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetBaseRevY(double& value) const {
    return GetField(&Rec::BaseRevY, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetComment(WStr& value) const {
    return GetField(&Rec::Comment, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetSpecial(int& value) const {
    if constexpr (zrl::db::FrmStdLayout<Rec>::specialByFormType) {
        std::int16_t type = 0;
        GetFormType(type); // NULL reads 0
        value = type == kSpecialFormType ? 1 : 0;
        return 1;
    } else {
        return GetField(&Rec::Special, value);
    }
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetNormalAngle(double& value) const {
    return GetField(&Rec::NormalAngle, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetModifyDate(WStr& value) const {
    return GetField(&Rec::ModifyDate, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetFormType(std::int16_t& value) const {
    return GetField(&Rec::FormType, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetChangeSymbolFile(int& value) const {
    return GetField(&Rec::ChangeSymbolFile, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetInsertNoteTag(int& value) const {
    return GetField(&Rec::InsertNoteTag, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetTag(WStr& value) const {
    return GetField(&Rec::Tag, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetChangeNoteTag(int& value) const {
    return GetField(&Rec::ChangeNoteTag, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetErrorTag(WStr& value) const {
    return GetField(&Rec::ErrorTag, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetErrorSuffix(WStr& value) const {
    return GetField(&Rec::ErrorSuffix, value);
}
template <class Rec, class Self>
LONG32
SJxFrmStdRows<Rec, Self>::GetChangeDownSymbolFile(int& value) const requires zrl::db::HasDownSymbolFileName<Rec> {
    return GetField(&Rec::ChangeDownSymbolFile, value);
}
template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::GetProcessSuppress(int& value) const requires zrl::db::HasProcessSuppress<Rec> {
    if constexpr (zrl::db::FrmStdLayout<Rec>::packedFlags) {
        value = PackedFlags() >= 10 ? 1 : 0;
        return 1;
    } else {
        return GetField(&Rec::ProcessSuppress, value);
    }
}
template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::GetFlipUpDownDirection(int& value) const requires zrl::db::HasProcessSuppress<Rec> {
    if constexpr (zrl::db::FrmStdLayout<Rec>::packedFlags) {
        value = PackedFlags() % 10 == 1 ? 1 : 0;
        return 1;
    } else {
        return GetField(&Rec::FlipUpDownDirection, value);
    }
}
template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::GetInsertFormingName(int& value) const requires zrl::db::HasAddLeaderLine<Rec> {
    return GetField(&Rec::InsertFormingName, value);
}
template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::GetErrorSuffixForming(WStr& value) const requires zrl::db::HasAddLeaderLine<Rec> {
    return GetField(&Rec::ErrorSuffixForming, value);
}
template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::GetAddLeaderLine(int& value) const requires zrl::db::HasAddLeaderLine<Rec> {
    return GetField(&Rec::AddLeaderLine, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetRawName(WStr& value) const {
    return GetField(kRawNameColumn, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetCreatePlace(WStr& value) const {
    return GetField(kCreatePlaceColumn, value);
}

// The editors of columns 1 to 21 and of the form type stamp the time of change first.
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditFormName(const WStr& value) {
    return EditStamped(&Rec::FormName, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditCallName(const WStr& value) {
    return EditStamped(&Rec::CallName, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditFeatureName(const WStr& value) {
    return EditStamped(&Rec::FeatureName, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditLearnPos(const int& value) {
    return EditStamped(&Rec::LearnPos, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditEdgeNum(const LONG32& value) {
    return EditStamped(&Rec::EdgeNum, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditLoopNum(const LONG32& value) {
    return EditStamped(&Rec::LoopNum, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditArea(const double& value) {
    return EditStamped(&Rec::Area, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditHight(const double& value) {
    return EditStamped(&Rec::Hight, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditBaseDirec(const std::int16_t& value) {
    return EditStamped(&Rec::BaseDirec, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditRevAngle(const double& value) {
    return EditStamped(&Rec::RevAngle, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditBasePos(const std::int16_t& value) {
    return EditStamped(&Rec::BasePos, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditBaseRevX(const double& value) {
    return EditStamped(&Rec::BaseRevX, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditBaseRevY(const double& value) {
    return EditStamped(&Rec::BaseRevY, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditComment(const WStr& value) {
    return EditStamped(&Rec::Comment, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditSpecial(const int& value) {
    return EditStamped(&Rec::Special, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditNormalAngle(const double& value) {
    return EditStamped(&Rec::NormalAngle, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditFormType(const std::int16_t& value) {
    return EditStamped(&Rec::FormType, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditRawName(const WStr& value) {
    StampModifyDate();
    return EditField(kRawNameColumn, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditCreatePlace(const WStr& value) {
    StampModifyDate();
    return EditField(kCreatePlaceColumn, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditModifyDate(const WStr& value) {
    return EditField(&Rec::ModifyDate, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditChangeSymbolFile(const int& value) {
    return EditField(&Rec::ChangeSymbolFile, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditInsertNoteTag(const int& value) {
    return EditField(&Rec::InsertNoteTag, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditTag(const WStr& value) {
    return EditField(&Rec::Tag, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditChangeNoteTag(const int& value) {
    return EditField(&Rec::ChangeNoteTag, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditErrorTag(const WStr& value) {
    return EditField(&Rec::ErrorTag, value);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditErrorSuffix(const WStr& value) {
    return EditField(&Rec::ErrorSuffix, value);
}
template <class Rec, class Self>
LONG32
SJxFrmStdRows<Rec, Self>::EditChangeDownSymbolFile(const int& value) requires zrl::db::HasDownSymbolFileName<Rec> {
    return EditField(&Rec::ChangeDownSymbolFile, value);
}
template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::EditProcessSuppress(const int& value) requires zrl::db::HasProcessSuppress<Rec> {
    if constexpr (zrl::db::FrmStdLayout<Rec>::packedFlags) {
        return EditPackedFlags(value, PackedFlags() % 10 == 1 ? 1 : 0);
    } else {
        return EditField(&Rec::ProcessSuppress, value);
    }
}
template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::EditFlipUpDownDirection(const int& value) requires zrl::db::HasProcessSuppress<Rec> {
    if constexpr (zrl::db::FrmStdLayout<Rec>::packedFlags) {
        return EditPackedFlags(PackedFlags() >= 10 ? 1 : 0, value);
    } else {
        return EditField(&Rec::FlipUpDownDirection, value);
    }
}
template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::EditInsertFormingName(const int& value) requires zrl::db::HasAddLeaderLine<Rec> {
    return EditField(&Rec::InsertFormingName, value);
}
template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::EditErrorSuffixForming(const WStr& value) requires zrl::db::HasAddLeaderLine<Rec> {
    return EditField(&Rec::ErrorSuffixForming, value);
}
template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::EditAddLeaderLine(const int& value) requires zrl::db::HasAddLeaderLine<Rec> {
    return EditField(&Rec::AddLeaderLine, value);
}

template <class Rec, class Self>
template <class M, class V>
LONG32 SJxFrmStdRows<Rec, Self>::EditStamped(M Rec::*member, const V& value) {
    StampModifyDate();
    return EditField(member, value);
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::StampModifyDate() {
    return EditModifyDate(CurrentTimeText());
}

// --- Files and folders --------------------------------------------------------------------------------------

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditFile(std::size_t column, const WStr& file) {
    StampModifyDate();
    return EditField(column, zrl::os::FileName(file));
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::Edit2dShapeFile(const WStr& file) {
    return EditFile(k2dShapeFileColumn, file);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditDownSymbolFile(const WStr& file) {
    return EditFile(kDownSymbolFileColumn, file);
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditStudyFile(const WStr& file) {
    return EditFile(kStudyFileColumn, file);
}
// The replacement symbol files are of the annotation options, whose editors do not stamp the time.
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::EditSymbolFileName(const WStr& file) {
    return EditField(kSymbolFileNameColumn, zrl::os::FileName(file));
}
template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::EditDownSymbolFileName(const WStr& file) requires zrl::db::HasDownSymbolFileName<Rec> {
    return EditField(kDownSymbolFileNameColumn, zrl::os::FileName(file));
}

template <class Rec, class Self> void SJxFrmStdRows<Rec, Self>::CheckFolder(const WStr& path) const {
    if (FolderCheck != 0)
        zrl::db::form::MakeFolderLevel(path);
}

template <class Rec, class Self> WStr SJxFrmStdRows<Rec, Self>::PathPlace() const {
    if constexpr (zrl::db::FrmStdLayout<Rec>::placeOfObject) {
        return ActiveCreatePlace;
    } else {
        WStr place;
        GetCreatePlace(place);
        return Trimmed(place);
    }
}

template <class Rec, class Self> WStr SJxFrmStdRows<Rec, Self>::FolderPlace() const {
    if constexpr (zrl::db::FrmStdLayout<Rec>::placeOfObject)
        return ActiveCreatePlace;
    else
        return Trimmed(ActiveCreatePlace);
}

template <class Rec, class Self> WStr SJxFrmStdRows<Rec, Self>::SymbolPath(std::size_t fileColumn) const {
    WStr path = SymbolFolder + PathPlace();
    CheckFolder(path);
    WStr file;
    GetField(fileColumn, file);
    return path + kSeparator + file;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::Get2dShapeFile(WStr& path) const {
    path = SymbolPath(k2dShapeFileColumn);
    return 1;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetDownSymbolFile(WStr& path) const {
    path = SymbolPath(kDownSymbolFileColumn);
    return 1;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetSymbolFileName(WStr& path) const {
    path = SymbolPath(kSymbolFileNameColumn);
    return 1;
}

template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::GetDownSymbolFileName(WStr& path) const requires zrl::db::HasDownSymbolFileName<Rec> {
    path = SymbolPath(kDownSymbolFileNameColumn);
    return 1;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::GetStudyFile(WStr& path) const {
    path = StudyFolder + PathPlace();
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

template <class Rec, class Self> WStr SJxFrmStdRows<Rec, Self>::Get2dShapeFolderName() const {
    return SymbolFolder + FolderPlace() + kSeparator;
}

template <class Rec, class Self> WStr SJxFrmStdRows<Rec, Self>::GetStudyFolderName() const {
    return StudyFolder + FolderPlace() + kSeparator + GetRawNameFilePath(0) + kSeparator;
}

template <class Rec, class Self> WStr SJxFrmStdRows<Rec, Self>::GetRawNameFilePath(int fromRow) const {
    if (fromRow == 0)
        return GetCurrentRawName();
    WStr raw;
    GetRawName(raw);
    return raw;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::IsAlreadySet2dShapeFile() const {
    WStr file;
    GetField(k2dShapeFileColumn, file);
    return IsSetName(file) ? 1 : 0;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::IsAlreadySetDownSymbolFile() const {
    WStr file;
    GetField(kDownSymbolFileColumn, file);
    return IsSetName(file) ? 1 : 0;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::IsAlreadySetStudyFile() const {
    WStr file;
    GetField(kStudyFileColumn, file);
    return file.empty() ? 0 : 1;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::IsAllMaterials() const {
    WStr raw;
    GetRawName(raw);
    return raw == zrl::db::kAllMaterials ? 1 : 0;
}

// --- Name lookups -------------------------------------------------------------------------------------------

namespace {
// A zeroed search record with one text field set and its flag raised; false when the text cannot be stored
// in the field (such a name is never found).
template <class R, std::size_t N>
bool SearchOn(R& criteria, char16_t (R::*field)[N], LONG32 R::*flag, const WStr& text) {
    criteria = {};
    criteria.*flag = 1;
    return zrl::db::CopyText(criteria.*field, text);
}
} // namespace

template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::LookUp(const Rec& criteria, WStr* formName, std::int16_t* formType) const {
    Self other;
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

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::IsExistFormName(const WStr& formName) const {
    Rec c;
    return SearchOn(c, &Rec::FormName, &Rec::SearchFormName, formName) ? LookUp(c, nullptr, nullptr) : 0;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::IsExistStudyFile(const WStr& file) const {
    Rec c;
    return SearchOn(c, &Rec::StudyFile, &Rec::SearchStudyFile, file) ? LookUp(c, nullptr, nullptr) : 0;
}

template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::IsExistFeatureNameWithoutOpen(const WStr& featureName) const {
    Rec c;
    return SearchOn(c, &Rec::FeatureName, &Rec::SearchFeatureName, featureName) ? LookUp(c, nullptr, nullptr) : 0;
}

template <class Rec, class Self>
LONG32 SJxFrmStdRows<Rec, Self>::GetFormTypeFromFormName(const WStr& callName, WStr& formType) const {
    Rec c;
    WStr formName;
    if (!SearchOn(c, &Rec::CallName, &Rec::SearchCallName, callName) || LookUp(c, &formName, nullptr) != 1)
        return 0;
    const std::size_t dash = formName.find(u'-');
    formType = dash == WStr::npos ? WStr() : formName.substr(0, dash);
    return 1;
}

template <class Rec, class Self> std::int16_t SJxFrmStdRows<Rec, Self>::FormTypeByFormName(const WStr& formName) const {
    Rec c;
    std::int16_t type = 0;
    if (!SearchOn(c, &Rec::FormName, &Rec::SearchFormName, formName) || LookUp(c, nullptr, &type) != 1)
        return 0;
    return type;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::IsForming(const WStr& formName) const {
    const std::int16_t type = FormTypeByFormName(formName);
    if constexpr (zrl::db::FrmStdLayout<Rec>::specialByFormType)
        return IsExistFormName(formName) == 1 && type != kSpecialFormType ? 1 : 0; // found and not special
    else
        return type == kFormingFormType ? 1 : 0;
}
template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::IsSpecial(const WStr& formName) const {
    return FormTypeByFormName(formName) == kSpecialFormType ? 1 : 0;
}

template <class Rec, class Self> LONG32 SJxFrmStdRows<Rec, Self>::IsExistFeatureName(const WStr& featureName) {
    Rec c;
    if (!SearchOn(c, &Rec::FeatureName, &Rec::SearchFeatureName, ConvertFeatureName(featureName)))
        return 0;
    return SerchRecord(c, 1, 1) == 1 ? 1 : 0;
}

template <class Rec, class Self> WStr SJxFrmStdRows<Rec, Self>::ConvertFeatureName(const WStr& featureName) {
    std::size_t end = featureName.size();
    while (end > 0 && featureName[end - 1] >= u'0' && featureName[end - 1] <= u'9')
        --end;
    return featureName.substr(0, end);
}

// --- The layouts --------------------------------------------------------------------------------------------

template class SJxFrmStdRows<tagSJxFrmStd, SJxFrmStd>;
template class SJxFrmStdRows<tagSJxFrmStd_v11, SJxFrmStd_v11>;
template class SJxFrmStdRows<tagSJxFrmStd_v12, SJxFrmStd_v12>;
template class SJxFrmStdRows<tagSJxFrmStd_v13, SJxFrmStd_v13>;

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
