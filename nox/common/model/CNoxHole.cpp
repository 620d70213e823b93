#include "nox/common/model/CNoxHole.h"

#include "nox/common/geometry/ZjxFrameUtil.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/common/model/internal/NoxAttrBytes.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>

namespace {

using nox::internal::GetF64;
using nox::internal::GetI32;
using nox::internal::PutF64;
using nox::internal::PutI32;

// Raises the linear (and, when asked, the angular) tolerance to a multiple of the value in force; on destruction
// both go back to the modeller's defaults, whatever they were before.
class ScaledTolerance {
public:
    ScaledTolerance(double factor, bool angular) : angular_(angular) {
        QelModeler* modeler = QelModeler::Instance();
        if (modeler == nullptr) {
            return;
        }
        // A positive tolerance times a positive factor stays positive: the setters cannot refuse it.
        (void)modeler->SetTolerance(modeler->GetTolerance() * factor);
        if (angular_) {
            (void)modeler->SetAngleTolerance(modeler->GetAngleTolerance() * factor);
        }
    }
    ~ScaledTolerance() {
        QelModeler* modeler = QelModeler::Instance();
        if (modeler == nullptr) {
            return;
        }
        modeler->ResetTolerance();
        if (angular_) {
            modeler->ResetAngleTolerance();
        }
    }
    ScaledTolerance(const ScaledTolerance&) = delete;
    ScaledTolerance& operator=(const ScaledTolerance&) = delete;

private:
    bool angular_;
};

bool SameSize(double a, double b) {
    double resolution = 0.0;
    {
        const ScaledTolerance scaled(nox::kHoleDimensionScale, false);
        resolution = FR_KERN_RESABS;
    }
    return std::fabs(a - b) <= resolution;
}

bool ParallelAtScale(const QelUnitVector& a, const QelUnitVector& b) {
    const ScaledTolerance scaled(nox::kHoleDimensionScale, false);
    return a.IsParallel(b) != 0;
}

QelPosition ToModelLength(const QelPosition& millimetres) {
    return QelPosition(millimetres.x / nox::kHoleDimensionScale, millimetres.y / nox::kHoleDimensionScale,
                       millimetres.z / nox::kHoleDimensionScale);
}

} // namespace

// ---- the hole

CNoxHole::CNoxHole(CNoxSMModel* owner, const QelLoop& front, const stNoxHoleDimension& value) {
    Init();
    frontLoop = front;
    dimension = value;
    model = owner;
}

CNoxHole::CNoxHole(const CNoxHole* source, CNoxSMModel* owner) {
    Init();
    model = owner;
    if (source == nullptr) {
        return;
    }
    dimension = source->dimension;
    holeFaces = source->holeFaces;
    holeFrame = source->holeFrame;
    frontLoop = source->frontLoop;
    backLoop = source->backLoop;
    permanent = source->permanent;
    mark = source->mark;
    holeType = source->holeType;
}

void CNoxHole::Init() {
    mark.clear();
    permanent = false;
    holeType = NoxHoleShapeOther;
    model = nullptr;
}

bool CNoxHole::GenerateHoleFrame(QelFrame&) {
    return false;
}

bool CNoxHole::GenerateToolCvSeq(QelList<QelCurve>&) {
    return false;
}

NoxHoleShapeType CNoxHole::GetHoleType() const {
    return holeType;
}

void CNoxHole::SetMark(const zrl::WStr& value) {
    if (&value != &mark) {
        mark = value;
    }
}

bool CNoxHole::IsEqualDimension(const stNoxHoleDimension& a, const stNoxHoleDimension& b) {
    if (a.shape != b.shape) {
        return false;
    }
    const QelVector normalA = static_cast<const QelVector&>(a.xDirection).Cross(a.yDirection);
    const QelVector normalB = static_cast<const QelVector&>(b.xDirection).Cross(b.yDirection);
    if (normalA.len() <= FR_KERN_RESABS || normalB.len() <= FR_KERN_RESABS) {
        return false;
    }
    const QelPlane planeA(a.center, normalA, a.xDirection);
    const QelPlane planeB(b.center, normalB, b.xDirection);
    {
        const ScaledTolerance scaled(nox::kHoleDimensionScale, true);
        if (planeA != planeB) {
            return false;
        }
    }
    {
        const ScaledTolerance scaled(nox::kHoleDimensionScale, false);
        if (a.center != b.center) {
            return false;
        }
    }
    if (!SameSize(a.dSize, b.dSize)) {
        return false;
    }
    if (a.shape == NoxHoleShapeCircle) {
        return true;
    }
    return SameSize(a.aSize, b.aSize) && SameSize(a.rSize, b.rSize) && SameSize(a.xSize, b.xSize) &&
           SameSize(a.ySize, b.ySize) && ParallelAtScale(a.xDirection, b.xDirection) &&
           ParallelAtScale(a.yDirection, b.yDirection);
}

bool CNoxHole::IsEqualDimension(const stNoxHoleDimension& other) const {
    return IsEqualDimension(dimension, other);
}

bool CNoxHole::IsEqualHole(const stNoxHoleDimension& a, const stNoxHoleDimension& b) {
    return IsEqualDimension(a, b);
}

bool CNoxHole::IsEqualHole(const CNoxHole& other) const {
    return GetHoleType() == other.GetHoleType() && IsEqualDimension(dimension, other.dimension);
}

void CNoxHole::DeleteHoleFrame() {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler != nullptr && holeFrame.IsValid()) {
        // A valid frame other than the model frame: the delete cannot be refused.
        (void)modeler->GetCurrentModel().DeleteFrame(holeFrame);
    }
}

bool CNoxHole::CreateHoleFrame() {
    DeleteHoleFrame();
    if (!GenerateHoleFrame(holeFrame)) {
        return false;
    }
    const QelFace face = frontLoop.GetFace();
    QelBodyGroup group;
    if (!face.IsValid() || model == nullptr || !model->FindBodyGroup(face.GetBody(), group) || !group.IsValid()) {
        return false;
    }
    if (!holeFrame.MakeDependent(group).Ok()) {
        return false;
    }
    (void)zjx_frmloopidinf_atset(holeFrame, face); // a valid frame and face: the write is not refused
    (void)zjx_atset_HoleEditFrame(holeFrame, dimension);
    QelList<QelEdgeVertex> pairs;
    if (!frontLoop.GetEdgeVertexPairs(pairs).Ok()) {
        return false;
    }
    for (const QelEdgeVertex& pair : pairs) {
        nox::internal::SetInt32Attribute(pair.GetEdge(), nox::kAttrDeleteLoopEdge, holeFrame.GetIdentifier());
    }
    loopFace = face;
    return true;
}

bool CNoxHole::GetPloopOfHole(QelFace& face) const {
    if (!holeFrame.IsValid()) {
        return false;
    }
    QelFace found;
    if (!zjx_frmloopidinf_atget(holeFrame, found) || !found.IsValid()) {
        return false;
    }
    face = found;
    return true;
}

bool CNoxHole::EditHole() {
    if (dimension.skipEdit != 0) {
        return true;
    }
    if (!loopFace.IsValid() || !holeFrame.IsValid()) {
        return false;
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return false;
    }
    int result = -1;
    {
        const CNoxSetCurrentFrame frameScope(holeFrame);
        const CNoxMcMode modeScope(false);
        const QelReturn<QelSurface> surface = loopFace.GetSurfaceInCurrentFrame();
        if (!surface.Ok()) {
            return false;
        }
        double distance = 0.0;
        QelPosition nearest;
        double u = 0.0;
        double v = 0.0;
        const QelReturnStatus closest = surface->GetClosestPoint(QelPosition(), distance, nearest, u, v);
        (void)surface->Delete(); // a free surface made for this query
        if (!closest.Ok()) {
            return false;
        }
        // The hole frame moved onto the face: a frame at the nearest point with the same axes, current for the cut
        // and deleted afterwards.
        QelFrame moved;
        if (distance > FR_KERN_RESABS) {
            const QelReturn<QelFrame> made =
                modeler->GetCurrentModel().CreateFrame(nearest, QelVector(1.0, 0.0, 0.0), QelVector(0.0, 1.0, 0.0));
            if (!made.Ok()) {
                return false;
            }
            moved = made.Value();
        }
        const CNoxSetCurrentFrameAndDelete movedScope(moved);
        QelList<QelCurve> curves;
        const bool generated = GenerateToolCvSeq(curves);
        const CNoxSetCurveSeq curveScope(curves);
        if (!generated || curves.empty()) {
            return false;
        }
        QelFace face = loopFace;
        QelList<QelEdge> edges;
        result = zjx_CreateHoleFromCurveSeqOnFace(face, curves, edges);
        if (result == 0) {
            loopFace = face;
        }
    }
    if (result != 0) {
        return false;
    }
    DeleteHoleFrame();
    return true;
}

// ---- the circle hole

bool CNoxCircleHole::GenerateHoleFrame(QelFrame& frame) {
    if (!GetFrontHole().IsValid()) {
        return false;
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return false;
    }
    const CNoxMcMode modeScope(true);
    const stNoxHoleDimension& record = GetHoleDimension();
    if (record.xDirection.len() <= FR_KERN_RESABS || record.yDirection.len() <= FR_KERN_RESABS) {
        return false;
    }
    const QelReturn<QelFrame> made =
        modeler->GetCurrentModel().CreateFrame(ToModelLength(record.center), record.xDirection, record.yDirection);
    if (!made.Ok() || !made->IsValid()) {
        return false;
    }
    frame = made.Value();
    return true;
}

bool CNoxCircleHole::GenerateToolCvSeq(QelList<QelCurve>& curves) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return false;
    }
    const double radius = GetHoleDimension().dSize * 0.5 / nox::kHoleDimensionScale;
    const QelReturn<QelCurve> circle = modeler->CreateCircle(QelPosition(), QelVector(0.0, 0.0, 1.0), radius);
    if (!circle.Ok() || !circle->IsValid()) {
        return false;
    }
    curves.push_back(circle.Value());
    return true;
}

// ---- the hole-edit frame attribute

bool zjx_atchk_HoleEditFrame(const QelFrame& frame) {
    return frame.IsAttributeExist(nox::kAttrHoleEditFrame);
}

int zjx_atset_HoleEditFrame(const QelFrame& frame, const stNoxHoleDimension& record) {
    if (!frame.IsValid()) {
        return 0;
    }
    unsigned char block[nox::kHoleEditFrameBytes] = {};
    PutI32(block, record.shape);
    for (int i = 0; i < 3; ++i) {
        PutF64(block + 8 + 8 * i, record.center[i]);
        PutF64(block + 72 + 8 * i, record.xDirection[i]);
        PutF64(block + 96 + 8 * i, record.yDirection[i]);
    }
    PutF64(block + 32, record.dSize);
    PutF64(block + 40, record.xSize);
    PutF64(block + 48, record.ySize);
    PutF64(block + 56, record.aSize);
    PutF64(block + 64, record.rSize);
    PutI32(block + 120, record.skipEdit);
    (void)frame.SetAttribute(nox::kAttrHoleEditFrame, nox::kHoleEditFrameBytes, block); // not examined
    return 0;
}

int zjx_atget_HoleEditFrame(const QelFrame& frame, stNoxHoleDimension& record) {
    unsigned char block[nox::kHoleEditFrameBytes];
    if (!frame.IsValid() || !frame.GetAttribute(nox::kAttrHoleEditFrame, nox::kHoleEditFrameBytes, block).Ok()) {
        return -1;
    }
    record.shape = GetI32(block);
    record.center = QelPosition(GetF64(block + 8), GetF64(block + 16), GetF64(block + 24));
    record.dSize = GetF64(block + 32);
    record.xSize = GetF64(block + 40);
    record.ySize = GetF64(block + 48);
    record.aSize = GetF64(block + 56);
    record.rSize = GetF64(block + 64);
    record.xDirection = QelUnitVector(GetF64(block + 72), GetF64(block + 80), GetF64(block + 88));
    record.yDirection = QelUnitVector(GetF64(block + 96), GetF64(block + 104), GetF64(block + 112));
    record.skipEdit = GetI32(block + 120);
    return 0;
}

int zjx_atdel_HoleEditFrame(const QelFrame& frame) {
    if (!frame.IsValid()) {
        return -1;
    }
    nox::internal::DeleteAttributeIfPresent(frame, nox::kAttrHoleEditFrame);
    return 0;
}

int zjx_HoleEdit_CreateCircleHole(const QelFrame&, const QelFace&, const stNoxHoleDimension&, QelLoop&) {
    return -1;
}

int zjx_editHoleOfHoleChart(const QelBodyGroup&) {
    return 0;
}
