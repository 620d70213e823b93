#include "nox/shape_analysis/thickness/ZsPaperStripSteps.h"

#include "nox/shape_analysis/thickness/ZsPaperArcLoopTests.h"
#include "nox/shape_analysis/thickness/ZsPaperLinePairs.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelModeler.h"

namespace {

using namespace nox::thickness;

constexpr std::size_t kTriangle = 3;
constexpr std::size_t kQuad = 4;

// The number of unmarked straight records as long as t; -1 when a mark query fails.
int CountShortLines(const zs_paper_EdgeRecords& records, double t, int mark) {
    int count = 0;
    const double eps = ResolutionAt(kFactorLength);
    for (const zs_paper_EdgeRecord& record : records) {
        if (record.curveType != qel::kCurveLine) {
            continue;
        }
        bool marked = false;
        if (zs_paper_IsEdgeTempAttr(record, mark, marked) != 0) {
            return -1;
        }
        if (!marked && EqualAt(record.length, t, eps)) {
            ++count;
        }
    }
    return count;
}

// Whether two neighbouring circular records join smoothly or lie on one curve; -1 on a failed query.
int ArcsJoin(const zs_paper_EdgeRecord& a, const zs_paper_EdgeRecord& b, bool& joined) {
    joined = false;
    QelVertex a1, a2, b1, b2;
    if (!a.edge.GetEndVertices(a1, a2).Ok() || !b.edge.GetEndVertices(b1, b2).Ok()) {
        return -1;
    }
    QelVertex shared;
    if (a1.IsValid() && (a1 == b1 || a1 == b2)) {
        shared = a1;
    } else if (a2.IsValid() && (a2 == b1 || a2 == b2)) {
        shared = a2;
    }
    if (!shared.IsValid()) {
        return 0;
    }
    const QelReturn<int> continuity = a.edge.GetContinuity(b.edge, shared);
    if (!continuity.Ok()) {
        return -1;
    }
    if (continuity.Value() == qel::kContinuityG1 || continuity.Value() == qel::kContinuityG2) {
        joined = true;
        return 0;
    }
    const QelReturn<QelCurve> ca = a.edge.GetCurve();
    const QelReturn<QelCurve> cb = b.edge.GetCurve();
    if (ca.Ok() && cb.Ok()) {
        const RelativeToleranceScope relaxed(kFactorCandidate, false);
        const QelReturn<bool> same = ca.Value().IsCoincident(cb.Value());
        joined = same.Ok() && same.Value();
    }
    return 0;
}

} // namespace

int zs_paper_chk_tickf_twoshort(const QelFace& face, const zs_paper_EdgeRecords& records, double t, int mark,
                                bool& flag) {
    (void)face; // the records are the face's
    flag = false;
    if (records.size() == kTriangle) {
        const int count = CountShortLines(records, t, mark);
        if (count < 0) {
            return -1;
        }
        flag = count == 2;
        return 0;
    }
    if (records.size() != kQuad) {
        return 0;
    }
    bool pair = false;
    for (std::size_t i = 0; i < kQuad && !pair; ++i) {
        const zs_paper_EdgeRecord& a = records[i];
        const zs_paper_EdgeRecord& b = records[(i + 1) % kQuad];
        if (a.curveType != qel::kCurveCircle || b.curveType != qel::kCurveCircle) {
            continue;
        }
        if (ArcsJoin(a, b, pair) != 0) {
            return -1;
        }
    }
    if (!pair) {
        return 0;
    }
    const int count = CountShortLines(records, t, mark);
    if (count < 0) {
        return -1;
    }
    flag = count == 2;
    return 0;
}

int zs_paper_chk_tickf_strip(const QelFace& face, double t, bool& flag) {
    flag = true;
    QelList<QelEdge> external;
    if (!face.GetAllExternalEdges(external).Ok()) {
        return -1;
    }
    QelList<QelEdge> lines;
    for (const QelEdge& edge : external) {
        if (edge.IsLine()) {
            lines.push_back(edge);
        } else if (!edge.IsArc()) {
            flag = false;
            return 0;
        }
    }
    const double eps = ResolutionAt(kFactorLength);
    std::size_t shortOnes = 0, paired = 0;
    for (const QelEdge& q : lines) {
        const QelReturn<double> length = q.GetLength();
        const bool thicknessLong = length.Ok() && EqualAt(length.Value(), t, eps);
        const QelReturn<QelPosition> mid = q.GetMidPos();
        if (!mid.Ok()) {
            return -1;
        }
        bool hasPartner = false;
        for (const QelEdge& r : lines) {
            if (r == q) {
                continue;
            }
            bool opposite = false;
            if (zs_paper_IsOppositeLine(q, r, t, opposite) != 0) {
                return -1;
            }
            if (!opposite) {
                continue;
            }
            double t0 = 0.0, t1 = 0.0;
            QelPosition start, end;
            if (!r.GetStartEndParamsPos(t0, t1, start, end).Ok()) {
                return -1;
            }
            const QelReturn<QelCurve> line = QelModeler::Instance()->CreateLine(start, end);
            if (!line.Ok()) {
                return -1;
            }
            double distance = 0.0, param = 0.0;
            QelPosition foot;
            const bool measured = line.Value().GetClosestPoint(mid.Value(), distance, foot, param).Ok();
            if (!line.Value().Delete().Ok() || !measured) {
                return -1;
            }
            const QelReturn<double> partnerLength = r.GetLength();
            if (partnerLength.Ok() && EqualAt(partnerLength.Value(), foot.distance(start) + foot.distance(end), eps)) {
                hasPartner = true;
                break;
            }
        }
        if (hasPartner) {
            ++paired;
        } else if (thicknessLong) {
            ++shortOnes;
        } else {
            flag = false;
            return 0;
        }
    }
    flag = lines.size() == shortOnes + paired;
    return 0;
}
