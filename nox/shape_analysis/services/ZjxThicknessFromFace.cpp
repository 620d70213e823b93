#include "nox/shape_analysis/services/ZjxThicknessFromFace.h"

#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Box sizes of faces across a sheet from each other differ by 40 % at most.
constexpr double kSmallestBoxRatio = 0.6;
constexpr double kLargestBoxRatio = 1.4;
// Half length of the normal line tested against a candidate's box.
constexpr double kNormalLineReach = 10000.0;
// Two points one millimetre along each normal: opposed normals put them 1.6 to 2 mm apart.
constexpr double kNormalProbe = 0.001;
constexpr double kOpposedLeast = 0.0016;
constexpr double kOpposedMost = 0.002;

double Diagonal(const QelBox& box) {
    return (box.high() - box.low()).Len();
}

} // namespace

int zjx_thk_BoxSizeSimilar(const QelFace& candidate, const QelBox& box, bool& passed) {
    passed = false;
    QelBox own;
    if (!candidate.GetBox(own).Ok()) {
        return -1;
    }
    const double a = Diagonal(box);
    const double b = Diagonal(own);
    const double r = FR_KERN_RESABS;
    passed = kSmallestBoxRatio * a <= b + r && kLargestBoxRatio * a >= b - r;
    return 0;
}

int zjx_thk_LineHitsFaceBox(const QelFace& candidate, const QelPosition& point, const QelUnitVector& direction,
                            bool& passed) {
    passed = false;
    QelBox box;
    if (!candidate.GetBox(box).Ok()) {
        return -1;
    }
    // The segment from point + reach * direction to point - reach * direction, clipped slab by slab.
    const double r = FR_KERN_RESABS;
    double lowest = -kNormalLineReach;
    double highest = kNormalLineReach;
    for (int axis = 0; axis < 3; ++axis) {
        const double origin = point[axis];
        const double step = direction[axis];
        const double low = box.low()[axis] - r;
        const double high = box.high()[axis] + r;
        if (std::fabs(step) <= std::numeric_limits<double>::epsilon()) {
            if (origin < low || origin > high) {
                return 0;
            }
            continue;
        }
        double enter = (low - origin) / step;
        double leave = (high - origin) / step;
        if (enter > leave) {
            std::swap(enter, leave);
        }
        lowest = std::max(lowest, enter);
        highest = std::min(highest, leave);
        if (lowest > highest) {
            return 0;
        }
    }
    passed = true;
    return 0;
}

int zjx_thk_ProjectOnFace(const QelFace& candidate, const QelPosition& point, const QelVector& direction,
                          QelPosition& foot, QelUnitVector& normal, bool& passed) {
    passed = false;
    const QelReturn<QelSurface> surface = candidate.GetSurfaceInCurrentFrame();
    if (!surface.Ok()) {
        return 0;
    }
    const QelReturn<QelPosition> hit = surface.Value().ProjectPointOnSurface(point, direction);
    if (hit.Ok()) {
        const QelReturn<QelUnitVector> at = surface.Value().EvalNormalAtPos(hit.Value());
        if (at.Ok()) {
            foot = hit.Value();
            normal = candidate.GetSense() ? at.Value() : -at.Value();
            passed = true;
        }
    }
    (void)surface.Value().Delete(); // a free copy; one the modeller keeps does no harm
    return 0;
}

int zjx_thk_NormalsOpposed(const QelPosition& point, const QelUnitVector& first, const QelUnitVector& second,
                           bool& passed) {
    const QelPosition p1 = point + first * kNormalProbe;
    const QelPosition p2 = point + second * kNormalProbe;
    const double apart = p1.distance(p2);
    const double r = FR_KERN_RESABS;
    passed = kOpposedLeast - r <= apart && apart <= kOpposedMost + r;
    return 0;
}

int zjx_thk_FacesFaceAway(const QelPosition& point, const QelUnitVector& normal, const QelPosition& foot,
                          const QelUnitVector& footNormal, bool& passed) {
    const double half = point.distance(foot) / 2.0;
    const QelPosition a = point + normal * half;
    const QelPosition a2 = foot + footNormal * half;
    const QelPosition c = point - normal * half;
    const QelPosition c2 = foot - footNormal * half;
    passed = a.distance(a2) > c.distance(c2) + FR_KERN_RESABS;
    return 0;
}

int zjx_thk_MeasureFromFace(const QelFace& face, double& distance) {
    const QelReturn<QelPosition> centre = face.GetCenter();
    if (!centre.Ok()) {
        return -1;
    }
    const QelPosition p = centre.Value();
    const QelReturn<QelUnitVector> normalAt = face.GetNormal(p);
    QelBox box;
    if (!normalAt.Ok() || !face.GetBox(box).Ok()) {
        return -1;
    }
    const QelUnitVector n = normalAt.Value();
    QelList<QelFace> faces;
    if (!face.GetBody().GetAllFaces(faces).Ok()) {
        return -1;
    }
    const double r = FR_KERN_RESABS;
    bool found = false;
    double best = std::numeric_limits<double>::max();
    for (const QelFace& candidate : faces) {
        if (candidate == face) {
            continue;
        }
        bool passed = false;
        if (zjx_thk_BoxSizeSimilar(candidate, box, passed) != 0) {
            return -1;
        }
        if (!passed) {
            continue;
        }
        if (zjx_thk_LineHitsFaceBox(candidate, p, n, passed) != 0) {
            return -1;
        }
        if (!passed) {
            continue;
        }
        QelPosition foot;
        QelUnitVector footNormal;
        (void)zjx_thk_ProjectOnFace(candidate, p, n, foot, footNormal, passed); // always 0
        if (!passed) {
            continue; // the normal line misses the candidate's surface
        }
        (void)zjx_thk_NormalsOpposed(p, n, footNormal, passed); // always 0
        if (!passed) {
            continue;
        }
        const double d = p.distance(foot);
        (void)zjx_thk_FacesFaceAway(p, n, foot, footNormal, passed); // always 0
        if (!passed) {
            continue;
        }
        if (!found || best > d + r) {
            best = d;
            found = true;
        }
    }
    if (!found) {
        if (CNoxSMModel* model = CNoxSMModel::Instance()) {
            CNoxMessage message(u"IDS_NoxERRLOG_042", NoxLevelFatal, zrl::WStr());
            (void)model->SetErrLog(message, false, NoxDlgStyleOk); // no dialog: the answer is Ok
        }
        return -1;
    }
    distance = best;
    return 0;
}
