#include "nox/shape_analysis/thickness/ZsPaperTwoEdgeTest.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/thickness/ZsPaperLinePairs.h"
#include "nox/shape_analysis/thickness/ZsPaperNeighbourTests.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelModeler.h"

#include <algorithm>

namespace {

using namespace nox::thickness;

constexpr int kStoredSides = 2;

// Deletes the body when the scope ends.
class OwnedBody {
public:
    explicit OwnedBody(const QelBody& body) : body_(body) {}
    ~OwnedBody() {
        if (body_.IsValid()) {
            (void)body_.DeleteBody(); // a copy made for the test; nothing else holds it
        }
    }
    OwnedBody(const OwnedBody&) = delete;
    OwnedBody& operator=(const OwnedBody&) = delete;

private:
    QelBody body_;
};

// Classifies the record's curve: 1 straight, 2 circular, 0 neither; -1 to skip the record.
int ClassifyCurve(const QelFace& face, const QelEdge& edge) {
    QelReturn<QelCurve> curve = edge.GetCurveInCurrentFrame();
    QelCurve usable = curve.Ok() ? curve.Value() : QelCurve();
    if (!usable.IsValid() && edge.IsTolerantEdge()) {
        if (zjx_GetCurveWithConvergentLocalToleraneEdge2(face, edge, usable) != 0) {
            return -1;
        }
    }
    const CNoxSetCurve own(usable);
    if (zjx_curveIsLine_check(usable, kStraightTolerance)) {
        return 1;
    }
    return usable.IsCircular() || usable.IsArc() ? 2 : 0;
}

} // namespace

int zs_paper_chk_tickf_twoedge(const QelFace& face, const zs_paper_EdgeRecords& records, double t, bool& flag) {
    flag = false;
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    const int runMark = modeler->GenTempAttributeId();
    QelEdge sides[kStoredSides];
    int stored = 0, thicknessSides = 0, otherSides = 0;
    const double eps = ResolutionAt(kFactorLength);
    auto storeSide = [&](const QelEdge& edge) {
        if (stored < kStoredSides) {
            sides[stored++] = edge;
        }
    };
    for (const zs_paper_EdgeRecord& record : records) {
        if (record.edge.GetEntity().IsTempAttributeExist(runMark)) {
            continue;
        }
        const int kind = ClassifyCurve(face, record.edge);
        if (kind < 0) {
            continue;
        }
        if (kind == 1) {
            QelList<QelEdge> run;
            if (zs_paper_CollectCollinearEdges(record.edge, face, runMark, run) != 0) {
                return -1;
            }
            double sum = 0.0;
            for (const QelEdge& edge : run) {
                const QelReturn<double> length = edge.GetLength();
                sum += length.Ok() ? length.Value() : 0.0;
            }
            if (EqualAt(sum, t, eps)) {
                ++thicknessSides;
                storeSide(record.edge);
            } else {
                ++otherSides;
            }
        } else if (kind == 0) {
            ++otherSides;
        }
    }
    if (thicknessSides != 2) {
        for (const zs_paper_EdgeRecord& record : records) {
            if (!EqualAt(record.length, t, eps) || ClassifyCurve(face, record.edge) != 0) {
                continue;
            }
            const int kind = zs_paper_GetEdgeKind(record.edge, kStraightTolerance);
            if (kind < 0) {
                return -1;
            }
            if (kind == qel::kCurveLine) {
                --otherSides;
                ++thicknessSides;
                storeSide(record.edge);
            }
        }
    }
    if (thicknessSides != 2 || otherSides == 0) {
        return 0;
    }
    return zs_paper_chk_tickf_sidechains(face, sides, t, flag);
}

int zs_paper_chk_tickf_sidechains(const QelFace& face, const QelEdge (&sideEdges)[2], double t, bool& flag) {
    flag = false;
    QelList<QelEdge> chainA, chainB;
    if (zs_paper_SplitLoopAtEdges(face, sideEdges, chainA, chainB) != 0) {
        return -1;
    }
    const QelList<QelEdge>& walked = chainB.size() > chainA.size() ? chainB : chainA;
    const QelList<QelEdge>& target = chainB.size() > chainA.size() ? chainA : chainB;
    for (const QelEdge& edge : walked) {
        bool near = false;
        (void)zs_paper_chk_tickf_nearchain(edge, target, t, near); // always 0
        if (!near) {
            return 0;
        }
    }
    flag = true;
    return 0;
}

int zs_paper_SplitLoopAtEdges(const QelFace& face, const QelEdge (&sideEdges)[2], QelList<QelEdge>& chainA,
                              QelList<QelEdge>& chainB) {
    QelList<QelList<QelEdgeVertex>> table;
    if (!face.GetEdgeVertListTab(table).Ok() || table.size() != 1 || table.front().empty()) {
        return -1;
    }
    const QelList<QelEdgeVertex>& loop = table.front();
    auto position = [&](const QelEdge& edge) {
        return std::find_if(loop.begin(), loop.end(), [&](const QelEdgeVertex& pair) { return pair.edge == edge; });
    };
    const auto first = position(sideEdges[0]);
    const auto second = position(sideEdges[1]);
    if (first == loop.end() || second == loop.end()) {
        return -1;
    }
    const std::size_t n = loop.size();
    if (n <= 1) {
        return 0;
    }
    const std::size_t i = static_cast<std::size_t>(first - loop.begin());
    const std::size_t j = static_cast<std::size_t>(second - loop.begin());
    for (std::size_t k = (i + 1) % n; k != j && k != i; k = (k + 1) % n) {
        chainA.push_back(loop[k].edge);
    }
    for (std::size_t k = (j + 1) % n; k != i && k != j; k = (k + 1) % n) {
        chainB.push_back(loop[k].edge);
    }
    return 0;
}

int zs_paper_chk_tickf_nearchain(const QelEdge& edge, const QelList<QelEdge>& chain, double t, bool& flag) {
    flag = false;
    QelList<QelPosition> points;
    if (!edge.GetPositionsByDivnum(kDivisionSamples, points).Ok()) {
        return 0;
    }
    const double eps = ResolutionAt(kFactorLength);
    for (const QelEdge& other : chain) {
        bool all = true;
        for (const QelPosition& point : points) {
            QelPosition nearest;
            double distance = 0.0;
            if (!other.GetClosestPointOn(point, nearest, distance).Ok() || distance > 2.0 * t + eps) {
                all = false;
                break;
            }
        }
        if (all) {
            flag = true;
            return 0;
        }
    }
    return 0;
}

int zs_paper_chk_tickf_bsurf(const QelFace& face, double t, bool& flag) {
    flag = false;
    QelBody copy;
    if (!face.CopyFace(copy).Ok()) {
        return -1;
    }
    const OwnedBody ownCopy(copy);
    // The copy's faces are the pieces: a free-form face is taken as it stands, in one piece.
    QelList<QelFace> pieces;
    if (!copy.GetAllFaces(pieces).Ok()) {
        return 0;
    }
    for (const QelFace& piece : pieces) {
        zs_paper_EdgeRecords records;
        if (zs_paper_MakeEdgeRecords(piece, records) != 0) {
            return -1;
        }
        QelList<QelEdge> external;
        if (!piece.GetAllExternalEdges(external).Ok() || external.size() <= 3) {
            continue;
        }
        bool strip = false;
        if (zs_paper_chk_tickf_twoedge(piece, records, t, strip) != 0) {
            return -1;
        }
        if (!strip) {
            flag = false;
            return 0;
        }
        flag = true;
    }
    return 0;
}
