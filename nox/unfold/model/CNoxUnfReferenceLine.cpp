#include "nox/unfold/model/CNoxUnfReferenceLine.h"

#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/ZfCurveTables.h"
#include "platform/qel/QelModeler.h"

#include <functional>

namespace {

std::int32_t NextSequenceNumber() {
    CNoxUnfoldModel* model = CNoxUnfoldModel::Instance();
    return model != nullptr ? model->GetSMEntySqnum() : 0;
}

// Every curve of the table replaced by its moved copy; a curve that cannot be moved stays.
void MoveCurves(QelList<QelList<QelCurve>>& table, const std::function<QelReturn<QelCurve>(const QelCurve&)>& move) {
    for (QelList<QelCurve>& sequence : table) {
        for (QelCurve& curve : sequence) {
            const QelReturn<QelCurve> moved = move(curve);
            if (moved.Ok()) {
                (void)curve.Delete(); // the old curve is replaced whether or not the modeller lets it go
                curve = moved.Value();
            }
        }
    }
}

// The curve in the current frame, moved; the copy in between is deleted.
QelReturn<QelCurve> MoveInCurrentFrame(const QelCurve& curve,
                                       const std::function<QelReturn<QelCurve>(const QelCurve&)>& move) {
    const QelReturn<QelCurve> local = curve.GetCurveInCurrentFrame();
    if (!local.Ok()) {
        return local;
    }
    QelReturn<QelCurve> moved = move(local.Value());
    (void)local.Value().Delete(); // a temporary copy
    return moved;
}

} // namespace

CNoxUnfReferenceEntity::CNoxUnfReferenceEntity(CNoxUnfoldSheet* owner, std::int32_t upDown)
    : sequenceNumber(NextSequenceNumber()), sheet(owner), upDownFlag(upDown) {}

CNoxUnfReferenceLine::CNoxUnfReferenceLine(CNoxUnfoldSheet* owner) : CNoxUnfReferenceEntity(owner) {}

CNoxUnfReferenceLine::CNoxUnfReferenceLine(CNoxUnfoldSheet* owner, const QelPosition& start, const QelPosition& end)
    : CNoxUnfReferenceEntity(owner) {
    const QelReturn<QelCurve> segment = QelModeler::Instance()->CreateLineSegment(start, end);
    table.push_back(segment.Ok() ? QelList<QelCurve>{segment.Value()} : QelList<QelCurve>{});
}

CNoxUnfReferenceLine::CNoxUnfReferenceLine(CNoxUnfoldSheet* owner, std::int32_t upDown, const CurveSeqTable& curves,
                                           std::int32_t type, bool isSolid)
    : CNoxUnfReferenceEntity(owner, upDown), table(curves), lineType(type), solid(isSolid) {}

CNoxUnfReferenceLine::~CNoxUnfReferenceLine() {
    zf_udel_cvseqtab(table);
}

void CNoxUnfReferenceLine::GetStartEndPositions(QelPosition& start, QelPosition& end) const {
    if (table.size() != 1 || table.front().size() != 1) {
        return;
    }
    QelPosition s;
    QelPosition e;
    if (table.front().front().GetEndPositions(s, e).Ok()) {
        start = s;
        end = e;
    }
}

QelPosition CNoxUnfReferenceLine::GetMidPos() const {
    QelPosition start;
    QelPosition end;
    GetStartEndPositions(start, end);
    if (start == end) {
        return QelPosition();
    }
    return QelModeler::Instance()->MiddlePoint(start, end);
}

bool CNoxUnfReferenceLine::Rotate(double angle, const QelPosition& axisPoint, const QelUnitVector& axis) {
    MoveCurves(table, [&](const QelCurve& curve) {
        return MoveInCurrentFrame(curve, [&](const QelCurve& local) { return local.Rotate(angle, axisPoint, axis); });
    });
    return true;
}

bool CNoxUnfReferenceLine::Translate(const QelVector& vector) {
    MoveCurves(table, [&](const QelCurve& curve) {
        return MoveInCurrentFrame(curve, [&](const QelCurve& local) { return local.Translate(vector); });
    });
    return true;
}

bool CNoxUnfReferenceLine::Transform(const QelTransf& transform) {
    MoveCurves(table, [&](const QelCurve& curve) { return curve.Transform(transform); });
    return true;
}

CNoxUnfReferencePoint::CNoxUnfReferencePoint(CNoxUnfoldSheet* owner, std::int32_t upDown, const QelPosition& at)
    : CNoxUnfReferenceEntity(owner, upDown), position(at) {}

bool CNoxUnfReferencePoint::Transform(const QelTransf& transform) {
    position = position.Multiply(transform);
    return true;
}

bool CNoxUnfReferencePoint::Translate(const QelVector& vector) {
    position = QelPosition(position.x + vector.x, position.y + vector.y, position.z + vector.z);
    return true;
}

bool CNoxUnfReferencePoint::Rotate(double angle, const QelPosition& axisPoint, const QelUnitVector& axis) {
    (void)position.Rotate(angle, axisPoint, axis); // the position stays where it was when it cannot turn
    return true;
}
