// Frames: axes, transforms and dependence on a body group.
#include "platform/qel/QelFrame.h"

#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/internal/QelSession.h"

using namespace qel::internal;

bool QelFrame::IsValid() const {
    return IsValidOfType(qel::kEntityFrame);
}

bool QelFrame::IsModelFrame() const {
    const FrameRec* f = FindFrame(GetTag());
    const ModelRec* m = f != nullptr ? FindModel(f->modelTag) : nullptr;
    return m != nullptr && m->modelFrame == f->tag;
}

QelReturnStatus QelFrame::GetTransform(QelTransf& modelToFrame, QelTransf& frameToModel) const {
    return Guarded([&]() -> QelReturnStatus {
        const FrameRec* f = FindFrame(GetTag());
        if (f == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        const gp_Trsf placement = FramePlacement(*f);
        frameToModel = ToQelTransf(placement);
        modelToFrame = ToQelTransf(placement.Inverted());
        return {};
    });
}

QelReturnStatus QelFrame::GetAxes(QelPosition& origin, QelUnitVector& x, QelUnitVector& y, QelUnitVector& z) const {
    const FrameRec* f = FindFrame(GetTag());
    if (f == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    origin = PointOut(f->axes.Location());
    x = DirOut(f->axes.XDirection());
    y = DirOut(f->axes.YDirection());
    z = DirOut(f->axes.Direction());
    return {};
}

QelReturnStatus QelFrame::GetFrameToFrameTransform(const QelFrame& target, QelTransf& first, QelTransf& second) const {
    return Guarded([&]() -> QelReturnStatus {
        const FrameRec* from = FindFrame(GetTag());
        const FrameRec* to = FindFrame(target.GetTag());
        if (from == nullptr || to == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        // this frame -> model -> target frame
        const gp_Trsf t = FramePlacement(*to).Inverted() * FramePlacement(*from);
        first = ToQelTransf(t);
        second = ToQelTransf(t.Inverted());
        return {};
    });
}

QelReturnStatus QelFrame::MakeDependent(const QelBodyGroup& group) const {
    FrameRec* f = FindFrame(GetTag());
    const GroupRec* g = FindGroup(group.GetTag());
    if (f == nullptr || g == nullptr || g->modelTag != f->modelTag || IsModelFrame()) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    f->groupTag = g->tag;
    return {};
}

QelReturnStatus QelFrame::MakeIndependent() const {
    FrameRec* f = FindFrame(GetTag());
    if (f == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    f->groupTag = 0;
    return {};
}

QelBodyGroup QelFrame::GetBodyGroup() const {
    const FrameRec* f = FindFrame(GetTag());
    return f != nullptr && FindGroup(f->groupTag) != nullptr ? QelBodyGroup(f->groupTag) : QelBodyGroup();
}
