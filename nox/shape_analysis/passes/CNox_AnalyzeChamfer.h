// The chamfer pass of the base analyser: chamfers along the sheet edges, recorded as chamfer entities of the body
// with their measured data. For now it recognises none: both steps leave the body as it is.
#pragma once

#include "platform/base/Export.h"

class CNox_AnalyzeBaseBody;
class CNox_BaseBody;

class ZRL_EXPORT CNox_AnalyzeChamfer {
public:
    explicit CNox_AnalyzeChamfer(CNox_AnalyzeBaseBody* owner);
    virtual ~CNox_AnalyzeChamfer() = default;
    CNox_AnalyzeChamfer(const CNox_AnalyzeChamfer&) = delete;
    CNox_AnalyzeChamfer& operator=(const CNox_AnalyzeChamfer&) = delete;

    // The automatic recognition: true, no chamfer marked (the walk comes later).
    bool AnalyzeChamfer();
    // The designated chamfers and the chamfer data: true, nothing to complete.
    bool CompleteChamfer();

private:
    CNox_AnalyzeBaseBody* owner;
    CNox_BaseBody* body;
};
