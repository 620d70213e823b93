// A frame (entity type 1): an origin and three orthonormal axes in model coordinates. Frames carry attributes
// like every entity. A frame made dependent on a body group is deleted with the group and listed by
// `QelBodyGroup::GetAllFrames`.
//
// `GetTransform(first, second)`: first carries model coordinates into the frame, second carries frame coordinates
// into the model (the opposite order of `QelTransf::GetCoordSysTransform`).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVector.h"

class QelBodyGroup;

class ZRL_EXPORT QelFrame : public QelEntity {
public:
    QelFrame() = default;
    explicit QelFrame(int tag) : QelEntity(tag) {}
    explicit QelFrame(const QelEntity& entity) : QelEntity(entity.GetTag()) {}

    bool IsValid() const;
    bool IsModelFrame() const;

    QelReturnStatus GetTransform(QelTransf& modelToFrame, QelTransf& frameToModel) const;
    // Origin and axes, following the mode flag (in the current frame's coordinates when it is off).
    QelReturnStatus GetAxes(QelPosition& origin, QelUnitVector& x, QelUnitVector& y, QelUnitVector& z) const;
    // first: coordinates of this frame into coordinates of the target frame; second: the way back.
    QelReturnStatus GetFrameToFrameTransform(const QelFrame& target, QelTransf& first, QelTransf& second) const;

    QelReturnStatus MakeDependent(const QelBodyGroup& group) const;
    QelReturnStatus MakeIndependent() const;
    // The group the frame depends on, or the null group.
    QelBodyGroup GetBodyGroup() const;
};
