// The pass driver of one analysis run. The run builds it on the analysed base body and calls `AnalyzeShape`
// for a sheet-metal part or `AnalyzeTube` for a tube. This is the driver's stand-in until the recognition
// passes come: the sheet-metal run recognises nothing (the hand-typed faces alone become entities) and the tube
// run answers 0, the driver's failure answer, so the run reports the failure.
#pragma once

#include "platform/base/Export.h"

#include <cstdint>

class CNox_AnalyzeBaseBody;
class CNox_BaseBody;
class CNox_ShpAnlOpt;

// The pipe record a tube run fills. The tube passes give it its fields.
struct zsf_pipe_infomation {
    std::int32_t kind = 0; // 0 until a tube run recognised the tube
};

class ZRL_EXPORT CNox_ShapeProbe {
public:
    explicit CNox_ShapeProbe(CNox_BaseBody* baseBody) : baseBody_(baseBody) {}
    virtual ~CNox_ShapeProbe() = default;
    CNox_ShapeProbe(const CNox_ShapeProbe&) = delete;
    CNox_ShapeProbe& operator=(const CNox_ShapeProbe&) = delete;

    // The sheet-metal passes. Replaced by the front/back, thickness, bend, chamfer and forming passes; until
    // then nothing is recognised.
    virtual void AnalyzeShape() {}
    // The tube passes: 1 when the pipe record was filled, 0 on failure. Replaced by the tube passes; until then
    // the answer is 0.
    virtual std::int32_t AnalyzeTube(zsf_pipe_infomation& pipe) {
        (void)pipe;
        return 0;
    }
    // The shape-analysis options the passes read; null until the passes have loaded them.
    virtual CNox_ShpAnlOpt* GetShapeAnalOpt() const { return nullptr; }

    CNox_BaseBody* GetBaseBody() const { return baseBody_; }
    CNox_AnalyzeBaseBody* GetAnalyzeBaseBody() const { return nullptr; }

private:
    CNox_BaseBody* baseBody_;
};
