// Placeholder until the base analyser is merged: what the front/back pass reads of its owner.
#pragma once

#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "platform/base/Export.h"

class CNox_BaseBody;

class ZRL_EXPORT CNox_AnalyzeBaseBody {
public:
    explicit CNox_AnalyzeBaseBody(CNox_ShapeProbe* probe) : driver(probe), body(probe->GetBaseBody()) {}
    virtual ~CNox_AnalyzeBaseBody() = default;
    CNox_BaseBody* GetBaseBody() const { return body; }
    CNox_ShapeProbe* GetShapeProbe() const { return driver; }

private:
    CNox_ShapeProbe* driver;
    CNox_BaseBody* body;
};
