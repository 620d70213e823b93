// Offset faces of an analysed face.
#include "nox/shape_analysis/entities/CNox_Loop.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCodes.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr char kAttrOriginalFace[] = "ORGID";
constexpr char kAttrOffsetValue[] = "OFSTVL";

} // namespace

QelReturn<QelFace> CNox_Loop::MakeOffsetFace(double distance) {
    if (faceEntity.GetEntityType() != qel::kEntityFace) {
        return QelReturn<QelFace>(QelReturnStatus::Failure(0), QelFace());
    }
    QelBody offsetBody;
    const QelReturnStatus status = QelFace(faceEntity).Offset(distance, offsetBody, true);
    if (!status.Ok()) {
        return QelReturn<QelFace>(status, QelFace());
    }
    const QelReturn<QelFace> face = offsetBody.GetFirstFace();
    if (!face.Ok()) {
        // The body is of no use without its face.
        (void)offsetBody.DeleteBody(true);
        return QelReturn<QelFace>(face.Status(), QelFace());
    }
    SetOriginalId(faceEntity, face.Value());
    (void)SetOffsetValue(face.Value(), std::fabs(distance)); // the face is valid
    hasOffsetFace = true;
    offsetFace_ = face.Value();
    // Exact edges where the offset left tolerant ones; a body that keeps them is still usable.
    (void)zjx_RestTolerantOfLaminarEdges(offsetBody);
    QelBodyGroup group;
    if (baseBody_ != nullptr && baseBody_->GetBaseBodyGroup(group) && group.IsValid()) {
        (void)group.AddBody(offsetBody); // a body of the current model joins; a member stays one
    }
    return QelReturn<QelFace>(status, face.Value());
}

bool CNox_Loop::DeleteOffsetFace() {
    if (hasOffsetFace && offsetFace_.IsValid()) {
        // Deleting takes the body out of its group first; a refusal leaves nothing more to do.
        (void)offsetFace_.GetBody().DeleteBody(true);
    }
    hasOffsetFace = false;
    offsetFace_ = QelFace();
    return true;
}

void CNox_Loop::SetOriginalId(const QelEntity& source, const QelEntity& offset) {
    const std::int32_t tag = source.GetTag();
    (void)offset.SetAttribute(kAttrOriginalFace, sizeof tag, &tag); // attribute writes are not examined
}

void CNox_Loop::GetOriginalId(QelEntity& out, const QelEntity& offset) {
    std::int32_t tag = 0;
    if (offset.GetAttributeLength(kAttrOriginalFace) != static_cast<int>(sizeof tag) ||
        !offset.GetAttribute(kAttrOriginalFace, sizeof tag, &tag).Ok()) {
        out = QelEntity();
        return;
    }
    out = QelEntity(tag);
}

bool CNox_Loop::SetOffsetValue(const QelEntity& entity, double value) {
    if (entity.GetTag() == 0) {
        return false;
    }
    (void)entity.SetAttribute(kAttrOffsetValue, sizeof value, &value); // attribute writes are not examined
    return true;
}
