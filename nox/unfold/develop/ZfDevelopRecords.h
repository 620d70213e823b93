// The records that carry one face through its development in the second stage: the unbend record of a visited
// face (`zf_uunb_inf`: its unbend value and the faces half a thickness across it), the developed-face record
// (`zf_uface_flat`: the face's loops with one curve list per loop in the face's flat frame, and the model points
// on the face), and the input and result records of the surface development (`zf_bendface_inf`,
// `zf_surf_result`).
//
// The records hold modeller handles; the curves in them are free curves of the current model that the record's
// owner deletes (`zf_udel_curve_lists`) when it is done with them. Developed curves are held in the model frame,
// their coordinates those of the face's flat frame (z = 0).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVector.h"

#include <cstdint>
#include <vector>

class CNoxPoint;

// Loop kinds of the developed-face record.
inline constexpr std::int32_t kZfLoopOuter = 1;
inline constexpr std::int32_t kZfLoopInner = 2;
// Loop kinds of the surface development's result.
inline constexpr std::int32_t kZfSurfLoopOuter = 1;
inline constexpr std::int32_t kZfSurfLoopInner = -1;

// Development modes of a face in the traversal of the face groups.
inline constexpr int kZfDevelopAcrossJoin = 1; // reached across a join of its group
inline constexpr int kZfDevelopOuterStart = 2; // starts an outer group, or a loose face
inline constexpr int kZfDevelopInnerStart = 3; // starts an inner group

// The unbend record of one visited face. The value is 0 for a planar face, -1 for a curved face without a bend
// record, otherwise the flat width of its bend zone (metres). The three lists stay empty for the developments
// built so far; a development that gives its curves without edge correspondences fills them, and a non-empty
// `loopCurves` makes the flat face a sheet placed as it stands.
struct zf_uunb_inf {
    double value = 0.0;
    std::int32_t surfaceOption = 1;
    QelList<QelLoop> loops;
    QelList<QelCurve> loopCurves;
    QelList<std::int32_t> loopKinds;
    QelFace faceA; // half a thickness away on the normal side
    QelFace faceB; // half a thickness away on the opposite side
    std::uint8_t surfaceWarning = 0;
};

// The developed face: its loops (the outer loop first), their kinds, one curve list per loop in loop order (in
// the face's flat frame), the flat positions of the plain model points on the face and the 3D-sketch points on
// it (owned by the sheet-metal model; they hold their flat positions).
struct zf_uface_flat {
    QelList<QelLoop> loops;
    QelList<std::int32_t> loopKinds;
    QelList<QelList<QelCurve>> loopCurves;
    QelList<QelPosition> points;
    std::vector<CNoxPoint*> sketchPoints;
};

// What the bend step hands to the surface development of a curved face.
struct zf_bendface_inf {
    double target_length = -1.0; // metres; negative: no target, the development is not stretched
    std::int32_t develop = 1;    // 1: develop the boundary of the face
    QelFace bend_face_a;
    QelFace bend_face_b;
};

// What the surface development hands back: the face's loops (outer first), their kinds (1 outer, -1 inner), one
// list of developed planar curves per loop, a list the development does not touch, and the model points that
// received a developed position.
struct zf_surf_result {
    QelList<QelLoop> loops;
    QelList<std::int32_t> loop_kinds;
    QelList<QelList<QelCurve>> curves;
    QelList<QelList<QelCurve>> extra;
    std::vector<CNoxPoint*> unfolded_points;
};

// Deletes every curve of the lists (curves already gone are skipped) and empties them.
ZRL_EXPORT void zf_udel_curve_lists(QelList<QelList<QelCurve>>& lists);
