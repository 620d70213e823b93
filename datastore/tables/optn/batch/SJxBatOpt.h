// SJxBatOpt: the one row of TB_BATOPT (options database), the options of the batch runs over sheet-metal
// parts and of the unfold commands: the analysis steps before unfolding, where the unfold drawing is made,
// which outputs a run writes and where, and the target folder of the batch run with its history. The older
// layouts of the table (SJxBatOptOld.h) bind the leading columns of the same lists.
#pragma once

#include "datastore/core/TableColumns.h"
#include "datastore/tables/optn/batch/SJxBatOptRow.h"

// Columns 1 to 65 (every layout), 66 to 71 (layout 13 on), 72 and 73 (the current layout).
#define ZRL_BATOPT_COLUMNS_V12(X)                                                                                      \
    X(MakeUnfold, Int16, "MakeUnfold", 0, Plain)                                                                       \
    X(OutputOverwrite, YesNo, "OutputOverwrite", 0, Plain)                                                             \
    X(OutputBrun, YesNo, "OutputBrun", 0, Plain)                                                                       \
    X(OutputTavrin, YesNo, "OutputTavrin", 0, Plain)                                                                   \
    X(OutputVbx, YesNo, "OutputVbx", 0, Plain)                                                                         \
    X(OutputBrisal, YesNo, "OutputBrisal", 0, Plain)                                                                   \
    X(OutputDxf, YesNo, "OutputDxf", 0, Plain)                                                                         \
    X(OutputDwg, YesNo, "OutputDwg", 0, Plain)                                                                         \
    X(OutputEstm, YesNo, "OutputEstm", 0, Plain)                                                                       \
    X(BrunDrive, Text, "BrunDrive", 101, Plain)                                                                        \
    X(BrunGroup, Text, "BrunGroup", 101, Plain)                                                                        \
    X(TavrinDrive, Text, "TavrinDrive", 101, Plain)                                                                    \
    X(TavrinGroup, Text, "TavrinGroup", 101, Plain)                                                                    \
    X(VbxFolder, Text, "VbxFolder", 101, Plain)                                                                        \
    X(VbxOutputKbf, YesNo, "VbxOutputKbf", 0, Plain)                                                                   \
    X(BrisalDrive, Text, "BrisalDrive", 101, Plain)                                                                    \
    X(DxfFolder, Text, "DxfFolder", 511, Plain)                                                                        \
    X(DwgFolder, Text, "DwgFolder", 511, Plain)                                                                        \
    X(EstmDelPart, YesNo, "EstmDelPart", 0, Plain)                                                                     \
    X(ExecDefAttribute, YesNo, "ExecDefAttribute", 0, Plain)                                                           \
    X(BaseFaceColor, Int32, "BaseFaceColor", 0, Plain)                                                                 \
    X(RawPropertyName, Text, "RawPropertyName", 101, Plain)                                                            \
    X(CheckSmModel, YesNo, "CheckSmModel", 0, Plain)                                                                   \
    X(DivideCheckLevel, YesNo, "DivideCheckLevel", 0, Plain)                                                           \
    X(ReplaceBendData, YesNo, "ReplaceBendData", 0, Plain)                                                             \
    X(KeepDispColorSketch, YesNo, "KeepDispColorSketch", 0, Plain)                                                     \
    X(OutputEDrawing, YesNo, "OutputEDrawing", 0, Plain)                                                               \
    X(OutputMiniVbx, YesNo, "OutputMiniVbx", 0, Own)                                                                   \
    X(MiniVbxOutputKbf, YesNo, "MiniVbxOutputKbf", 0, Plain)                                                           \
    X(MiniVbxServer, Text, "MiniVbxServer", 101, Plain)                                                                \
    X(MiniVbxFolder, Text, "MiniVbxFolder", 101, Plain)                                                                \
    X(DrawingTemplate, Text, "DrawingTemplate", 511, Plain)                                                            \
    X(OutputDrawing, YesNo, "OutputDrawing", 0, Plain)                                                                 \
    X(InsertAutoDimension, YesNo, "InsertAutoDimension", 0, Plain)                                                     \
    X(MeasureThickness, YesNo, "MeasureThickness", 0, Plain)                                                           \
    X(OutputOst, YesNo, "OutputOst", 0, Plain)                                                                         \
    X(OstFolder, Text, "OstFolder", 101, Plain)                                                                        \
    X(DxfOutputType, Int16, "DxfOutputType", 0, Plain)                                                                 \
    X(DwgOutputType, Int16, "DwgOutputType", 0, Plain)                                                                 \
    X(OutputJpeg, YesNo, "OutputJpeg", 0, Plain)                                                                       \
    X(OutputProperty, YesNo, "OutputProperty", 0, Plain)                                                               \
    X(TargetFolder, Text, "TargetFolder", 511, Plain)                                                                  \
    X(TargetFolder1, Text, "TargetFolder1", 511, Plain)                                                                \
    X(TargetFolder2, Text, "TargetFolder2", 511, Plain)                                                                \
    X(TargetFolder3, Text, "TargetFolder3", 511, Plain)                                                                \
    X(TargetFolder4, Text, "TargetFolder4", 511, Plain)                                                                \
    X(TargetFolder5, Text, "TargetFolder5", 511, Plain)                                                                \
    X(TargetFolder6, Text, "TargetFolder6", 511, Plain)                                                                \
    X(TargetFolder7, Text, "TargetFolder7", 511, Plain)                                                                \
    X(TargetFolder8, Text, "TargetFolder8", 511, Plain)                                                                \
    X(TargetFolder9, Text, "TargetFolder9", 511, Plain)                                                                \
    X(KbfBackColor, Int32, "KbfBackColor", 0, Plain)                                                                   \
    X(DxfOutputDimAnt, YesNo, "DxfOutputDimAnt", 0, Plain)                                                             \
    X(DwgOutputDimAnt, YesNo, "DwgOutputDimAnt", 0, Plain)                                                             \
    X(ShowMinuteLine, YesNo, "ShowMinuteLine", 0, Plain)                                                               \
    X(ProductOutput, YesNo, "ProductOutput", 0, Plain)                                                                 \
    X(OutputDrawDoc, YesNo, "OutputDrawDoc", 0, Plain)                                                                 \
    X(DrawDocOutputType, Int16, "DrawDocOutputType", 0, Plain)                                                         \
    X(DrawDocFolder, Text, "DrawDocFolder", 511, Plain)                                                                \
    X(CloseDrawDoc, YesNo, "CloseDrawDoc", 0, Plain)                                                                   \
    X(OutputKzt, YesNo, "OutputKzt", 0, Plain)                                                                         \
    X(KztDrive, Text, "KztDrive", 101, Plain)                                                                          \
    X(AlreadyPerformed, YesNo, "AlreadyPerformed", 0, Plain)                                                           \
    X(OutputProduct, YesNo, "OutputProduct", 0, Plain)                                                                 \
    X(ProductName, Text, "ProductName", 101, Plain)

#define ZRL_BATOPT_COLUMNS_V13(X)                                                                                      \
    X(OutputImage, YesNo, "OutputImage", 0, Plain)                                                                     \
    X(OutputTif, YesNo, "OutputTif", 0, Plain)                                                                         \
    X(OutputTifPart, YesNo, "OutputTifPart", 0, Plain)                                                                 \
    X(OutputTifDraw, YesNo, "OutputTifDraw", 0, Plain)                                                                 \
    X(OutputTifFolder, Text, "OutputTifFolder", 511, Plain)                                                            \
    X(CheckThickness, YesNo, "CheckThickness", 0, Plain)

#define ZRL_BATOPT_COLUMNS_COMMENT(X)                                                                                  \
    X(OutputCommentVbx, YesNo, "BTOoutput_comment_vbx", 0, Plain)                                                      \
    X(OutputCommentStr, Text, "BTOoutput_comment_str", 51, Plain)

struct tagSJxBatOpt {
    ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_MEMBER)
    ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_MEMBER)
    // Kept for the batch option object; the CSV output is set in TB_SRVPAC.
    int OutputCsv;
    char16_t CsvFolder[511];
    ZRL_BATOPT_COLUMNS_COMMENT(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxBatOpt : public SJxBatOptRow<tagSJxBatOpt> {
public:
    SJxBatOpt();
    ~SJxBatOpt() override;

    ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_DECLARE)
    ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_DECLARE)
    ZRL_BATOPT_COLUMNS_COMMENT(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
