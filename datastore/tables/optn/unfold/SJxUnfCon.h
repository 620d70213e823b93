// SJxUnfCon: the one row of TB_UNFCON (options database), the unfold conditions: tiny-line adjustment of the
// flat shape, sketches turned into reference lines and punches, unfold direction, hemming, inner-radius
// check, sharp corners, Z-bends, points on bend lines, cone division, CAD joints, outer slits, splines and
// the decimal places of bend deductions. Lengths are millimetres, angles degrees.
//
// Four accessor pairs of earlier layouts stay without a column: their getters give 0 and their editors
// change nothing. `SketchName` and `MarkingSketchName` hold names separated by ";", also handed out as lists.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#include <vector>

// Columns 1 to 68, which the older layouts of the table have too.
#define ZRL_UNFCON_COMMON_COLUMNS(X)                                                                                   \
    X(RevShape, Int16, "RevShape", 0, Plain)                                                                           \
    X(RevType, Int16, "RevType", 0, Plain)                                                                             \
    X(RevValue, Double, "RevValue", 0, Plain)                                                                          \
    X(ArcRadiusType, Int16, "ArcRadiusType", 0, Plain)                                                                 \
    X(SplineLenType, Int16, "SplineLenType", 0, Plain)                                                                 \
    X(ArcRadius, Double, "ArcRadius", 0, Plain)                                                                        \
    X(SplineLen, Double, "SplineLen", 0, Plain)                                                                        \
    X(Kegaki, YesNo, "Kegaki", 0, Plain)                                                                               \
    X(Sketch, YesNo, "Sketch", 0, Plain)                                                                               \
    X(PressToRefline, YesNo, "PressToRefline", 0, Plain)                                                               \
    X(ChkInt, YesNo, "ChkInt", 0, Plain)                                                                               \
    X(DelDuplicateProc, YesNo, "DelDuplicateProc", 0, Plain)                                                           \
    X(SplineToArc, YesNo, "SplineToArc", 0, Plain)                                                                     \
    X(StrchSide, Int16, "StrchSide", 0, Plain)                                                                         \
    X(StrchType, Int16, "StrchType", 0, Plain)                                                                         \
    X(SlitDepth, Double, "SlitDepth", 0, Plain)                                                                        \
    X(SlitWidth, Double, "SlitWidth", 0, Plain)                                                                        \
    X(HemingAngle, Double, "HemingAngle", 0, Plain)                                                                    \
    X(SymbolColorUp, Int32, "SymbolColorUp", 0, Plain)                                                                 \
    X(SymbolColorDown, Int32, "SymbolColorDown", 0, Plain)                                                             \
    X(SplineApprox, Int16, "SplineApprox", 0, Plain)                                                                   \
    X(SketchName, Text, "SketchName", 511, Plain)                                                                      \
    X(CreateRelHole, YesNo, "CreateRelHole", 0, Plain)                                                                 \
    X(RelHoleType, Int16, "RelHoleType", 0, Plain)                                                                     \
    X(RelHoleRadius, Int16, "RelHoleRadius", 0, Plain)                                                                 \
    X(RelHoleValue, Double, "RelHoleValue", 0, Plain)                                                                  \
    X(SpecifyBendIR, YesNo, "SpecifyBendIR", 0, Plain)                                                                 \
    X(BendIR, Double, "BendIR", 0, Plain)                                                                              \
    X(SpecifyForAllBending, YesNo, "SpecifyForAllBending", 0, Plain)                                                   \
    X(AddRelationToElem, YesNo, "AddRelationToElem", 0, Plain)                                                         \
    X(UnfoldDirection, Int16, "UnfoldDirection", 0, Plain)                                                             \
    X(UnfDirecFeature, Text, "UnfDirecFeature", 65, Plain)                                                             \
    X(AssistAcuteAngle, YesNo, "AssistAcuteAngle", 0, Plain)                                                           \
    X(DispBeforeComp, YesNo, "DispBeforeComp", 0, Plain)                                                               \
    X(CircularBendHole, YesNo, "CircularBendHole", 0, Plain)                                                           \
    X(DivideSurfaceUnfold, YesNo, "DivideSurfaceUnfold", 0, Plain)                                                     \
    X(IRZeroToBend, YesNo, "IRZeroToBend", 0, Plain)                                                                   \
    X(SlitProcessType, Int16, "SlitProcessType", 0, Plain)                                                             \
    X(SlitProcessWidth, Double, "SlitProcessWidth", 0, Plain)                                                          \
    X(SlitProcessDepth, Double, "SlitProcessDepth", 0, Plain)                                                          \
    X(SplineToArcAtUnfold, YesNo, "SplineToArcAtUnfold", 0, Plain)                                                     \
    X(CreatePickupLine, YesNo, "CreatePickupLine", 0, Plain)                                                           \
    X(TargSlitType, Int16, "TargSlitType", 0, Plain)                                                                   \
    X(ProcSlitType, Int16, "ProcSlitType", 0, Plain)                                                                   \
    X(ReflineSylinderCone, YesNo, "ReflineSylinderCone", 0, Plain)                                                     \
    X(DivideConeNum, Int32, "DivideConeNum", 0, Plain)                                                                 \
    X(InsertPattern, Int16, "InsertPattern", 0, Plain)                                                                 \
    X(OuterLineDistance, Double, "OuterLineDistance", 0, Plain)                                                        \
    X(DecideZBend, YesNo, "DecideZBend", 0, Plain)                                                                     \
    X(HeightSizeType, Int16, "HeightSizeType", 0, Plain)                                                               \
    X(HeightValType, Int16, "HeightValType", 0, Plain)                                                                 \
    X(DecideHeight, Double, "DecideHeight", 0, Plain)                                                                  \
    X(WidthSizeType, Int16, "WidthSizeType", 0, Plain)                                                                 \
    X(WidthValType, Int16, "WidthValType", 0, Plain)                                                                   \
    X(DecideWidth, Double, "DecideWidth", 0, Plain)                                                                    \
    X(GenerateCenterPunch, YesNo, "GenerateCenterPunch", 0, Plain)                                                     \
    X(DistanceFromOuterline, Double, "DistanceFromOuterline", 0, Plain)                                                \
    X(CenterPunchPitch, Double, "CenterPunchPitch", 0, Plain)                                                          \
    X(CenterPunchNumber, Int32, "CenterPunchNumber", 0, Plain)                                                         \
    X(WireJoint, YesNo, "WireJoint", 0, Plain)                                                                         \
    X(WireJointSize, Double, "WireJointSize", 0, Plain)                                                                \
    X(MicroJoint, YesNo, "MicroJoint", 0, Plain)                                                                       \
    X(MicroJointSize, Double, "MicroJointSize", 0, Plain)                                                              \
    X(DeductionDecimalPlaces, Int16, "DeductionDecimalPlaces", 0, Plain)                                               \
    X(SketchType, Int16, "SketchType", 0, Plain)                                                                       \
    X(AnalyzeMarking, YesNo, "AnalyzeMarking", 0, Plain)                                                               \
    X(MarkingSketchName, Text, "MarkingSketchName", 511, Plain)                                                        \
    X(SplineCorrectType, Int16, "SplineCorrectType", 0, Plain)
#define ZRL_UNFCON_COLUMNS(X)                                                                                          \
    ZRL_UNFCON_COMMON_COLUMNS(X)                                                                                       \
    X(HemingClearance, Double, "HemingClearance", 0, Plain)                                                            \
    X(ProjectBendlineHole, YesNo, "ProjectBendlineHole", 0, Plain)                                                     \
    X(NotProjectBaseFace, YesNo, "NotProjectBaseFace", 0, Plain)                                                       \
    X(SlitProcessing, YesNo, "SlitProcessing", 0, Plain)

namespace zrl::db {
// A list of names separated by ";": nothing trimmed; empty pieces between separators and a leading empty
// piece stay, a trailing separator adds none; an empty text gives an empty list.
ZRL_EXPORT std::vector<WStr> SplitNameList(const WStr& text);
} // namespace zrl::db

struct tagSJxUnfCon {
    ZRL_UNFCON_COLUMNS(ZRL_COLUMN_MEMBER)
};

// The accessor pairs of earlier layouts, retired, which every layout of the table offers. No column: the getters
// give 0, the editors change nothing (no edit is pending); all give 1.
class ZRL_EXPORT SJxUnfConRetired {
public:
    LONG32 GetAutoDimension(int& value) const;
    LONG32 GetOutputDrawing(int& value) const;
    LONG32 GetReflineSylinderAndCone(int& value) const;
    LONG32 GetReflinePitch(double& value) const;
    LONG32 EditAutoDimension(const int& value);
    LONG32 EditOutputDrawing(const int& value);
    LONG32 EditReflineSylinderAndCone(const int& value);
    LONG32 EditReflinePitch(const double& value);
};

class ZRL_EXPORT SJxUnfCon : public SJxOptionRow<tagSJxUnfCon>, public SJxUnfConRetired {
public:
    SJxUnfCon();
    ~SJxUnfCon() override;

    ZRL_UNFCON_COLUMNS(ZRL_COLUMN_DECLARE)

    // The name lists (`zrl::db::SplitNameList`); the list is emptied first. 1.
    LONG32 GetSketchName(std::vector<zrl::WStr>& names) const;
    LONG32 GetMarkingSketchName(std::vector<zrl::WStr>& names) const;

    static const zrl::db::TableDef& Table();
};
