/* The flat C interface of the database layer: table objects created by kind number and reached through an
 * opaque handle, for modules that do not use the table classes (the sheet-metal model core and the solid
 * builder). A caller creates a table object (`JxdlCreate`), may give it a raw-material name, opens it, walks
 * its rows, reads and writes fields of the current row, commits and destroys it. Every function answers a
 * 32-bit result: 1 success, 0 failure, -1 before the first row, -2 after the last row, or what the table
 * operation it calls answers.
 *
 * Kinds: 1 design groups, 2 manufacturing groups, 4 raw materials, 5 raw-name translations, 6 unfold
 * conditions, 7 formed-hole analysis options, 10 shape-analysis options, 12 standard forming tools, 14 unfold
 * factors, 15 bend data, 17 sheet-metal solid options, 18 define-attribute defaults, 20 forming-separation
 * display, 21 inner-radius ranges, 22 standard-feature groups, 3 forming types, 11 forming base shapes, 16
 * manufacturing data, 24 check tools.
 *
 * Rules every function follows:
 * - A handle is valid from `JxdlCreate` until `JxdlDestroy`. A null handle, or one this interface did not make
 *   or has destroyed, answers 0 and nothing happens.
 * - A function that serves some table classes answers 0 for a handle of another class, and does nothing; a
 *   text getter then writes the empty text.
 * - Text crosses as zero-terminated UTF-16. A text getter `JxdlGet<Field>` writes at most the width of the
 *   class's field (terminator included), or for `JxdlGet3dShapeFile` and `JxdlGetShapeFile` 260 units;
 *   `JxdlGet<Field>Ex` writes at most `bufferChars` units. A text that does not fit is not cut: the buffer
 *   receives the empty text and the answer is 0. Null text pointers and null output pointers answer 0.
 * - Records (`JxdlOpen`, `JxdlSerchRecord`, `JxdlGetRecord`, `JxdlAddRecord`, `JxdlEditRecord`) are the
 *   `tagSJx...` record of the handle's class; for the group-usage tables the parameter of `JxdlOpen` and
 *   `JxdlSerchRecord` points to a 16-bit mode instead (null: mode 0).
 * - No exception leaves these functions.
 */
#pragma once

#ifdef __cplusplus
#include <cstdint>
#define JXDL_API extern "C" __attribute__((visibility("default")))
#else
#include <stdint.h>
#include <uchar.h>
#define JXDL_API __attribute__((visibility("default")))
#endif

/* --- Object life and navigation ---------------------------------------------------------------------------- */

/* Creates an unopened table object of the kind (its low 16 bits) and stores its handle: 1; for a number that
 * is no kind the handle becomes null and the answer is 0. */
JXDL_API int32_t JxdlCreate(int32_t kind, void** handle);
/* Closes and deletes the table object: 1. */
JXDL_API int32_t JxdlDestroy(void* handle);
/* The raw-material name on which per-material queries filter: 1. */
JXDL_API int32_t JxdlSetCurrentRawName(void* handle, const char16_t* rawName);
JXDL_API int32_t JxdlDeleteRecord(void* handle);
JXDL_API int32_t JxdlCommit(void* handle);
/* The number of rows of the open query (0 for an invalid handle). */
JXDL_API int32_t JxdlGetRecordCount(void* handle);
JXDL_API int32_t JxdlMove(void* handle, int32_t rows);
JXDL_API int32_t JxdlMoveFirst(void* handle);
JXDL_API int32_t JxdlMoveLast(void* handle);
JXDL_API int32_t JxdlMoveNext(void* handle);
JXDL_API int32_t JxdlMovePrev(void* handle);
JXDL_API int32_t JxdlIsBOF(void* handle);
JXDL_API int32_t JxdlIsEOF(void* handle);

/* --- Opening, searching and whole records -----------------------------------------------------------------
 * JxdlOpen / JxdlSerchRecord by class:
 * - group usage (kinds 1, 2, 22 and SJxUseLrn): mode 0 opens (searches) every group; `JxdlOpen` with another
 *   mode answers 0; `JxdlSerchRecord` with mode 1 the referenced groups, with another mode the others
 *   (SJxUseLrn: `JxdlSerchRecord` answers 1 and does nothing);
 * - raw materials, translations: null every row, else the rows of the record's raised flags;
 * - standard forming tools, bend data: the rows of the current raw material and creation place, and of the
 *   record's raised flags when one is given;
 * - inner-radius ranges: the rows of the current raw material (and of the record's raised flags);
 * - unfold factors: the row of the current raw material's material kind (the parameter is not used);
 * - the one-row option tables: the row (the parameter is not used).
 * `JxdlSerchRecord` runs the query again on an open object; for the unfold factors and the option tables it
 * answers 1 and does nothing. `JxdlAddRecord` appends a row (per-material tables: of the current raw
 * material); the unfold factors, the option tables and SJxUseLrn answer 1 and add nothing. */
JXDL_API int32_t JxdlOpen(void* handle, const void* parameter);
JXDL_API int32_t JxdlSerchRecord(void* handle, const void* parameter);
JXDL_API int32_t JxdlGetRecord(void* handle, void* record);
JXDL_API int32_t JxdlAddRecord(void* handle, const void* record);
JXDL_API int32_t JxdlEditRecord(void* handle, const void* record);

/* --- Fields of the current row -----------------------------------------------------------------------------
 * JxdlGet<Field> copies the field of the current row into the caller's variable or buffer (a Yes/No field that
 * is NULL leaves the variable as it was); JxdlEdit<Field> writes the value into the current row, saved by
 * `JxdlCommit`. Types: int16_t 16-bit, int32_t 32-bit and Yes/No (1 or 0), double, text. */

/* --- Raw materials (kind 4, SJxRawMst) and raw-name translations (kind 5, SJxRawTrn) */

JXDL_API int32_t JxdlGetMaterial(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetMaterialEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditMaterial(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetThickness(void* handle, double* value);
JXDL_API int32_t JxdlEditThickness(void* handle, double value);
JXDL_API int32_t JxdlGetDensity(void* handle, double* value);
JXDL_API int32_t JxdlEditDensity(void* handle, double value);
JXDL_API int32_t JxdlGetRawName(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetRawNameEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditRawName(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetRawNameSrc(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetRawNameSrcEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditRawNameSrc(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetRawNameDst(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetRawNameDstEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditRawNameDst(void* handle, const char16_t* text);

/* --- Forming types (kind 3) */

JXDL_API int32_t JxdlGetFormCmnt(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetFormCmntEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditFormCmnt(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetGuideFile(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetGuideFileEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditGuideFile(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetCheckTool(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditCheckTool(void* handle, int16_t value);
JXDL_API int32_t JxdlGetFeatureType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditFeatureType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetStandardInfo(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetStandardInfoEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditStandardInfo(void* handle, const char16_t* text);

/* --- Fields several tables share: forming types (kind 3), base shapes (11), standard forming tools (12,
 * SJxFrmStd), manufacturing data (16), bend data (15, SJxBndDat), check tools (24) */

JXDL_API int32_t JxdlGetFormName(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetFormNameEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditFormName(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetCallName(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetCallNameEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditCallName(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetComment(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetCommentEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditComment(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetAddress(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetAddressEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditAddress(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetFormType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditFormType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetNormalAngle(void* handle, double* value);
JXDL_API int32_t JxdlEditNormalAngle(void* handle, double value);
JXDL_API int32_t JxdlGetRevAngle(void* handle, double* value);
JXDL_API int32_t JxdlEditRevAngle(void* handle, double value);
JXDL_API int32_t JxdlEdit3dShapeFile(void* handle, const char16_t* text);

/* --- Standard forming tools (kind 12, SJxFrmStd) */

JXDL_API int32_t JxdlGet2dShapeFile(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGet2dShapeFileEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEdit2dShapeFile(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetSpecial(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSpecial(void* handle, int32_t value);
JXDL_API int32_t JxdlGetFeatureName(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetFeatureNameEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditFeatureName(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetStudyFile(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetStudyFileEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditStudyFile(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetLearnPos(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditLearnPos(void* handle, int32_t value);
JXDL_API int32_t JxdlGetEdgeNum(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditEdgeNum(void* handle, int32_t value);
JXDL_API int32_t JxdlGetLoopNum(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditLoopNum(void* handle, int32_t value);
JXDL_API int32_t JxdlGetArea(void* handle, double* value);
JXDL_API int32_t JxdlEditArea(void* handle, double value);
JXDL_API int32_t JxdlGetHight(void* handle, double* value);
JXDL_API int32_t JxdlEditHight(void* handle, double value);
JXDL_API int32_t JxdlGetBaseDirec(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditBaseDirec(void* handle, int16_t value);
JXDL_API int32_t JxdlGetBasePos(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditBasePos(void* handle, int16_t value);
JXDL_API int32_t JxdlGetBaseRevX(void* handle, double* value);
JXDL_API int32_t JxdlEditBaseRevX(void* handle, double value);
JXDL_API int32_t JxdlGetBaseRevY(void* handle, double* value);
JXDL_API int32_t JxdlEditBaseRevY(void* handle, double value);
JXDL_API int32_t JxdlGetModifyDate(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetModifyDateEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditModifyDate(void* handle, const char16_t* text);

/* --- Unfold factors (kind 14, SJxUnfDat) */

JXDL_API int32_t JxdlGetRFactor(void* handle, double* value);
JXDL_API int32_t JxdlEditRFactor(void* handle, double value);
JXDL_API int32_t JxdlGetRrFrFactor(void* handle, double* value);
JXDL_API int32_t JxdlEditRrFrFactor(void* handle, double value);
JXDL_API int32_t JxdlGetRrRange1(void* handle, double* value);
JXDL_API int32_t JxdlEditRrRange1(void* handle, double value);
JXDL_API int32_t JxdlGetRrRange2(void* handle, double* value);
JXDL_API int32_t JxdlEditRrRange2(void* handle, double value);
JXDL_API int32_t JxdlGetRrPunch1(void* handle, double* value);
JXDL_API int32_t JxdlEditRrPunch1(void* handle, double value);
JXDL_API int32_t JxdlGetRrPunch2(void* handle, double* value);
JXDL_API int32_t JxdlEditRrPunch2(void* handle, double value);
JXDL_API int32_t JxdlGetRrNeutFact1(void* handle, double* value);
JXDL_API int32_t JxdlEditRrNeutFact1(void* handle, double value);
JXDL_API int32_t JxdlGetRrNeutFact2(void* handle, double* value);
JXDL_API int32_t JxdlEditRrNeutFact2(void* handle, double value);
JXDL_API int32_t JxdlGetRrNeutFact3(void* handle, double* value);
JXDL_API int32_t JxdlEditRrNeutFact3(void* handle, double value);
JXDL_API int32_t JxdlGetFrRange1(void* handle, double* value);
JXDL_API int32_t JxdlEditFrRange1(void* handle, double value);
JXDL_API int32_t JxdlGetFrRange2(void* handle, double* value);
JXDL_API int32_t JxdlEditFrRange2(void* handle, double value);
JXDL_API int32_t JxdlGetFrPunch1(void* handle, double* value);
JXDL_API int32_t JxdlEditFrPunch1(void* handle, double value);
JXDL_API int32_t JxdlGetFrPunch2(void* handle, double* value);
JXDL_API int32_t JxdlEditFrPunch2(void* handle, double value);
JXDL_API int32_t JxdlGetFrNeutFact1(void* handle, double* value);
JXDL_API int32_t JxdlEditFrNeutFact1(void* handle, double value);
JXDL_API int32_t JxdlGetFrNeutFact2(void* handle, double* value);
JXDL_API int32_t JxdlEditFrNeutFact2(void* handle, double value);

/* --- Bend data (kind 15, SJxBndDat) and inner-radius ranges (kind 21, SJxItrRng) */

JXDL_API int32_t JxdlGetIR2(void* handle, double* value);
JXDL_API int32_t JxdlEditIR2(void* handle, double value);
JXDL_API int32_t JxdlGetVSize(void* handle, double* value);
JXDL_API int32_t JxdlEditVSize(void* handle, double value);
JXDL_API int32_t JxdlGetInOut(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditInOut(void* handle, int16_t value);
JXDL_API int32_t JxdlGetBndType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditBndType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetBndNum(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditBndNum(void* handle, int32_t value);
JXDL_API int32_t JxdlGetBndAngle(void* handle, double* value);
JXDL_API int32_t JxdlEditBndAngle(void* handle, double value);
JXDL_API int32_t JxdlGetBndAngle2(void* handle, double* value);
JXDL_API int32_t JxdlEditBndAngle2(void* handle, double value);
JXDL_API int32_t JxdlGetHeight(void* handle, double* value);
JXDL_API int32_t JxdlEditHeight(void* handle, double value);
JXDL_API int32_t JxdlGetHeight2(void* handle, double* value);
JXDL_API int32_t JxdlEditHeight2(void* handle, double value);
JXDL_API int32_t JxdlGetAutoCalc(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditAutoCalc(void* handle, int32_t value);
JXDL_API int32_t JxdlGetStrchSize(void* handle, double* value);
JXDL_API int32_t JxdlEditStrchSize(void* handle, double value);
JXDL_API int32_t JxdlGetStrchSize2(void* handle, double* value);
JXDL_API int32_t JxdlEditStrchSize2(void* handle, double value);
JXDL_API int32_t JxdlGetZBendStretch(void* handle, double* value);
JXDL_API int32_t JxdlEditZBendStretch(void* handle, double value);
JXDL_API int32_t JxdlGetIR(void* handle, double* value);
JXDL_API int32_t JxdlEditIR(void* handle, double value);

/* --- Manufacturing data (kind 16) */

JXDL_API int32_t JxdlGetApply(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditApply(void* handle, int16_t value);
JXDL_API int32_t JxdlGetPrcNo(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditPrcNo(void* handle, int16_t value);
JXDL_API int32_t JxdlGetPrcType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditPrcType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetDimX(void* handle, double* value);
JXDL_API int32_t JxdlEditDimX(void* handle, double value);
JXDL_API int32_t JxdlGetDimY(void* handle, double* value);
JXDL_API int32_t JxdlEditDimY(void* handle, double value);
JXDL_API int32_t JxdlGetDimR(void* handle, double* value);
JXDL_API int32_t JxdlEditDimR(void* handle, double value);
JXDL_API int32_t JxdlGetDimZ(void* handle, double* value);
JXDL_API int32_t JxdlEditDimZ(void* handle, double value);
JXDL_API int32_t JxdlGetLowerHoleSize(void* handle, double* value);
JXDL_API int32_t JxdlEditLowerHoleSize(void* handle, double value);
JXDL_API int32_t JxdlGetPatternType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditPatternType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetPatternParam1(void* handle, double* value);
JXDL_API int32_t JxdlEditPatternParam1(void* handle, double value);
JXDL_API int32_t JxdlGetPatternParam2(void* handle, double* value);
JXDL_API int32_t JxdlEditPatternParam2(void* handle, double value);
JXDL_API int32_t JxdlGetPatternParam3(void* handle, double* value);
JXDL_API int32_t JxdlEditPatternParam3(void* handle, double value);
JXDL_API int32_t JxdlGetPatternParam4(void* handle, double* value);
JXDL_API int32_t JxdlEditPatternParam4(void* handle, double value);
JXDL_API int32_t JxdlGetPatternParam5(void* handle, double* value);
JXDL_API int32_t JxdlEditPatternParam5(void* handle, double value);
JXDL_API int32_t JxdlGetDistX(void* handle, double* value);
JXDL_API int32_t JxdlEditDistX(void* handle, double value);
JXDL_API int32_t JxdlGetDistY(void* handle, double* value);
JXDL_API int32_t JxdlEditDistY(void* handle, double value);
JXDL_API int32_t JxdlGetRoteAngle(void* handle, double* value);
JXDL_API int32_t JxdlEditRoteAngle(void* handle, double value);
JXDL_API int32_t JxdlGetManageName(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetManageNameEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditManageName(void* handle, const char16_t* text);
JXDL_API int32_t JxdlEditShapeFile(void* handle, const char16_t* text);

/* --- Inner-radius ranges (kind 21, SJxItrRng) */

JXDL_API int32_t JxdlGetPlusRange(void* handle, double* value);
JXDL_API int32_t JxdlEditPlusRange(void* handle, double value);
JXDL_API int32_t JxdlGetMinusRange(void* handle, double* value);
JXDL_API int32_t JxdlEditMinusRange(void* handle, double value);

/* --- Group usage: standard-feature (kind 22, SJxUseStf), design (kind 1, SJxUseDsn), manufacturing (kind 2,
 * SJxUseMnf) and analysis groups (SJxUseLrn, no kind) */

JXDL_API int32_t JxdlGetRefGroup(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditRefGroup(void* handle, int32_t value);
JXDL_API int32_t JxdlEditGrpName(void* handle, const char16_t* text);
JXDL_API int32_t JxdlEditDsnName(void* handle, const char16_t* text);
JXDL_API int32_t JxdlEditRefDesign(void* handle, int32_t value);
JXDL_API int32_t JxdlGetRefDesignName(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetRefDesignNameEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditMnfName(void* handle, const char16_t* text);
JXDL_API int32_t JxdlEditRefMnft(void* handle, int32_t value);
JXDL_API int32_t JxdlGetRefMnfName(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetRefMnfNameEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditRefAnalyze(void* handle, int32_t value);
JXDL_API int32_t JxdlGetRefAnalyzeName(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetRefAnalyzeNameEx(void* handle, char16_t* buffer, int32_t bufferChars);

/* --- Check tools (kind 24) */

JXDL_API int32_t JxdlGetId(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditId(void* handle, int16_t value);
JXDL_API int32_t JxdlGetType(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetTypeEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditType(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetName(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetNameEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditName(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetChkAddress(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetChkAddressEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditChkAddress(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetAngAddress(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetAngAddressEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditAngAddress(void* handle, const char16_t* text);

/* --- Unfold conditions (kind 6, SJxUnfCon) */

JXDL_API int32_t JxdlGetRevShape(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditRevShape(void* handle, int16_t value);
JXDL_API int32_t JxdlGetRevType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditRevType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetRevValue(void* handle, double* value);
JXDL_API int32_t JxdlEditRevValue(void* handle, double value);
JXDL_API int32_t JxdlGetArcRadiusType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditArcRadiusType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetSplineLenType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditSplineLenType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetArcRadius(void* handle, double* value);
JXDL_API int32_t JxdlEditArcRadius(void* handle, double value);
JXDL_API int32_t JxdlGetSplineLen(void* handle, double* value);
JXDL_API int32_t JxdlEditSplineLen(void* handle, double value);
JXDL_API int32_t JxdlGetKegaki(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditKegaki(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSketch(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSketch(void* handle, int32_t value);
JXDL_API int32_t JxdlGetPressToRefline(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditPressToRefline(void* handle, int32_t value);
JXDL_API int32_t JxdlGetChkInt(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditChkInt(void* handle, int32_t value);
JXDL_API int32_t JxdlGetDelDuplicateProc(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditDelDuplicateProc(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSplineToArc(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSplineToArc(void* handle, int32_t value);
JXDL_API int32_t JxdlGetStrchSide(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditStrchSide(void* handle, int16_t value);
JXDL_API int32_t JxdlGetStrchType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditStrchType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetSlitDepth(void* handle, double* value);
JXDL_API int32_t JxdlEditSlitDepth(void* handle, double value);
JXDL_API int32_t JxdlGetSlitWidth(void* handle, double* value);
JXDL_API int32_t JxdlEditSlitWidth(void* handle, double value);
JXDL_API int32_t JxdlGetHemingAngle(void* handle, double* value);
JXDL_API int32_t JxdlEditHemingAngle(void* handle, double value);
JXDL_API int32_t JxdlGetSymbolColorUp(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSymbolColorUp(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSymbolColorDown(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSymbolColorDown(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSplineApprox(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditSplineApprox(void* handle, int16_t value);
JXDL_API int32_t JxdlGetSketchName(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetSketchNameEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlEditSketchName(void* handle, const char16_t* text);
JXDL_API int32_t JxdlGetCreateRelHole(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditCreateRelHole(void* handle, int32_t value);
JXDL_API int32_t JxdlGetRelHoleType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditRelHoleType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetRelHoleRadius(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditRelHoleRadius(void* handle, int16_t value);
JXDL_API int32_t JxdlGetRelHoleValue(void* handle, double* value);
JXDL_API int32_t JxdlEditRelHoleValue(void* handle, double value);
JXDL_API int32_t JxdlGetSpecifyBendIR(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSpecifyBendIR(void* handle, int32_t value);
JXDL_API int32_t JxdlGetBendIR(void* handle, double* value);
JXDL_API int32_t JxdlEditBendIR(void* handle, double value);
JXDL_API int32_t JxdlGetSpecifyForAllBending(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSpecifyForAllBending(void* handle, int32_t value);
JXDL_API int32_t JxdlGetAddRelationToElem(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditAddRelationToElem(void* handle, int32_t value);

/* --- Formed-hole analysis options (kind 7, SJxFhlAnl) */

JXDL_API int32_t JxdlGetAutoAnalyze(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditAutoAnalyze(void* handle, int16_t value);
JXDL_API int32_t JxdlGetCircleVal(void* handle, double* value);
JXDL_API int32_t JxdlEditCircleVal(void* handle, double value);
JXDL_API int32_t JxdlGetSquareVal(void* handle, double* value);
JXDL_API int32_t JxdlEditSquareVal(void* handle, double value);
JXDL_API int32_t JxdlGetRectangleVal(void* handle, double* value);
JXDL_API int32_t JxdlEditRectangleVal(void* handle, double value);
JXDL_API int32_t JxdlGetOvalVal(void* handle, double* value);
JXDL_API int32_t JxdlEditOvalVal(void* handle, double value);
JXDL_API int32_t JxdlGetSingledVal(void* handle, double* value);
JXDL_API int32_t JxdlEditSingledVal(void* handle, double value);
JXDL_API int32_t JxdlGetDoubledVal(void* handle, double* value);
JXDL_API int32_t JxdlEditDoubledVal(void* handle, double value);
JXDL_API int32_t JxdlGetAnalyzeFact(void* handle, double* value);
JXDL_API int32_t JxdlEditAnalyzeFact(void* handle, double value);

/* --- Shape-analysis options (kind 10, SJxShpAnl) */

JXDL_API int32_t JxdlGetPermit(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditPermit(void* handle, int32_t value);
JXDL_API int32_t JxdlGetPermitVal(void* handle, double* value);
JXDL_API int32_t JxdlEditPermitVal(void* handle, double value);
JXDL_API int32_t JxdlGetFrontColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditFrontColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetBackColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditBackColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetThickColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditThickColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetUnrecColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditUnrecColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetRecFormColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditRecFormColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSmllibStdfetColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSmllibStdfetColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetManualSelectedColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditManualSelectedColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetUnrecFormColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditUnrecFormColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetNonPointSymmetry(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditNonPointSymmetry(void* handle, int32_t value);
JXDL_API int32_t JxdlGetTriangleSize(void* handle, double* value);
JXDL_API int32_t JxdlEditTriangleSize(void* handle, double value);
JXDL_API int32_t JxdlGetCheckModelFaceColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditCheckModelFaceColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetManualSelectedEchoWidth(void* handle, int32_t* value);

/* --- Sheet-metal solid options (kind 17, SJxSmlSld) */

JXDL_API int32_t JxdlGetCommonEdge(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditCommonEdge(void* handle, int16_t value);
JXDL_API int32_t JxdlGetChangeSmlSolid(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditChangeSmlSolid(void* handle, int32_t value);
JXDL_API int32_t JxdlGetInsertSmlSolid(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditInsertSmlSolid(void* handle, int32_t value);
JXDL_API int32_t JxdlGetRevInt(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditRevInt(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSetBackGapType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditSetBackGapType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetSingleSideGapType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditSingleSideGapType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetMinLineRemoveType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditMinLineRemoveType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetBendEdgeSlitType(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditBendEdgeSlitType(void* handle, int16_t value);
JXDL_API int32_t JxdlGetSetBackGapValue(void* handle, double* value);
JXDL_API int32_t JxdlEditSetBackGapValue(void* handle, double value);
JXDL_API int32_t JxdlGetSingleSideGapValue(void* handle, double* value);
JXDL_API int32_t JxdlEditSingleSideGapValue(void* handle, double value);
JXDL_API int32_t JxdlGetMinLineRemoveValue(void* handle, double* value);
JXDL_API int32_t JxdlEditMinLineRemoveValue(void* handle, double value);
JXDL_API int32_t JxdlGetBendEdgeSlitValue(void* handle, double* value);
JXDL_API int32_t JxdlEditBendEdgeSlitValue(void* handle, double value);
JXDL_API int32_t JxdlGetSetBackGapZero(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSetBackGapZero(void* handle, int32_t value);
JXDL_API int32_t JxdlGetDeleteTrans(void* handle, double* value);
JXDL_API int32_t JxdlEditDeleteTrans(void* handle, double value);
JXDL_API int32_t JxdlGetDeleteColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditDeleteColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetDeleteEchoWidth(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditDeleteEchoWidth(void* handle, int32_t value);
JXDL_API int32_t JxdlGetBendColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditBendColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetBendEchoWidth(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditBendEchoWidth(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSetBackColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSetBackColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSetBackEchoWidth(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSetBackEchoWidth(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSetBackArrowLength(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSetBackArrowLength(void* handle, int32_t value);
JXDL_API int32_t JxdlGetThickDirColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditThickDirColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetThickDirArrowLength(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditThickDirArrowLength(void* handle, int32_t value);
JXDL_API int32_t JxdlGetMultiPartsSelectedColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditMultiPartsSelectedColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetMultiPartsSelectedEchoWidth(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditMultiPartsSelectedEchoWidth(void* handle, int32_t value);
JXDL_API int32_t JxdlGetInsertAfterSmlsld(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditInsertAfterSmlsld(void* handle, int16_t value);
JXDL_API int32_t JxdlGetRestoreLibraryFeature(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditRestoreLibraryFeature(void* handle, int32_t value);
JXDL_API int32_t JxdlGetRestoreSmlsldModel(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditRestoreSmlsldModel(void* handle, int32_t value);

/* --- Define-attribute defaults (kind 18, SJxDefAtt) and forming-separation display (kind 20, SJxFrmSep) */

JXDL_API int32_t JxdlGetBaseColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditBaseColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSelectedColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSelectedColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSeparatedFormColor(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSeparatedFormColor(void* handle, int32_t value);
JXDL_API int32_t JxdlGetSelectedEchoWidth(void* handle, int32_t* value);
JXDL_API int32_t JxdlEditSelectedEchoWidth(void* handle, int32_t value);

/* --- Fields with their own rules --------------------------------------------------------------------------- */

/* The material kind of a raw material (0 steel, 1 aluminium, 2 stainless steel). */
JXDL_API int32_t JxdlGetMaterialNo(void* handle, int16_t* value);
JXDL_API int32_t JxdlEditMaterialNo(void* handle, int16_t value);
/* The full path of the 3D shape file of a forming base shape, or of the shape file of manufacturing data:
 * -3 with the empty text when the row names no file. */
JXDL_API int32_t JxdlGet3dShapeFile(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGet3dShapeFileEx(void* handle, char16_t* buffer, int32_t bufferChars);
JXDL_API int32_t JxdlGetShapeFile(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetShapeFileEx(void* handle, char16_t* buffer, int32_t bufferChars);
/* The referenced standard-feature group (kind 22). */
JXDL_API int32_t JxdlGetGrpName(void* handle, char16_t* buffer);
JXDL_API int32_t JxdlGetGrpNameEx(void* handle, char16_t* buffer, int32_t bufferChars);
/* The echo width of manually selected faces (kind 10). */
JXDL_API int32_t JxdlEditManualSelectedWidth(void* handle, int32_t value);

/* --- Lookups and tests ------------------------------------------------------------------------------------- */

/* 1 when the raw material exists (or is the source name of a translation) in the database of the handle's
 * object (kinds 4 and 5), else 0. */
JXDL_API int32_t JxdlIsExistRawName(void* handle, const char16_t* rawName);
/* 1 when a translation of that source name exists (kind 5). */
JXDL_API int32_t JxdlIsExistRawNameSrc(void* handle, const char16_t* rawName);
JXDL_API int32_t JxdlIsExistFormName(void* handle, const char16_t* formName);
JXDL_API int32_t JxdlIsExistFeatureName(void* handle, const char16_t* featureName);
JXDL_API int32_t JxdlIsExistStudyFile(void* handle, const char16_t* studyFile);
JXDL_API int32_t JxdlIsExistGrpName(void* handle, const char16_t* groupName);
JXDL_API int32_t JxdlIsExistDsnName(void* handle, const char16_t* groupName);
JXDL_API int32_t JxdlIsExistMnfName(void* handle, const char16_t* groupName);
JXDL_API int32_t JxdlIsForming(void* handle, const char16_t* formName);
JXDL_API int32_t JxdlIsSpecial(void* handle, const char16_t* formName);
JXDL_API int32_t JxdlIsAlreadySet2dShapeFile(void* handle);
JXDL_API int32_t JxdlIsAlreadySetStudyFile(void* handle);
JXDL_API int32_t JxdlIsAllMaterials(void* handle);
/* The forming type of a name looked up in the handle's table (21 units unsized). */
JXDL_API int32_t JxdlGetFormTypeFromFormName(void* handle, const char16_t* name, char16_t* buffer);
JXDL_API int32_t JxdlGetFormTypeFromFormNameEx(void* handle, const char16_t* name, char16_t* buffer,
                                               int32_t bufferChars);
/* The number of processes of a form name (kind 16). */
JXDL_API int32_t JxdlGetProcCount(void* handle, const char16_t* formName, int16_t* count);
/* The nominal inner radius of a radius for the current raw material (kind 21): 1, or -1 when no range holds
 * it (the nominal radius is then 0). */
JXDL_API int32_t JxdlGetNominalIR(void* handle, double radius, double* nominal);
/* The order of the standard forming tools (kind 12): 1. */
JXDL_API int32_t JxdlSetSortOrder(void* handle, int16_t order, int32_t ascending, int32_t secondAscending);
/* Bend data (kind 15): writes 0 (actual results are never referred to): 1. */
JXDL_API int32_t JxdlIsReferActualResult(void* handle, int32_t* refer);
