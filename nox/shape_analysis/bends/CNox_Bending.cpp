#include "nox/shape_analysis/bends/CNox_Bending.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/bends/CNox_CalocLoop.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>
#include <set>

namespace {

// Correspondence kinds of a face-set offset that carry a face to its image.
constexpr int kOffsetFaceImageOfSplit = 529;
constexpr int kOffsetFaceImageOfMerge = 530;
constexpr int kOffsetBlendType = 1; // rounded strips along convex edges

bool IsEdge(const QelEntity& entity) {
    return entity.GetEntityType() == qel::kEntityEdge;
}
bool IsFace(const QelEntity& entity) {
    return entity.GetEntityType() == qel::kEntityFace;
}

// The face of a face record, a null face for no record.
QelFace FaceOf(const CNox_Loop* record) {
    return record != nullptr ? QelFace(record->GetEntity()) : QelFace();
}

bool IsPlanarFace(const QelFace& face) {
    if (!face.IsValid())
        return false;
    const QelReturn<QelSurface> surface = face.GetSurface();
    return surface.Ok() && surface->IsPlanar();
}

// The first linear curve of a surface-surface intersection as an axis. True when the intersection gave any curve
// (the axis is then left as it was when none is linear); the curves are deleted.
bool AxisFromIntersection(const QelSurface& first, const QelSurface& second, CNox_Bending::Axis& out) {
    QelList<QelPosition> points;
    QelList<QelCurve> curves;
    const QelReturn<int> kind = QelIntersect::SurfSurfIntersection(first, second, points, curves);
    const CNoxSetCurveSeq dropCurves(curves);
    if (!kind.Ok() || curves.empty())
        return false;
    for (const QelCurve& curve : curves) {
        if (!curve.IsValid() || !curve.IsLinear())
            continue;
        QelPosition point;
        QelUnitVector direction;
        if (!curve.GetLinearParams(point, direction).Ok())
            continue;
        out.point = point;
        out.direction = QelUnitVector(direction);
        break;
    }
    return true;
}

} // namespace

void CNox_Bending::SetSideEntity(const QelEntity& entity, int side) {
    (side == 1 ? side1Entity_ : side2Entity_) = entity;
}

void CNox_Bending::SetSideRecord(CNox_Loop* record, int side) {
    (side == 1 ? side1Record_ : side2Record_) = record;
}

bool CNox_Bending::AddSideEntities(const QelEntity& e1, const QelEntity& e2) {
    side1List_.push_back({e1, 0});
    side2List_.push_back({e2, 0});
    return true;
}

bool CNox_Bending::AddContact(const QelEntity& e1, CNox_Loop* r1, const QelEntity& e2, CNox_Loop* r2) {
    if (!contacts_.empty()) {
        if (HasContact(e1, r1, e2, r2) || contacts_.size() != 1)
            return false;
        const Contact& first = contacts_.front();
        const bool continues1 = IsEdgeContinuation(e1, first.entity1) || IsEdgeContinuation(first.entity1, e1);
        const bool continues2 = IsEdgeContinuation(e2, first.entity2) || IsEdgeContinuation(first.entity2, e2);
        if (!continues1 || !continues2)
            return false;
    }
    contacts_.push_back({e1, r1, e2, r2});
    return true;
}

void CNox_Bending::AddLink(const QelEntity& e1, const QelEntity& e2, CNox_Bending* other) {
    links_.push_back({e1, e2, other});
}

void CNox_Bending::RemoveLinksTo(const CNox_Bending* other) {
    std::erase_if(links_, [other](const Link& link) { return link.bending == other; });
}

bool CNox_Bending::IsSideEdge(int side) const {
    return IsEdge(GetSideEntity(side));
}

bool CNox_Bending::ContainsEntities(const QelEntity& e1, const QelEntity& e2) const {
    const auto holds = [](const std::vector<SideEntry>& list, const QelEntity& entity) {
        return std::any_of(list.begin(), list.end(), [&](const SideEntry& e) { return e.entity == entity; });
    };
    return holds(side1List_, e1) && holds(side2List_, e2);
}

bool CNox_Bending::HasContact(const QelEntity& e1, const CNox_Loop* r1, const QelEntity& e2,
                              const CNox_Loop* r2) const {
    // Two face records stand for the same face when they name one face entity (no record names none).
    const auto sameFace = [](const CNox_Loop* a, const CNox_Loop* b) {
        if (a == nullptr || b == nullptr)
            return a == b;
        return CNox_Loop::IsSameEntity(*a, *b);
    };
    return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
        return c.entity1 == e1 && c.entity2 == e2 && sameFace(c.record1, r1) && sameFace(c.record2, r2);
    });
}

bool CNox_Bending::GetContacts(std::vector<Contact>& out) const {
    out.insert(out.end(), contacts_.begin(), contacts_.end());
    return true;
}

bool CNox_Bending::GetSideList(int side, std::vector<SideEntry>& out) const {
    out = SideList(side);
    return true;
}

bool CNox_Bending::GetLinkedBendings(std::vector<CNox_Bending*>& out) const {
    if (links_.empty())
        return false;
    for (const Link& link : links_)
        out.push_back(link.bending);
    return true;
}

bool CNox_Bending::GetAxis(int side, Axis& out) const {
    out = side == 1 ? side1Axis_ : side2Axis_;
    return true;
}

bool CNox_Bending::ClassifySide(int side, int& result) {
    result = 0;
    std::vector<SideEntry>& list = SideList(side);

    // The faces of the side: its contact faces, then the faces among its entities.
    QelList<QelFace> faces;
    const auto addFace = [&faces](const QelFace& face) {
        if (std::find(faces.begin(), faces.end(), face) == faces.end())
            faces.push_back(face);
    };
    for (const Contact& contact : contacts_) {
        const QelFace face = FaceOf(side == 1 ? contact.record1 : contact.record2);
        if (face.IsValid())
            addFace(face);
    }
    for (const SideEntry& entry : list) {
        if (IsFace(entry.entity))
            faces.push_back(QelFace(entry.entity));
    }
    if (faces.size() < 2)
        return false;

    // Offset towards the middle of the sheet: a face on the inner side of the bend grows, one on the outer side
    // shrinks; a sharp edge on the inner side opens into a strip.
    const double thickness = body_ != nullptr ? body_->GetThickness() : 0.0;
    QelModeler* modeler = QelModeler::Instance();
    const double tolerance = modeler != nullptr ? modeler->GetTolerance() : qel::kDefaultLinearTolerance;
    QelList<QelList<QelFace>> groups;
    QelList<OffsetEntity> faceTable;
    QelList<OffsetEntity> edgeTable;
    const QelReturn<QelBody> offset = faces.front().GetBody().OffsetFaceSet(
        faces, -thickness / 2.0, kOffsetBlendType, tolerance, groups, faceTable, edgeTable, false);

    for (const OffsetEntity& record : faceTable) {
        if (record.kind == qel::kOffsetEdgeStrip) {
            for (SideEntry& entry : list) {
                if (entry.sideClass == 0 && IsEdge(entry.entity) && entry.entity == record.first) {
                    entry.sideClass = 1;
                    break;
                }
            }
            continue;
        }
        const bool image = record.kind == qel::kOffsetFaceImage || record.kind == kOffsetFaceImageOfSplit ||
                           record.kind == kOffsetFaceImageOfMerge;
        const QelFace imageFace(record.second);
        if (!image || !imageFace.IsValid())
            continue;
        CNox_CalocLoop measure;
        const double grown = measure.GetPerimeter(imageFace, false);
        for (SideEntry& entry : list) {
            if (entry.sideClass != 0 || !IsFace(entry.entity) || entry.entity != record.first)
                continue;
            entry.sideClass = grown >= measure.GetPerimeter(QelFace(entry.entity), false) ? 1 : 2;
        }
    }

    // No offset body stays in the model, whatever the outcome.
    std::set<int> offsetBodies;
    if (offset.Ok() || offset.GetQelErrorCode() == qel::kErrorPartialSuccess) {
        if (offset->IsValid())
            offsetBodies.insert(offset->GetTag());
    }
    for (const QelList<QelFace>& group : groups) {
        for (const QelFace& face : group) {
            if (face.IsValid())
                offsetBodies.insert(face.GetBody().GetTag());
        }
    }
    for (const int tag : offsetBodies) {
        const QelBody body(tag);
        if (body.IsValid())
            (void)body.DeleteBody(); // a body that cannot be deleted stays; the classes are known already
    }

    for (SideEntry& entry : list) {
        if (entry.sideClass == 0 && IsEdge(entry.entity))
            entry.sideClass = 2;
    }
    int found = 0;
    for (const SideEntry& entry : list) {
        if (entry.sideClass == 0)
            continue;
        if (found == 0)
            found = entry.sideClass;
        else if (entry.sideClass != found)
            return false;
    }
    result = found;
    return true;
}

bool CNox_Bending::Analyze() {
    int sideClass = 0;
    (void)ClassifySide(1, sideClass); // a side that cannot be classified leaves the other side to decide
    if (sideClass != 0) {
        if (sideClass != 1 && sideClass != 2)
            return false;
        for (SideEntry& entry : side2List_)
            entry.sideClass = 3 - sideClass;
    } else {
        (void)ClassifySide(2, sideClass);
        if (sideClass != 1 && sideClass != 2)
            return false;
        for (SideEntry& entry : side1List_)
            entry.sideClass = 3 - sideClass;
    }
    int code = 2;
    return DetermineDirectionCode(code) && ComputeAxis(1, side1Axis_) && ComputeAxis(2, side2Axis_);
}

bool CNox_Bending::DetermineDirectionCode(int& out) {
    out = 2;
    if (side1List_.empty())
        return false;
    int sideClass = 0;
    if (side1List_.size() == 1) {
        sideClass = side1List_.front().sideClass;
    } else {
        const auto classified =
            std::find_if(side1List_.begin(), side1List_.end(), [](const SideEntry& e) { return e.sideClass != 0; });
        if (classified != side1List_.end())
            sideClass = classified->sideClass;
    }
    if (sideClass == 0)
        return false;
    directionCode_ = sideClass == 1 ? 0 : (sideClass == 2 ? 1 : 2);
    out = directionCode_;
    return true;
}

bool CNox_Bending::ComputeAxis(int side, Axis& out) const {
    const std::vector<SideEntry>& list = SideList(side);
    if (list.empty())
        return false;
    const CNoxMcMode modelCoordinates(true);
    if (IsEdge(list.front().entity)) {
        const QelEdge edge(list.front().entity);
        if (!edge.IsValid())
            return false;
        const QelReturn<QelPosition> start = edge.GetStartPos();
        const QelReturn<QelPosition> end = edge.GetEndPos();
        if (!start.Ok() || !end.Ok())
            return false;
        const QelReturn<QelUnitVector> direction = (*end - *start).Normalize();
        if (!direction.Ok())
            return false;
        out.point = *start;
        out.direction = *direction;
        return true;
    }
    if (contacts_.empty())
        return true;
    if (contacts_.size() == 1)
        return ComputeAxisFromLink(side, out);
    return ComputeAxisFromFaces(side, out);
}

// One contact: the bend line is where the contact face meets the plane of the face next to the linking edge.
bool CNox_Bending::ComputeAxisFromLink(int side, Axis& out) const {
    if (links_.empty())
        return false;
    const QelEntity linkEntity = side == 1 ? links_.front().entity1 : links_.front().entity2;
    if (!IsEdge(linkEntity))
        return false;
    const QelEdge edge(linkEntity);
    const QelReturn<QelPosition> p0 = edge.GetStartPos();
    const QelReturn<QelPosition> p1 = edge.GetEndPos();
    if (!p0.Ok() || !p1.Ok() || p0->distance(*p1) <= FR_KERN_RESABS)
        return false;
    QelFace first;
    QelFace second;
    if (!edge.GetAdjFaces(first, second).Ok())
        return false;
    const QelFace adjacent = first.IsValid() ? first : second;
    if (!adjacent.IsValid())
        return false;
    const QelReturn<QelUnitVector> normal = adjacent.GetNormal(*p0);
    if (!normal.Ok())
        return false;
    const QelFace contactFace = FaceOf(side == 1 ? contacts_.front().record1 : contacts_.front().record2);
    if (!IsPlanarFace(contactFace))
        return false;
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr)
        return false;
    const QelReturn<QelSurface> plane = modeler->CreatePlaneSurface(*p0, *normal);
    if (!plane.Ok())
        return false;
    const CNoxSetSurface dropPlane(*plane);
    const QelReturn<QelSurface> surface = contactFace.GetSurfaceInCurrentFrame();
    if (!surface.Ok())
        return false;
    const CNoxSetSurface dropSurface(*surface);
    return AxisFromIntersection(*plane, *surface, out);
}

// Two contacts or more: the bend line is where the distinct contact faces of the side meet.
bool CNox_Bending::ComputeAxisFromFaces(int side, Axis& out) const {
    std::vector<QelFace> faces;
    for (const Contact& contact : contacts_) {
        const QelFace face = FaceOf(side == 1 ? contact.record1 : contact.record2);
        if (std::find(faces.begin(), faces.end(), face) == faces.end())
            faces.push_back(face);
    }
    std::sort(faces.begin(), faces.end());
    if (faces.size() < 2)
        return false;
    if (!IsPlanarFace(faces[0]))
        return false;
    const QelReturn<QelSurface> firstSurface = faces[0].GetSurface();
    if (faces.size() == 2) {
        if (!IsPlanarFace(faces[1]))
            return false;
        return AxisFromIntersection(*firstSurface, *faces[1].GetSurface(), out);
    }
    for (std::size_t i = 1; i < faces.size(); ++i) {
        if (!faces[i].IsValid())
            return false;
        const QelReturn<QelSurface> surface = faces[i].GetSurface();
        if (!surface.Ok() || !surface->IsPlanar())
            return false;
        const QelReturn<bool> coincident = surface->IsCoincident(*firstSurface);
        if (coincident.Ok() && *coincident)
            return AxisFromIntersection(*firstSurface, *surface, out);
    }
    return false;
}

bool CNox_Bending::SetReferenceEdge(int side) {
    (void)side;
    return true;
}
