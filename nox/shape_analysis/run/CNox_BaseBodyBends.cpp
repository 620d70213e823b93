// The bend records of the analysed base body: making them and adding contacts while the front/back walk runs,
// joining the records that continue one another and dropping the ones that are no bends of the sheet.
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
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
