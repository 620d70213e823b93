#include "nox/shape_analysis/thickness/ZsPaperThicknessCheck.h"

#include "nox/common/model/CNoxSMEntity.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/routines/ZjxConversionAttr.h"
#include "nox/shape_analysis/thickness/ZjxFacePairSide.h"
#include "nox/shape_analysis/thickness/ZjxTempFaceMarks.h"
#include "nox/shape_analysis/thickness/ZsPaperArcLoopTests.h"
#include "nox/shape_analysis/thickness/ZsPaperEdgeRecords.h"
#include "nox/shape_analysis/thickness/ZsPaperNotchMarks.h"
#include "nox/shape_analysis/thickness/ZsPaperOppositePairs.h"
#include "nox/shape_analysis/thickness/ZsPaperRingCone.h"
#include "nox/shape_analysis/thickness/ZsPaperStripSteps.h"
#include "nox/shape_analysis/thickness/ZsPaperTwoEdgeTest.h"
#include "nox/shape_analysis/thickness/ZsPaperWideFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelResolution.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace nox::thickness;

// What found a face.
enum class StepKind {
    None = 0,
    TwoShort = 101,
    NonPlaneStrip = 102,
    OppositePair = 103,
    Ring = 104,
    PlaneStrip = 106,
    Cone = 107,
};

// The name the debug dump of the check's input goes under.
constexpr char kDumpName[] = "zs_paper_chk_tickf.in";
constexpr std::size_t kClosedPairEdges = 2;
constexpr std::size_t kLoopPair = 2;
constexpr std::size_t kPlaneStripEdges = 4;
constexpr std::size_t kMinStripEdges = 4;

// The shape tests of a face without holes. -1 ends the check.
int TestFaceWithoutHoles(const QelFace& face, const zs_paper_EdgeRecords& records, double t, int mark, StepKind& kind) {
    bool found = false;
    if (zs_paper_chk_tickf_twoshort(face, records, t, mark, found) != 0) {
        return -1;
    }
    if (found) {
        kind = StepKind::TwoShort;
        return 0;
    }
    const bool plane = face.GetType() == qel::kSurfacePlane;
    if (!plane) {
        QelList<QelEdge> external;
        (void)face.GetAllExternalEdges(external); // a face whose edges cannot be read takes none of these tests
        if (external.size() >= kMinStripEdges) {
            if (zs_paper_chk_tickf_twoedge(face, records, t, found) != 0) {
                return -1;
            }
        }
        if (!found && external.size() == kClosedPairEdges && external.front().IsClose() && external.back().IsClose()) {
            (void)zs_paper_chk_tickf_edgedist(external.front(), external.back(), t, found); // always 0
        }
        if (!found) {
            QelList<QelLoop> loops;
            if (face.GetAllLoops(loops).Ok() && loops.size() == kLoopPair) {
                (void)zs_paper_chk_tickf_looppair(loops[0], loops[1], t, found); // always 0
                if (!found) {
                    (void)zs_paper_chk_tickf_looppair(loops[1], loops[0], t, found);
                }
                if (!found && zs_paper_chk_tickf_bsurf(face, t, found) != 0) {
                    return -1;
                }
            }
        }
        if (found) {
            kind = StepKind::NonPlaneStrip;
            return 0;
        }
    }
    if (zs_paper_chk_tickf_opposite(face, records, t, mark, found) != 0) {
        return -1;
    }
    if (!found) {
        (void)zs_paper_chk_tickf_arcface(face, records, t, mark, found); // always 0
    }
    if (found) {
        kind = StepKind::OppositePair;
        return 0;
    }
    if (plane) {
        QelList<QelEdge> external;
        (void)face.GetAllExternalEdges(external); // as above
        if (external.size() == kPlaneStripEdges) {
            if (zs_paper_chk_tickf_twoedge(face, records, t, found) != 0) {
                return -1;
            }
            if (found) {
                kind = StepKind::PlaneStrip;
            }
        }
    }
    return 0;
}

// Decides one face; `found` tells whether it is a side face to mark. -1 ends the check.
int CheckFace(const QelFace& face, double t, int mark, zs_paper_EdgeRecords& records, bool& found) {
    found = false;
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    if (!outer.Ok() || !outer.Value().IsValid()) {
        return 0;
    }
    QelList<QelLoop> inner;
    if (!face.GetAllInnerLoops(inner).Ok()) {
        return -1;
    }
    if (inner.size() >= 2) {
        return 0;
    }
    if (zs_paper_MakeEdgeRecords(face, records) != 0) {
        return -1;
    }
    StepKind kind = StepKind::None;
    bool tryCone = true;
    if (inner.empty()) {
        if (TestFaceWithoutHoles(face, records, t, mark, kind) != 0) {
            return -1;
        }
        tryCone = kind == StepKind::None;
    } else {
        QelBox outerBox, innerBox;
        if (outer.Value().GetBox(outerBox).Ok() && inner.front().GetBox(innerBox).Ok() &&
            innerBox.IsInsidePoint(outerBox.mid())) {
            bool ring = false;
            if (zs_paper_chk_tickf_ring(face, t, ring) != 0) {
                return -1;
            }
            if (ring) {
                kind = StepKind::Ring;
                tryCone = false;
            }
        }
    }
    if (tryCone) {
        bool cone = false;
        if (zs_paper_chk_tickf_cone(face, records, t, cone) != 0) {
            return -1;
        }
        if (cone) {
            kind = StepKind::Cone;
        }
    }
    records.clear();
    if (kind == StepKind::None) {
        return 0;
    }
    bool notch = false;
    if (zs_paper_chk_tickf_notch(face, mark, notch) != 0) {
        return -1;
    }
    if (notch && kind == StepKind::OppositePair) {
        bool strip = true;
        if (zs_paper_chk_tickf_strip(face, t, strip) != 0) {
            return -1;
        }
        if (!strip) {
            return zs_paper_DelFaceEdgeMarks(face, mark);
        }
    }
    bool wide = false;
    if (zs_paper_chk_tickf_wide(face, t, wide) != 0) {
        return -1;
    }
    found = !wide;
    return 0;
}

} // namespace

int zs_paper_chk_tickf_unfold(QelBodyGroup& group, double t, int mark, int& count) {
    count = 0;
    const CNoxMcMode mode(true);
    int found = 0;
    if (zs_paper_chk_tickf(group, t, mark, found) != 0) {
        return -1;
    }
    count = found;
    return 0;
}

int zs_paper_chk_tickf(const QelBodyGroup& group, double t, int mark, int& count) {
    count = 0;
    // A thickness that is no length would make every pair of parallel edges "opposite at t".
    if (!(t > FR_KERN_RESABS)) {
        return -1;
    }
    CNoxDebugWriteModel dump;
    (void)dump.WriteModel(kDumpName); // a dump that cannot be written does not stop the check

    QelList<QelFace> faces;
    (void)group.GetAllFaces(faces); // a group whose faces cannot be listed has none to check
    zs_paper_EdgeRecords records;
    int marked = 0;
    for (const QelFace& face : faces) {
        if (zjx_chk_Baseloop(face)) {
            continue;
        }
        std::uint8_t hand = 0;
        std::int32_t handKind = -1;
        if (zjx_atGet_ZHAND(face.GetEntity(), hand, handKind) != 0) {
            return -1;
        }
        if (hand != 0 && handKind == kHandKindThickness) {
            if (zjx_tmpat_SetFace(face, mark, kThicknessFaceMark) != 0) {
                return -1;
            }
            ++marked;
            continue;
        }
        if (face.GetEntity().IsAttributeExist(nox::kAttrShapeType)) {
            continue;
        }
        bool found = false;
        if (CheckFace(face, t, mark, records, found) != 0) {
            return -1;
        }
        if (found) {
            if (zjx_tmpat_SetFace(face, mark, kThicknessFaceMark) != 0) {
                return -1;
            }
            ++marked;
        }
    }
    count = marked;
    return 0;
}

int zs_paper_chk_smooth_join(const QelFace& face1, const QelEdge& edge1, const QelFace& face2, const QelEdge& edge2,
                             bool& flag) {
    zjx_FacePairResult result;
    const int status = zjx_IsSmoothFacePair(face1, edge1, face2, edge2, result);
    flag = result.flag;
    return status;
}
