// The tube recognition of a tube run: from the front faces of the analysed body, whether the part is a round,
// square or rectangular tube, with its centre line. For now it recognises no tube: every analysis answers false
// with the kind 0, so a tube run reports its failure.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

class CNox_AnalyzeBaseBody;
class CNox_BaseBody;

// The tube a tube run recognised: kind 0 not recognised, 1 round, 2 square, 3 rectangular; the unit direction of
// the centre line from the start point, and the start point (model units).
struct zsf_pipe_infomation {
    std::int32_t kind = 0;
    QelUnitVector axis;
    QelPosition start;
};

class ZRL_EXPORT CNox_AnalyzePipeShape {
public:
    CNox_AnalyzePipeShape() = default;
    explicit CNox_AnalyzePipeShape(CNox_AnalyzeBaseBody* analyzer);

    // The tube of the base body. Sets the kind to 0; false when no tube was recognised (always, for now).
    bool AnalyzePipeShape(zsf_pipe_infomation& info);
    // One tube body. Sets the kind to 0; false when no tube was recognised (always, for now).
    bool AnalyzePipeShapeForSMAttrDefs(QelBody& body, zsf_pipe_infomation& info);

private:
    CNox_BaseBody* body = nullptr;
    CNox_AnalyzeBaseBody* analyzer = nullptr;
};
