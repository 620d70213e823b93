// SJxBatPst: the one row of TB_BATPST (options database), the options of the batch runs over tube and
// structural-steel parts: the tube and steel shape analysis first, where the unfold drawing is made, automatic
// dimensioning, overwriting, the product composition, the Vpx archive output, the drawing document and the
// TIF images. The estimation, JPEG, image-folder and target-folder columns travel with the row unused.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_BATPST_COLUMNS(X)                                                                                          \
    X(MakeUnfold, Int16, "MakeUnfold", 0, Plain)                                                                       \
    X(DrawingTemplate, Text, "DrawingTemplate", 511, Plain)                                                            \
    X(OutputDrawing, YesNo, "OutputDrawing", 0, Plain)                                                                 \
    X(InsertAutoDimension, YesNo, "InsertAutoDimension", 0, Plain)                                                     \
    X(OutputOverwrite, YesNo, "OutputOverwrite", 0, Plain)                                                             \
    X(ProductOutput, YesNo, "ProductOutput", 0, Plain)                                                                 \
    X(OutputVpx, YesNo, "OutputVpx", 0, Plain)                                                                         \
    X(VpxFolder, Text, "VpxFolder", 511, Plain)                                                                        \
    X(ProductName, Text, "ProductName", 101, Plain)                                                                    \
    X(OutputDrawDoc, YesNo, "OutputDrawDoc", 0, Plain)                                                                 \
    X(DrawDocOutputType, Int16, "DrawDocOutputType", 0, Plain)                                                         \
    X(DrawDocFolder, Text, "DrawDocFolder", 511, Plain)                                                                \
    X(CloseDrawDoc, YesNo, "CloseDrawDoc", 0, Plain)                                                                   \
    X(OutputEstm, YesNo, "OutputEstm", 0, Plain)                                                                       \
    X(EstmDelPart, YesNo, "EstmDelPart", 0, Plain)                                                                     \
    X(OutputImage, YesNo, "OutputImage", 0, Plain)                                                                     \
    X(OutputJpeg, YesNo, "OutputJpeg", 0, Plain)                                                                       \
    X(OutputTif, YesNo, "OutputTif", 0, Plain)                                                                         \
    X(OutputTifPart, YesNo, "OutputTifPart", 0, Plain)                                                                 \
    X(OutputTifDraw, YesNo, "OutputTifDraw", 0, Plain)                                                                 \
    X(OutputTifFolder, Text, "OutputTifFolder", 511, Plain)                                                            \
    X(MeasureThickness, YesNo, "MeasureThickness", 0, Plain)                                                           \
    X(CheckThickness, YesNo, "CheckThickness", 0, Plain)                                                               \
    X(AlreadyPerformed, YesNo, "AlreadyPerformed", 0, Plain)                                                           \
    X(TargetFolder, Text, "TargetFolder", 511, Plain)                                                                  \
    X(TargetFolder1, Text, "TargetFolder1", 511, Plain)                                                                \
    X(TargetFolder2, Text, "TargetFolder2", 511, Plain)                                                                \
    X(TargetFolder3, Text, "TargetFolder3", 511, Plain)                                                                \
    X(TargetFolder4, Text, "TargetFolder4", 511, Plain)                                                                \
    X(TargetFolder5, Text, "TargetFolder5", 511, Plain)                                                                \
    X(TargetFolder6, Text, "TargetFolder6", 511, Plain)                                                                \
    X(TargetFolder7, Text, "TargetFolder7", 511, Plain)                                                                \
    X(TargetFolder8, Text, "TargetFolder8", 511, Plain)                                                                \
    X(TargetFolder9, Text, "TargetFolder9", 511, Plain)

struct tagSJxBatPst {
    ZRL_BATPST_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxBatPst : public SJxOptionRow<tagSJxBatPst> {
public:
    SJxBatPst();
    ~SJxBatPst() override;

    ZRL_BATPST_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
