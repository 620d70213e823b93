// SJxAutDim: the one row of TB_AUTDIM (options database), the options of the automatic dimensioning of
// drawings: which dimensions and notes go into the flat-pattern drawing view and into the model views. The
// record also carries the hole-dimension settings, which are held in TB_SRVPAC: they read 0 here and their
// editors change nothing. The older layouts of the table are in SJxAutDimOld.h.
#pragma once

#include "datastore/core/TableColumns.h"
#include "datastore/tables/optn/drawing/SJxAutDimRow.h"

// Columns 1 to 25 of every layout; the slant-flange type (column 26, column 27 of the layout of version 11);
// the bend-line dimension (column 27 from version 13 on); the true-dimension view (column 28).
#define ZRL_AUTDIM_COLUMNS_V11(X)                                                                                      \
    X(IRDimension, YesNo, "IRDimension", 0, Plain)                                                                     \
    X(DimensionToPart, YesNo, "DimensionToPart", 0, Plain)                                                             \
    X(IsometricView, YesNo, "IsometricView", 0, Plain)                                                                 \
    X(DimensionType, Int16, "DimensionType", 0, Plain)                                                                 \
    X(FlatSizeXY, YesNo, "FlatSizeXY", 0, Plain)                                                                       \
    X(FlangeSize, YesNo, "FlangeSize", 0, Plain)                                                                       \
    X(BendLineInfo, YesNo, "BendLineInfo", 0, Plain)                                                                   \
    X(ChamferInfo, YesNo, "ChamferInfo", 0, Plain)                                                                     \
    X(Angle, YesNo, "Angle", 0, Plain)                                                                                 \
    X(Direction, YesNo, "Direction", 0, Plain)                                                                         \
    X(Deduction, YesNo, "Deduction", 0, Plain)                                                                         \
    X(IR, YesNo, "IR", 0, Plain)                                                                                       \
    X(VWidth, YesNo, "VWidth", 0, Plain)                                                                               \
    X(Length, YesNo, "Length", 0, Plain)                                                                               \
    X(Comment, YesNo, "Comment", 0, Plain)                                                                             \
    X(HoleChart, YesNo, "HoleChart", 0, Plain)                                                                         \
    X(SetCompact, YesNo, "SetCompact", 0, Plain)                                                                       \
    X(MaterialInfo, YesNo, "MaterialInfo", 0, Plain)                                                                   \
    X(BendCount, YesNo, "BendCount", 0, Plain)                                                                         \
    X(FormingSpecial, YesNo, "FormingSpecial", 0, Plain)                                                               \
    X(FormingSpecialModelView, YesNo, "FormingSpecialModelView", 0, Plain)                                             \
    X(Height, YesNo, "Height", 0, Plain)                                                                               \
    X(PartName, YesNo, "PartName", 0, Plain)                                                                           \
    X(PartPosX, Int32, "PartPosX", 0, Plain)                                                                           \
    X(PartPosY, Int32, "PartPosY", 0, Plain)

#define ZRL_AUTDIM_COLUMN_SLANT(X) X(SlantFlangeDimType, Int32, "SlantFlangeDimType", 0, Plain)

#define ZRL_AUTDIM_COLUMN_BENDLINES(X) X(BendLinesDimension, YesNo, "BendLinesDimension", 0, Plain)

#define ZRL_AUTDIM_COLUMN_TRUEVIEW(X) X(InsertTrueDimView, YesNo, "ATDinsert_true_dim_view", 0, Plain)

struct tagSJxAutDim {
    ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_MEMBER)
    ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_MEMBER)
    ZRL_AUTDIM_COLUMN_BENDLINES(ZRL_COLUMN_MEMBER)
    ZRL_AUTDIM_HOLE_FIELDS
    ZRL_AUTDIM_COLUMN_TRUEVIEW(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxAutDim : public SJxAutDimRow<tagSJxAutDim> {
public:
    SJxAutDim();
    ~SJxAutDim() override;

    ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_DECLARE)
    ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_DECLARE)
    ZRL_AUTDIM_COLUMN_BENDLINES(ZRL_COLUMN_DECLARE)
    ZRL_AUTDIM_COLUMN_TRUEVIEW(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
