// What the second stage puts on the flat sheets after they are built: center-punch points along the bend lines,
// the reference lines and points of sketch and press formings, and the forming curves of the symbol DXF files;
// and the collection of what lies on a face while the faces are laid out.
#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/formings/ZfFlatFormings.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <cmath>

namespace {

constexpr double kStraightAngleDegrees = 180.0;
// Lengths of the bend line and the edges are measured at the default tolerance times this.
constexpr double kFineLengthFactor = 1e-4;
// The intersection tolerance starts at this multiple of the modeller's and shrinks by tens to fit short curves, not
// below the floor.
constexpr double kCrossingToleranceStart = 1000.0;
constexpr double kCrossingToleranceStep = 10.0;
constexpr double kCrossingToleranceFloor = 1e-10;
// Crossings are compared with the tolerance raised this much.
constexpr double kCrossingCompareFactor = 1000.0;
constexpr std::int32_t kPunchFront = 1;
constexpr std::int32_t kPunchBack = 2;

// The length of a bounded curve or an edge, measured at the fine tolerance.
template <class Measured> double MeasuredLength(const Measured& measured) {
    CNoxSetTolerance fine(kFineLengthFactor);
    const QelReturn<double> length = measured.GetLength();
    return length.Ok() ? length.Value() : 0.0;
}

// True when the point equals one of the filled crossings (compared at a raised tolerance).
bool AlreadyFound(const QelPosition& point, const QelPosition* table, int filled) {
    QelModeler* modeler = QelModeler::Instance();
    for (int i = 0; i <= filled; ++i) {
        (void)modeler->SetTolerance(modeler->GetTolerance() * kCrossingCompareFactor); // reset below
        const bool same = point == table[i];
        (void)modeler->ResetTolerance(); // answers the default it went back to
        if (same) {
            return true;
        }
    }
    return false;
}

} // namespace

int CNoxUnfoldData::GetBendLineOnUnfoldBody(const CNoxUnfBend& bend, QelPosition& start, QelPosition& end) const {
    stNoxLineSeg segment;
    QelModeler* modeler = QelModeler::Instance();
    if (!bend.GetBendLineSeg(segment) || modeler == nullptr) {
        return 0;
    }
    QelPosition table[4] = {segment.start, segment.end, {}, {}};
    int filled = 1;
    const QelReturn<QelCurve> line = modeler->CreateLineSegment(segment.start, segment.end);
    if (!line.Ok()) {
        return 0;
    }
    const double lineLength = MeasuredLength(line.Value());
    const QelPosition middle = segment.start + (segment.end - segment.start) * 0.5;
    QelBox lineBox;
    (void)line.Value().GetBoundBox(lineBox); // an empty box meets nothing
    QelList<QelBody> bodies;
    int found = 0;
    bool failed = false;
    if (unfoldBody.IsValid() && unfoldBody.GetAllBodies(bodies).Ok()) {
        for (const QelBody& body : bodies) {
            QelList<QelEdge> edges;
            if (!body.GetAllEdges(edges).Ok()) {
                continue;
            }
            for (const QelEdge& edge : edges) {
                if (found == 2 || failed) {
                    break;
                }
                if (!edge.IsValid()) {
                    continue;
                }
                const QelReturn<QelCurve> curve = edge.GetCurveInCurrentFrame();
                QelBox edgeBox;
                if (!curve.Ok() || !edge.GetBox(edgeBox).Ok()) {
                    failed = true;
                    break;
                }
                if (lineBox.IsEmpty() || !lineBox.IntersectBoxBox(edgeBox)) {
                    (void)curve.Value().Delete(); // our copy
                    continue;
                }
                const double shortest = std::min(lineLength, MeasuredLength(edge));
                double tolerance = kCrossingToleranceStart * modeler->GetTolerance();
                while (kCrossingToleranceStep * tolerance > shortest && tolerance >= kCrossingToleranceFloor) {
                    tolerance /= kCrossingToleranceStep;
                }
                QelList<QelPosition> points;
                (void)modeler->SetTolerance(tolerance); // reset right after the intersection
                const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(line.Value(), curve.Value(), points);
                (void)modeler->ResetTolerance(); // answers the default it went back to
                (void)curve.Value().Delete();    // our copy
                if (!kind.Ok() || kind.Value() == qel::kIntersectNone) {
                    continue;
                }
                if (points.size() == 1) {
                    if (!AlreadyFound(points.front(), table, filled)) {
                        table[++filled] = points.front();
                        ++found;
                    }
                } else if (points.size() == 2) {
                    const bool firstNearer =
                        !(points[0].distance(middle) > points[1].distance(middle) + FR_KERN_RESABS);
                    table[++filled] = firstNearer ? points[0] : points[1];
                    ++found;
                } else {
                    failed = true;
                }
            }
            if (found == 2 || failed) {
                break;
            }
        }
    }
    (void)line.Value().Delete(); // our construction line
    if (failed) {
        return 0;
    }
    start = segment.start;
    end = segment.end;
    if (found == 0) {
        return 1;
    }
    const QelPosition& c1 = table[2];
    const bool secondFound = found == 2;
    if (segment.start.distance(c1) >= segment.start.distance(middle) - FR_KERN_RESABS) {
        end = c1;
        if (secondFound) {
            start = table[3];
        }
    } else {
        start = c1;
        if (secondFound) {
            end = table[3];
        }
    }
    return 1;
}

int CNoxUnfoldData::GenerateCenterPunchPoints() {
    bool on = false;
    double endDistance = 0.0;
    double pitch = 0.0;
    int count = 0;
    if (zjx_getunfcon_centerpunch(&on, &endDistance, &pitch, &count) != 1) {
        throw -1;
    }
    if (!on || pitch == 0.0 || count == 0) {
        return 0;
    }
    for (const auto& sheet : sheets) {
        std::vector<CNoxUnfBend*> bendLines;
        (void)sheet->GetBends(bendLines); // always true
        if (bendLines.empty()) {
            return 0;
        }
        if (!sheet->GetSheetBody().IsValid()) {
            throw -2;
        }
        for (const CNoxUnfBend* bend : bendLines) {
            const zf_battribute record = bend->GetBendInformation();
            if (std::fabs(record.thickness) <= FR_KERN_RESABS &&
                std::fabs(record.bendAngle - kStraightAngleDegrees * FR_DEGREE_TO_RADIAN) <= FR_KERN_RESABS) {
                return 0;
            }
            QelPosition start;
            QelPosition end;
            if (GetBendLineOnUnfoldBody(*bend, start, end) == 0) {
                throw -3;
            }
            const double length = start.distance(end);
            std::int32_t side = 0;
            if (record.bendDirection == 0) {
                side = kPunchFront;
            } else if (record.bendDirection == 1) {
                side = kPunchBack;
            } else {
                throw -4;
            }
            QelList<QelBody> bodies;
            if (!unfoldBody.GetAllBodies(bodies).Ok()) {
                throw -5;
            }
            QelList<QelPosition> points;
            if (zf_ucalc_center_punch_points(start, end, endDistance, pitch, count, length, points) == 0) {
                throw -6;
            }
            if (sheet->AddReferencePoints(points, &side) != 0) {
                throw -7;
            }
        }
    }
    return 0;
}

int CNoxUnfoldData::GenerateSketchFormings() {
    for (const auto& sheet : sheets) {
        std::vector<CNoxUnfSMForming*> formings;
        (void)sheet->GetFormings(formings); // always true
        for (CNoxUnfSMForming* forming : formings) {
            if (forming->GetIsSketchFlg()) {
                (void)sheet->AddSketchFormingReferences(*forming); // a forming that cannot be drawn is passed over
            }
        }
    }
    return 0;
}

int CNoxUnfoldData::GeneratePressFormings() {
    bool onRefLine = false;
    for (const auto& sheet : sheets) {
        if (!onRefLine && zjx_getunfcon_presstorefline(&onRefLine) != 0) {
            return -1;
        }
        std::vector<CNoxUnfSMForming*> formings;
        (void)sheet->GetFormings(formings); // always true
        for (CNoxUnfSMForming* forming : formings) {
            const emPressFlag press = forming->GetPressFlag();
            if (nox::IsPressForming(press) && (onRefLine || press == 7) &&
                sheet->AddPressFormingReferences(*forming) != 0) {
                return -1;
            }
        }
    }
    for (const auto& sheet : sheets) {
        std::vector<CNoxUnfSMForming*> formings;
        (void)sheet->GetFormings(formings); // always true
        const std::size_t before = formings.size();
        int removed = 0;
        (void)sheet->DeletePressFormings(removed); // always true
        (void)sheet->GetFormings(formings);        // always true
        if (before - static_cast<std::size_t>(removed) != formings.size()) {
            return -1;
        }
    }
    return 0;
}

int CNoxUnfoldData::zjx_getformdxfcv() {
    if (sheets.empty()) {
        return -1;
    }
    // The symbol DXF files of the forming standard are not read yet: every forming keeps the curves it has, as
    // one whose standard names no file does.
    return 0;
}

int CNoxUnfoldData::GetFormInfosOnFace(const QelFace& face, std::vector<CNoxSMFormInfo*>& out) const {
    if (owner == nullptr) {
        return 0;
    }
    std::vector<CNoxSMForming*> formings;
    owner->GetForming(formings);
    for (CNoxSMForming* forming : formings) {
        CNoxSMFormInfo* info = forming != nullptr ? forming->GetFormInfo() : nullptr;
        if (info != nullptr && info->GetOnFace() == face) {
            out.push_back(info);
        }
    }
    return 0;
}

int CNoxUnfoldData::GetScriberSketchsOnFace(const QelFace& face, std::vector<CNoxSMFormInfo*>& out) const {
    if (owner == nullptr) {
        return 0;
    }
    std::vector<CNoxScriberSketch*> sketches;
    owner->GetScriberSketchs(sketches);
    for (CNoxScriberSketch* sketch : sketches) {
        if (sketch->GetOnFace() == face) {
            out.push_back(sketch);
        }
    }
    return 0;
}
