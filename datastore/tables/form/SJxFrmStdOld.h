// The older layouts of TB_FRMSTD, read by the database migrator (and written the same way): version 11 (the
// current columns 1 to 30), version 12 (columns 1 to 32, three text columns and a number column it never reads,
// and one column of packed flags: 10 when the process suppress is on, plus 1 when the up/down direction is
// flipped) and version 13 (columns 1 to 34). Each offers the operations of the current class over its own
// columns (SJxFrmStdRows), with these differences:
// - the file paths, and the folder names, lie below the object's creation place as it is (not trimmed),
//   not below each row's own;
// - version 11 reads `GetSpecial` from the form type (2: special), not from the special column; a form
//   name found is a forming when it is not special;
// - version 12 reads and writes `ProcessSuppress` and `FlipUpDownDirection` in its packed column; a single
//   flag's editor keeps the other flag's digit;
// - none has `IsCrossSectionPress` or the one-argument `GetFormTypeFromFormName`.
#pragma once

#include "datastore/tables/form/SJxFrmStd.h"

struct ZRL_EXPORT tagSJxFrmStd_v11 {
    WCHAR FormName[143];
    WCHAR CallName[143];
    WCHAR FeatureName[65]; // the column holds 63 characters
    WCHAR _2dShapeFile[129];
    WCHAR DownSymbolFile[129];
    WCHAR StudyFile[129];
    int LearnPos;
    LONG32 EdgeNum;
    LONG32 EdgeNumTo; // each `...To` is the range end of the field before it in searches
    LONG32 LoopNum;
    LONG32 LoopNumTo;
    double Area;
    double AreaTo;
    double Hight;
    double HightTo;
    std::int16_t BaseDirec;
    double RevAngle;
    double RevAngleTo;
    std::int16_t BasePos;
    double BaseRevX;
    double BaseRevXTo;
    double BaseRevY;
    double BaseRevYTo;
    WCHAR Comment[257];
    int Special;
    double NormalAngle;
    double NormalAngleTo;
    WCHAR ModifyDate[65];
    std::int16_t FormType;
    int ChangeSymbolFile;
    WCHAR SymbolFileName[129];
    int InsertNoteTag;
    WCHAR Tag[16];
    int ChangeNoteTag;
    WCHAR ErrorTag[16];
    WCHAR ErrorSuffix[101];
    LONG32 SearchFormName;
    LONG32 SearchCallName;
    LONG32 SearchFeatureName;
    LONG32 Search2dShapeFile;
    LONG32 SearchDownSymbolFile;
    LONG32 SearchStudyFile;
    LONG32 SearchEdgeNum;
    LONG32 SearchLearnPos;
    LONG32 SearchLoopNum;
    LONG32 SearchArea;
    LONG32 SearchHight;
    LONG32 SearchBaseDirec;
    LONG32 SearchRevAngle;
    LONG32 SearchBasePos;
    LONG32 SearchBaseRevX;
    LONG32 SearchBaseRevY;
    LONG32 SearchComment;
    LONG32 SearchSpecial;
    LONG32 SearchNormalAngle;
    LONG32 SearchModifyDate;
    LONG32 SearchFormType;
    LONG32 SearchChangeSymbolFile;
    LONG32 SearchSymbolFileName;
    LONG32 SearchInsertNoteTag;
    LONG32 SearchTag;
    LONG32 SearchChangeNoteTag;
    LONG32 SearchErrorTag;
    LONG32 SearchErrorSuffix;
};

struct ZRL_EXPORT tagSJxFrmStd_v12 {
    WCHAR FormName[143];
    WCHAR CallName[143];
    WCHAR FeatureName[65]; // the column holds 63 characters
    WCHAR _2dShapeFile[129];
    WCHAR DownSymbolFile[129];
    WCHAR StudyFile[129];
    int LearnPos;
    LONG32 EdgeNum;
    LONG32 EdgeNumTo; // each `...To` is the range end of the field before it in searches
    LONG32 LoopNum;
    LONG32 LoopNumTo;
    double Area;
    double AreaTo;
    double Hight;
    double HightTo;
    std::int16_t BaseDirec;
    double RevAngle;
    double RevAngleTo;
    std::int16_t BasePos;
    double BaseRevX;
    double BaseRevXTo;
    double BaseRevY;
    double BaseRevYTo;
    WCHAR Comment[257];
    int Special;
    double NormalAngle;
    double NormalAngleTo;
    WCHAR ModifyDate[65];
    std::int16_t FormType;
    int ChangeSymbolFile;
    WCHAR SymbolFileName[129];
    int InsertNoteTag;
    WCHAR Tag[16];
    int ChangeNoteTag;
    WCHAR ErrorTag[16];
    WCHAR ErrorSuffix[101];
    int ChangeDownSymbolFile;
    WCHAR DownSymbolFileName[129];
    int ProcessSuppress;     // the packed column
    int FlipUpDownDirection; // the packed column
    LONG32 SearchFormName;
    LONG32 SearchCallName;
    LONG32 SearchFeatureName;
    LONG32 Search2dShapeFile;
    LONG32 SearchDownSymbolFile;
    LONG32 SearchStudyFile;
    LONG32 SearchEdgeNum;
    LONG32 SearchLearnPos;
    LONG32 SearchLoopNum;
    LONG32 SearchArea;
    LONG32 SearchHight;
    LONG32 SearchBaseDirec;
    LONG32 SearchRevAngle;
    LONG32 SearchBasePos;
    LONG32 SearchBaseRevX;
    LONG32 SearchBaseRevY;
    LONG32 SearchComment;
    LONG32 SearchSpecial;
    LONG32 SearchNormalAngle;
    LONG32 SearchModifyDate;
    LONG32 SearchFormType;
    LONG32 SearchChangeSymbolFile;
    LONG32 SearchSymbolFileName;
    LONG32 SearchInsertNoteTag;
    LONG32 SearchTag;
    LONG32 SearchChangeNoteTag;
    LONG32 SearchErrorTag;
    LONG32 SearchErrorSuffix;
    LONG32 SearchChangeDownSymbolFile;
    LONG32 SearchDownSymbolFileName;
};

struct ZRL_EXPORT tagSJxFrmStd_v13 {
    WCHAR FormName[143];
    WCHAR CallName[143];
    WCHAR FeatureName[65]; // the column holds 63 characters
    WCHAR _2dShapeFile[129];
    WCHAR DownSymbolFile[129];
    WCHAR StudyFile[129];
    int LearnPos;
    LONG32 EdgeNum;
    LONG32 EdgeNumTo; // each `...To` is the range end of the field before it in searches
    LONG32 LoopNum;
    LONG32 LoopNumTo;
    double Area;
    double AreaTo;
    double Hight;
    double HightTo;
    std::int16_t BaseDirec;
    double RevAngle;
    double RevAngleTo;
    std::int16_t BasePos;
    double BaseRevX;
    double BaseRevXTo;
    double BaseRevY;
    double BaseRevYTo;
    WCHAR Comment[257];
    int Special;
    double NormalAngle;
    double NormalAngleTo;
    WCHAR ModifyDate[65];
    std::int16_t FormType;
    int ChangeSymbolFile;
    WCHAR SymbolFileName[129];
    int InsertNoteTag;
    WCHAR Tag[16];
    int ChangeNoteTag;
    WCHAR ErrorTag[16];
    WCHAR ErrorSuffix[101];
    int ChangeDownSymbolFile;
    WCHAR DownSymbolFileName[129];
    int ProcessSuppress;
    int FlipUpDownDirection;
    LONG32 SearchFormName;
    LONG32 SearchCallName;
    LONG32 SearchFeatureName;
    LONG32 Search2dShapeFile;
    LONG32 SearchDownSymbolFile;
    LONG32 SearchStudyFile;
    LONG32 SearchEdgeNum;
    LONG32 SearchLearnPos;
    LONG32 SearchLoopNum;
    LONG32 SearchArea;
    LONG32 SearchHight;
    LONG32 SearchBaseDirec;
    LONG32 SearchRevAngle;
    LONG32 SearchBasePos;
    LONG32 SearchBaseRevX;
    LONG32 SearchBaseRevY;
    LONG32 SearchComment;
    LONG32 SearchSpecial;
    LONG32 SearchNormalAngle;
    LONG32 SearchModifyDate;
    LONG32 SearchFormType;
    LONG32 SearchChangeSymbolFile;
    LONG32 SearchSymbolFileName;
    LONG32 SearchInsertNoteTag;
    LONG32 SearchTag;
    LONG32 SearchChangeNoteTag;
    LONG32 SearchErrorTag;
    LONG32 SearchErrorSuffix;
    LONG32 SearchChangeDownSymbolFile;
    LONG32 SearchDownSymbolFileName;
    LONG32 SearchProcessSuppress;
    LONG32 SearchFlipUpDownDirection;
};

template <> struct zrl::db::FrmStdLayout<tagSJxFrmStd_v11> {
    static constexpr bool placeOfObject = true;
    static constexpr bool specialByFormType = true;
    static constexpr bool packedFlags = false;
};
template <> struct zrl::db::FrmStdLayout<tagSJxFrmStd_v12> {
    static constexpr bool placeOfObject = true;
    static constexpr bool specialByFormType = false;
    static constexpr bool packedFlags = true;
};

#define ZRL_FRMSTD_OLD_LAYOUT(Class)                                                                                   \
    class ZRL_EXPORT Class : public SJxFrmStdRows<tag##Class, Class> {                                                 \
    public:                                                                                                            \
        Class();                                                                                                       \
        /* Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`. */       \
        Class(LONG32& result, const tag##Class* criteria);                                                             \
        ~Class() override;                                                                                             \
        static const zrl::db::TableDef& Table();                                                                       \
    };

ZRL_FRMSTD_OLD_LAYOUT(SJxFrmStd_v11)
ZRL_FRMSTD_OLD_LAYOUT(SJxFrmStd_v12)
ZRL_FRMSTD_OLD_LAYOUT(SJxFrmStd_v13)

extern template class SJxFrmStdRows<tagSJxFrmStd_v11, SJxFrmStd_v11>;
extern template class SJxFrmStdRows<tagSJxFrmStd_v12, SJxFrmStd_v12>;
extern template class SJxFrmStdRows<tagSJxFrmStd_v13, SJxFrmStd_v13>;
