// The joint analysis of a flat sheet: notch arcs of the joint radius in the outline (a notch centred on a straight
// edge, a quarter notch centred on a corner, a corner rounded with that radius) are taken out of the sheet body
// (the edge made straight again, the corner restored) and each becomes a joint of the sheet at its centre or at
// the corner. It runs only when the unfold conditions switch wire joints on; the joint radius is their wire-joint
// size.
#pragma once

#include "nox/unfold/joints/CNoxJoint.h"
#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

#include <cstdint>
#include <vector>

class CNoxUnfoldSheet;

// One notch arc found: the arc as edge-vertex pairs (the first holds the arc edge and its end vertex), the joint
// type and the joint position on the flat.
struct zf_ujoint_inf {
    QelList<QelEdgeVertex> arcEdges;
    NoxJointType jointType = 0;
    QelPosition position;
};

// 0 when done (also with wire joints off, or without notch arcs), -1 on failure (the sheet keeps what was done).
ZRL_EXPORT int zf_ujoint_analyze(CNoxUnfoldSheet& sheet);
// The notch arcs of the joint radius in the sheet body. -1 for an invalid body, a body without edges, an edge
// whose curve cannot be read, or a notch arc in more than one edge.
ZRL_EXPORT int zf_ujoint_search_JointArc(CNoxUnfoldSheet& sheet, double radius, std::vector<zf_ujoint_inf>& out);
// Follows the arcs of the reference circle from `vertex` on, away from `previous`, appending (edge, vertex)
// pairs (the near vertex when `recordNear` is 1, else the far one). 0, or -1 when a curve cannot be read.
ZRL_EXPORT int zf_ujoint_trace_ArcChain(const QelEdge& previous, const QelCurve& reference, const QelVertex& vertex,
                                        std::uint8_t recordNear, QelList<QelEdgeVertex>& chain);
// Takes each notch arc out of the body and adds its joint to the sheet. 0, or -1 at the first that fails.
ZRL_EXPORT int zf_ujoint_gen_JointSeam(CNoxUnfoldSheet& sheet, const std::vector<zf_ujoint_inf>& joints);
