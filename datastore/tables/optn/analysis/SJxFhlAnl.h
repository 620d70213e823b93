// SJxFhlAnl: the one row of TB_FHLANL (options database), the settings of the hole analysis in three sets:
// sheet-metal parts, round tubes (`...Ctube`) and square tubes (`...Stube`), each with its analysis mode and
// the limit values of seven hole shapes, and for sheet metal the analysis factor and the reverse holes.
//
// `AutoAnalyzeCtube` is coded 100 + 10 x A + B (A: automatic analysis of round tubes, B: the flat-pattern
// server's tube holes). Older rows hold A alone, so reading maps a stored 0 (or no value) to 100 and a
// stored 1 to 110; writing stores what it is given.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_FHLANL_COLUMNS(X)                                                                                          \
    X(AutoAnalyze, Int16, "AutoAnalyze", 0, Plain)                                                                     \
    X(CircleVal, Double, "CircleVal", 0, Plain)                                                                        \
    X(SquareVal, Double, "SquareVal", 0, Plain)                                                                        \
    X(RectangleVal, Double, "RectangleVal", 0, Plain)                                                                  \
    X(OvalVal, Double, "OvalVal", 0, Plain)                                                                            \
    X(SingledVal, Double, "SingledVal", 0, Plain)                                                                      \
    X(DoubledVal, Double, "DoubledVal", 0, Plain)                                                                      \
    X(RoundrectVal, Double, "RoundrectVal", 0, Plain)                                                                  \
    X(AnalyzeFact, Double, "AnalyzeFact", 0, Plain)                                                                    \
    X(RevHoleOverSurface, YesNo, "RevHoleOverSurface", 0, Plain)                                                       \
    X(RevHoleType, Int16, "RevHoleType", 0, Own)                                                                       \
    X(RevHoleValue, Double, "RevHoleValue", 0, Plain)                                                                  \
    X(AutoAnalyzeCtube, Int16, "AutoAnalyzeCtube", 0, Own)                                                             \
    X(CircleValCtube, Double, "CircleValCtube", 0, Plain)                                                              \
    X(SquareValCtube, Double, "SquareValCtube", 0, Plain)                                                              \
    X(RectangleValCtube, Double, "RectangleValCtube", 0, Plain)                                                        \
    X(OvalValCtube, Double, "OvalValCtube", 0, Plain)                                                                  \
    X(SingledValCtube, Double, "SingledValCtube", 0, Plain)                                                            \
    X(DoubledValCtube, Double, "DoubledValCtube", 0, Plain)                                                            \
    X(RoundrectValCtube, Double, "RoundrectValCtube", 0, Plain)                                                        \
    X(AutoAnalyzeStube, Int16, "AutoAnalyzeStube", 0, Plain)                                                           \
    X(CircleValStube, Double, "CircleValStube", 0, Plain)                                                              \
    X(SquareValStube, Double, "SquareValStube", 0, Plain)                                                              \
    X(RectangleValStube, Double, "RectangleValStube", 0, Plain)                                                        \
    X(OvalValStube, Double, "OvalValStube", 0, Plain)                                                                  \
    X(SingledValStube, Double, "SingledValStube", 0, Plain)                                                            \
    X(DoubledValStube, Double, "DoubledValStube", 0, Plain)                                                            \
    X(RoundrectValStube, Double, "RoundrectValStube", 0, Plain)

struct tagSJxFhlAnl {
    ZRL_FHLANL_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxFhlAnl : public SJxOptionRow<tagSJxFhlAnl> {
public:
    SJxFhlAnl();
    ~SJxFhlAnl() override;

    // Every column, `AutoAnalyzeCtube` mapped as above; 1.
    LONG32 GetRecord(tagSJxFhlAnl& record) const;

    ZRL_FHLANL_COLUMNS(ZRL_COLUMN_DECLARE)
    // A 16-bit column handed out widened; the editor stores the low 16 bits.
    LONG32 GetRevHoleType(LONG32& value) const;
    LONG32 EditRevHoleType(const LONG32& value);
    LONG32 GetAutoAnalyzeCtube(std::int16_t& value) const;
    LONG32 EditAutoAnalyzeCtube(const std::int16_t& value);

    static const zrl::db::TableDef& Table();
};
