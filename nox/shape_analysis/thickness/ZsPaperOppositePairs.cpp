#include "nox/shape_analysis/thickness/ZsPaperOppositePairs.h"

#include "nox/shape_analysis/thickness/ZsPaperArcLoopTests.h"
#include "nox/shape_analysis/thickness/ZsPaperLinePairs.h"
#include "nox/shape_analysis/thickness/ZsPaperNeighbourTests.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"
#include "platform/qel/QelCurve.h"

#include <cmath>

namespace {

using namespace nox::thickness;

constexpr int kConcentricSamples = 10;

// Whether the record is a straight unmarked edge; -1 when its edge is invalid.
int IsUnmarkedLine(const zs_paper_EdgeRecord& record, int mark, bool& yes) {
    yes = false;
    bool marked = false;
    if (zs_paper_IsEdgeTempAttr(record, mark, marked) != 0) {
        return -1;
    }
    yes = !marked && record.curveType == qel::kCurveLine;
    return 0;
}

} // namespace

int zs_paper_chk_tickf_opposite(const QelFace& face, const zs_paper_EdgeRecords& records, double t, int mark,
                                bool& flag) {
    flag = false;
    if (face.GetType() != qel::kSurfaceCylinder) {
        QelEdge edge1, edge2;
        bool found = false;
        if (zs_paper_chk_tickf_linepair(face, records, t, mark, found, edge1, edge2) != 0) {
            return -1;
        }
        if (found) {
            const double eps = ResolutionAt(kFactorLength);
            int thicknessLong = 0;
            for (const zs_paper_EdgeRecord& record : records) {
                if (record.curveType == qel::kCurveLine && EqualAt(record.length, t, eps)) {
                    ++thicknessLong;
                }
            }
            if (thicknessLong >= 2 && records.size() <= 4) {
                flag = true;
                return 0;
            }
            bool nextToStrip = false;
            if (zs_paper_IsNextToStrip(face, edge1, edge2, t, nextToStrip) != 0) {
                return -1;
            }
            if (!nextToStrip) {
                flag = true;
                return 0;
            }
        }
    }
    return zs_paper_chk_tickf_arcpair(face, records, t, flag);
}

int zs_paper_chk_tickf_linepair(const QelFace& face, const zs_paper_EdgeRecords& records, double t, int mark,
                                bool& flag, QelEdge& edge1, QelEdge& edge2) {
    flag = false;
    const long n = static_cast<long>(records.size());
    for (long i = 0; i < n; ++i) {
        const zs_paper_EdgeRecord& first = records[static_cast<std::size_t>(i)];
        bool usable = false;
        if (IsUnmarkedLine(first, mark, usable) != 0) {
            return -1;
        }
        if (!usable) {
            continue;
        }
        QelList<QelEdge> candidates;
        QelList<double> lengths;
        for (long j = 2; j <= n - 2; ++j) {
            const zs_paper_EdgeRecord& other = zs_paper_RecordAt(records, i + j);
            bool candidate = false;
            if (IsUnmarkedLine(other, mark, candidate) != 0) {
                return -1;
            }
            if (!candidate) {
                continue;
            }
            bool yes = false;
            if (zs_paper_IsOppositeLine(first.edge, other.edge, t, yes) != 0) {
                return -1;
            }
            if (!yes) {
                continue;
            }
            yes = true;
            if (zs_paper_ChkCornerPair(face, first, other, yes) != 0) {
                return -1;
            }
            if (!yes) {
                continue;
            }
            if (zs_paper_IsOverlappingLine(first.edge, other.edge, yes) != 0) {
                return -1;
            }
            if (!yes) {
                continue;
            }
            if (zs_paper_IsStripBetweenLines(face, first.edge, other.edge, yes) != 0) {
                return -1;
            }
            if (!yes) {
                continue;
            }
            candidates.push_back(other.edge);
            lengths.push_back(other.length);
        }
        QelEdge chosen;
        if (candidates.size() == 1) {
            chosen = candidates.front();
        } else if (candidates.size() > 1) {
            const double eps = ResolutionAt(kFactorCandidate);
            for (std::size_t k = 0; k < candidates.size(); ++k) {
                if (!EqualAt(lengths[k], t, eps)) {
                    chosen = candidates[k];
                    break;
                }
            }
        }
        if (chosen.IsValid()) {
            edge1 = first.edge;
            edge2 = chosen;
            flag = true;
            return 0;
        }
    }
    return 0;
}

int zs_paper_chk_tickf_arcpair(const QelFace& face, const zs_paper_EdgeRecords& records, double t, bool& flag) {
    (void)face; // the records are the face's
    flag = false;
    const long n = static_cast<long>(records.size());
    for (long i = 0; i < n; ++i) {
        const zs_paper_EdgeRecord& first = records[static_cast<std::size_t>(i)];
        if (first.curveType != qel::kCurveCircle) {
            continue;
        }
        for (long j = 2; j <= n - 2; ++j) {
            const zs_paper_EdgeRecord& other = zs_paper_RecordAt(records, i + j);
            if (other.curveType != qel::kCurveCircle) {
                continue;
            }
            bool yes = false;
            if (zs_paper_chk_tickf_concentric(first.edge, other.edge, t, yes) != 0) {
                return -1;
            }
            if (!yes && zs_paper_IsOppositeArc(first.edge, other.edge, t, yes) != 0) {
                return -1;
            }
            if (yes) {
                flag = true;
                return 0;
            }
        }
    }
    if (n == 2 && records[0].curveType == qel::kCurveCircle && records[1].curveType == qel::kCurveCircle) {
        bool yes = false;
        if (zs_paper_IsOppositeArc(records[0].edge, records[1].edge, t, yes) != 0) {
            return -1;
        }
        flag = yes;
    }
    return 0;
}

int zs_paper_chk_tickf_concentric(const QelEdge& edge1, const QelEdge& edge2, double t, bool& flag) {
    flag = false;
    const QelReturn<QelCurve> c1 = edge1.GetCurve();
    const QelReturn<QelCurve> c2 = edge2.GetCurve();
    if (!c1.Ok() || !c2.Ok() || !(edge1.IsArc() || edge1.IsCircle()) || !(edge2.IsArc() || edge2.IsCircle())) {
        return -1;
    }
    QelPosition centre1, centre2;
    QelUnitVector axis1, axis2;
    double r1 = 0.0, r2 = 0.0;
    if (!c1.Value().GetCircularParams(centre1, axis1, r1).Ok() ||
        !c2.Value().GetCircularParams(centre2, axis2, r2).Ok()) {
        return 0;
    }
    {
        const FineToleranceScope fine;
        if (!(centre1 == centre2)) {
            return 0;
        }
    }
    {
        const RelativeToleranceScope relaxed(kFactorCandidate, true);
        if (axis1.IsParallel(axis2) == 0) {
            return 0;
        }
    }
    if (!EqualAt(std::fabs(r1 - r2), t, ResolutionAt(kFactorLength))) {
        return 0;
    }
    const QelEdge& larger = r1 > r2 ? edge1 : edge2;
    const QelEdge& smaller = r1 > r2 ? edge2 : edge1;
    const QelPosition& centre = r1 > r2 ? centre1 : centre2;
    QelBox box;
    if (!smaller.GetBox(box).Ok()) {
        return -1;
    }
    const double start = larger.GetStartParam();
    const double end = larger.GetEndParam();
    for (int k = 0; k <= kConcentricSamples; ++k) {
        const QelReturn<QelPosition> point = larger.EvalAtParam(start + k * (end - start) / kConcentricSamples);
        if (!point.Ok()) {
            continue;
        }
        const QelReturn<QelUnitVector> inward = (centre - point.Value()).Normalize();
        if (inward.Ok() && box.IsInsidePoint(point.Value() + inward.Value().Scale(t))) {
            flag = true;
            return 0;
        }
    }
    return 0;
}
