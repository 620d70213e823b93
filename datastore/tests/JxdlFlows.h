/* The flows of JxdlFlowsTest.c (written in C) as JxdlInterfaceTest.cpp runs them. The includer defines
 * `struct tagSJxUnfDat` first: the C file its own declaration, the C++ test the table class's record, whose
 * layouts the test compares. */
#pragma once

#include "datastore/capi/JxdlInterface.h"

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What the flows read. */
struct JxdlFlowResult {
    int16_t setBackGapType;
    double setBackGapValue;
    int32_t revInt;
    int16_t commonEdge;
    char16_t rawName[61];
    int16_t material;
    double thickness;
    int32_t unfoldFactorsFound;
    struct tagSJxUnfDat factors;
};

/* The size of the C declaration of a kind's record, and the offsets of the fields the flows use. */
size_t JxdlFlowRecordSize(int kind);
size_t JxdlFlowFieldOffset(int kind, int field);

/* Each answers 1, or the answer that stopped it. */
int32_t JxdlFlowSolidBuilder(const char16_t* rawName, struct JxdlFlowResult* out);
int32_t JxdlFlowModelCoreRead(const char16_t* rawName, struct JxdlFlowResult* out);
int32_t JxdlFlowUnfoldFactors(const char16_t* rawName, struct JxdlFlowResult* out);
int32_t JxdlFlowModelCoreLearn(const char16_t* rawName, const char16_t* formName, const char16_t* studyFile,
                               int32_t edges, int32_t loops, double area, double height);

#ifdef __cplusplus
}
#endif
