// The passes of the base analyser that recognise nothing yet: forming and projection-hole steps.
#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeForming.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeProjectionHole.h"

CNox_AnalyzeForming::CNox_AnalyzeForming(CNox_AnalyzeBaseBody* analyzer)
    : owner(analyzer), body(analyzer->GetBaseBody()) {}

bool CNox_AnalyzeForming::AnalyzeFormFaces() {
    // Inner-loop press faces, curved forming faces, tappings, boundary and same-surface forms: not recognised yet.
    return true;
}

bool CNox_AnalyzeForming::AnalyzeFormOnFacePairs(std::vector<CNox_Loop*>& shells) {
    (void)shells; // the formings between the further face pairs are not recognised yet
    return true;
}

bool CNox_AnalyzeForming::AnalyzeBendSideFace() {
    // The faces between bends on forming sides are not checked yet.
    return true;
}

bool CNox_AnalyzeForming::CreateFormingEntities() {
    // No face carries the forming mark yet, so there is no forming entity to make.
    return true;
}

CNox_AnalyzeProjectionHole::CNox_AnalyzeProjectionHole(CNox_AnalyzeBaseBody* analyzer)
    : owner(analyzer), body(analyzer->GetBaseBody()) {}

bool CNox_AnalyzeProjectionHole::AnalyzeProjectionHole() {
    // Holes of tubes and holes over several faces are not searched yet.
    return true;
}

bool CNox_AnalyzeProjectionHole::CreateProjectionHoles() {
    // No hole was found, so no projection-hole entity is made.
    return true;
}
