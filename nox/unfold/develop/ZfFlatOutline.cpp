// The clean-up of developed outlines.
#include "nox/unfold/develop/ZfFlatOutline.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/groups/ZfFlatEdgeChecks.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelResolution.h"

#include <cmath>

namespace {

// A point lies on the plane when its z is within this.
inline constexpr double kOnPlane = 1e-10;
// A trimmed curve's B-curve this close to its chord is straight.
inline constexpr double kStraightB = 1e-5;
// Relaxations: matching the source edge's length, and the square-chord test.
inline constexpr double kLengthRelaxation = 10000.0;
inline constexpr double kSquareRelaxation = 100.0;
// A slot no wider than this is a cut of no width.
inline constexpr double kNoWidth = 1e-5;

void DeleteTemporary(const QelCurve& curve) {
    if (curve.IsValid()) {
        (void)curve.Delete(); // a temporary of ours
    }
}

// The curve as a B-curve over its whole interval, a temporary the caller deletes; null when it cannot be made.
QelCurve BCurveOf(const QelCurve& curve) {
    const QelReturn<FRInterval> range = curve.GetInterval();
    if (!range.Ok()) {
        return QelCurve();
    }
    const QelReturn<QelCurve> bcurve = curve.GetBCurve(range.Value());
    return bcurve.Ok() ? bcurve.Value() : QelCurve();
}

bool OnPlane(const QelPosition& p) {
    return std::abs(p.z) <= kOnPlane;
}

// Straight: a line, or a trimmed curve whose underlying curve is a line or whose B-curve runs straight.
bool IsStraight(const QelCurve& curve) {
    const int type = curve.GetType();
    if (type == qel::kCurveLine) {
        return true;
    }
    if (type != qel::kCurveTrimmed) {
        return false;
    }
    const QelReturn<QelCurve> basis = curve.GetBasisCurveFromTrimmed();
    if (basis.Ok() && basis.Value().IsValid()) {
        const bool line = basis.Value().GetType() == qel::kCurveLine;
        DeleteTemporary(basis.Value());
        if (line) {
            return true;
        }
    }
    const QelCurve bcurve = BCurveOf(curve);
    if (!bcurve.IsValid()) {
        return false;
    }
    const bool straight = zjx_curveIsLine_check(bcurve, kStraightB);
    DeleteTemporary(bcurve);
    return straight;
}

// The line between the curve's ends put on the plane.
QelCurve StraightOnPlane(const QelCurve& curve) {
    QelPosition s;
    QelPosition e;
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr || !curve.GetEndPositions(s, e).Ok()) {
        return QelCurve();
    }
    s.z = 0.0;
    e.z = 0.0;
    const QelReturn<QelCurve> line = modeler->CreateLineSegment(s, e);
    return line.Ok() ? line.Value() : QelCurve();
}

// The curve's B-curve projected onto the plane z = 0.
QelCurve ProjectedOnPlane(const QelCurve& curve) {
    const QelReturn<FRInterval> range = curve.GetInterval();
    if (!range.Ok()) {
        return QelCurve();
    }
    const QelReturn<QelCurve> bcurve = curve.GetBCurve(range.Value());
    if (!bcurve.Ok() || !bcurve.Value().IsValid()) {
        return QelCurve();
    }
    const QelReturn<QelCurve> projected =
        bcurve.Value().ProjectOnPlane(QelPlane(QelPosition(0, 0, 0), QelVector(0, 0, 1), QelVector(1, 0, 0)));
    DeleteTemporary(bcurve.Value());
    return projected.Ok() && projected.Value().IsValid() ? projected.Value() : QelCurve();
}

// The unit chord of a curve; false when its ends cannot be read or meet.
bool Chord(const QelCurve& curve, QelVector& chord) {
    QelPosition s;
    QelPosition e;
    if (!curve.GetEndPositions(s, e).Ok()) {
        return false;
    }
    const QelReturn<QelUnitVector> unit = (e - s).Normalize();
    if (!unit.Ok()) {
        return false;
    }
    chord = unit.Value();
    return true;
}

bool IsLine(const QelCurve& curve) {
    return curve.GetType() == qel::kCurveLine;
}

} // namespace

bool zf_ucrpf_flatten_curve(const QelCurve& curve, int& flag, QelCurve& flattened) {
    flag = 0;
    QelPosition s;
    QelPosition e;
    if (!curve.GetEndPositions(s, e).Ok() || (OnPlane(s) && OnPlane(e))) {
        return true;
    }
    const QelCurve copy = IsStraight(curve) ? StraightOnPlane(curve) : ProjectedOnPlane(curve);
    if (copy.IsValid()) {
        flattened = copy;
        flag = 1;
    }
    return true;
}

bool zf_ucrpf_curve_leaves_plane(const QelCurve& curve) {
    const QelCurve bcurve = BCurveOf(curve);
    if (!bcurve.IsValid()) {
        return false;
    }
    QelList<QelPosition> controlPoints;
    const bool read = bcurve.GetBCurveParams(controlPoints).Ok();
    DeleteTemporary(bcurve);
    if (!read) {
        return false;
    }
    for (const QelPosition& p : controlPoints) {
        if (!OnPlane(p)) {
            return true;
        }
    }
    return false;
}

int zf_ucrpf_flatten_curves(QelList<QelCurve>& curves) {
    for (QelCurve& curve : curves) {
        QelCurve replacement;
        if (IsLine(curve)) {
            QelPosition s;
            QelPosition e;
            if (curve.GetEndPositions(s, e).Ok() && OnPlane(s) && OnPlane(e)) {
                continue;
            }
            replacement = StraightOnPlane(curve);
        } else if (zf_ucrpf_curve_leaves_plane(curve)) {
            replacement = IsStraight(curve) ? StraightOnPlane(curve) : ProjectedOnPlane(curve);
        }
        if (replacement.IsValid()) {
            DeleteTemporary(curve);
            curve = replacement;
        }
    }
    return 0;
}

int zf_ucrpf_flatten_curve_lists(QelList<QelList<QelCurve>>& lists) {
    for (QelList<QelCurve>& list : lists) {
        if (zf_ucrpf_flatten_curves(list) != 0) {
            return -1;
        }
    }
    return 0;
}

int zf_ucrpf_straighten_arcs(const QelLoop& loop, QelList<QelCurve>& curves, int& lineEdgeFlag) {
    const QelFace face = loop.GetFace();
    if (!loop.IsValid() || !face.IsValid()) {
        return -1;
    }
    if (!face.IsAttributeExist(nox::kAttrBend)) {
        return 0;
    }
    QelEntity source;
    if (zf_uatget_orglp(face, source) != 1 || source.GetEntityType() != qel::kEntityEdge || !QelEdge(source).IsLine()) {
        return 0;
    }
    lineEdgeFlag = nox::kLineEdgeSource;
    const QelReturn<double> sourceLength = QelEdge(source).GetLength();
    if (!sourceLength.Ok()) {
        return -1;
    }
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok()) {
        return -1;
    }
    int lines = 0;
    for (const QelCurve& curve : curves) {
        lines += IsLine(curve) ? 1 : 0;
    }
    if (edges.size() <= 3 || lines == static_cast<int>(curves.size())) {
        return 0;
    }
    int sameLength = 0;
    if (lines >= 2) {
        CNoxSetTolerance relaxed(kLengthRelaxation);
        for (const QelEdge& edge : edges) {
            const QelReturn<double> length = edge.GetLength();
            if (edge.IsLine() && length.Ok() && std::abs(length.Value() - sourceLength.Value()) <= FR_KERN_RESABS) {
                ++sameLength;
            }
        }
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    const std::size_t n = curves.size();
    QelList<QelCurve> result = curves;
    QelList<QelCurve> replaced;
    for (std::size_t i = 0; i < n; ++i) {
        const QelCurve& curve = curves[i];
        const QelCurve& previous = curves[(i + n - 1) % n];
        const QelCurve& next = curves[(i + 1) % n];
        if (IsLine(curve) || !IsLine(previous) || !IsLine(next)) {
            continue;
        }
        QelVector own;
        QelVector before;
        QelVector after;
        if (!Chord(curve, own) || !Chord(previous, before) || !Chord(next, after)) {
            return -1;
        }
        bool square = false;
        {
            CNoxSetTolerance relaxed(kSquareRelaxation);
            square = own.IsOrthogonal(before) && own.IsOrthogonal(after);
        }
        if (!square && !(edges.size() == 4 && lines > 1 && sameLength > 1)) {
            continue;
        }
        QelPosition s;
        QelPosition e;
        if (!curve.GetEndPositions(s, e).Ok()) {
            return -1;
        }
        const QelReturn<QelCurve> made = modeler->CreateLineSegment(s, e);
        if (!made.Ok() || !made.Value().IsValid()) {
            return -1;
        }
        QelCurve line = made.Value();
        if (!line.IsCurveInCurrentFrame()) {
            const QelReturn<QelCurve> held = line.GetCurveInCurrentFrame();
            if (held.Ok() && held.Value().IsValid()) {
                DeleteTemporary(line);
                line = held.Value();
            }
        }
        const QelReturn<QelCurve> trimmed = line.GetTrimmedCurve(s, e);
        if (trimmed.Ok() && trimmed.Value().IsValid()) {
            DeleteTemporary(line);
            line = trimmed.Value();
        }
        result[i] = line;
        replaced.push_back(curve);
    }
    for (const QelCurve& curve : replaced) {
        DeleteTemporary(curve);
    }
    curves = result;
    return 0;
}

int zf_ucrpf_slot_arcs_to_lines(QelList<QelCurve>& curves, int& changed) {
    changed = 0;
    if (curves.empty()) {
        return -1;
    }
    if (curves.size() != 4) {
        return 0;
    }
    double width = 0.0;
    if (zf_ucrpf_slot_width(curves, width) != 0) {
        return -1;
    }
    if (width > kNoWidth) {
        return 0;
    }
    int lines = 0;
    for (const QelCurve& curve : curves) {
        if (!curve.IsValid()) {
            return -1;
        }
        lines += IsLine(curve) ? 1 : 0;
    }
    if (lines != 2) {
        return 0;
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    QelList<QelCurve> result = curves;
    QelList<QelCurve> made;
    auto undo = [&made] {
        for (const QelCurve& curve : made) {
            DeleteTemporary(curve);
        }
        return -1;
    };
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (IsLine(curves[i])) {
            continue;
        }
        QelPosition s;
        QelPosition e;
        if (!curves[i].GetEndPositions(s, e).Ok()) {
            return undo();
        }
        const QelReturn<QelCurve> line = modeler->CreateLine(s, e);
        if (!line.Ok() || !line.Value().IsValid()) {
            return undo();
        }
        const QelReturn<QelCurve> trimmed = line.Value().GetTrimmedCurve(s, e);
        DeleteTemporary(line.Value());
        if (!trimmed.Ok() || !trimmed.Value().IsValid()) {
            return undo();
        }
        made.push_back(trimmed.Value());
        result[i] = trimmed.Value();
    }
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (result[i] != curves[i]) {
            DeleteTemporary(curves[i]);
        }
    }
    curves = result;
    changed = 1;
    return 0;
}
