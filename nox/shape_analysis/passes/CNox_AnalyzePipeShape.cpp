#include "nox/shape_analysis/passes/CNox_AnalyzePipeShape.h"

#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"

CNox_AnalyzePipeShape::CNox_AnalyzePipeShape(CNox_AnalyzeBaseBody* owner)
    : body(owner != nullptr ? owner->GetBaseBody() : nullptr), analyzer(owner) {}

bool CNox_AnalyzePipeShape::AnalyzePipeShape(zsf_pipe_infomation& info) {
    info.kind = 0;
    // The round, square and rectangular tube analyses come later; until then no tube is recognised.
    return false;
}

bool CNox_AnalyzePipeShape::AnalyzePipeShapeForSMAttrDefs(QelBody& tube, zsf_pipe_infomation& info) {
    (void)tube;
    info.kind = 0;
    // As above: no tube is recognised yet.
    return false;
}
