// SJxFrmStd: TB_FRMSTD (forming-tool database), the standard forming tools. A row is one named forming
// shape registered for one material, or for "All Materials", within one creation place (a learning group):
// its names, the bare names of its files, the data learned from a sample shape, placement values, a comment,
// a form type (1 forming, 2 special, 4 cross-section press), the time of the last change and annotation
// options.
//
// The object keeps its creation place (`ActiveCreatePlace`, the learning group referenced for analysis,
// reloaded by every `Open`), the symbol and learning folders (read at construction), whether path getters
// create missing folders, and the order of its queries. File getters hand out full paths:
//   symbol files: <symbol folder><creation place>/<file>
//   study file:   <learning folder><creation place>/<raw name>/<file>
// with the row's own creation place, trimmed, and its raw name (left out when empty).
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "platform/base/Types.h"

// The fields of the records of the layouts, by the columns that hold them (columns 1 to 30 of every layout,
// 31 and 32 from version 12, 33 and 34 from version 13, 35 to 37 of the current layout), then their search
// flags in the same grouping. The flags' order differs from the values' at the start.
#define ZRL_FRMSTD_VALUES_1_30                                                                                         \
    WCHAR FormName[143];                                                                                               \
    WCHAR CallName[143];                                                                                               \
    WCHAR FeatureName[65]; /* the column holds 63 characters */                                                        \
    WCHAR _2dShapeFile[129];                                                                                           \
    WCHAR DownSymbolFile[129];                                                                                         \
    WCHAR StudyFile[129];                                                                                              \
    int LearnPos;                                                                                                      \
    LONG32 EdgeNum;                                                                                                    \
    LONG32 EdgeNumTo; /* each `...To` is the range end of the field before it in searches */                           \
    LONG32 LoopNum;                                                                                                    \
    LONG32 LoopNumTo;                                                                                                  \
    double Area;                                                                                                       \
    double AreaTo;                                                                                                     \
    double Hight;                                                                                                      \
    double HightTo;                                                                                                    \
    std::int16_t BaseDirec;                                                                                            \
    double RevAngle;                                                                                                   \
    double RevAngleTo;                                                                                                 \
    std::int16_t BasePos;                                                                                              \
    double BaseRevX;                                                                                                   \
    double BaseRevXTo;                                                                                                 \
    double BaseRevY;                                                                                                   \
    double BaseRevYTo;                                                                                                 \
    WCHAR Comment[257];                                                                                                \
    int Special;                                                                                                       \
    double NormalAngle;                                                                                                \
    double NormalAngleTo;                                                                                              \
    WCHAR ModifyDate[65];                                                                                              \
    std::int16_t FormType;                                                                                             \
    int ChangeSymbolFile;                                                                                              \
    WCHAR SymbolFileName[129];                                                                                         \
    int InsertNoteTag;                                                                                                 \
    WCHAR Tag[16];                                                                                                     \
    int ChangeNoteTag;                                                                                                 \
    WCHAR ErrorTag[16];                                                                                                \
    WCHAR ErrorSuffix[101];

#define ZRL_FRMSTD_VALUES_31_32                                                                                        \
    int ChangeDownSymbolFile;                                                                                          \
    WCHAR DownSymbolFileName[129];

#define ZRL_FRMSTD_VALUES_33_34                                                                                        \
    int ProcessSuppress;                                                                                               \
    int FlipUpDownDirection;

#define ZRL_FRMSTD_VALUES_35_37                                                                                        \
    int InsertFormingName;                                                                                             \
    WCHAR ErrorSuffixForming[101];                                                                                     \
    int AddLeaderLine;

#define ZRL_FRMSTD_FLAGS_1_30                                                                                          \
    LONG32 SearchFormName;                                                                                             \
    LONG32 SearchCallName;                                                                                             \
    LONG32 SearchFeatureName;                                                                                          \
    LONG32 Search2dShapeFile;                                                                                          \
    LONG32 SearchDownSymbolFile;                                                                                       \
    LONG32 SearchStudyFile;                                                                                            \
    LONG32 SearchEdgeNum;                                                                                              \
    LONG32 SearchLearnPos;                                                                                             \
    LONG32 SearchLoopNum;                                                                                              \
    LONG32 SearchArea;                                                                                                 \
    LONG32 SearchHight;                                                                                                \
    LONG32 SearchBaseDirec;                                                                                            \
    LONG32 SearchRevAngle;                                                                                             \
    LONG32 SearchBasePos;                                                                                              \
    LONG32 SearchBaseRevX;                                                                                             \
    LONG32 SearchBaseRevY;                                                                                             \
    LONG32 SearchComment;                                                                                              \
    LONG32 SearchSpecial;                                                                                              \
    LONG32 SearchNormalAngle;                                                                                          \
    LONG32 SearchModifyDate;                                                                                           \
    LONG32 SearchFormType;                                                                                             \
    LONG32 SearchChangeSymbolFile;                                                                                     \
    LONG32 SearchSymbolFileName;                                                                                       \
    LONG32 SearchInsertNoteTag;                                                                                        \
    LONG32 SearchTag;                                                                                                  \
    LONG32 SearchChangeNoteTag;                                                                                        \
    LONG32 SearchErrorTag;                                                                                             \
    LONG32 SearchErrorSuffix;

#define ZRL_FRMSTD_FLAGS_31_32                                                                                         \
    LONG32 SearchChangeDownSymbolFile;                                                                                 \
    LONG32 SearchDownSymbolFileName;

#define ZRL_FRMSTD_FLAGS_33_34                                                                                         \
    LONG32 SearchProcessSuppress;                                                                                      \
    LONG32 SearchFlipUpDownDirection;

#define ZRL_FRMSTD_FLAGS_35_37                                                                                         \
    LONG32 SearchInsertFormingName;                                                                                    \
    LONG32 SearchErrorSuffixForming;                                                                                   \
    LONG32 SearchAddLeaderLine;

struct ZRL_EXPORT tagSJxFrmStd {
    ZRL_FRMSTD_VALUES_1_30
    ZRL_FRMSTD_VALUES_31_32
    ZRL_FRMSTD_VALUES_33_34
    ZRL_FRMSTD_VALUES_35_37
    ZRL_FRMSTD_FLAGS_1_30
    ZRL_FRMSTD_FLAGS_31_32
    ZRL_FRMSTD_FLAGS_33_34
    ZRL_FRMSTD_FLAGS_35_37
};

namespace zrl::db {
// The columns a layout of the table has beyond the oldest one.
template <class R>
concept HasDownSymbolFileName = requires(R r) {
    r.DownSymbolFileName;
};
template <class R>
concept HasProcessSuppress = requires(R r) {
    r.ProcessSuppress;
};
template <class R>
concept HasAddLeaderLine = requires(R r) {
    r.AddLeaderLine;
};

// How a layout differs: the current one reads the paths below each row's own creation place; the older ones
// below the object's, untrimmed. The version-11 layout counts form type 2 as special; the version-12 one packs
// its two last flags into one column.
template <class R> struct FrmStdLayout {
    static constexpr bool placeOfObject = true;
    static constexpr bool specialByFormType = false;
    static constexpr bool packedFlags = false;
};
template <> struct FrmStdLayout<tagSJxFrmStd> {
    static constexpr bool placeOfObject = false;
    static constexpr bool specialByFormType = false;
    static constexpr bool packedFlags = false;
};
} // namespace zrl::db

// What every layout of TB_FRMSTD offers over its record `Rec` (the current layout SJxFrmStd, the older ones of
// SJxFrmStdOld.h); `Self` is the class, for the second objects of the lookups.
template <class Rec, class Self> class ZRL_EXPORT SJxFrmStdRows : public SJxDbBase {
public:
    ~SJxFrmStdRows() override;

    // --- Queries (each `Open` first reloads the creation place, `SetInitCreatePlace`) ------------------------
    // `byCreatePlace`: the rows of the creation place; `byMaterial`: the rows of the current raw material and
    // of "All Materials" (no condition when the current name is empty).
    LONG32 Open(const int& byMaterial, const int& byCreatePlace);
    LONG32 Open(const Rec& criteria, const int& byMaterial, const int& byCreatePlace);
    // The creation place's rows of `materialName` and of "All Materials" that match the criteria.
    LONG32 Open(const Rec& criteria, const zrl::WStr& materialName);
    LONG32 SerchRecord(const int& byMaterial, const int& byCreatePlace);
    LONG32 SerchRecord(const Rec& criteria, const int& byMaterial, const int& byCreatePlace);
    LONG32 SerchRecord(const Rec& criteria, const zrl::WStr& materialName);

    // The creation place from the learning group referenced for analysis; kept when that cannot be read.
    void SetInitCreatePlace();
    void SetCreatePlace(const zrl::WStr& group);
    zrl::WStr GetActiveCreatePlace() const;
    // 0: the path getters create no folder.
    void SetCheckFolder(const int& on);
    // Order: 0 by call name (raw name first with `SetOrderByRawName(1)`), 1 by call name, 2 by time of
    // change, 3 by call name then time, 4 by time then call name, in the directions given; any other value
    // leaves the rows unordered.
    void SetOrderByRawName(const int& on);
    int GetOrderByRawName() const;
    void SetSortOrder(const std::int16_t& order, const int& ascending, const int& secondAscending);

    // --- Rows -------------------------------------------------------------------------------------------------
    // Every field; the five file fields receive full paths. 1.
    LONG32 GetRecord(Rec& record) const;
    // Appends a row: `materialName` (the current raw-material name when null), the record's values with the
    // file fields reduced to bare names, the creation place and the current time. 0 when a text does not fit.
    LONG32 AddRecord(const Rec& record, const char16_t* materialName);
    // The editors of every field but raw name, creation place and time, in column order (the time stamped
    // before the form type); 1, or 0 when one failed.
    LONG32 EditRecord(const Rec& record);

    // Texts (empty when NULL); the file getters give full paths (see above), their editors keep the part
    // after the last separator. The editors of columns 1 to 21 and of the form type first stamp the time of
    // change.
    LONG32 GetRawName(zrl::WStr& value) const;
    LONG32 GetFormName(zrl::WStr& value) const;
    LONG32 GetCallName(zrl::WStr& value) const;
    LONG32 GetFeatureName(zrl::WStr& value) const;
    LONG32 Get2dShapeFile(zrl::WStr& path) const;
    LONG32 GetDownSymbolFile(zrl::WStr& path) const;
    LONG32 GetStudyFile(zrl::WStr& path) const;
    LONG32 GetLearnPos(int& value) const;
    LONG32 GetEdgeNum(LONG32& value) const;
    LONG32 GetLoopNum(LONG32& value) const;
    LONG32 GetArea(double& value) const;
    LONG32 GetHight(double& value) const;
    LONG32 GetBaseDirec(std::int16_t& value) const;
    LONG32 GetRevAngle(double& value) const;
    LONG32 GetBasePos(std::int16_t& value) const;
    LONG32 GetBaseRevX(double& value) const;
    LONG32 GetBaseRevY(double& value) const;
    LONG32 GetCreatePlace(zrl::WStr& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    LONG32 GetSpecial(int& value) const;
    LONG32 GetNormalAngle(double& value) const;
    LONG32 GetModifyDate(zrl::WStr& value) const;
    LONG32 GetFormType(std::int16_t& value) const;
    LONG32 GetChangeSymbolFile(int& value) const;
    LONG32 GetSymbolFileName(zrl::WStr& path) const;
    LONG32 GetInsertNoteTag(int& value) const;
    LONG32 GetTag(zrl::WStr& value) const;
    LONG32 GetChangeNoteTag(int& value) const;
    LONG32 GetErrorTag(zrl::WStr& value) const;
    LONG32 GetErrorSuffix(zrl::WStr& value) const;
    LONG32 GetChangeDownSymbolFile(int& value) const requires zrl::db::HasDownSymbolFileName<Rec>;
    LONG32 GetDownSymbolFileName(zrl::WStr& path) const requires zrl::db::HasDownSymbolFileName<Rec>;
    LONG32 GetProcessSuppress(int& value) const requires zrl::db::HasProcessSuppress<Rec>;
    LONG32 GetFlipUpDownDirection(int& value) const requires zrl::db::HasProcessSuppress<Rec>;
    LONG32 GetInsertFormingName(int& value) const requires zrl::db::HasAddLeaderLine<Rec>;
    LONG32 GetErrorSuffixForming(zrl::WStr& value) const requires zrl::db::HasAddLeaderLine<Rec>;
    LONG32 GetAddLeaderLine(int& value) const requires zrl::db::HasAddLeaderLine<Rec>;

    LONG32 EditRawName(const zrl::WStr& value);
    LONG32 EditFormName(const zrl::WStr& value);
    LONG32 EditCallName(const zrl::WStr& value);
    LONG32 EditFeatureName(const zrl::WStr& value);
    LONG32 Edit2dShapeFile(const zrl::WStr& file);
    LONG32 EditDownSymbolFile(const zrl::WStr& file);
    LONG32 EditStudyFile(const zrl::WStr& file);
    LONG32 EditLearnPos(const int& value);
    LONG32 EditEdgeNum(const LONG32& value);
    LONG32 EditLoopNum(const LONG32& value);
    LONG32 EditArea(const double& value);
    LONG32 EditHight(const double& value);
    LONG32 EditBaseDirec(const std::int16_t& value);
    LONG32 EditRevAngle(const double& value);
    LONG32 EditBasePos(const std::int16_t& value);
    LONG32 EditBaseRevX(const double& value);
    LONG32 EditBaseRevY(const double& value);
    LONG32 EditCreatePlace(const zrl::WStr& value);
    LONG32 EditComment(const zrl::WStr& value);
    LONG32 EditSpecial(const int& value);
    LONG32 EditNormalAngle(const double& value);
    LONG32 EditModifyDate(const zrl::WStr& value);
    LONG32 EditFormType(const std::int16_t& value);
    LONG32 EditChangeSymbolFile(const int& value);
    LONG32 EditSymbolFileName(const zrl::WStr& file);
    LONG32 EditInsertNoteTag(const int& value);
    LONG32 EditTag(const zrl::WStr& value);
    LONG32 EditChangeNoteTag(const int& value);
    LONG32 EditErrorTag(const zrl::WStr& value);
    LONG32 EditErrorSuffix(const zrl::WStr& value);
    LONG32 EditChangeDownSymbolFile(const int& value) requires zrl::db::HasDownSymbolFileName<Rec>;
    LONG32 EditDownSymbolFileName(const zrl::WStr& file) requires zrl::db::HasDownSymbolFileName<Rec>;
    LONG32 EditProcessSuppress(const int& value) requires zrl::db::HasProcessSuppress<Rec>;
    LONG32 EditFlipUpDownDirection(const int& value) requires zrl::db::HasProcessSuppress<Rec>;
    LONG32 EditInsertFormingName(const int& value) requires zrl::db::HasAddLeaderLine<Rec>;
    LONG32 EditErrorSuffixForming(const zrl::WStr& value) requires zrl::db::HasAddLeaderLine<Rec>;
    LONG32 EditAddLeaderLine(const int& value) requires zrl::db::HasAddLeaderLine<Rec>;

    // --- Folders and tests of the current row -----------------------------------------------------------------
    // <symbol folder><creation place>/ and <learning folder><creation place>/<current raw name>/, of the
    // object's creation place; nothing is created.
    zrl::WStr Get2dShapeFolderName() const;
    zrl::WStr GetStudyFolderName() const;
    // A file name is set when it is not empty and does not start with a blank or an ideographic space.
    LONG32 IsAlreadySet2dShapeFile() const;
    LONG32 IsAlreadySetDownSymbolFile() const;
    LONG32 IsAlreadySetStudyFile() const; // not empty
    LONG32 IsAllMaterials() const;        // the raw name is exactly "All Materials"

    // --- Name lookups -----------------------------------------------------------------------------------------
    // Through a second object on this object's files, with this object's current raw material and the
    // creation place of the learning group referenced for analysis; this object is not touched.
    LONG32 IsExistFormName(const zrl::WStr& formName) const;
    LONG32 IsExistStudyFile(const zrl::WStr& file) const;
    LONG32 IsExistFeatureNameWithoutOpen(const zrl::WStr& featureName) const;
    // The form type name of the first row of that call name: its form name up to the first "-" (empty
    // without one). 1 when found, else 0 and `formType` untouched.
    LONG32 GetFormTypeFromFormName(const zrl::WStr& callName, zrl::WStr& formType) const;
    LONG32 IsForming(const zrl::WStr& formName) const; // form type 1 (older layouts: not special)
    LONG32 IsSpecial(const zrl::WStr& formName) const; // form type 2
    // Re-queries this object for the feature name without its trailing digits (`ConvertFeatureName`), with
    // the creation place and current raw material: 1 when a row was found, else 0.
    LONG32 IsExistFeatureName(const zrl::WStr& featureName);
    static zrl::WStr ConvertFeatureName(const zrl::WStr& featureName);

protected:
    explicit SJxFrmStdRows(const zrl::db::TableDef& table);
    // The form type of the first row of that form name; 0 when none.
    std::int16_t FormTypeByFormName(const zrl::WStr& formName) const;

private:
    zrl::db::Query CreateSQL(const int& byMaterial, const int& byCreatePlace) const;
    zrl::db::Query CreateSQL(const Rec& criteria, const int& byMaterial, const int& byCreatePlace) const;
    zrl::db::Query CreateSQL(const Rec& criteria, const zrl::WStr& materialName) const;
    void AppendCriteria(zrl::db::Query& query, const Rec& criteria) const;
    void AppendOrderClause(zrl::db::Query& query) const;

    zrl::WStr SymbolPath(std::size_t fileColumn) const;
    // The material of a study-file path: the current row's raw name (`fromRow` not 0) or the current one.
    zrl::WStr GetRawNameFilePath(int fromRow) const;
    void CheckFolder(const zrl::WStr& path) const;
    LONG32 StampModifyDate();
    template <class M, class V> LONG32 EditStamped(M Rec::*member, const V& value);
    // The creation place of the file paths: the row's, trimmed; the object's as it is in the older layouts.
    zrl::WStr PathPlace() const;
    zrl::WStr FolderPlace() const;
    // The packed flags of the version-12 layout (10 process suppress + 1 flip).
    LONG32 PackedFlags() const;
    LONG32 EditPackedFlags(int processSuppress, int flip);
    LONG32 EditFile(std::size_t column, const zrl::WStr& file);
    // A search on one field with both switches on, through a second object: 1 with the first row's form
    // name and form type, else 0.
    LONG32 LookUp(const Rec& criteria, zrl::WStr* formName, std::int16_t* formType) const;

    zrl::WStr ActiveCreatePlace;
    zrl::WStr SymbolFolder;
    zrl::WStr StudyFolder;
    int FolderCheck = 1;
    int OrderByRawName = 0;
    std::int16_t SortOrder = 0;
    int SortAscending = 1;
    int SecondSortAscending = 1;
};

// The current layout.
class ZRL_EXPORT SJxFrmStd : public SJxFrmStdRows<tagSJxFrmStd, SJxFrmStd> {
public:
    SJxFrmStd();
    // Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`.
    SJxFrmStd(LONG32& result, const tagSJxFrmStd* criteria);
    ~SJxFrmStd() override;

    using SJxFrmStdRows::GetFormTypeFromFormName;
    // The form type of the first row of that form name; 0 when none.
    std::int16_t GetFormTypeFromFormName(const zrl::WStr& formName) const;
    LONG32 IsCrossSectionPress(const zrl::WStr& formName) const; // form type 4

    static const zrl::db::TableDef& Table();
};

extern template class SJxFrmStdRows<tagSJxFrmStd, SJxFrmStd>;
