#include "nox/shape_analysis/baseface/BaseFaceRule.h"

#include "platform/qel/FRInterval.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace nox {

namespace {

// A sheet is at most this share of its face's smaller extent thick.
constexpr double kMaxThicknessShare = 0.2;
// Areas within this share of each other are equal for the choice.
constexpr double kEqualAreaShare = 1e-6;

// A point of the face inside its boundary (the middle of its parameter box may lie in a hole).
bool InnerPoint(const QelFace& face, QelPosition& point) {
    const QelReturn<QelPosition> centre = face.GetCenter();
    double distance = 0.0;
    return centre.Ok() && face.GetClosestPointOn(centre.Value(), point, distance).Ok();
}

bool OnFace(const QelFace& face, const QelPosition& point) {
    const QelReturn<int> where = face.IsOnFace(point);
    return where.Ok() && where.Value() != qel::kContainOutside;
}

// The smaller of the face's two extents: for a plane its parameter lengths, for a cylinder its length and the
// arc it spans.
double SmallerExtent(const QelFace& face, double radius) {
    FRParBox box;
    if (!face.GetUVBounds(box).Ok()) {
        return 0.0;
    }
    if (face.GetType() == qel::kSurfaceCylinder) {
        return std::min(box.u.Length() * radius, box.v.Length());
    }
    return std::min(box.u.Length(), box.v.Length());
}

double PlanarOppositeDistance(const QelFace& face, const QelList<QelFace>& faces) {
    QelPosition p;
    if (!InnerPoint(face, p)) {
        return 0.0;
    }
    const QelReturn<QelUnitVector> normal = face.GetNormal(p);
    if (!normal.Ok()) {
        return 0.0;
    }
    const QelVector n = normal.Value();
    double best = std::numeric_limits<double>::max();
    for (const QelFace& other : faces) {
        if (other == face || !other.IsPlanar()) {
            continue;
        }
        QelPosition q;
        if (!InnerPoint(other, q)) {
            continue;
        }
        const QelReturn<QelUnitVector> otherNormal = other.GetNormal(q);
        if (!otherNormal.Ok() || n.IsParallel(otherNormal.Value()) != -1) {
            continue;
        }
        // The other face lies behind this one, inside the material.
        const double d = (p - q).Dot(n);
        if (d <= FR_KERN_RESABS || d >= best) {
            continue;
        }
        if (OnFace(other, p - n * d) || OnFace(face, q + n * d)) {
            best = d;
        }
    }
    return best == std::numeric_limits<double>::max() ? 0.0 : best;
}

bool CylinderParams(const QelFace& face, QelPosition& axisPoint, double& radius, QelUnitVector& axis) {
    const QelReturn<QelSurface> surface = face.GetSurface();
    QelUnitVector reference;
    return surface.Ok() && surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok();
}

// The wall to a smaller coaxial cylinder of the body; 0 when there is none.
double CylinderOppositeDistance(const QelFace& face, const QelList<QelFace>& faces) {
    QelPosition a;
    QelUnitVector u;
    double r = 0.0;
    if (!CylinderParams(face, a, r, u)) {
        return 0.0;
    }
    double best = std::numeric_limits<double>::max();
    for (const QelFace& other : faces) {
        QelPosition b;
        QelUnitVector w;
        double s = 0.0;
        if (other == face || other.GetType() != qel::kSurfaceCylinder || !CylinderParams(other, b, s, w)) {
            continue;
        }
        const QelVector offset = b - a;
        const QelVector across = offset - QelVector(u) * offset.Dot(u);
        if (u.IsParallel(w) == 0 || across.Len() > FR_KERN_RESABS) {
            continue;
        }
        const double d = r - s;
        if (d > FR_KERN_RESABS && d < best) {
            best = d;
        }
    }
    return best == std::numeric_limits<double>::max() ? 0.0 : best;
}

// Adjoining bends: +1 when the face borders only convex cylinders, -1 when it borders a concave one, 0 without.
int BendSide(const QelFace& face) {
    QelList<QelFace> neighbours;
    if (!face.GetAdjFaces(neighbours).Ok()) {
        return 0;
    }
    int side = 0;
    for (const QelFace& neighbour : neighbours) {
        QelPosition a;
        QelUnitVector u;
        double r = 0.0;
        QelPosition p;
        if (neighbour.GetType() != qel::kSurfaceCylinder || !CylinderParams(neighbour, a, r, u) ||
            !InnerPoint(neighbour, p)) {
            continue;
        }
        const QelReturn<QelUnitVector> normal = neighbour.GetNormal(p);
        if (!normal.Ok()) {
            continue;
        }
        const QelVector radial = (p - a) - QelVector(u) * (p - a).Dot(u);
        if (radial.Dot(normal.Value()) < 0.0) {
            return -1;
        }
        side = 1;
    }
    return side;
}

// The distance to the opposite face when it passes for a sheet thickness at the face; 0 otherwise.
double ThicknessAtFace(const QelFace& face, const QelList<QelFace>& faces) {
    const bool plane = face.IsPlanar();
    double radius = 0.0;
    if (!plane) {
        QelPosition axisPoint;
        QelUnitVector axis;
        if (face.GetType() != qel::kSurfaceCylinder || !CylinderParams(face, axisPoint, radius, axis)) {
            return 0.0;
        }
    }
    const double d = plane ? PlanarOppositeDistance(face, faces) : CylinderOppositeDistance(face, faces);
    return d <= 0.0 || d > kMaxThicknessShare * SmallerExtent(face, radius) ? 0.0 : d;
}

struct Candidate {
    QelFace face;
    std::size_t index = 0;
    double thickness = 0.0;
    double area = 0.0;
    int bendSide = 0;
};

} // namespace

double OppositeFaceDistance(const QelBody& body, const QelFace& face) {
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return 0.0;
    }
    if (face.IsPlanar()) {
        return PlanarOppositeDistance(face, faces);
    }
    if (face.GetType() == qel::kSurfaceCylinder) {
        return CylinderOppositeDistance(face, faces);
    }
    return 0.0;
}

double SheetThicknessAtFace(const QelBody& body, const QelFace& face) {
    QelList<QelFace> faces;
    return body.GetAllFaces(faces).Ok() ? ThicknessAtFace(face, faces) : 0.0;
}

bool ChooseBaseFace(const QelBody& body, BaseFaceChoice& choice) {
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return false;
    }
    std::vector<Candidate> planar;
    std::vector<Candidate> cylinders;
    std::size_t index = 0;
    for (const QelFace& face : faces) {
        ++index;
        const double d = ThicknessAtFace(face, faces);
        if (d <= 0.0) {
            continue;
        }
        const bool plane = face.IsPlanar();
        const QelReturn<double> area = face.GetArea();
        if (!area.Ok()) {
            continue;
        }
        Candidate candidate{face, index, d, area.Value(), plane ? BendSide(face) : 0};
        (plane ? planar : cylinders).push_back(candidate);
    }
    const std::vector<Candidate>& pool = planar.empty() ? cylinders : planar;
    if (pool.empty()) {
        return false;
    }
    const Candidate* best = &pool.front();
    for (const Candidate& c : pool) {
        const double tolerance = kEqualAreaShare * std::max(c.area, best->area);
        if (c.area > best->area + tolerance ||
            (std::abs(c.area - best->area) <= tolerance && c.bendSide > best->bendSide)) {
            best = &c;
        }
    }
    choice.face = best->face;
    choice.index = best->index;
    choice.thickness = best->thickness;
    return true;
}

} // namespace nox
