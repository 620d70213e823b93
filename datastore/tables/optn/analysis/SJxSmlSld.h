// SJxSmlSld: the one row of TB_SMLSLD (options database), the settings of the sheet-metal solid maker: how
// undefined edges, cut-line and one-side gaps, minute entities and bend reliefs are treated, how the new
// model is named, stored and inserted, and the colours and arrow sizes the command shows.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_SMLSLD_COLUMNS(X)                                                                                          \
    X(CommonEdge, Int16, "CommonEdge", 0, Plain)                                                                       \
    X(ChangeSmlSolid, YesNo, "ChangeSmlSolid", 0, Plain)                                                               \
    X(InsertSmlSolid, YesNo, "InsertSmlSolid", 0, Plain)                                                               \
    X(RevInt, YesNo, "RevInt", 0, Plain)                                                                               \
    X(SetBackGapType, Int16, "SetBackGapType", 0, Plain)                                                               \
    X(SingleSideGapType, Int16, "SingleSideGapType", 0, Plain)                                                         \
    X(MinLineRemoveType, Int16, "MinLineRemoveType", 0, Plain)                                                         \
    X(BendEdgeSlitType, Int16, "BendEdgeSlitType", 0, Plain)                                                           \
    X(SetBackGapValue, Double, "SetBackGapValue", 0, Plain)                                                            \
    X(SingleSideGapValue, Double, "SingleSideGapValue", 0, Plain)                                                      \
    X(MinLineRemoveValue, Double, "MinLineRemoveValue", 0, Plain)                                                      \
    X(BendEdgeSlitValue, Double, "BendEdgeSlitValue", 0, Plain)                                                        \
    X(SetBackGapZero, YesNo, "SetBackGapZero", 0, Plain)                                                               \
    X(DeleteTrans, Double, "DeleteTrans", 0, Plain)                                                                    \
    X(DeleteColor, Int32, "DeleteColor", 0, Plain)                                                                     \
    X(DeleteEchoWidth, Int32, "DeleteEchoWidth", 0, Plain)                                                             \
    X(BendColor, Int32, "BendColor", 0, Plain)                                                                         \
    X(BendEchoWidth, Int32, "BendEchoWidth", 0, Plain)                                                                 \
    X(SetBackColor, Int32, "SetBackColor", 0, Plain)                                                                   \
    X(SetBackEchoWidth, Int32, "SetBackEchoWidth", 0, Plain)                                                           \
    X(SetBackArrowLength, Int32, "SetBackArrowLength", 0, Plain)                                                       \
    X(SetBackArrowThickness, Int32, "SetBackArrowThickness", 0, Plain)                                                 \
    X(ThickDirColor, Int32, "ThickDirColor", 0, Plain)                                                                 \
    X(ThickDirArrowLength, Int32, "ThickDirArrowLength", 0, Plain)                                                     \
    X(ThickDirArrowThickness, Int32, "ThickDirArrowThickness", 0, Plain)                                               \
    X(MultiPartsSelectedColor, Int32, "MultiPartsSelectedColor", 0, Plain)                                             \
    X(MultiPartsSelectedEchoWidth, Int32, "MultiPartsSelectedEchoWidth", 0, Plain)                                     \
    X(InsertAfterSmlsld, Int16, "InsertAfterSmlsld", 0, Plain)                                                         \
    X(RestoreLibraryFeature, YesNo, "RestoreLibraryFeature", 0, Plain)                                                 \
    X(RestoreSmlsldModel, YesNo, "RestoreSmlsldModel", 0, Plain)                                                       \
    X(BendEdgeSlitDepthType, Int16, "BendEdgeSlitDepthType", 0, Plain)                                                 \
    X(BendEdgeSlitDepthValue, Double, "BendEdgeSlitDepthValue", 0, Plain)                                              \
    X(SpotTabColor, Int32, "SpotTabColor", 0, Plain)                                                                   \
    X(SuffixChar, Text, "SuffixChar", 17, Plain)                                                                       \
    X(SuffixStyle, Int16, "SuffixStyle", 0, Plain)                                                                     \
    X(CreateSmlSld, YesNo, "CreateSmlSld", 0, Plain)                                                                   \
    X(PropertyName, Text, "PropertyName", 101, Plain)                                                                  \
    X(RestoreForm, YesNo, "RestoreForm", 0, Plain)                                                                     \
    X(InsertSrcPart, YesNo, "InsertSrcPart", 0, Plain)                                                                 \
    X(OpenAsmDoc, YesNo, "OpenAsmDoc", 0, Plain)

struct tagSJxSmlSld {
    ZRL_SMLSLD_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxSmlSld : public SJxOptionRow<tagSJxSmlSld> {
public:
    SJxSmlSld();
    ~SJxSmlSld() override;

    ZRL_SMLSLD_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
