// The thickness pass of the base analyser.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"

class CNox_AnalyzeBaseBody;

class ZRL_EXPORT CNox_AnalyzeThickness {
public:
    explicit CNox_AnalyzeThickness(CNox_AnalyzeBaseBody* owner) : owner_(owner) {}
    virtual ~CNox_AnalyzeThickness() = default;

    bool MarkCheckedFace(const QelFace& face) {
        (void)face;
        return false;
    }

private:
    CNox_AnalyzeBaseBody* owner_;
};
