#include "nox/common/model/CNoxPoint.h"

#include "nox/common/model/CNoxSMModel.h"

CNoxPoint::CNoxPoint(const QelPosition& place, CNoxSMModel* owner)
    : model(owner), position(place), seqnum(owner != nullptr ? owner->GetSMEntySqnum() : 0) {}

CNoxPoint::CNoxPoint(const double place[3], CNoxSMModel* owner)
    : CNoxPoint(QelPosition(place[0], place[1], place[2]), owner) {}

CNoxPoint::~CNoxPoint() = default;

noxpoint_type CNoxPoint::GetPointType() const {
    return 0;
}

void CNoxPoint::SetUnfoldPosition(const QelPosition& place) {
    unfoldPosition = place;
    unfolded = true;
}

bool CNoxPoint::TranslateUnfoldPoint(const QelVector& vector) {
    unfoldPosition = unfoldPosition + vector;
    return true;
}

bool CNoxPoint::RotateUnfoldPoint(double angle, const QelPosition& axisPosition, const QelVector& axisDirection) {
    return unfoldPosition.Rotate(angle, axisPosition, axisDirection).Ok();
}

CNoxPoint3DSkt::CNoxPoint3DSkt(const QelPosition& place, CNoxSMModel* owner) : CNoxPoint(place, owner) {}

CNoxPoint3DSkt::CNoxPoint3DSkt(const double place[3], CNoxSMModel* owner) : CNoxPoint(place, owner) {}

noxpoint_type CNoxPoint3DSkt::GetPointType() const {
    return 1;
}

noxsktpoint_type CNoxPoint3DSkt::GetSktPointType() const {
    return 0;
}
