/* The two callers of the flat C interface, written in C as a module that does not use the table classes
 * would write them: the solid builder and the sheet-metal model core. Each flow stops at the first answer
 * other than 1 (the unfold-factor reader also takes -1 and -2 as "no row for the material") and destroys
 * every handle it made. JxdlInterfaceTest.cpp runs them on a database set of the test and checks the layouts
 * of the records below against the table classes'. */
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <uchar.h>

/* The records as a C caller declares them. */
struct tagSJxSmlSld {
    int16_t CommonEdge;
    int32_t ChangeSmlSolid, InsertSmlSolid, RevInt;
    int16_t SetBackGapType, SingleSideGapType, MinLineRemoveType, BendEdgeSlitType;
    double SetBackGapValue, SingleSideGapValue, MinLineRemoveValue, BendEdgeSlitValue;
    int32_t SetBackGapZero;
    double DeleteTrans;
    int32_t DeleteColor, DeleteEchoWidth, BendColor, BendEchoWidth, SetBackColor, SetBackEchoWidth, SetBackArrowLength,
        SetBackArrowThickness, ThickDirColor, ThickDirArrowLength, ThickDirArrowThickness, MultiPartsSelectedColor,
        MultiPartsSelectedEchoWidth;
    int16_t InsertAfterSmlsld;
    int32_t RestoreLibraryFeature, RestoreSmlsldModel;
    int16_t BendEdgeSlitDepthType;
    double BendEdgeSlitDepthValue;
    int32_t SpotTabColor;
    char16_t SuffixChar[17];
    int16_t SuffixStyle;
    int32_t CreateSmlSld;
    char16_t PropertyName[101];
    int32_t RestoreForm, InsertSrcPart, OpenAsmDoc;
};

struct tagSJxRawMst {
    char16_t RawName[61];
    char16_t MaterialName[21];
    int16_t Material;
    double Thickness, ThicknessTo, Density, DensityTo;
    char16_t SWMaterial[101];
    char16_t SWMaterialDB[511];
    int32_t SearchRawName, SearchMaterialName, SearchMaterial, SearchThickness, SearchDensity, SearchSWMaterial,
        SearchSWMaterialDB;
};

struct tagSJxUnfDat {
    int16_t Material;
    double RFactor, RrFrFactor, RrRange1, RrRange2, RrPunch1, RrPunch2, RrNeutFact1, RrNeutFact2, RrNeutFact3, FrRange1,
        FrRange2, FrPunch1, FrPunch2, FrNeutFact1, FrNeutFact2;
};

#include "datastore/tests/JxdlFlows.h"

struct tagSJxFrmStd {
    char16_t FormName[143];
    char16_t CallName[143];
    char16_t FeatureName[65];
    char16_t ShapeFile2d[129];
    char16_t DownSymbolFile[129];
    char16_t StudyFile[129];
    int32_t LearnPos;
    int32_t EdgeNum, EdgeNumTo, LoopNum, LoopNumTo;
    double Area, AreaTo, Hight, HightTo;
    int16_t BaseDirec;
    double RevAngle, RevAngleTo;
    int16_t BasePos;
    double BaseRevX, BaseRevXTo, BaseRevY, BaseRevYTo;
    char16_t Comment[257];
    int32_t Special;
    double NormalAngle, NormalAngleTo;
    char16_t ModifyDate[65];
    int16_t FormType;
    int32_t ChangeSymbolFile;
    char16_t SymbolFileName[129];
    int32_t InsertNoteTag;
    char16_t Tag[16];
    int32_t ChangeNoteTag;
    char16_t ErrorTag[16];
    char16_t ErrorSuffix[101];
    int32_t ChangeDownSymbolFile;
    char16_t DownSymbolFileName[129];
    int32_t ProcessSuppress, FlipUpDownDirection, InsertFormingName;
    char16_t ErrorSuffixForming[101];
    int32_t AddLeaderLine;
    int32_t SearchFormName, SearchCallName, SearchFeatureName, Search2dShapeFile, SearchDownSymbolFile, SearchStudyFile,
        SearchEdgeNum, SearchLearnPos, SearchLoopNum, SearchArea, SearchHight, SearchBaseDirec, SearchRevAngle,
        SearchBasePos, SearchBaseRevX, SearchBaseRevY, SearchComment, SearchSpecial, SearchNormalAngle,
        SearchModifyDate, SearchFormType, SearchChangeSymbolFile, SearchSymbolFileName, SearchInsertNoteTag, SearchTag,
        SearchChangeNoteTag, SearchErrorTag, SearchErrorSuffix, SearchChangeDownSymbolFile, SearchDownSymbolFileName,
        SearchProcessSuppress, SearchFlipUpDownDirection, SearchInsertFormingName, SearchErrorSuffixForming,
        SearchAddLeaderLine;
};

/* --- Layouts, for the comparison with the table classes' records -------------------------------------- */

size_t JxdlFlowRecordSize(int kind) {
    switch (kind) {
    case 4:
        return sizeof(struct tagSJxRawMst);
    case 12:
        return sizeof(struct tagSJxFrmStd);
    case 14:
        return sizeof(struct tagSJxUnfDat);
    case 17:
        return sizeof(struct tagSJxSmlSld);
    default:
        return 0;
    }
}

/* The offsets of the fields the flows use, in the order JxdlInterfaceTest.cpp asks for them. */
size_t JxdlFlowFieldOffset(int kind, int field) {
    static const size_t rawMst[] = {offsetof(struct tagSJxRawMst, RawName), offsetof(struct tagSJxRawMst, Material),
                                    offsetof(struct tagSJxRawMst, Thickness),
                                    offsetof(struct tagSJxRawMst, SearchRawName)};
    static const size_t frmStd[] = {
        offsetof(struct tagSJxFrmStd, FormName),       offsetof(struct tagSJxFrmStd, StudyFile),
        offsetof(struct tagSJxFrmStd, Comment),        offsetof(struct tagSJxFrmStd, AddLeaderLine),
        offsetof(struct tagSJxFrmStd, SearchFormName), offsetof(struct tagSJxFrmStd, SearchAddLeaderLine)};
    static const size_t unfDat[] = {offsetof(struct tagSJxUnfDat, Material), offsetof(struct tagSJxUnfDat, RFactor),
                                    offsetof(struct tagSJxUnfDat, FrNeutFact2)};
    static const size_t smlSld[] = {offsetof(struct tagSJxSmlSld, CommonEdge), offsetof(struct tagSJxSmlSld, RevInt),
                                    offsetof(struct tagSJxSmlSld, SetBackGapValue),
                                    offsetof(struct tagSJxSmlSld, SuffixChar),
                                    offsetof(struct tagSJxSmlSld, OpenAsmDoc)};
    switch (kind) {
    case 4:
        return field < 4 ? rawMst[field] : 0;
    case 12:
        return field < 6 ? frmStd[field] : 0;
    case 14:
        return field < 3 ? unfDat[field] : 0;
    case 17:
        return field < 5 ? smlSld[field] : 0;
    default:
        return 0;
    }
}

/* --- The flows --------------------------------------------------------------------------------------------- */

static void CopyName(char16_t* field, size_t chars, const char16_t* text) {
    size_t n = 0;
    while (text[n] != 0 && n + 1 < chars) {
        field[n] = text[n];
        ++n;
    }
    field[n] = 0;
}

/* One raw material by name (kind 4): the first row found. 1, or the answer that stopped the flow. */
static int32_t LookUpRawMaterial(const char16_t* rawName, struct JxdlFlowResult* out) {
    void* handle = NULL;
    struct tagSJxRawMst criteria;
    int32_t result = JxdlCreate(4, &handle);
    if (result == 1) {
        memset(&criteria, 0, sizeof criteria);
        CopyName(criteria.RawName, 61, rawName);
        criteria.SearchRawName = 1;
        result = JxdlOpen(handle, &criteria);
    }
    if (result == 1)
        result = JxdlGetRawName(handle, out->rawName);
    if (result == 1)
        result = JxdlGetMaterialNo(handle, &out->material);
    if (result == 1)
        result = JxdlGetThickness(handle, &out->thickness);
    if (handle)
        JxdlDestroy(handle);
    return result;
}

/* The solid builder: the set-back gap, the whole option row for `RevInt`, and the raw material. */
int32_t JxdlFlowSolidBuilder(const char16_t* rawName, struct JxdlFlowResult* out) {
    void* handle = NULL;
    struct tagSJxSmlSld options;
    int32_t result = JxdlCreate(17, &handle);
    if (result == 1)
        result = JxdlOpen(handle, NULL);
    if (result == 1)
        result = JxdlGetSetBackGapType(handle, &out->setBackGapType);
    if (result == 1)
        result = JxdlGetSetBackGapValue(handle, &out->setBackGapValue);
    if (result == 1) {
        memset(&options, 0, sizeof options);
        result = JxdlGetRecord(handle, &options);
        out->revInt = options.RevInt;
    }
    if (handle)
        JxdlDestroy(handle);
    return result == 1 ? LookUpRawMaterial(rawName, out) : result;
}

/* The model core: the common-edge option and the raw material. */
int32_t JxdlFlowModelCoreRead(const char16_t* rawName, struct JxdlFlowResult* out) {
    void* handle = NULL;
    int32_t result = JxdlCreate(17, &handle);
    if (result == 1)
        result = JxdlOpen(handle, NULL);
    if (result == 1)
        result = JxdlGetCommonEdge(handle, &out->commonEdge);
    if (handle)
        JxdlDestroy(handle);
    return result == 1 ? LookUpRawMaterial(rawName, out) : result;
}

/* The model core: the unfold factors of a raw material (kind 14 after the raw-material name is set). */
int32_t JxdlFlowUnfoldFactors(const char16_t* rawName, struct JxdlFlowResult* out) {
    void* handle = NULL;
    int32_t result = JxdlCreate(14, &handle);
    if (result == 1)
        result = JxdlSetCurrentRawName(handle, rawName);
    if (result == 1)
        result = JxdlOpen(handle, NULL);
    out->unfoldFactorsFound = result == 1;
    if (result == 1) {
        memset(&out->factors, 0, sizeof out->factors);
        result = JxdlGetRecord(handle, &out->factors);
    } else if (result == -1 || result == -2) {
        result = 1; /* no row for the material */
    }
    if (handle)
        JxdlDestroy(handle);
    return result;
}

/* The model core records a learned forming in the standard forming-tool table. */
int32_t JxdlFlowModelCoreLearn(const char16_t* rawName, const char16_t* formName, const char16_t* studyFile,
                               int32_t edges, int32_t loops, double area, double height) {
    void* handle = NULL;
    struct tagSJxFrmStd criteria;
    int32_t result = JxdlCreate(12, &handle);
    if (result == 1)
        result = JxdlSetCurrentRawName(handle, rawName);
    if (result == 1) {
        memset(&criteria, 0, sizeof criteria);
        CopyName(criteria.FormName, 143, formName);
        criteria.SearchFormName = 1;
        result = JxdlOpen(handle, &criteria);
    }
    if (result == 1)
        result = JxdlEditStudyFile(handle, studyFile);
    if (result == 1)
        result = JxdlEditLearnPos(handle, 1);
    if (result == 1)
        result = JxdlEditEdgeNum(handle, edges);
    if (result == 1)
        result = JxdlEditLoopNum(handle, loops);
    if (result == 1)
        result = JxdlEditArea(handle, area);
    if (result == 1)
        result = JxdlEditHight(handle, height);
    if (result == 1)
        result = JxdlCommit(handle);
    if (handle)
        JxdlDestroy(handle);
    return result;
}
