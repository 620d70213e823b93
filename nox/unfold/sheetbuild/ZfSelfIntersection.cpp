#include "nox/unfold/sheetbuild/ZfSelfIntersection.h"

#include "nox/common/geometry/ZjxCurveMatch.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/model/CNoxUnfBend.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

constexpr double kBoundaryRelax = 1000.0;
constexpr double kHalf = 0.5;
constexpr int kLengthBisections = 60;

void DeleteCurve(const QelCurve& curve) {
    if (curve.IsValid()) {
        (void)curve.Delete(); // a curve already gone is fine
    }
}

// The outward normal of a planar face; false when the face is not flat.
bool PlanarNormal(const QelFace& face, QelUnitVector& normal) {
    const QelReturn<QelUnitVector> n = face.GetPlanarNormal();
    if (!n.Ok()) {
        return false;
    }
    normal = n.Value();
    return true;
}

// Cuts the edge's curve where it crosses the other face and files the pieces.
void FileEdgePieces(const QelEdge& edge, const QelFace& other, zsf_cvpool& inside, zsf_cvpool& boundary) {
    const QelReturn<QelCurve> made = edge.GetCurveInCurrentFrame();
    if (!made.Ok() || !made.Value().IsValid()) {
        return;
    }
    const QelCurve c = made.Value();
    QelList<QelPosition> points;
    (void)QelIntersect::FaceCurveIntersection(other, c, points); // its kind is not used; no points on a failure
    double t0 = 0.0;
    double t1 = 0.0;
    QelPosition s;
    QelPosition e;
    (void)c.GetStartEndParamsPos(t0, t1, s, e); // the curve of an edge is bounded
    const auto file = [&](const QelCurve& piece) {
        bool taken = false;
        zsf_uselfint_addpiece(piece, zsf_uselfint_piecepos(piece, other), inside, boundary, taken);
        return taken;
    };
    if (points.empty()) {
        if (!file(c)) {
            DeleteCurve(c);
        }
        return;
    }
    std::map<double, QelPosition> ordered;
    for (const QelPosition& point : points) {
        const QelReturn<double> t = c.GetParam(point);
        if (t.Ok()) {
            ordered.emplace(t.Value(), point);
        }
    }
    QelList<std::pair<double, QelPosition>> cuts(ordered.begin(), ordered.end());
    const auto cut = [&](double a, double b) {
        QelCurve piece;
        zsf_uselfint_cutpiece(c, a, b, piece);
        if (piece.IsValid() && !file(piece)) {
            DeleteCurve(piece);
        }
    };
    if (!cuts.empty()) {
        if (cuts.front().second != s) {
            cut(t0, cuts.front().first);
        }
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            if (cuts[i].second != cuts[i + 1].second) {
                cut(cuts[i].first, cuts[i + 1].first);
            }
        }
        if (cuts.back().second != e) {
            cut(cuts.back().first, t1);
        }
    }
    DeleteCurve(c);
}

// A pooled free curve with an end at `at`: its index, and whether it starts there. -1 when none.
int FindFree(const zsf_cvpool& pool, const QelPosition& at, bool& startsThere) {
    for (std::size_t i = 0; i < pool.curves.size(); ++i) {
        if (pool.used[i] != 0) {
            continue;
        }
        QelPosition s;
        QelPosition e;
        if (!pool.curves[i].GetEndPositions(s, e).Ok()) {
            continue;
        }
        if (s == at || e == at) {
            startsThere = s == at;
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The point at the given length along the curve, by bisection of the parameter.
QelPosition PointAtLength(const QelCurve& curve, double length) {
    const QelReturn<FRInterval> range = curve.GetInterval();
    if (!range.Ok()) {
        return QelPosition();
    }
    double low = range.Value().low;
    double high = range.Value().high;
    for (int i = 0; i < kLengthBisections; ++i) {
        const double mid = (low + high) * kHalf;
        const QelReturn<double> l = curve.GetLength(range.Value().low, mid);
        if (l.Ok() && l.Value() < length) {
            low = mid;
        } else {
            high = mid;
        }
    }
    const QelReturn<QelPosition> p = curve.EvalAtParam((low + high) * kHalf);
    return p.Ok() ? p.Value() : QelPosition();
}

} // namespace

void zsf_uselfint_pushpiece(zsf_cvpool& pool, const QelCurve& curve) {
    pool.curves.push_back(curve);
    pool.used.push_back(0);
}

QelCurve zsf_uselfint_takeunused(zsf_cvpool& pool) {
    for (std::size_t i = 0; i < pool.curves.size(); ++i) {
        if (pool.used[i] == 0) {
            pool.used[i] = 1;
            const QelReturn<QelCurve> copy = pool.curves[i].Copy();
            return copy.Ok() ? copy.Value() : QelCurve();
        }
    }
    return QelCurve();
}

void zsf_uselfint_cutpiece(const QelCurve& curve, double a, double b, QelCurve& piece) {
    piece = QelCurve();
    double t0 = 0.0;
    double t1 = 0.0;
    QelPosition s;
    QelPosition e;
    if (!curve.GetStartEndParamsPos(t0, t1, s, e).Ok()) {
        return;
    }
    const double r = FR_KERN_RESABS;
    const QelReturn<QelCurve> working =
        std::fabs(t0 - a) <= r && std::fabs(t1 - b) <= r ? curve.Copy() : curve.GetTrimmedCurve(a, b);
    if (!working.Ok() || !working.Value().IsValid()) {
        return;
    }
    const QelReturn<QelCurve> reversed = working.Value().Reverse();
    DeleteCurve(working.Value());
    if (reversed.Ok()) {
        piece = reversed.Value();
    }
}

int zsf_uselfint_piecepos(const QelCurve& piece, const QelFace& face) {
    QelPosition s;
    QelPosition e;
    if (!piece.GetEndPositions(s, e).Ok()) {
        return -1;
    }
    const QelReturn<double> ts = piece.GetParam(s);
    const QelReturn<double> te = piece.GetParam(e);
    if (!ts.Ok() || !te.Ok()) {
        return -1;
    }
    const QelReturn<QelPosition> middle = piece.EvalAtParam((ts.Value() + te.Value()) * kHalf);
    if (!middle.Ok()) {
        return -1;
    }
    const QelReturn<int> where = face.IsOnFace(middle.Value());
    return where.Ok() ? where.Value() : -1;
}

void zsf_uselfint_addpiece(const QelCurve& piece, int containment, zsf_cvpool& inside, zsf_cvpool& boundary,
                           bool& taken) {
    taken = false;
    if (containment == qel::kContainOutside) {
        return;
    }
    if (containment == qel::kContainInside) {
        zsf_uselfint_pushpiece(inside, piece);
        taken = true;
        return;
    }
    if (boundary.curves.empty()) {
        zsf_uselfint_pushpiece(boundary, piece);
        taken = true;
        return;
    }
    if (containment != qel::kContainBoundary) {
        return;
    }
    QelPosition s;
    QelPosition e;
    if (!piece.GetEndPositions(s, e).Ok()) {
        return;
    }
    for (const QelCurve& pooled : boundary.curves) {
        QelPosition ps;
        QelPosition pe;
        if (pooled.GetEndPositions(ps, pe).Ok() && ((ps == s && pe == e) || (ps == e && pe == s))) {
            return;
        }
    }
    zsf_uselfint_pushpiece(boundary, piece);
    taken = true;
}

void zsf_uselfint_chainpieces(zsf_cvpool& inside, zsf_cvpool& boundary, QelList<QelList<QelCurve>>& table) {
    table.clear();
    for (QelCurve first = zsf_uselfint_takeunused(inside); first.IsValid(); first = zsf_uselfint_takeunused(inside)) {
        QelList<QelCurve> chain{first};
        QelPosition start;
        QelPosition end;
        if (!first.GetEndPositions(start, end).Ok()) {
            table.push_back(chain);
            continue;
        }
        while (end != start) {
            bool startsThere = false;
            zsf_cvpool* pool = &inside;
            int index = FindFree(inside, end, startsThere);
            if (index < 0) {
                pool = &boundary;
                index = FindFree(boundary, end, startsThere);
            }
            if (index < 0) {
                break;
            }
            QelCurve& found = pool->curves[static_cast<std::size_t>(index)];
            QelPosition s;
            QelPosition e;
            (void)found.GetEndPositions(s, e); // read by the search just now
            if (pool == &inside && startsThere) {
                const QelReturn<QelCurve> reversed = found.Reverse();
                if (reversed.Ok()) {
                    DeleteCurve(found);
                    found = reversed.Value();
                }
            }
            end = startsThere ? e : s;
            pool->used[static_cast<std::size_t>(index)] = 1;
            chain.push_back(found);
        }
        table.push_back(chain);
    }
}

int zsf_uselfint_loop2loop(const QelLoop& a, const QelLoop& b, QelList<QelList<QelCurve>>& table) {
    table.clear();
    const CNoxMcMode modelCoordinates(true);
    if (!a.IsValid() || !b.IsValid() || a.IsInner() || b.IsInner()) {
        return kZfSelfIntNone;
    }
    QelBox boxA;
    QelBox boxB;
    if (!a.GetBox(boxA).Ok() || !b.GetBox(boxB).Ok() || !boxA.IntersectBoxBox(boxB)) {
        return kZfSelfIntNone;
    }
    const QelFace fa = a.GetFace();
    const QelFace fb = b.GetFace();
    if (!fa.IsValid() || !fb.IsValid() || !fa.IsPlane() || !fb.IsPlane()) {
        return kZfSelfIntNone;
    }
    QelUnitVector na;
    QelUnitVector nb;
    if (!PlanarNormal(fa, na) || !PlanarNormal(fb, nb) || na.IsParallel(nb) == 0) {
        return kZfSelfIntNone;
    }
    QelList<QelEdge> edgesA;
    QelList<QelEdge> edgesB;
    if (!a.GetAllEdges(edgesA).Ok() || !b.GetAllEdges(edgesB).Ok()) {
        return kZfSelfIntNone;
    }
    zsf_cvpool inside;
    zsf_cvpool boundary;
    for (const QelEdge& edge : edgesA) {
        FileEdgePieces(edge, fb, inside, boundary);
    }
    for (const QelEdge& edge : edgesB) {
        FileEdgePieces(edge, fa, inside, boundary);
    }
    zsf_uselfint_chainpieces(inside, boundary, table);
    // Pieces left in the pools and not chained are the pools' only hold on them.
    std::set<int> chained;
    for (const QelList<QelCurve>& chain : table) {
        for (const QelCurve& curve : chain) {
            chained.insert(curve.GetTag());
        }
    }
    for (const zsf_cvpool* pool : {&inside, &boundary}) {
        for (const QelCurve& curve : pool->curves) {
            if (!chained.contains(curve.GetTag())) {
                DeleteCurve(curve);
            }
        }
    }
    return table.empty() ? kZfSelfIntNone : kZfSelfIntFound;
}

int zsf_udelDuplicatecv(const QelList<QelCurve>& in, QelList<QelCurve>& out) {
    out.clear();
    std::vector<bool> marked(in.size(), false);
    for (std::size_t l = 0; l < in.size(); ++l) {
        if (marked[l]) {
            continue;
        }
        for (std::size_t m = l + 1; m < in.size(); ++m) {
            if (marked[m]) {
                continue;
            }
            bool match = false;
            if (zs_pvenna_cvMatch2(in[l], in[m], match) != 0) {
                return -1;
            }
            marked[m] = match;
        }
    }
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (!marked[i]) {
            out.push_back(in[i]);
        }
    }
    return 0;
}

int zsf_udelUnMatchcv2ed(const QelBody& body, QelList<QelCurve>& list) {
    QelList<QelLoop> loops;
    QelList<QelCurve> boundary;
    if (body.GetAllLoops(loops, qel::kAllLoops).Ok()) {
        for (const QelLoop& loop : loops) {
            QelList<QelCurve> curves;
            if (loop.IsValid() && loop.GetBoundaryCurveSeqInCurrentFrame(curves).Ok()) {
                boundary.insert(boundary.end(), curves.begin(), curves.end());
            }
        }
    }
    const CNoxSetCurveSeq deleteBoundary(boundary);
    QelList<QelCurve> kept;
    for (const QelCurve& curve : list) {
        for (const QelCurve& edgeCurve : boundary) {
            const CNoxSetTolerance relaxed(kBoundaryRelax);
            QelList<QelPosition> points;
            const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(curve, edgeCurve, points);
            if (kind.Ok() && kind.Value() == qel::kIntersectOverlap) {
                kept.push_back(curve);
                break;
            }
        }
    }
    list = kept;
    return 0;
}

int zf_ucvseq_isclosed(const QelList<QelCurve>& chain, bool& closed) {
    closed = false;
    QelList<std::pair<QelPosition, QelPosition>> ends;
    for (const QelCurve& curve : chain) {
        QelPosition s;
        QelPosition e;
        if (!curve.GetEndPositions(s, e).Ok()) {
            return -1;
        }
        ends.emplace_back(s, e);
    }
    const auto shared = [&ends](std::size_t self, const QelPosition& p) {
        for (std::size_t j = 0; j < ends.size(); ++j) {
            if (j != self && (ends[j].first == p || ends[j].second == p)) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (!shared(i, ends[i].first) || !shared(i, ends[i].second)) {
            return 0;
        }
    }
    closed = true;
    return 0;
}

int zf_ucvseq_boxmid(const QelList<QelCurve>& chain, QelPosition& position) {
    QelBox box;
    if (!QelModeler::Instance()->GetCurveSeqBoundBox(chain, box).Ok()) {
        return -1;
    }
    position = box.mid();
    return 0;
}

int zf_ucvseq_reppos(const QelList<QelCurve>& chain, QelPosition& position) {
    if (chain.empty()) {
        return -1;
    }
    bool joined = true;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i].IsDegenerate()) {
            joined = false;
        }
        if (i + 1 < chain.size()) {
            const QelReturn<int> c = chain[i].GetContinuity(chain[i + 1]);
            joined = joined && c.Ok() && c.Value() > 0;
        }
    }
    if (joined) {
        const QelReturn<QelCurve> one =
            chain.size() == 1 ? chain.front().Copy() : QelCurve::QelCurveSeqConvertToCv(chain);
        if (one.Ok()) {
            const CNoxSetCurve deleteOne(one.Value());
            const QelReturn<FRInterval> range = one.Value().GetInterval();
            const QelReturn<QelPosition> p =
                range.Ok() ? one.Value().EvalAtParam((range.Value().low + range.Value().high) * kHalf)
                           : QelReturn<QelPosition>(range.Status());
            if (p.Ok()) {
                position = p.Value();
                return 0;
            }
        }
    }
    double total = 0.0;
    for (const QelCurve& curve : chain) {
        const QelReturn<double> l = curve.GetLength();
        if (!l.Ok()) {
            return -1;
        }
        total += l.Value();
    }
    double left = total * kHalf;
    for (const QelCurve& curve : chain) {
        const double l = curve.GetLength().Value();
        if (left <= l) {
            position = PointAtLength(curve, left);
            return 0;
        }
        left -= l;
    }
    return -1;
}

int CNoxUnfoldData::ReportSelfIntersections() {
    const CNoxMcMode modelCoordinates(true);
    CNoxUnfoldModel* model = GetNoxUnfModel();
    std::vector<CNoxUnfoldSheet*> all;
    (void)GetUnfoldSheets(all); // always true
    bool reported = false;
    const auto report = [&](emNoxErrorLevel level, const char16_t* key, const QelPosition& at) {
        if (model == nullptr) {
            return;
        }
        if (!reported) {
            CNoxMessage summary(u"IDS_NoxERRLOG_027", level, u"");
            (void)model->SetErrLog(summary, true, NoxDlgStyleOk); // the log keeps it whatever the dialog answers
            reported = true;
        }
        CNoxAnnotateEntity place(key, level, at, true);
        (void)model->SetErrLog(place, false, NoxDlgStyleOk); // an annotation, no dialog
    };
    for (CNoxUnfoldSheet* sheet : all) {
        if (sheet == nullptr || !sheet->GetSheetBody().IsValid()) {
            continue;
        }
        CNoxUnfoldSheet::CurveSeqTable stored;
        (void)sheet->GetCurvesOfSelfIntersection(stored); // always true
        const CNoxSetCurveSeqTable deleteStored(stored);
        if (stored.empty()) {
            continue;
        }
        QelList<QelCurve> list;
        if (zsf_udelDuplicatecv(stored.front(), list) != 0) {
            return -1;
        }
        (void)zsf_udelUnMatchcv2ed(sheet->GetSheetBody(), list); // always 0
        zsf_cvpool inside;
        zsf_cvpool boundary;
        for (const QelCurve& curve : list) {
            zsf_uselfint_pushpiece(inside, curve);
        }
        QelList<QelList<QelCurve>> chains;
        zsf_uselfint_chainpieces(inside, boundary, chains);
        for (const QelList<QelCurve>& chain : chains) {
            bool closed = false;
            QelPosition at;
            if (zf_ucvseq_isclosed(chain, closed) != 0 ||
                (closed ? zf_ucvseq_boxmid(chain, at) : zf_ucvseq_reppos(chain, at)) != 0) {
                return -1;
            }
            report(NoxLevelError, u"IDS_NoxERRLOG_240", at);
        }
        for (const QelList<QelCurve>& chain : chains) {
            DeleteCurve(chain.front()); // a copy taken from the pool
        }
        for (const QelCurve& curve : inside.curves) {
            DeleteCurve(curve); // the stored copies, some turned round by the chaining
        }
    }
    for (CNoxUnfoldSheet* sheet : all) {
        if (sheet == nullptr) {
            continue;
        }
        std::vector<CNoxUnfBend*> lines;
        (void)sheet->GetBends(lines); // always true
        for (const CNoxUnfBend* bend : lines) {
            stNoxLineSeg segment;
            if (bend->GetInside1BendExt() < 0.0 && bend->GetBendLineSeg(segment)) {
                report(NoxLevelWarning, u"IDS_NoxERRLOG_241",
                       QelModeler::Instance()->MiddlePoint(segment.start, segment.end));
            }
        }
    }
    return 0;
}
