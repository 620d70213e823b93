// The base analyser of a run.
#pragma once

#include "platform/base/Export.h"

class CNox_AnalyzeThickness;

class ZRL_EXPORT CNox_AnalyzeBaseBody {
public:
    virtual ~CNox_AnalyzeBaseBody() = default;
    CNox_AnalyzeThickness* GetAnalyzeThickness() const { return nullptr; }
};
