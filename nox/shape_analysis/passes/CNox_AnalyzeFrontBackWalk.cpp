// The walk across the edges of a related face: where the sheet continues across an edge, the faces on both sheet
// sides next to it (N across the front edge, N' across the related back edge) become each other's back sides and
// go to the next wave; where they are the two sides of a bend the bend is recorded in the body. Afterwards the
// outer cylinders of sharp bends between two back faces, left unanalysed, get their bends.
#include "nox/shape_analysis/passes/CNox_AnalyzeFrontBack.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/model/CNoxSMEntity.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/bends/CNox_Bending.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/passes/internal/FrontBackGeometry.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelSurface.h"

#include <cstring>

using namespace nox::frontback;

namespace {

bool SameShapeType(const zsf_shape_type& a, const zsf_shape_type& b) {
    return a.kind == b.kind && a.subKind == b.subKind && a.group == b.group && a.seqnum == b.seqnum &&
           std::strncmp(a.name, b.name, sizeof a.name) == 0;
}

// The face across the edge from `face`, looked up through the edge's coedges: the face of the last coedge loop
// that is not `face` (the first one with `first`).
QelFace FaceAcross(const QelEdge& edge, const QelFace& face, bool first) {
    QelList<QelCoEdge> coedges;
    if (!edge.GetAllCoEdges(coedges).Ok()) {
        return QelFace();
    }
    QelFace found;
    for (const QelCoEdge& coedge : coedges) {
        const QelFace loopFace = coedge.GetLoop().GetFace();
        if (loopFace.IsValid() && loopFace != face) {
            found = loopFace;
            if (first) {
                break;
            }
        }
    }
    return found;
}

bool IsCylindrical(const QelFace& face) {
    return face.GetType() == qel::kSurfaceCylinder || face.IsCylinder();
}

// The edge's continuity under the widened tolerance; a sharp edge between a flat face and a cylinder that
// follows it tangentially within a thousand tolerances counts as smooth.
bool IsSmoothEdge(const QelEdge& edge, const QelFace& across) {
    int continuity = qel::kContinuitySharp;
    {
        const CNoxSetTolerance relaxed(kWiden100);
        const QelReturn<int> answer = edge.GetContinuity(kContinuityAngle100);
        continuity = answer.Ok() ? answer.Value() : qel::kContinuitySharp;
    }
    if (continuity == qel::kContinuitySharp && IsCylindrical(across)) {
        const double k = kWiden1000 * QelModeler::Instance()->GetTolerance();
        if (zjx_edgeIsLine_check(edge, k) && zjx_EdgeSurfContinue_check(edge, k)) {
            continuity = qel::kContinuityG1;
        }
    }
    return continuity != qel::kContinuitySharp;
}

} // namespace

void CNox_AnalyzeFrontBack::CollectNeighbourFaces(CNox_Loop* shell, std::vector<CNox_Loop*>& next) {
    if (shell == nullptr || shell->GetEntity().GetEntityType() != qel::kEntityFace) {
        return;
    }
    const QelFace face(shell->GetEntity());
    QelEntity backSide;
    if (!shell->GetEntity(backSide) || backSide.GetEntityType() != qel::kEntityFace) {
        return;
    }
    CNox_Loop* back = RecordOf(backSide);
    if (back == nullptr) {
        return;
    }
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok()) {
        return;
    }
    for (const QelEdge& edge : edges) {
        bool continues = false;
        QelList<QelEntity> across;
        if (shell->GetEntitiesOfEdge(edge, across)) {
            for (const QelEntity& entity : across) {
                bool flag = false;
                if (entity.GetEntityType() == qel::kEntityEdge) {
                    if (RelateNeighboursAcrossEdge(shell, edge, back, QelEdge(entity), &flag)) {
                        continues = true;
                    }
                } else if (entity.GetEntityType() == qel::kEntityVertex) {
                    continues = true;
                }
            }
        } else {
            QelFace first;
            QelFace second;
            if (edge.GetAdjFaces(first, second).Ok() && first.IsValid() && second.IsValid()) {
                const CNoxSetTolerance relaxed(kWiden1000);
                const QelReturn<int> continuity = edge.GetContinuity(kContinuityAngle1000);
                continues = continuity.Ok() &&
                            (continuity.Value() == qel::kContinuityG1 || continuity.Value() == qel::kContinuityG2);
            }
        }
        if (!continues) {
            continue;
        }
        const QelFace neighbour = FaceAcross(edge, face, false);
        CNox_Loop* record = neighbour.IsValid() ? RecordOf(neighbour) : nullptr;
        if (record != nullptr && !record->GetState()) {
            next.push_back(record);
        }
    }
}

bool CNox_AnalyzeFrontBack::RelateNeighboursAcrossEdge(CNox_Loop* front, const QelEdge& edge, CNox_Loop* back,
                                                       const QelEdge& backEdge, bool* flag) {
    if (front == nullptr || back == nullptr || front->GetEntity().GetEntityType() != qel::kEntityFace ||
        back->GetEntity().GetEntityType() != qel::kEntityFace) {
        return false;
    }
    if (flag != nullptr) {
        *flag = false;
    }
    const QelFace face(front->GetEntity());
    const QelFace backFace(back->GetEntity());
    const QelFace n = FaceAcross(edge, face, true);
    const QelFace nBack = FaceAcross(backEdge, backFace, true);
    if (!n.IsValid() || !nBack.IsValid() || n == nBack) {
        return false;
    }
    {
        const QelReturn<QelSurface> s1 = n.GetSurface();
        const QelReturn<QelSurface> s2 = nBack.GetSurface();
        if (s1.Ok() && s2.Ok()) {
            const QelReturn<bool> coincident = s1.Value().IsCoincident(s2.Value());
            if (coincident.Ok() && coincident.Value()) {
                return false;
            }
        }
    }
    CNox_Loop* rn = RecordOf(n);
    CNox_Loop* rnBack = RecordOf(nBack);
    if (rn == nullptr || rnBack == nullptr) {
        return false;
    }
    zsf_shape_type typeBack;
    const bool hasBack = rnBack->GetShapeType(typeBack);
    const bool manualBack = hasBack && typeBack.kind == kShapeBack && typeBack.subKind == kDetectManual;
    const bool typedBack4 = hasBack && typeBack.kind == kShapeBack && typeBack.subKind == kDetectTakenOver;
    zsf_shape_type typeN;
    const bool hasN = rn->GetShapeType(typeN);
    const bool manualFront = hasN && typeN.kind == kShapeFront && typeN.subKind == kDetectManual;
    const auto relateMutually = [&] {
        rnBack->SetEntity(n);
        rn->SetEntity(nBack);
        rn->AddEdge(edge, backEdge);
        rnBack->AddEdge(backEdge, edge);
    };

    if (hasN && !(typeN.kind == kShapeFront && (typeN.subKind == kDetectManual || typeN.subKind == kDetectTakenOver))) {
        // Faces with a shape-type record: formings and the like.
        QelList<QelCoEdge> coedges;
        if (!edge.GetAllCoEdges(coedges).Ok() || coedges.size() != 2 || !coedges[0].GetLoop().IsExternal() ||
            !coedges[1].GetLoop().IsExternal()) {
            return false;
        }
        if (IsFormingShapeType(typeN.kind)) {
            if (!hasBack || !SameShapeType(typeN, typeBack)) {
                return false;
            }
            if (n.GetType() == nBack.GetType()) {
                rnBack->SetEntity(n);
                rn->SetEntity(nBack);
            } else if (n.IsPlanar() && !nBack.IsPlanar()) {
                rnBack->SetSideMarkA();
            }
            rn->AddEdge(edge, backEdge);
            rnBack->AddEdge(backEdge, edge);
            return true;
        }
        if (!n.IsPlanar() && nBack.IsPlanar()) {
            rn->AddEdge(edge, backEdge);
            rnBack->AddEdge(backEdge, edge);
            return true;
        }
        return false;
    }

    const bool smooth = IsSmoothEdge(edge, n);
    const bool smoothBack = IsSmoothEdge(backEdge, nBack);
    const bool planar = n.IsPlanar();
    const bool planarBack = nBack.IsPlanar();
    const bool typedPair = (manualFront && manualBack) || typedBack4;
    if (planar && planarBack) {
        if (IsOffsetFacePair(n, nBack)) {
            if (!smooth && !smoothBack) {
                if (!HasBendRecord(edge, backEdge)) {
                    AddBendRecord(edge, edge, front, backEdge, backEdge, back);
                    rnBack->SetEntity(n);
                    rn->SetEntity(nBack);
                } else {
                    AddOrMergeBendRecord(edge, edge, front, backEdge, backEdge, back);
                }
            } else if (smooth && smoothBack) {
                AddOrMergeBendRecord(face, edge, rn, backFace, backEdge, rnBack);
            }
            return true;
        }
        if (typedPair) {
            relateMutually();
        }
    } else if (planar) {
        if (smoothBack) {
            if (IsCylindrical(nBack) && (IsSharpBendEdge(edge, nBack) || manualBack)) {
                if (!HasBendRecord(edge, nBack)) {
                    AddBendRecord(edge, edge, front, nBack, backEdge, back);
                    rnBack->SetEntity(edge);
                } else {
                    AddOrMergeBendRecord(edge, edge, front, nBack, backEdge, back);
                }
                rnBack->SetSideMarkA();
            }
            return true;
        }
    } else if (planarBack) {
        if (smooth) {
            if (IsCylindrical(n) && IsSharpBendEdge(backEdge, n)) {
                if (!HasBendRecord(n, backEdge)) {
                    AddBendRecord(n, edge, front, backEdge, backEdge, back);
                    rn->SetEntity(backEdge);
                } else {
                    AddOrMergeBendRecord(n, edge, front, backEdge, backEdge, back);
                }
            }
            return true;
        }
    } else {
        if (!smooth || !smoothBack) {
            return false;
        }
        if (IsOffsetFacePair(n, nBack)) {
            if (face.IsPlanar() && backFace.IsPlanar()) {
                if (HasBendRecord(n, nBack)) {
                    AddOrMergeBendRecord(n, edge, front, nBack, backEdge, back);
                } else {
                    AddBendRecord(n, edge, front, nBack, backEdge, back);
                    rnBack->SetEntity(n);
                    rn->SetEntity(nBack);
                }
            }
            return true;
        }
        if (typedPair) {
            relateMutually();
        }
    }
    return hasN && typeN.kind == kShapeFront && typeN.subKind == kDetectManual;
}

void CNox_AnalyzeFrontBack::AnalyzeRemainingBendFaces(const std::vector<CNox_Loop*>& shells) {
    for (CNox_Loop* cylinder : shells) {
        if (!cylinder->IsUnanalyzed() || cylinder->GetEntity().GetEntityType() != qel::kEntityFace) {
            continue;
        }
        const QelFace face(cylinder->GetEntity());
        QelList<QelLoop> holes;
        const QelReturn<QelSurface> surface = face.GetSurface();
        if (!face.IsValid() || !face.GetAllInnerLoops(holes).Ok() || !holes.empty() || !surface.Ok() ||
            !surface.Value().IsCylindrical()) {
            continue;
        }
        std::vector<std::pair<QelEdge, CNox_Loop*>> neighbours;
        (void)AdjacentRecords(*body, *cylinder, neighbours); // what was found before a failure still counts
        bool front = false;
        std::vector<std::pair<QelEdge, CNox_Loop*>> backs;
        for (const auto& [edge, record] : neighbours) {
            if (record->IsSideB()) {
                front = true;
            } else if (record->IsSideA()) {
                const QelReturn<int> continuity = edge.GetContinuity(kContinuityAngleFine);
                if (continuity.Ok() && continuity.Value() == qel::kContinuitySharp) {
                    break;
                }
                backs.emplace_back(edge, record);
            }
        }
        if (front) {
            continue;
        }
        for (std::size_t i = 0; i < backs.size() && !cylinder->IsSideA(); ++i) {
            const auto& [edgeI, recordI] = backs[i];
            QelEntity sideI;
            if (!recordI->GetEntity(sideI) || sideI.GetEntityType() != qel::kEntityFace) {
                continue;
            }
            const QelFace faceI(sideI);
            QelList<QelEdge> edgesI;
            QelBox boxI;
            if (!faceI.GetAllEdges(edgesI).Ok() || !faceI.GetBox(boxI).Ok()) {
                continue;
            }
            const QelUnitVector dirI = DirectionTo(edgeI, MidOf(edgeI));
            for (std::size_t j = i + 1; j < backs.size(); ++j) {
                const auto& [edgeJ, recordJ] = backs[j];
                QelEntity sideJ;
                QelBox boxJ;
                if (!recordJ->GetEntity(sideJ) || sideJ.GetEntityType() != qel::kEntityFace ||
                    !QelFace(sideJ).GetBox(boxJ).Ok() || !boxJ.IntersectBoxBox(boxI)) {
                    continue;
                }
                const QelFace faceJ(sideJ);
                const QelUnitVector dirJ = DirectionTo(edgeJ, MidOf(edgeJ));
                if (dirI.IsParallel(dirJ) == 0) {
                    continue;
                }
                QelEdge common;
                for (const QelEdge& g : edgesI) {
                    if (OtherFace(g, faceI) == faceJ) {
                        common = g;
                        break;
                    }
                }
                if (!common.IsValid() || DirectionTo(common, MidOf(common)).IsParallel(dirJ) == 0 ||
                    !IsSharpBendEdge(common, face)) {
                    continue;
                }
                CNox_Loop* recordFaceI = RecordOf(faceI);
                if (!HasBendRecord(common, face) && recordFaceI != nullptr) {
                    CNox_Bending* bend = body->AddBending(common, common, recordFaceI, face, face, recordI);
                    CNox_Loop* recordFaceJ = RecordOf(faceJ);
                    if (bend != nullptr && recordFaceJ != nullptr) {
                        (void)bend->AddEdgePair(common, recordFaceJ, edgeJ, recordJ); // a refused pair adds nothing
                    }
                }
                cylinder->SetSideMarkA();
                break;
            }
        }
    }
}

bool CNox_AnalyzeFrontBack::HasBendRecord(const QelEntity& front, const QelEntity& back) const {
    return body->HasBending(front, back);
}

void CNox_AnalyzeFrontBack::AddBendRecord(const QelEntity& front, const QelEntity& frontEdge, CNox_Loop* frontShell,
                                          const QelEntity& back, const QelEntity& backEdge, CNox_Loop* backShell) {
    (void)body->AddBending(front, frontEdge, frontShell, back, backEdge, backShell); // null when it existed already
}

void CNox_AnalyzeFrontBack::AddOrMergeBendRecord(const QelEntity& front, const QelEntity& frontEdge,
                                                 CNox_Loop* frontShell, const QelEntity& back,
                                                 const QelEntity& backEdge, CNox_Loop* backShell) {
    // False only when a new record had to stand beside records of the same sides.
    (void)body->AddOrMergeBending(front, frontEdge, frontShell, back, backEdge, backShell);
}
