// The tests a bend record offers: continuation of two edges, sharp bends, forming faces and marked faces next to
// the bend; and the names it writes on its side entities.
#include "nox/shape_analysis/bends/CNox_Bending.h"

#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>
#include <iterator>
#include <optional>

namespace {

// The modeller's tolerance is relaxed by this factor for the parallel tests of the bend checks.
constexpr double kParallelToleranceFactor = 100.0;

// Where a point lies along the segment from A to B.
enum SegmentClass { kAtStart = 1, kAtEnd = 2, kBetween = 3, kBefore = 4, kAfter = 5 };

SegmentClass ClassifyOnSegment(const QelPosition& a, const QelPosition& b, const QelPosition& p) {
    const QelVector ab = b - a;
    const double length = ab.len();
    const double along = (p - a).Dot(ab) / length;
    if (std::abs(along) <= FR_KERN_RESABS)
        return kAtStart;
    if (std::abs(along - length) <= FR_KERN_RESABS)
        return kAtEnd;
    if (along < 0.0)
        return kBefore;
    return along > length ? kAfter : kBetween;
}

// The point where the line through p along d meets the line through q along e, when they meet at the resolution.
std::optional<QelPosition> IntersectLines(const QelPosition& p, const QelVector& d, const QelPosition& q,
                                          const QelVector& e) {
    const QelVector n = d.Cross(e);
    const double nn = n.Dot(n);
    if (nn <= FR_KERN_RESNOR * FR_KERN_RESNOR * d.Dot(d) * e.Dot(e))
        return std::nullopt; // parallel, or one line on the other: no single point
    const QelVector w = q - p;
    const double s = w.Cross(e).Dot(n) / nn;
    const double t = w.Cross(d).Dot(n) / nn;
    const QelPosition onFirst = p + d * s;
    const QelPosition onSecond = q + e * t;
    if (onFirst.distance(onSecond) > FR_KERN_RESABS)
        return std::nullopt;
    return onFirst;
}

// The parallel test of the modeller with its tolerance relaxed.
int ParallelCode(const QelVector& u, const QelVector& v) {
    const CNoxSetTolerance relaxed(kParallelToleranceFactor);
    return u.IsParallel(v);
}

// One half of the continuation test, seen from `from` (an end of the second edge) with `other` its other end:
// the perpendicular, within the plane of the first edge and `from`, through the middle of `middleFrom` and
// `middleTo` must meet the first edge between its ends.
bool ContinuesFrom(const QelPosition& a, const QelPosition& b, const QelPosition& from, const QelPosition& other,
                   const QelPosition& middleFrom, const QelPosition& middleTo) {
    const QelVector u = a - from;
    const QelVector v = b - from;
    if (u.len() <= FR_KERN_RESABS || v.len() <= FR_KERN_RESABS)
        return false;
    const QelReturn<QelUnitVector> uu = u.Normalize();
    const QelReturn<QelUnitVector> vv = v.Normalize();
    if (!uu.Ok() || !vv.Ok() || ParallelCode(*uu, *vv) == 1)
        return false;
    const QelReturn<QelUnitVector> n = u.Cross(v).Normalize();
    if (!n.Ok())
        return false;
    const QelPosition projected = other - QelVector(*n) * (other - from).Dot(*n);
    const QelVector w = projected - from;
    if (w.len() <= FR_KERN_RESABS)
        return false;
    const QelReturn<QelUnitVector> ww = w.Normalize();
    if (!ww.Ok())
        return false;
    const QelVector across = QelVector(*n).Cross(*ww);
    const QelPosition middle = middleFrom + (middleTo - middleFrom) * 0.5;
    const std::optional<QelPosition> hit = IntersectLines(a, b - a, middle, across);
    if (!hit)
        return false;
    const SegmentClass where = ClassifyOnSegment(a, b, *hit);
    return where == kAtStart || where == kAtEnd || where == kBetween;
}

} // namespace

bool CNox_Bending::IsEdgeContinuation(const QelEntity& e1, const QelEntity& e2) {
    if (e1 == e2)
        return true;
    const QelEdge first(e1);
    const QelEdge second(e2);
    if (!first.IsValid() || !second.IsValid())
        return false;
    const CNoxMcMode modelCoordinates(true);
    const QelReturn<QelPosition> a = first.GetStartPos();
    const QelReturn<QelPosition> b = first.GetEndPos();
    const QelReturn<QelPosition> c = second.GetStartPos();
    const QelReturn<QelPosition> d = second.GetEndPos();
    if (!a.Ok() || !b.Ok() || !c.Ok() || !d.Ok())
        return false;
    return ContinuesFrom(*a, *b, *c, *d, *a, *b) && ContinuesFrom(*a, *b, *d, *c, *c, *d);
}

bool CNox_Bending::IsOnFormingFace(const CNox_Loop& record) {
    const QelEntity face = record.GetEntity();
    if (!face.IsAttributeExist(nox::kAttrFormAnalysisType))
        return false;
    std::int32_t type = 0;
    if (!face.GetAttribute(nox::kAttrFormAnalysisType, sizeof(type), &type).Ok())
        return false;
    return type == 4 || type == 5 || type == 6;
}

bool CNox_Bending::TouchesMarkedFace() const {
    const CNox_BaseBody* body = body_;
    const auto marked = [](const CNox_Loop* r) {
        return r->IsMarked2() || (r->IsMarked() && !IsOnFormingFace(*r)) || r->IsThicknessMark();
    };
    const auto recordOf = [body](const QelEntity& e) -> CNox_Loop* {
        return body != nullptr ? body->FindEntityRecord(e) : nullptr;
    };
    for (const SideEntry& entry : side1List_) {
        if (entry.entity.GetEntityType() == qel::kEntityEdge) {
            const QelEdge edge(entry.entity);
            if (!edge.IsValid())
                continue;
            QelFace first;
            QelFace second;
            if (!edge.GetAdjFaces(first, second).Ok())
                continue;
            if (first.IsValid()) {
                const CNox_Loop* r = recordOf(first);
                if (r == nullptr)
                    continue;
                if (marked(r))
                    return true;
            }
            if (second.IsValid()) {
                const CNox_Loop* r = recordOf(second);
                if (r != nullptr && marked(r))
                    return true;
            }
        } else if (entry.entity.GetEntityType() == qel::kEntityFace) {
            const CNox_Loop* r = recordOf(entry.entity);
            if (r != nullptr && marked(r))
                return true;
        }
    }
    for (const Contact& contact : contacts_) {
        if (contact.record1 == nullptr)
            continue;
        if (marked(contact.record1) || (contact.record2 != nullptr && marked(contact.record2)))
            return true;
    }
    return false;
}

namespace {

// The "BENDNM" block of one side entity. False when the entity is neither an edge nor a face, or when a face's
// partner is neither.
bool MakeBendName(const QelEntity& self, const QelEntity& partner, const std::vector<CNox_Bending::SideEntry>& list,
                  zsf_bend_name& out) {
    out = zsf_bend_name();
    const int selfType = self.GetEntityType();
    const int partnerType = partner.GetEntityType();
    if (selfType == qel::kEntityFace) {
        if (partnerType == qel::kEntityEdge)
            out.partnerKind = 0;
        else if (partnerType == qel::kEntityFace)
            out.partnerKind = 1;
        else
            return false;
    } else if (selfType == qel::kEntityEdge) {
        out.partnerKind = partnerType == qel::kEntityEdge ? 2 : 0;
    } else {
        return false;
    }
    out.partnerTag = partner.GetTag();
    for (const CNox_Bending::SideEntry& entry : list) {
        if (entry.entity == self) {
            out.outerSide = entry.sideClass == 2 ? 1 : 0;
            break;
        }
    }
    return true;
}

} // namespace

bool CNox_Bending::WriteBendNames() const {
    zsf_bend_name record;
    if (!MakeBendName(side1Entity_, side2Entity_, side1List_, record))
        return false;
    if (!side1Entity_.SetAttribute(nox::kAttrBendName, sizeof(record), &record).Ok())
        return false;
    if (!MakeBendName(side2Entity_, side1Entity_, side2List_, record))
        return false;
    return side2Entity_.SetAttribute(nox::kAttrBendName, sizeof(record), &record).Ok();
}

bool CNox_Bending::HasBendName(const QelEntity& entity) {
    return entity.IsAttributeExist(nox::kAttrBendName);
}

namespace {

// The entity name of an edge or of a face; false for another kind of entity.
bool ReadEntityName(const QelEntity& entity, char (&name)[nox::kEntityNameBytes], bool& present) {
    std::fill(std::begin(name), std::end(name), '\0');
    if (entity.GetEntityType() == qel::kEntityEdge)
        present = zjx_atget_EntityNameEdge(QelEdge(entity), name);
    else if (entity.GetEntityType() == qel::kEntityFace)
        present = zjx_atget_EntityNameLoop(QelFace(entity), name);
    else
        return false;
    present = present && name[0] != '\0';
    return true;
}

void WriteEntityName(const QelEntity& entity, const char* name) {
    if (entity.GetEntityType() == qel::kEntityEdge)
        zjx_atset_EntityNameEdge(QelEdge(entity), name);
    else
        zjx_atset_EntityNameLoop(QelFace(entity), name);
}

} // namespace

bool CNox_Bending::CopyEntityName() const {
    char name1[nox::kEntityNameBytes];
    char name2[nox::kEntityNameBytes];
    bool has1 = false;
    bool has2 = false;
    if (!ReadEntityName(side1Entity_, name1, has1) || !ReadEntityName(side2Entity_, name2, has2))
        return false;
    if (has1 && !has2)
        WriteEntityName(side2Entity_, name1);
    else
        WriteEntityName(side1Entity_, name2);
    return true;
}

bool CNox_Bending::IsSharpBend(int& edgeSide) const {
    QelEntity faceEntity;
    QelEntity edgeEntity;
    if (side1Entity_.GetEntityType() == qel::kEntityEdge && side2Entity_.GetEntityType() == qel::kEntityFace) {
        edgeSide = 1;
        edgeEntity = side1Entity_;
        faceEntity = side2Entity_;
    } else if (side1Entity_.GetEntityType() == qel::kEntityFace && side2Entity_.GetEntityType() == qel::kEntityEdge) {
        edgeSide = 0;
        faceEntity = side1Entity_;
        edgeEntity = side2Entity_;
    } else {
        return false;
    }
    const QelFace face(faceEntity);
    const QelEdge edge(edgeEntity);
    if (!face.IsValid() || !edge.IsValid() || !face.IsCylinder())
        return false;

    const CNoxMcMode modelCoordinates(true);
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok() || surface->GetType() != qel::kSurfaceCylinder)
        return false;
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    if (!surface->GetCylindricalParams(axisPoint, radius, axis, reference).Ok())
        return false;
    const double thickness = body_ != nullptr ? body_->GetThickness() : 0.0;
    if (std::abs(radius - thickness) > FR_KERN_RESABS)
        return false;
    if (!edge.IsLine())
        return false;
    const QelReturn<QelPosition> start = edge.GetStartPos();
    const QelReturn<QelPosition> end = edge.GetEndPos();
    if (!start.Ok() || !end.Ok())
        return false;
    const QelReturn<QelUnitVector> along = (*end - *start).Normalize();
    if (!along.Ok() || ParallelCode(*along, axis) == 0)
        return false;
    const QelReturn<QelCurve> curve = edge.GetCurve();
    if (!curve.Ok())
        return false;
    const CNoxSetTolerance relaxed(kParallelToleranceFactor);
    return curve->IsOnCurve(axisPoint);
}
