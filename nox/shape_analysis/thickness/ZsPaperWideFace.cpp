#include "nox/shape_analysis/thickness/ZsPaperWideFace.h"

#include "nox/shape_analysis/thickness/ZsPaperNeighbourTests.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace nox::thickness;

constexpr int kSides = 4;
constexpr int kWideBytes = 4;

bool IsBelowOrOpen(int kind) {
    return kind == kJunctionBelow || kind == kJunctionOpen;
}

bool IsSmoothOrAbove(int kind) {
    return kind == kJunctionSmooth || kind == kJunctionAbove;
}

} // namespace

int zs_paper_chk_tickf_wide(const QelFace& face, double t, bool& flag) {
    flag = false;
    QelList<int> kinds(kSides, 0);
    zs_paper_EdgeRecords records;
    if (zs_paper_MakeEdgeRecords(face, records) != 0) {
        return -1;
    }
    if (records.size() != kSides || !face.IsPlanar()) {
        return 0;
    }
    const double eps = ResolutionAt(kFactorLength);
    bool side[kSides] = {};
    for (int k = 0; k < kSides; ++k) {
        side[k] = records[k].curveType == qel::kCurveLine && EqualAt(records[k].length, t, eps);
    }
    const bool patternA = side[0] && !side[1] && side[2] && !side[3];
    const bool patternB = !side[0] && side[1] && !side[2] && side[3];
    if (!patternA && !patternB) {
        return 0;
    }
    const int firstThick = patternA ? 0 : 1;
    for (int k = 1 - firstThick; k < kSides; k += 2) {
        if (!(records[k].length > t + eps)) {
            return 0;
        }
    }
    if (zs_paper_GetEdgeNeighbourKinds(face, records, kinds) != 0) {
        return -1;
    }
    const int t1 = firstThick, t2 = firstThick + 2, o1 = 1 - firstThick, o2 = 3 - firstThick;
    const bool wide = IsBelowOrOpen(kinds[t1]) && IsBelowOrOpen(kinds[t2]) &&
                      (IsSmoothOrAbove(kinds[o1]) || IsSmoothOrAbove(kinds[o2]));
    if (!wide) {
        return 0;
    }
    flag = true;
    if (kinds[t1] != kJunctionOpen && kinds[t2] != kJunctionOpen) {
        const std::int32_t one = 1;
        if (!face.GetEntity().SetAttribute(nox::kAttrWideFace, kWideBytes, &one).Ok()) {
            return -1;
        }
    } else if (face.GetEntity().IsAttributeExist(nox::kAttrWideFace)) {
        flag = false;
    }
    return 0;
}

int zs_paper_GetEdgeNeighbourKinds(const QelFace& face, const zs_paper_EdgeRecords& records, QelList<int>& kinds) {
    std::fill(kinds.begin(), kinds.end(), 0);
    if (kinds.size() < records.size()) {
        return -1;
    }
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (zs_paper_GetJunctionType(face, records[k].edge, kinds[k]) != 0) {
            return -1;
        }
    }
    return 0;
}
