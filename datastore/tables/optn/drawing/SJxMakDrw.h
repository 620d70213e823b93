// SJxMakDrw: the one row of TB_MAKDRW (options database), the last settings of the drawing tools, page by
// page: the L-cursor, the line and point tools, the notches, the hole shapes with their linear and circular
// patterns, the origin rotation and whether dimensions and relations are added. Angles in degrees. The
// management name, reverse and angle columns travel with the row unused.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_MAKDRW_COLUMNS(X)                                                                                          \
    X(LCursorPosX, Double, "LCursorPosX", 0, Plain)                                                                    \
    X(LCursorPosY, Double, "LCursorPosY", 0, Plain)                                                                    \
    X(LCursorMoveX, Double, "LCursorMoveX", 0, Plain)                                                                  \
    X(LCursorMoveY, Double, "LCursorMoveY", 0, Plain)                                                                  \
    X(DrawingLine, YesNo, "DrawingLine", 0, Plain)                                                                     \
    X(DrawingType, Int16, "DrawingType", 0, Plain)                                                                     \
    X(NotchType, Int16, "NotchType", 0, Plain)                                                                         \
    X(CornerrR, Double, "CornerrR", 0, Plain)                                                                          \
    X(CornercL1, Double, "CornercL1", 0, Plain)                                                                        \
    X(CornercL2, Double, "CornercL2", 0, Plain)                                                                        \
    X(CornercSameDist, YesNo, "CornercSameDist", 0, Plain)                                                             \
    X(CornerlL1, Double, "CornerlL1", 0, Plain)                                                                        \
    X(CornerlL2, Double, "CornerlL2", 0, Plain)                                                                        \
    X(CornerlSameDist, YesNo, "CornerlSameDist", 0, Plain)                                                             \
    X(SNotchL, Double, "SNotchL", 0, Plain)                                                                            \
    X(SNotchW, Double, "SNotchW", 0, Plain)                                                                            \
    X(SNotchD, Double, "SNotchD", 0, Plain)                                                                            \
    X(SNotchR1, Double, "SNotchR1", 0, Plain)                                                                          \
    X(SNotchR2, Double, "SNotchR2", 0, Plain)                                                                          \
    X(SNotchLL, Int16, "SNotchLL", 0, Plain)                                                                           \
    X(VNotchDorA, Int16, "VNotchDorA", 0, Plain)                                                                       \
    X(VNotchA, Double, "VNotchA", 0, Plain)                                                                            \
    X(VNotchB, Double, "VNotchB", 0, Plain)                                                                            \
    X(VNotchD, Double, "VNotchD", 0, Plain)                                                                            \
    X(VNotchA1, Double, "VNotchA1", 0, Plain)                                                                          \
    X(VNotchA2, Double, "VNotchA2", 0, Plain)                                                                          \
    X(VNotchL, Double, "VNotchL", 0, Plain)                                                                            \
    X(VNotchLL, Int16, "VNotchLL", 0, Plain)                                                                           \
    X(UNotchR, Double, "UNotchR", 0, Plain)                                                                            \
    X(UNotchD, Double, "UNotchD", 0, Plain)                                                                            \
    X(UNotchL, Double, "UNotchL", 0, Plain)                                                                            \
    X(UNotchLL, Int16, "UNotchLL", 0, Plain)                                                                           \
    X(HoleType, Int16, "HoleType", 0, Plain)                                                                           \
    X(CircleD, Double, "CircleD", 0, Plain)                                                                            \
    X(SquareX, Double, "SquareX", 0, Plain)                                                                            \
    X(SquareA, Double, "SquareA", 0, Plain)                                                                            \
    X(OvalX, Double, "OvalX", 0, Plain)                                                                                \
    X(OvalY, Double, "OvalY", 0, Plain)                                                                                \
    X(OvalA, Double, "OvalA", 0, Plain)                                                                                \
    X(RectangleX, Double, "RectangleX", 0, Plain)                                                                      \
    X(RectangleY, Double, "RectangleY", 0, Plain)                                                                      \
    X(RectangleA, Double, "RectangleA", 0, Plain)                                                                      \
    X(RoundrectX, Double, "RoundrectX", 0, Plain)                                                                      \
    X(RoundrectY, Double, "RoundrectY", 0, Plain)                                                                      \
    X(RoundrectR, Double, "RoundrectR", 0, Plain)                                                                      \
    X(RoundrectA, Double, "RoundrectA", 0, Plain)                                                                      \
    X(SingledX, Double, "SingledX", 0, Plain)                                                                          \
    X(SingledY, Double, "SingledY", 0, Plain)                                                                          \
    X(SingledA, Double, "SingledA", 0, Plain)                                                                          \
    X(DoubledX, Double, "DoubledX", 0, Plain)                                                                          \
    X(DoubledY, Double, "DoubledY", 0, Plain)                                                                          \
    X(DoubledA, Double, "DoubledA", 0, Plain)                                                                          \
    X(LaaPX, Double, "LaaPX", 0, Plain)                                                                                \
    X(LaaPY, Double, "LaaPY", 0, Plain)                                                                                \
    X(LaaNX, Int32, "LaaNX", 0, Plain)                                                                                 \
    X(LaaNY, Int32, "LaaNY", 0, Plain)                                                                                 \
    X(LaaAX, Double, "LaaAX", 0, Plain)                                                                                \
    X(LaaAY, Double, "LaaAY", 0, Plain)                                                                                \
    X(BhcR, Double, "BhcR", 0, Plain)                                                                                  \
    X(BhcSA, Double, "BhcSA", 0, Plain)                                                                                \
    X(BhcPA, Double, "BhcPA", 0, Plain)                                                                                \
    X(BhcN, Int32, "BhcN", 0, Plain)                                                                                   \
    X(BhcTotalAngle, YesNo, "BhcTotalAngle", 0, Plain)                                                                 \
    X(OriginAngle, Double, "OriginAngle", 0, Plain)                                                                    \
    X(OriginRefAngle, YesNo, "OriginRefAngle", 0, Plain)                                                               \
    X(OriginWithMove, YesNo, "OriginWithMove", 0, Plain)                                                               \
    X(SetDimension, YesNo, "SetDimension", 0, Plain)                                                                   \
    X(ManageName, Text, "ManageName", 101, Plain)                                                                      \
    X(Reverse, Int16, "Reverse", 0, Plain)                                                                             \
    X(Angle, Double, "Angle", 0, Plain)

struct tagSJxMakDrw {
    ZRL_MAKDRW_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxMakDrw : public SJxOptionRow<tagSJxMakDrw> {
public:
    SJxMakDrw();
    ~SJxMakDrw() override;

    ZRL_MAKDRW_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
