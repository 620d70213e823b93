// Placeholder until the bend record is merged.
#pragma once

#include "platform/base/Export.h"

class ZRL_EXPORT CNox_Bending {
public:
    bool Analyze() { return true; }
    bool CopyEntityName() { return true; }
    bool IsSharpBend(int& side) const {
        side = 0;
        return false;
    }
    bool SetReferenceEdge(int side) {
        (void)side;
        return true;
    }
};
