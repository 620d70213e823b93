// Faces and shells next to an analysed face or shell, across the modeller's edges.
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/entities/CNox_Shell.h"
#include "nox/shape_analysis/internal/EdgeFaces.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelLoop.h"

#include <algorithm>

namespace {

using nox::analysis::OtherFace;

bool Borders(const QelEdge& edge, const QelEntity& other) {
    QelFace first;
    QelFace second;
    return edge.GetAdjFaces(first, second).Ok() && (first == other || second == other);
}

bool FindBorderingEdge(const QelList<QelEdge>& edges, const QelEntity& other, QelEdge& edge) {
    const auto found = std::find_if(edges.begin(), edges.end(), [&](const QelEdge& e) { return Borders(e, other); });
    if (found == edges.end()) {
        return false;
    }
    edge = *found;
    return true;
}

} // namespace

bool CNox_Loop::FindCommonEdge(const CNox_Loop* other, QelEdge& edge) const {
    const QelFace face(faceEntity);
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok()) {
        return false;
    }
    if (FindBorderingEdge(edges, other->GetEntity(), edge)) {
        return true;
    }
    QelList<QelLoop> holes;
    if (!face.GetAllInnerLoops(holes).Ok()) {
        return false;
    }
    for (const QelLoop& hole : holes) {
        QelList<QelEdge> holeEdges;
        if (!hole.GetAllEdges(holeEdges).Ok()) {
            return false;
        }
        if (FindBorderingEdge(holeEdges, other->GetEntity(), edge)) {
            return true;
        }
    }
    return false;
}

bool CNox_Loop::FindCommonExternalEdge(const CNox_Loop* other, QelEdge& edge) const {
    QelList<QelEdge> edges;
    return QelFace(faceEntity).GetAllExternalEdges(edges).Ok() && FindBorderingEdge(edges, other->GetEntity(), edge);
}

bool CNox_Loop::GetAdjacentFacesOuter(std::vector<CNox_Loop*>& out) const {
    if (faceEntity.GetEntityType() != qel::kEntityFace) {
        return true;
    }
    const QelFace face(faceEntity);
    QelList<QelEdge> edges;
    if (!face.IsValid() || !face.GetAllExternalEdges(edges).Ok()) {
        return false;
    }
    for (const QelEdge& edge : edges) {
        const QelFace across = OtherFace(edge, face);
        if (CNox_Loop* record =
                across.IsValid() && baseBody_ != nullptr ? baseBody_->FindEntityRecord(across) : nullptr) {
            out.push_back(record);
        }
    }
    return true;
}

bool CNox_Loop::GetAdjacentFacesInner(std::vector<CNox_Loop*>& out) const {
    QelList<QelLoop> holes;
    if (!QelFace(faceEntity).GetAllInnerLoops(holes).Ok()) {
        return false;
    }
    for (const QelLoop& hole : holes) {
        QelList<QelEdge> edges;
        if (!hole.GetAllEdges(edges).Ok()) {
            return false;
        }
        for (const QelEdge& edge : edges) {
            const QelFace across = OtherFace(edge, hole.GetFace());
            if (CNox_Loop* record =
                    across.IsValid() && baseBody_ != nullptr ? baseBody_->FindEntityRecord(across) : nullptr) {
                out.push_back(record);
            }
        }
    }
    return true;
}

bool CNox_Loop::GetAdjacentFaces(std::vector<std::pair<QelEdge, CNox_Loop*>>& out) const {
    const QelFace face(faceEntity);
    QelList<QelEdge> edges;
    if (faceEntity.GetEntityType() != qel::kEntityFace || !face.IsValid() || !face.GetAllEdges(edges).Ok()) {
        return false;
    }
    for (const QelEdge& edge : edges) {
        const QelFace across = OtherFace(edge, face);
        CNox_Loop* record = across.IsValid() && baseBody_ != nullptr ? baseBody_->FindEntityRecord(across) : nullptr;
        if (record == nullptr) {
            continue;
        }
        const bool listed = std::any_of(out.begin(), out.end(), [&](const std::pair<QelEdge, CNox_Loop*>& pair) {
            return IsSameEntity(*pair.second, *record);
        });
        if (!listed) {
            out.emplace_back(edge, record);
        }
    }
    return true;
}

bool CNox_Loop::GetCenter(QelPosition& out) const {
    if (faceEntity.GetEntityType() != qel::kEntityFace) {
        return false;
    }
    const QelReturn<QelPosition> centre = QelFace(faceEntity).GetCenter();
    if (!centre.Ok()) {
        return false;
    }
    out = centre.Value();
    return true;
}

bool CNox_Shell::GetAdjacentShells(std::vector<CNox_Shell*>& out) const {
    for (const CNox_Loop* loop : loops_) {
        std::vector<CNox_Loop*> neighbours;
        (void)loop->GetAdjacentFacesOuter(neighbours); // a face no longer valid has none
        for (const CNox_Loop* neighbour : neighbours) {
            if (FindLoop(neighbour->GetEntity()) != nullptr) {
                continue;
            }
            CNox_Shell* shell = neighbour->GetShell();
            if (shell != nullptr && std::none_of(out.begin(), out.end(), [&](const CNox_Shell* listed) {
                    return IsSameNumber(*listed, *shell);
                })) {
                out.push_back(shell);
            }
        }
    }
    return true;
}

bool CNox_Shell::GetBox(QelBox& box) const {
    QelBox running;
    for (const CNox_Loop* loop : loops_) {
        const QelEntity& entity = loop->GetEntity();
        QelBox own;
        if (entity.GetEntityType() == qel::kEntityFace && QelFace(entity).IsValid()) {
            if (!QelFace(entity).GetBox(own).Ok()) {
                return false;
            }
        } else if (entity.GetEntityType() == qel::kEntityBody && QelBody(entity).IsValid()) {
            if (!QelBody(entity).GetBox(own).Ok()) {
                return false;
            }
        } else {
            continue;
        }
        running.CombineBox(own);
    }
    box = running;
    return true;
}
