// Replacing marked runs of face outlines by forming outlines, joining jog formings, and the pre-processing's
// loop deletion and group check.
#include "nox/common/geometry/ZjxOutlineConversion.h"

#include "nox/common/geometry/ZjxJogConnect.h"
#include "nox/common/geometry/ZjxMergeTopology.h"
#include "nox/common/geometry/ZjxPressOutline.h"
#include "nox/common/geometry/ZjxSewBodies.h"
#include "nox/common/geometry/internal/NoxTempGeometry.h"
#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/common/model/internal/NoxFormingAccess.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

#include <algorithm>
#include <optional>

using nox::internal::TempGeometry;

namespace {

constexpr char kAttrConvertLoopEdge[] = "ZCNVCL";

QelModeler* modeler() {
    return QelModeler::Instance();
}

QelModel currentModel() {
    return modeler()->GetCurrentModel();
}

// Gives the mode flag back when the scope ends.
class ModeFlagScope {
public:
    explicit ModeFlagScope(bool mode) : saved_(modeler()->SetMcMode(mode)) {}
    ~ModeFlagScope() { modeler()->SetMcMode(saved_); }
    ModeFlagScope(const ModeFlagScope&) = delete;
    ModeFlagScope& operator=(const ModeFlagScope&) = delete;

private:
    bool saved_;
};

// Reads the run mark of the kind into a zeroed record; false for a kind without a mark.
bool readRunMark(const QelEdge& edge, int kind, frame_id_inf& record) {
    record = frame_id_inf();
    if (kind == 0) {
        zjx_atGet_NoxCOMPLEMETEEDGE(edge, record);
        return true;
    }
    if (kind == 1) {
        zjx_atGet_NoxSOLIDSHAPE(edge, record);
        return true;
    }
    return false;
}

int deleteRunMarks(const QelList<QelEdge>& edges, int kind) {
    for (const QelEdge& e : edges) {
        const int answer = kind == 0 ? zjx_atDelete_NoxCOMPLEMETEEDGE(e) : zjx_atDelete_NoxSOLIDSHAPE(e);
        if (answer != 0) {
            return -1;
        }
    }
    return 0;
}

// The forming frame at the description's base position, made current for the scope and deleted at its end.
std::optional<QelFrame> formingFrame(CNoxSMFormInfo* description) {
    QelPosition base;
    QelUnitVector x, y;
    description->GetBasePosition(base, x, y);
    const QelReturn<QelFrame> frame = currentModel().CreateFrame(base, x, y);
    if (!frame.Ok() || !frame.Value().IsValid()) {
        return std::nullopt;
    }
    return frame.Value();
}

// The faces of the body, by tag; none when they cannot be listed.
std::optional<QelList<QelFace>> facesOf(const QelBody& body) {
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return std::nullopt;
    }
    return faces;
}

// The patch's edges lying on edges of the run (either way), marked with `mark`.
QelList<QelEdge> seamEdges(const QelBody& patch, const QelList<QelEdge>& runEdges, int mark) {
    QelList<QelEdge> patchEdges, seams;
    (void)patch.GetAllEdges(patchEdges); // no seam then: the sewing that follows fails
    for (const QelEdge& p : patchEdges) {
        TempGeometry temp;
        QelCurve pc, reversed;
        QelBox pb;
        if (!temp.Take(p.GetCurveInCurrentFrame(), pc) || !p.GetBox(pb).Ok() || !temp.Take(pc.Reverse(), reversed)) {
            continue;
        }
        for (const QelEdge& r : runEdges) {
            QelBox rb;
            QelCurve rc;
            if (!r.GetBox(rb).Ok() || !pb.IntersectBoxBox(rb) || !temp.Take(r.GetCurveInCurrentFrame(), rc)) {
                continue;
            }
            if (rc.IsCoincident(pc).Value() || rc.IsCoincident(reversed).Value()) {
                nox::internal::MarkOnce(p, mark);
                seams.push_back(p);
                break;
            }
        }
    }
    return seams;
}

} // namespace

int zjx_setcv_outlinecvseq(QelFace& face, const QelList<QelEdge>& runEdges, const QelList<QelVertex>& runVertices,
                           const QelList<QelCurve>& outline, QelList<QelEdge>& /*spareEdges*/) {
    const QelBody body = face.GetBody();
    TempGeometry temp;
    QelList<QelCurve> chain;
    for (const QelEdge& e : runEdges) {
        QelCurve c;
        if (temp.Take(e.GetCurveInCurrentFrame(), c)) {
            chain.push_back(c);
        }
    }
    if (runVertices.empty() || outline.empty()) {
        return -1;
    }
    const QelPosition first = runVertices.front().GetPoint().Value();
    QelPosition s, e;
    const bool inOrder = outline.front().GetEndPositions(s, e).Ok() && (first == s || first == e);
    if (inOrder) {
        chain.insert(chain.end(), outline.begin(), outline.end());
    } else {
        chain.insert(chain.end(), outline.rbegin(), outline.rend());
    }
    if (!modeler()->MakeCurvesSequential(chain).Ok()) {
        return -1;
    }
    if (!chain.front().GetEndPositions(s, e).Ok() || s != first) {
        if (!QelCurve::QelCurveSeqReverse(chain).Ok() || !modeler()->MakeCurvesSequential(chain).Ok()) {
            return -1;
        }
    }
    QelUnitVector reference(0.0, 0.0, 1.0);
    if (face.GetType() == qel::kSurfacePlane) {
        if (const QelReturn<QelUnitVector> n = face.GetPlanarNormal(); n.Ok()) {
            reference = n.Value();
        }
    }
    const QelReturn<QelBody> made = modeler()->CreateSheetBodyFromCurves(chain, {});
    if (!made.Ok()) {
        return -1;
    }
    const QelBody patch = made.Value();
    const std::optional<QelList<QelFace>> patchFaces = facesOf(patch);
    if (!patchFaces || patchFaces->size() != 1) {
        return -1;
    }
    if (patchFaces->front().GetType() == qel::kSurfacePlane) {
        const QelReturn<QelUnitVector> n = patchFaces->front().GetPlanarNormal();
        if (n.Ok() && reference.IsParallel(n.Value()) == -1 && !patch.Reverse().Ok()) {
            return -1;
        }
    }
    const int mark = modeler()->GenTempAttributeId();
    const QelList<QelEdge> seams = seamEdges(patch, runEdges, mark);
    const std::optional<QelList<QelFace>> before = facesOf(body);
    if (!before) {
        return -1;
    }
    QelList<QelEdge> sewn;
    if (zjx_SewBodiesAtEdges2(body, patch, seams, mark, sewn) != 0 || sewn.empty() || !sewn.front().IsValid()) {
        return -1;
    }
    const QelBody sewnBody = sewn.front().GetBody();
    const auto countIs = [&sewnBody](std::size_t n) {
        const std::optional<QelList<QelFace>> now = facesOf(sewnBody);
        return now && now->size() == n;
    };
    if (!countIs(before->size() + 1) || zjx_MergeEdgeList(sewnBody, sewn) != 0 || !countIs(before->size())) {
        return -1;
    }
    const std::optional<QelList<QelFace>> after = facesOf(sewnBody);
    if (!after) {
        return -1;
    }
    QelFace added;
    for (const QelFace& f : *after) {
        if (f.IsValid() && std::find(before->begin(), before->end(), f) == before->end()) {
            added = f;
            break;
        }
    }
    if (!face.IsValid()) {
        if (!added.IsValid()) {
            return -1;
        }
        face = added;
    }
    return 0;
}

int zjx_change_fcnvattoutline_main_main(CNoxSMModel* model, QelFace& face, int id, int kind, bool* again) {
    *again = false;
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    QelList<QelEdgeVertex> pairs;
    if (outer.Ok() && !outer.Value().GetEdgeVertexPairs(pairs).Ok()) {
        return -1;
    }
    if (!nox::internal::HasFormings(model)) {
        return 0;
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const QelEdge& edge = pairs[i].edge;
        if (!edge.IsValid() || edge.IsTempAttributeExist(id)) {
            continue;
        }
        frame_id_inf record;
        if (!readRunMark(edge, kind, record)) {
            return -1;
        }
        if (record.formGroupNumber == 0 || record.seqnum == 0) {
            continue;
        }
        CNoxSMForming* forming = nox::internal::FindForming(model, record.formGroupNumber, record.seqnum);
        CNoxSMFormInfo* description = forming != nullptr ? forming->GetFormInfo() : nullptr;
        if (description == nullptr) {
            return -1;
        }
        QelList<QelEdge> runEdges;
        QelList<QelVertex> runVertices;
        int last = 0;
        if (zjx_get_outlineedvtid(pairs, static_cast<int>(i), kind, runEdges, runVertices, &last) != 0 ||
            runEdges.empty()) {
            return -1;
        }
        const int press = nox::internal::PressKind(description);
        if (press < 3 || press > 6) {
            return -1;
        }
        zsf_press_outline_inf outline;
        const nox::internal::CurveTableCleanup outlineCleanup(outline.outlineTable);
        if (!nox::internal::PlacedBoundFill(description, outline.outlineTable)) {
            return -1;
        }
        const std::optional<QelFrame> frame = formingFrame(description);
        if (!frame) {
            return -1;
        }
        const CNoxSetCurrentFrameAndDelete current(*frame);
        int status = 0, index = 0;
        QelList<QelCurve> curves;
        const int answer = zjx_getCvseq_PRESSOUTLINE(model, runVertices.front(), runVertices.back(), runEdges.front(),
                                                     runEdges.back(), description, outline, &status, curves, &index);
        TempGeometry outlineCurves;
        for (const QelCurve& c : curves) {
            outlineCurves.Add(c.GetEntity());
        }
        if (answer != 0) {
            return -1;
        }
        if (status <= 0) {
            // The run keeps its edges (nothing to join counts the same, so that the face driver ends).
            if (deleteRunMarks(runEdges, kind) != 0) {
                return -1;
            }
            for (const QelEdge& e : runEdges) {
                zjx_tmpatSet(e, id, 1);
            }
            continue;
        }
        *again = true;
        QelList<QelEdge> spare;
        if (deleteRunMarks(runEdges, kind) != 0 ||
            zjx_setcv_outlinecvseq(face, runEdges, runVertices, curves, spare) != 0) {
            return -1;
        }
        break;
    }
    return 0;
}

int zjx_change_fcnvattoutline_main(CNoxSMModel* model, QelFace& face, int kind, int* passes) {
    *passes = 0;
    const ModeFlagScope mode(false);
    const int id = modeler()->GenTempAttributeId();
    int made = 0;
    for (bool again = true; again;) {
        if (zjx_change_fcnvattoutline_main_main(model, face, id, kind, &again) != 0) {
            return -1;
        }
        ++made;
    }
    *passes = made - 1;
    QelList<QelEdge> external;
    (void)face.GetAllExternalEdges(external); // clean-up of the temporary marks
    for (const QelEdge& e : external) {
        zjx_tmpatDelete(e, id);
    }
    return 0;
}

int zjx_change_fcnvattoutline(CNoxSMModel* model, const QelBody& body, int* count) {
    *count = 0;
    const std::optional<QelList<QelFace>> faces = facesOf(body);
    if (!faces) {
        return -1;
    }
    for (QelFace face : *faces) {
        if (!face.IsValid() || !face.IsPlanar()) {
            continue;
        }
        int passes = 0;
        if (zjx_change_fcnvattoutline_main(model, face, 0, &passes) != 0) {
            return -1;
        }
        *count += passes;
    }
    return 0;
}

int zjx_change_fcnvattoutline_extendloops(CNoxSMModel* model, QelBodyGroup& group) {
    const ModeFlagScope mode(false);
    const int id = modeler()->GenTempAttributeId();
    while (true) {
        zsf_jog_inf inf;
        std::vector<zsf_conecting_inf> pairs;
        bool found = false;
        if (zjx_change_getjoginf(group, id, inf, &found) != 0) {
            return -1;
        }
        if (!found) {
            QelList<QelEdge> edges;
            (void)group.GetAllEdges(edges); // clean-up of the temporary marks
            for (const QelEdge& e : edges) {
                zjx_tmpatDelete(e, id);
            }
            return 0;
        }
        if (!nox::internal::HasFormings(model)) {
            return -1;
        }
        CNoxSMForming* forming = nox::internal::FindForming(model, inf.formGroupNumber, inf.seqnum);
        CNoxSMFormInfo* description = forming != nullptr ? forming->GetFormInfo() : nullptr;
        if (description == nullptr) {
            return -1;
        }
        std::optional<QelFrame> frame;
        {
            const ModeFlagScope modelCoordinates(true);
            frame = formingFrame(description);
        }
        if (!frame) {
            return -1;
        }
        const CNoxSetCurrentFrameAndDelete current(*frame);
        QelList<QelList<QelCurve>> cvseqtab;
        const nox::internal::CurveTableCleanup cvseqCleanup(cvseqtab);
        bool ok = true;
        if (zjx_change_getpairvertex(model, group, inf, pairs, &ok, cvseqtab) != 0) {
            return -1;
        }
        if (!ok) {
            continue;
        }
        QelFace face;
        if (zjx_change_connectshell(group, inf, pairs, cvseqtab, &face) != 0 || !face.IsValid() ||
            zjx_frmloopidinf_mentenance(model, group, face, inf) != 0) {
            return -1;
        }
    }
}

int zjx_del_fcnvattcloop4(QelBodyGroup& group, int* count) {
    *count = 0;
    QelList<QelFace> faces;
    if (!group.IsValid() || !group.GetAllFaces(faces).Ok() || faces.empty()) {
        return -1;
    }
    for (const QelFace& face : faces) {
        // A deletion rebuilds the face's loops: look again until no marked inner loop is left.
        for (bool deleted = true; deleted && face.IsValid();) {
            deleted = false;
            QelList<QelLoop> loops;
            if (!face.GetAllLoops(loops).Ok()) {
                return -1;
            }
            for (const QelLoop& loop : loops) {
                if (!loop.IsValid() || loop.IsExternal()) {
                    continue;
                }
                QelList<QelEdgeVertex> pairs;
                if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
                    return -1;
                }
                const QelEdge edge = pairs.empty() ? QelEdge() : pairs.front().edge;
                if (!edge.IsValid() || (!edge.IsAttributeExist(kAttrConvertLoopEdge) &&
                                        !edge.IsAttributeExist(nox::kAttrDeleteLoopEdge))) {
                    continue;
                }
                if (!face.GetBody().DeleteInnerLoopFromSheetBody(loop).Ok()) {
                    return -1;
                }
                ++*count;
                deleted = true;
                break;
            }
        }
    }
    return 0;
}

int zjx_get_surfaceForextendloops(QelModel& /*model*/, QelBodyGroup& group, QelBody& body) {
    return group.IsValid() && body.IsValid() ? 0 : -1;
}
