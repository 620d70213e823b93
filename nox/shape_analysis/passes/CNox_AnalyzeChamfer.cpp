#include "nox/shape_analysis/passes/CNox_AnalyzeChamfer.h"

#include "nox/common/geometry/ZjxFaceClassify.h"
#include "nox/common/geometry/ZjxFrameUtil.h"
#include "nox/common/param/CNox_ShpAnlOpt.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/entities/CNox_SheetMetalEntity.h"
#include "nox/shape_analysis/internal/AnalysisSupport.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelTransf.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::int32_t kChamferShapeType = 9;
constexpr std::int32_t kChamferProgressPoint = 5;
constexpr double kRelaxFactor = 100.0;
constexpr int kLongestChain = 3;
constexpr double kNoHeight = -9999999.9999;

// The direction from the edge's start to its end; false for an edge without ends or whose ends coincide.
bool EdgeDirection(const QelEdge& edge, QelUnitVector& out) {
    const QelReturn<QelPosition> start = edge.GetStartPos();
    const QelReturn<QelPosition> end = edge.GetEndPos();
    if (!start.Ok() || !end.Ok()) {
        return false;
    }
    const QelVector d = end.Value() - start.Value();
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= FR_KERN_RESABS) {
        return false;
    }
    out = QelUnitVector(d);
    return true;
}

bool IsStraight(const QelEdge& edge) {
    return edge.IsValid() && edge.IsLine();
}

QelFace FaceOf(const CNox_Loop* shell) {
    return QelFace(shell->GetEntity());
}

// The face across the edge from the face; null when the edge has no other face.
QelFace OtherFace(const QelEdge& edge, const QelFace& face) {
    QelFace first;
    QelFace second;
    if (!edge.GetAdjFaces(first, second).Ok()) {
        return {};
    }
    return first == face ? second : first;
}

} // namespace

bool CNox_AnalyzeChamfer::AnalyzeChamfer() {
    CNoxAnalyzeShapeModel* model = nox::analysis::RunningModel();
    if (model != nullptr) {
        model->ProgMgrSetMainStatus(u"IDS_SHPANA_PROG_011");
    }
    const CNox_ShapeProbe* driver = owner != nullptr ? owner->GetShapeProbe() : nullptr;
    const CNox_ShpAnlOpt* options = driver != nullptr ? driver->GetShapeAnalOpt() : nullptr;
    if (options == nullptr || !options->GetAutoChamfer() || body == nullptr) {
        return true;
    }
    std::vector<CNox_Loop*> shells;
    if (!body->GetEntityRecords(shells)) {
        return false;
    }
    for (CNox_Loop* shell : shells) {
        zsf_shape_type record;
        if (shell->GetShapeType(record) && record.kind == kChamferShapeType) {
            shell->SetMark2();
        }
    }
    double step = 0.0;
    if (model != nullptr) {
        step = model->ProgMgrGetPosByPoint(kChamferProgressPoint);
        if (!shells.empty()) {
            step /= static_cast<double>(shells.size());
        }
    }
    for (CNox_Loop* front : shells) {
        const QelFace frontFace = FaceOf(front);
        if (!front->IsSideB() || !frontFace.IsValid() || !frontFace.IsPlane()) {
            continue;
        }
        std::vector<CNox_Loop*> neighbours;
        std::vector<CNox_Loop*> inner;
        if (!front->GetAdjacentFacesOuter(neighbours) || !front->GetAdjacentFacesInner(inner)) {
            return false;
        }
        neighbours.insert(neighbours.end(), inner.begin(), inner.end());
        QelEntity backEntity;
        const QelFace back = front->GetEntity(backEntity) ? QelFace(backEntity) : QelFace();
        if (body->FindEntityRecord(back) == nullptr) {
            // A front face never paired with a back face (typed by hand, for one) has no chamfer to walk to; the
            // other front faces are still looked at.
            continue;
        }
        for (CNox_Loop* start : neighbours) {
            QelEdge first;
            if (!IsChamferCandidate(front, start) || !front->FindCommonEdge(start, first) || !IsStraight(first)) {
                continue;
            }
            const QelFace startFace = FaceOf(start);
            const QelReturn<QelPosition> middle = first.GetMidPos();
            if (!middle.Ok()) {
                return false;
            }
            QelUnitVector x;
            const QelReturn<QelUnitVector> startNormal = startFace.GetNormal(middle.Value());
            if (!EdgeDirection(first, x) || !startNormal.Ok()) {
                return false;
            }
            QelTransf toModel;
            QelTransf toSystem;
            if (!QelTransf::GetCoordSysTransform(middle.Value(), x, startNormal.Value().Cross(x), toModel, toSystem)
                     .Ok()) {
                return false;
            }
            // The walk from the start face across parallel straight edges until it reaches the back face.
            QelFace current = startFace;
            CNox_Loop* currentShell = start;
            QelEdge edge = first;
            std::vector<CNox_Loop*> chain;
            bool walked = true;
            while (current != back) {
                if (currentShell == nullptr || !IsChamferCandidate(front, currentShell)) {
                    walked = false;
                    break;
                }
                bool found = false;
                if (!FindNextChamferEdge(current, startNormal.Value(), edge, found)) {
                    return false;
                }
                if (!found) {
                    walked = false;
                    break;
                }
                chain.push_back(currentShell);
                current = OtherFace(edge, current);
                currentShell = current.IsValid() ? body->FindEntityRecord(current) : nullptr;
                if (currentShell == nullptr || static_cast<int>(chain.size()) > kLongestChain) {
                    walked = false;
                    break;
                }
            }
            if (!walked || !IsStraight(edge) || chain.empty()) {
                continue;
            }
            const QelReturn<QelUnitVector> frontNormal = frontFace.GetNormal(middle.Value());
            auto orthogonalAtMiddle = [&](const CNox_Loop* shell) {
                const QelReturn<QelUnitVector> n = FaceOf(shell).GetNormal(middle.Value());
                const CNoxSetTolerance relaxed(kRelaxFactor);
                return n.Ok() && frontNormal.Ok() && n.Value().IsOrthogonal(frontNormal.Value());
            };
            if (chain.size() == 1 && FaceOf(chain[0]).IsPlane() && orthogonalAtMiddle(chain[0])) {
                continue; // a plain thickness face
            }
            if (chain.size() == 3 && !orthogonalAtMiddle(chain[1])) {
                continue;
            }
            std::vector<CNox_Loop*> chamferFaces;
            if (!CollectChamferFaces(frontFace, back, first, edge, chain, chamferFaces) || chamferFaces.empty()) {
                return false;
            }
            for (CNox_Loop* shell : chain) {
                shell->SetMark2();
            }
            (void)body->CreateChamfer(first, chamferFaces, chain);
        }
        if (model != nullptr) {
            model->PrgMgrAddPos(step);
        }
    }
    {
        const CNoxMcMode modelCoordinates(true);
        (void)AnalyzeCornerChamfer();
    }
    if (model != nullptr) {
        (void)model->ProgMgrSetPosByPoint(kChamferProgressPoint);
    }
    return true;
}

bool CNox_AnalyzeChamfer::CompleteChamfer() {
    if (AnalyzeDesignatedChamfer()) {
        (void)MakeChamferData();
    }
    return true;
}

bool CNox_AnalyzeChamfer::IsChamferCandidate(const CNox_Loop* front, const CNox_Loop* neighbour) const {
    if (front == nullptr || neighbour == nullptr) {
        return false;
    }
    if (neighbour->IsUnanalyzed()) {
        return true;
    }
    QelEntity backEntity;
    if (!FaceOf(neighbour).IsCylinder() || !front->GetEntity(backEntity) || !QelFace(backEntity).IsValid()) {
        return false;
    }
    const CNox_Loop* back = body->FindEntityRecord(backEntity);
    if (back == nullptr) {
        return false;
    }
    std::vector<CNox_Loop*> around;
    if (!neighbour->GetAdjacentFacesOuter(around)) {
        return false;
    }
    for (const CNox_Loop* shell : around) {
        if (shell->IsUnanalyzed() || CNox_Loop::IsSameEntity(*shell, *back)) {
            return true;
        }
    }
    return false;
}

bool CNox_AnalyzeChamfer::FindNextChamferEdge(const QelFace& face, const QelUnitVector& direction, QelEdge& edge,
                                              bool& found) const {
    found = false;
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok()) {
        return false;
    }
    if (face.IsCylinder()) {
        bool rounds = false;
        if (zjx_cylinderlp_chk(face, rounds) != 0) {
            return false;
        }
        if (!rounds) {
            if (zjx_chk_chamfer_cylinder(face, direction, rounds) != 0) {
                return false;
            }
            if (!rounds) {
                return true;
            }
        }
    } else if (face.IsPlane()) {
        for (const QelEdge& e : edges) {
            if (!e.IsLine()) {
                return true;
            }
        }
    }
    QelUnitVector d;
    if (!EdgeDirection(edge, d)) {
        return true;
    }
    int parallel = 0;
    QelEdge last;
    for (const QelEdge& e : edges) {
        QelUnitVector g;
        if (e == edge || !e.IsLine() || !EdgeDirection(e, g)) {
            continue;
        }
        const CNoxSetTolerance relaxed(kRelaxFactor);
        if (d.IsParallel(g) != 0) {
            ++parallel;
            last = e;
        }
    }
    if (parallel == 1) {
        found = true;
        edge = last;
    }
    return true;
}

bool CNox_AnalyzeChamfer::CollectChamferFaces(const QelFace& side, const QelFace& opposite, const QelEdge& first,
                                              const QelEdge& last, const std::vector<CNox_Loop*>& chain,
                                              std::vector<CNox_Loop*>& chamferFaces) const {
    (void)opposite;
    chamferFaces.clear();
    if (!IsStraight(first) || !IsStraight(last) || chain.empty()) {
        return true;
    }
    const CNoxMcMode frameCoordinates(false);
    QelFrame frame;
    if (zjx_makeframe_onedge(side, first, 0.5, frame) != 0 || !frame.IsValid()) {
        return false;
    }
    const CNoxSetCurrentFrameAndDelete inFrame(frame);
    const QelReturn<QelPosition> start = last.GetStartPos();
    const QelReturn<QelPosition> end = last.GetEndPos();
    const QelReturn<QelUnitVector> n = side.GetPlanarNormal();
    if (!start.Ok() || !end.Ok() || !n.Ok()) {
        return true;
    }
    const CNoxSetTolerance relaxed(kRelaxFactor);
    const double eps = FR_KERN_RESABS;
    const double t = body->GetThickness();
    const double z1 = start.Value().z;
    const double z2 = end.Value().z;
    if (std::fabs(z1 - z2) > eps || std::fabs(t - std::fabs(z1)) > eps) {
        return true;
    }
    for (CNox_Loop* shell : chain) {
        const QelFace face = FaceOf(shell);
        if (face.IsPlane()) {
            const QelReturn<QelUnitVector> own = face.GetPlanarNormal();
            if (own.Ok() && own.Value().IsOrthogonal(n.Value())) {
                continue;
            }
        }
        chamferFaces.push_back(shell);
    }
    return true;
}

bool CNox_AnalyzeChamfer::AnalyzeCornerChamfer() {
    return true;
}

bool CNox_AnalyzeChamfer::AnalyzeDesignatedChamfer() {
    return true;
}

bool CNox_AnalyzeChamfer::MakeChamferData() {
    if (body == nullptr) {
        return true;
    }
    const CNoxMcMode frameCoordinates(false);
    std::vector<CNox_Chamfer*> chamfers;
    if (!body->GetChamfers(chamfers)) {
        return true;
    }
    bool all = true;
    for (CNox_Chamfer* chamfer : chamfers) {
        std::vector<CNox_Loop*> faces;
        QelEdge edge;
        chamfer->GetFaces(faces);
        chamfer->GetEdge(edge);
        if (faces.empty() || !edge.IsValid()) {
            continue; // no records: its faces end up unmeasured
        }
        // A chamfer that cannot be measured keeps no records; the later ones are still measured.
        const bool triangle = faces.size() == 1 && FaceOf(faces[0]).GetNumEdges() == 3;
        QelFace b;
        QelFace c;
        const CNox_Loop* p = nullptr;
        if (edge.GetAdjFaces(b, c).Ok()) {
            p = body->FindEntityRecord(b);
        }
        if (p == nullptr) {
            all = false;
            continue;
        }
        QelFace side;
        int sideDirection = 1;
        bool measurable = true;
        if (triangle) {
            if (p->IsSide() && !p->IsMarked2()) {
                side = b;
                sideDirection = p->IsSideA() ? 2 : 1;
            } else {
                const CNox_Loop* q = body->FindEntityRecord(c);
                measurable = q != nullptr;
                side = c;
                sideDirection = q != nullptr && q->IsSideA() ? 2 : 1;
            }
        } else {
            side = p->IsSideB() && !p->IsMarked2() ? b : c;
        }
        std::vector<zsf_chamfer_data> records;
        bool fallback = false;
        int last = 1;
        for (const CNox_Loop* face : faces) {
            if (!measurable) {
                break;
            }
            QelFace meets = side;
            QelEdge along = edge;
            int direction = sideDirection;
            if (!triangle && !FindChamferSideFace(FaceOf(face), side, edge, meets, along, direction)) {
                measurable = false;
                break;
            }
            zsf_chamfer_data record;
            if (direction == -1) {
                fallback = true;
            } else {
                record.direction = direction;
                last = direction;
                // Corner triangles are not recorded yet, so every face measured here is a bevel or a round.
                if (triangle || !GetChamferFaceData(FaceOf(face), meets, along, record)) {
                    measurable = false;
                    break;
                }
            }
            records.push_back(record);
        }
        if (!measurable) {
            all = false;
            continue;
        }
        if (fallback) {
            zsf_chamfer_data unmeasured;
            unmeasured.type = 3;
            unmeasured.direction = last;
            records.assign(faces.size(), unmeasured);
        }
        chamfer->SetChamferData(records);
    }
    return all;
}

bool CNox_AnalyzeChamfer::FindChamferSideFace(const QelFace& chamferFace, const QelFace& side, const QelEdge& edge,
                                              QelFace& sideOut, QelEdge& edgeOut, int& direction) const {
    sideOut = QelFace();
    edgeOut = QelEdge();
    direction = -1;
    QelFrame frame;
    if (zjx_makeframe_onedge(side, edge, 0.5, frame) != 0 || !frame.IsValid()) {
        return false;
    }
    const CNoxSetCurrentFrameAndDelete inFrame(frame);
    QelList<QelEdge> edges;
    if (!chamferFace.GetAllEdges(edges).Ok()) {
        return true;
    }
    const QelUnitVector xAxis(1.0, 0.0, 0.0);
    const double eps = FR_KERN_RESABS;
    double highest = kNoHeight;
    QelEdge best;
    for (const QelEdge& e : edges) {
        if (!e.IsLine()) {
            continue;
        }
        QelUnitVector d;
        if (!EdgeDirection(e, d)) {
            return false; // a straight edge without length
        }
        if (d.IsParallel(xAxis) == 0) {
            continue;
        }
        const QelReturn<QelPosition> start = e.GetStartPos();
        if (start.Ok() && start.Value().y > highest + eps) {
            highest = start.Value().y;
            best = e;
        }
    }
    if (!best.IsValid()) {
        return false;
    }
    QelFace first;
    QelFace second;
    if (!best.GetAdjFaces(first, second).Ok()) {
        return true;
    }
    const CNox_Loop* p = body->FindEntityRecord(first);
    const CNox_Loop* q = body->FindEntityRecord(second);
    if (p == nullptr || q == nullptr) {
        return true;
    }
    edgeOut = best;
    if (q->IsSideB() && p->IsMarked2()) {
        sideOut = second;
        direction = 1;
    } else if (q->IsSideA() && p->IsMarked2()) {
        sideOut = second;
        direction = 2;
    } else if (q->IsMarked2() && p->IsSideB()) {
        sideOut = first;
        direction = 1;
    } else if (!q->IsMarked2()) {
        direction = -1;
    } else if (p->IsSideA()) {
        sideOut = first;
        direction = 2;
    }
    return true;
}

bool GetChamferFaceData(const QelFace& chamferFace, const QelFace& side, const QelEdge& edge,
                        zsf_chamfer_data& record) {
    QelFrame frame;
    if (zjx_makeframe_onedge(side, edge, 0.0, frame) != 0 || !frame.IsValid()) {
        return false;
    }
    const CNoxMcMode frameCoordinates(false);
    const CNoxSetCurrentFrameAndDelete inFrame(frame);
    QelBox box;
    if (!chamferFace.GetBox(box).Ok()) {
        return false;
    }
    record.distance1 = box.high().z - box.low().z;
    record.distance2 = box.high().y - box.low().y;
    if (chamferFace.IsPlane()) {
        const QelReturn<QelUnitVector> own = chamferFace.GetPlanarNormal();
        const QelReturn<QelUnitVector> sideNormal = side.GetPlanarNormal();
        if (!own.Ok() || !sideNormal.Ok()) {
            return false;
        }
        record.angle = own.Value().Angle(sideNormal.Value());
        record.type = 0;
        return true;
    }
    if (chamferFace.IsCylinder()) {
        QelList<QelEdge> edges;
        if (!chamferFace.GetAllEdges(edges).Ok()) {
            return false;
        }
        std::vector<QelUnitVector> normals;
        for (const QelEdge& e : edges) {
            if (!e.IsLine()) {
                continue;
            }
            const QelReturn<QelPosition> middle = e.GetMidPos();
            if (!middle.Ok()) {
                return false;
            }
            const QelReturn<QelUnitVector> n = chamferFace.GetNormal(middle.Value());
            if (!n.Ok()) {
                return false;
            }
            normals.push_back(n.Value());
        }
        if (normals.size() != 2) {
            return false;
        }
        record.angle = normals[0].Angle(normals[1]);
        record.type = 1;
        return true;
    }
    return false;
}

CNox_AnalyzeChamfer::CNox_AnalyzeChamfer(CNox_AnalyzeBaseBody* analyzer)
    : owner(analyzer), body(analyzer->GetBaseBody()) {}
