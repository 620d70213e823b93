// The forming pass of the base analyser: its four steps in the base sequence mark forming faces and turn them into
// forming entities. For now the steps are empty: no face gets the forming mark and no forming entity is made.
#pragma once

#include "platform/base/Export.h"

#include <vector>

class CNox_AnalyzeBaseBody;
class CNox_BaseBody;
class CNox_Loop;

class ZRL_EXPORT CNox_AnalyzeForming {
public:
    explicit CNox_AnalyzeForming(CNox_AnalyzeBaseBody* owner);
    virtual ~CNox_AnalyzeForming() = default;
    CNox_AnalyzeForming(const CNox_AnalyzeForming&) = delete;
    CNox_AnalyzeForming& operator=(const CNox_AnalyzeForming&) = delete;

    // Each step answers true and marks nothing (the recognisers come later).
    bool AnalyzeFormFaces();
    bool AnalyzeFormOnFacePairs(std::vector<CNox_Loop*>& shells);
    bool AnalyzeBendSideFace();
    bool CreateFormingEntities();

private:
    CNox_AnalyzeBaseBody* owner;
    CNox_BaseBody* body;
};
