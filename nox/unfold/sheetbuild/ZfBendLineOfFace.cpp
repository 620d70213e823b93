#include "nox/unfold/sheetbuild/ZfBendLineOfFace.h"

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"

#include <cstdint>

namespace {

constexpr double kHalf = 0.5;

// Deletes the free curves of the list when the scope ends.
struct CurveListGuard {
    QelList<QelCurve>& curves;
    ~CurveListGuard() {
        for (const QelCurve& curve : curves) {
            (void)curve.Delete(); // a curve already gone is fine
        }
    }
};

// The pair of the outer loop whose edge is the reference edge of the record: the first edge carrying "zf_bend"
// whose value is the tag.
bool FindReferencePair(const QelFace& face, std::int32_t tag, QelEdgeVertex& found) {
    const QelReturn<QelLoop> loop = face.GetOuterLoop();
    QelList<QelEdgeVertex> pairs;
    if (!loop.Ok() || !loop.Value().GetEdgeVertexPairs(pairs).Ok()) {
        return false;
    }
    for (const QelEdgeVertex& pair : pairs) {
        std::int32_t value = 0;
        if (pair.edge.IsAttributeExist(nox::kAttrBend) &&
            pair.edge.GetAttribute(nox::kAttrBend, sizeof value, &value).Ok() && value == tag) {
            found = pair;
            return true;
        }
    }
    return false;
}

// The line along the reference edge through the face's extreme on the edge's side: the two ends of the low side of
// the face's box seen in a frame with x along the edge and y into the face, in model coordinates.
bool LowSideOfFace(const QelFace& face, const QelPosition& origin, const QelVector& x, const QelVector& y,
                   QelPosition& a, QelPosition& b) {
    const QelModel model = QelModeler::Instance()->GetCurrentModel();
    const QelReturn<QelFrame> frame = model.CreateFrame(origin, x, y);
    if (!frame.Ok()) {
        return false;
    }
    QelBox box;
    bool boxed = false;
    {
        const CNoxSetCurrentFrameAndDelete current(frame.Value());
        const CNoxMcMode frameCoordinates(false);
        boxed = face.GetBox(box).Ok();
        QelTransf toFrame;
        QelTransf toModel;
        if (boxed && frame.Value().GetTransform(toFrame, toModel).Ok()) {
            a = box.low().Multiply(toModel);
            b = QelPosition(box.high().x, box.low().y, box.high().z).Multiply(toModel);
        } else {
            boxed = false;
        }
    }
    return boxed;
}

// The two ends of the bend line among the points where the carrier meets the outline.
void ChooseEnds(QelList<QelPosition>& points, const QelEdge& reference, QelPosition& first, QelPosition& second) {
    if (points.size() < 2) {
        const QelReturn<QelPosition> s = reference.GetStartPos();
        const QelReturn<QelPosition> e = reference.GetEndPos();
        points.push_back(s.Ok() ? s.Value() : QelPosition());
        points.push_back(e.Ok() ? e.Value() : QelPosition());
    }
    first = points[0];
    second = points[1];
    double best = first.distance(second);
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const double d = points[i].distance(points[j]);
            if (d > best) {
                best = d;
                first = points[i];
                second = points[j];
            }
        }
    }
}

} // namespace

int zf_u_makeBendLineOfFace(CNoxUnfoldSheet& sheet, const QelFace& face, CNoxUnfBend*& bend) {
    bend = nullptr;
    char merged = 0;
    if (sheet.MakeMergedBendOfFace(face, merged) != 0) {
        return -1;
    }
    if (merged != 0) {
        return 0;
    }
    zf_battribute record;
    (void)zf_bReadBendAttribute(face, record); // a face without a readable record finds no reference edge
    QelEdgeVertex reference;
    if (!FindReferencePair(face, record.loop1, reference)) {
        return -1;
    }
    // Without its unbend value the strip has no known width, and the line would lie on the reference edge.
    double width = 0.0;
    if (!face.GetAttribute(nox::kAttrUnbend, sizeof width, &width).Ok()) {
        return -1;
    }
    const QelVector vz(0.0, 0.0, width * kHalf);
    QelUnitVector d;
    QelPosition from;
    QelPosition to;
    if (zjx_get_edgedir_tovertex(reference, d, from, to) != 0) {
        return -1;
    }
    const QelVector offset = vz.Cross(d);
    const QelVector y = QelVector(0.0, 0.0, 1.0).Cross(d);
    const QelReturn<QelPosition> middle = reference.edge.GetMidPos();
    QelPosition a;
    QelPosition b;
    if (!middle.Ok() || !LowSideOfFace(face, middle.Value(), d, y, a, b)) {
        return -1;
    }
    QelModeler* modeler = QelModeler::Instance();
    const QelReturn<QelCurve> side = modeler->CreateLine(a, b);
    if (!side.Ok()) {
        return -1;
    }
    const QelReturn<QelCurve> carrier = side.Value().Translate(offset);
    (void)side.Value().Delete(); // the moved copy is the carrier
    if (!carrier.Ok()) {
        return -1;
    }
    QelList<QelPosition> points;
    {
        QelList<QelCurve> outline;
        const CurveListGuard deleteOutline{outline};
        const QelReturn<QelLoop> loop = face.GetOuterLoop();
        QelList<QelEdgeVertex> pairs;
        if (loop.Ok() && loop.Value().GetEdgeVertexPairs(pairs).Ok() &&
            modeler->GetCurveSeqInCurrentFrame(pairs, outline).Ok()) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                QelList<QelPosition> found;
                const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(carrier.Value(), outline[i], found);
                if (kind.Ok() && kind.Value() == qel::kIntersectCross && !found.empty()) {
                    points.push_back(found.front());
                    ++i; // a hit at a vertex counts once
                }
            }
        }
    }
    (void)carrier.Value().Delete(); // made here
    QelPosition start;
    QelPosition end;
    ChooseEnds(points, reference.edge, start, end);
    if (sheet.SetBendLineByAttribute(start, end, record, bend) != 0 || bend == nullptr) {
        return -1;
    }
    return sheet.LinkZBendOfFace(face, bend) != 0 ? -1 : 0;
}
