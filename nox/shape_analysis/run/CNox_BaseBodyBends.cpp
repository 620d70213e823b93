// The bend records of the analysed base body: making them and adding contacts while the front/back walk runs,
// joining the records that continue one another and dropping the ones that are no bends of the sheet.
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>

namespace {

// The edge tests of the bend records compare faces at this multiple of the default tolerance.
constexpr double kBendMatchToleranceFactor = 1000.0;

// Two faces with face records on one surface, next to each other across an edge: that edge.
QelEdge JoiningEdge(const CNox_BaseBody& body, const QelEntity& a, const QelEntity& b) {
    if (a.GetEntityType() != qel::kEntityFace || b.GetEntityType() != qel::kEntityFace)
        return QelEdge();
    if (body.FindEntityRecord(a) == nullptr || body.FindEntityRecord(b) == nullptr)
        return QelEdge();
    const QelFace first(a);
    const QelFace second(b);
    if (!first.IsValid() || !second.IsValid())
        return QelEdge();
    {
        const CNoxSetTolerance relaxed(kBendMatchToleranceFactor);
        const QelReturn<QelSurface> s1 = first.GetSurface();
        const QelReturn<QelSurface> s2 = second.GetSurface();
        if (!s1.Ok() || !s2.Ok())
            return QelEdge();
        const QelReturn<bool> coincident = s1->IsCoincident(*s2);
        if (!coincident.Ok() || !*coincident)
            return QelEdge();
    }
    QelList<QelEdge> edges;
    if (!first.GetAllEdges(edges).Ok())
        return QelEdge();
    for (const QelEdge& edge : edges) {
        QelFace left;
        QelFace right;
        if (!edge.GetAdjFaces(left, right).Ok())
            continue;
        if ((left == first && right == second) || (left == second && right == first))
            return edge;
    }
    return QelEdge();
}

// An entry of one record's side list that matches an entry of the other's: equal edges, or faces joined across
// an edge. The edge that joins them.
QelEntity MatchSides(const CNox_BaseBody& body, const QelEntity& entity,
                     const std::vector<CNox_Bending::SideEntry>& others) {
    for (const CNox_Bending::SideEntry& other : others) {
        if (entity.GetEntityType() == qel::kEntityEdge) {
            if (entity == other.entity)
                return entity;
        } else if (entity.GetEntityType() == qel::kEntityFace) {
            const QelEdge edge = JoiningEdge(body, entity, other.entity);
            if (edge.IsValid())
                return edge;
        }
    }
    return QelEntity();
}

} // namespace

CNox_Bending* CNox_BaseBody::CreateBending(const QelEntity& side1, const QelEntity& pairEntity1, CNox_Loop* pairRecord1,
                                           const QelEntity& side2, const QelEntity& pairEntity2,
                                           CNox_Loop* pairRecord2) {
    for (const std::unique_ptr<CNox_Bending>& bending : bendings) {
        if (bending->ContainsEntities(side1, side2) &&
            bending->HasContact(pairEntity1, pairRecord1, pairEntity2, pairRecord2))
            return nullptr;
    }
    auto bending = std::make_unique<CNox_Bending>(this);
    bending->AddSideEntities(side1, side2);
    bending->AddContact(pairEntity1, pairRecord1, pairEntity2, pairRecord2);
    bending->SetSideEntity(side1, 1);
    bending->SetSideEntity(side2, 2);
    bending->SetSideRecord(pairRecord1, 1);
    bending->SetSideRecord(pairRecord2, 2);
    bendings.push_back(std::move(bending));
    return bendings.back().get();
}

bool CNox_BaseBody::HasBendingWith(const QelEntity& side1, const QelEntity& side2) const {
    return std::any_of(bendings.begin(), bendings.end(),
                       [&](const std::unique_ptr<CNox_Bending>& b) { return b->ContainsEntities(side1, side2); });
}

bool CNox_BaseBody::GetBendingsWith(const QelEntity& side1, const QelEntity& side2,
                                    std::vector<CNox_Bending*>& out) const {
    for (const std::unique_ptr<CNox_Bending>& bending : bendings) {
        if (bending->ContainsEntities(side1, side2))
            out.push_back(bending.get());
    }
    return !out.empty();
}

bool CNox_BaseBody::GetBendings(std::vector<CNox_Bending*>& out) const {
    for (const std::unique_ptr<CNox_Bending>& bending : bendings)
        out.push_back(bending.get());
    return !out.empty();
}

bool CNox_BaseBody::AddBendContact(const QelEntity& side1, const QelEntity& e1, CNox_Loop* r1, const QelEntity& side2,
                                   const QelEntity& e2, CNox_Loop* r2) {
    std::vector<CNox_Bending*> found;
    if (!GetBendingsWith(side1, side2, found)) {
        CreateBending(side1, e1, r1, side2, e2, r2);
        return true;
    }
    bool taken = false;
    std::vector<CNox_Bending*> full;
    for (CNox_Bending* bending : found) {
        const int count = bending->GetContactCount();
        if (count == 0)
            continue;
        if (bending->HasContact(e1, r1, e2, r2)) {
            taken = true;
        } else if (count == 1) {
            taken = bending->AddContact(e1, r1, e2, r2) || taken;
        } else {
            full.push_back(bending);
        }
    }
    if (taken)
        return true;
    CNox_Bending* fresh = CreateBending(side1, e1, r1, side2, e2, r2);
    if (fresh == nullptr)
        return false;
    for (const CNox_Bending* bending : full) {
        std::vector<CNox_Bending::Contact> contacts;
        bending->GetContacts(contacts);
        for (const CNox_Bending::Contact& c : contacts) {
            if (fresh->AddContact(c.entity1, c.record1, c.entity2, c.record2))
                return true;
        }
    }
    return false;
}

bool CNox_BaseBody::LinkBendings() {
    for (std::size_t i = 0; i < bendings.size(); ++i) {
        CNox_Bending& p = *bendings[i];
        if (p.GetContactCount() != 1)
            continue;
        std::vector<CNox_Bending::SideEntry> pSide1;
        std::vector<CNox_Bending::SideEntry> pSide2;
        p.GetSideList(1, pSide1);
        p.GetSideList(2, pSide2);
        for (const CNox_Bending::SideEntry& entry : pSide1) {
            for (std::size_t j = i + 1; j < bendings.size(); ++j) {
                CNox_Bending& q = *bendings[j];
                if (q.GetContactCount() != 1)
                    continue;
                std::vector<CNox_Bending::SideEntry> qSide1;
                std::vector<CNox_Bending::SideEntry> qSide2;
                q.GetSideList(1, qSide1);
                q.GetSideList(2, qSide2);
                const QelEntity l = MatchSides(*this, entry.entity, qSide1);
                if (l.GetTag() == 0)
                    continue;
                QelEntity m;
                for (const CNox_Bending::SideEntry& entry2 : pSide2) {
                    m = MatchSides(*this, entry2.entity, qSide2);
                    if (m.GetTag() != 0)
                        break;
                }
                if (m.GetTag() == 0)
                    continue;
                p.AddLink(l, m, &q);
                q.AddLink(l, m, &p);
                break;
            }
        }
    }
    return true;
}

bool CNox_BaseBody::PruneBendings() {
    LinkBendings();
    std::vector<std::unique_ptr<CNox_Bending>> kept;
    for (std::unique_ptr<CNox_Bending>& bending : bendings) {
        const bool lone = bending->GetContactCount() == 1 && !bending->HasLinks();
        if (!bending->TouchesMarkedFace() && !lone)
            kept.push_back(std::move(bending));
    }
    bendings = std::move(kept);
    // A deleted record leaves no link behind in the records that stay.
    for (const std::unique_ptr<CNox_Bending>& bending : bendings) {
        for (const CNox_Bending::Link& link : std::vector<CNox_Bending::Link>(bending->GetLinks())) {
            const bool alive =
                std::any_of(bendings.begin(), bendings.end(),
                            [&](const std::unique_ptr<CNox_Bending>& b) { return b.get() == link.bending; });
            if (!alive)
                bending->RemoveLinksTo(link.bending);
        }
    }
    return true;
}

namespace {

// The relaxation of the modeller's tolerance for the duplicate test of bend records for dimensioning.
constexpr double kDuplicateToleranceFactor = 100.0;

bool PlaneOf(const QelFace& face, QelPlane& plane) {
    if (!face.IsValid())
        return false;
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok())
        return false;
    const QelReturn<QelPlane> read = surface->GetPlane();
    if (!read.Ok())
        return false;
    plane = *read;
    return true;
}

bool CylinderAxis(const QelFace& face, QelPosition& point, QelUnitVector& axis) {
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok())
        return false;
    double radius = 0.0;
    QelUnitVector reference;
    return surface->GetCylindricalParams(point, radius, axis, reference).Ok();
}

// A point of side 1 of a record: the start of its edge, or a point of its cylinder's axis.
bool SidePoint(const zsf_am_bending& record, QelPosition& point) {
    if (record.side1.entity.GetEntityType() == qel::kEntityEdge) {
        const QelReturn<QelPosition> start = QelEdge(record.side1.entity).GetStartPos();
        point = *start;
        return start.Ok();
    }
    QelUnitVector axis;
    return CylinderAxis(QelFace(record.side1.entity), point, axis);
}

// Whether the list holds a record for the new record's bend axis between the same two flange planes.
bool HoldsSameBend(const std::vector<zsf_am_bending>& records, const zsf_am_bending& fresh) {
    QelPlane p0;
    QelPlane p1;
    if (!PlaneOf(fresh.side1.faces[0], p0) || !PlaneOf(fresh.side1.faces[1], p1))
        return false;
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr)
        return false;
    QelCurve axis;
    QelVector direction;
    if (fresh.side1.entity.GetEntityType() == qel::kEntityEdge) {
        const QelReturn<QelCurve> curve = QelEdge(fresh.side1.entity).GetCurve();
        if (!curve.Ok())
            return false;
        const QelReturn<QelCurve> copy = curve->Copy();
        if (!copy.Ok())
            return false;
        axis = *copy;
        direction = fresh.side1.direction;
    } else {
        QelPosition point;
        QelUnitVector cylinderAxis;
        if (!CylinderAxis(QelFace(fresh.side1.entity), point, cylinderAxis))
            return false;
        const QelReturn<QelCurve> line = modeler->CreateLine(point, point + cylinderAxis);
        if (!line.Ok())
            return false;
        axis = *line;
        direction = cylinderAxis;
    }
    const CNoxSetCurve dropAxis(axis);
    const CNoxSetTolerance relaxed(kDuplicateToleranceFactor);
    for (const zsf_am_bending& record : records) {
        QelPosition point;
        if (!SidePoint(record, point) || !axis.IsOnCurve(point))
            continue;
        if (record.side1.direction.IsParallel(direction) == 0)
            continue;
        QelPlane q0;
        QelPlane q1;
        if (!PlaneOf(record.side1.faces[0], q0) || !PlaneOf(record.side1.faces[1], q1))
            continue;
        if ((q0 == p0 && q1 == p1) || (q0 == p1 && q1 == p0))
            return true;
    }
    return false;
}

} // namespace

bool CNox_BaseBody::CollectBendInfo(std::vector<zsf_am_bending>& records) const {
    const CNoxMcMode modelCoordinates(true);
    for (const std::unique_ptr<CNox_Bending>& bending : bendings) {
        std::vector<CNox_Bending::SideEntry> side1;
        std::vector<CNox_Bending::SideEntry> side2;
        bending->GetSideList(1, side1);
        bending->GetSideList(2, side2);
        if (side1.empty() || side2.empty())
            continue;
        std::vector<CNox_Bending::Contact> contacts;
        bending->GetContacts(contacts);
        if (contacts.empty() || contacts.size() > 2)
            continue;

        zsf_am_bending record;
        record.directionCode = bending->GetDirectionCode();
        CNox_Bending::Axis axis;
        record.side1.entity = side1.front().entity;
        record.side1.sideClass = side1.front().sideClass;
        bending->GetAxis(1, axis);
        record.side1.direction = axis.direction;
        record.side1.position = axis.point;
        record.side2.entity = side2.front().entity;
        record.side2.sideClass = side2.front().sideClass;
        bending->GetAxis(2, axis);
        record.side2.direction = axis.direction;
        record.side2.position = axis.point;

        if (contacts.size() == 1) {
            std::vector<CNox_Bending*> linked;
            if (!bending->GetLinkedBendings(linked))
                continue;
            std::vector<CNox_Bending::Contact> linkedContacts;
            linked.front()->GetContacts(linkedContacts);
            if (!linkedContacts.empty())
                contacts.push_back(linkedContacts.front());
            if (contacts.size() < 2)
                continue;
        }
        for (int k = 0; k < 2; ++k) {
            const CNox_Bending::Contact& c = contacts[static_cast<std::size_t>(k)];
            record.side1.faces[k] = c.record1 != nullptr ? QelFace(c.record1->GetEntity()) : QelFace();
            record.side2.faces[k] = c.record2 != nullptr ? QelFace(c.record2->GetEntity()) : QelFace();
        }

        const QelEntity& entity = record.side1.entity;
        if (entity.GetEntityType() == qel::kEntityEdge) {
            if (!QelEdge(entity).IsLine())
                continue;
        } else if (entity.GetEntityType() == qel::kEntityFace) {
            const QelReturn<QelSurface> surface = QelFace(entity).GetSurface();
            if (!surface.Ok() || !surface->IsCylindrical())
                continue;
        } else {
            continue;
        }
        if (!records.empty() && HoldsSameBend(records, record))
            continue;
        records.push_back(record);
    }
    return true;
}

bool CNox_BaseBody::WriteBendNames() const {
    bool named = true;
    for (const std::unique_ptr<CNox_Bending>& bending : bendings)
        named = bending->WriteBendNames() && named;
    return named;
}
