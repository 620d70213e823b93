// Chamfer sketches kept when the boundary fill replaces chamfer faces: for every replaced face that carries chamfer
// data, a chamfer information "chamferskt" on the unfold model with the data and one curve in the plane of the
// planar face the fill extends, which the second stage later places on the sheet as a flat chamfer.
#pragma once

#include "nox/common/model/CNoxSMEntity.h"
#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

class CNoxUnfoldModel;

// One chamfer sketch: the chamfer data of one face and its curve (owned by whoever holds the item).
struct zf_ufill_sketch {
    zsf_chamfer_data data;
    QelCurve curve;
};

// The region of one edge fill: the entity face across the edge, then the faces the fill reached, the edge frame,
// the near and far curves in the plane of the planar face (the far one may be unset) and the frame's origin and
// axes.
struct zf_ufill_region {
    QelList<QelFace> faces;
    std::int32_t count = 0;
    QelFrame frame;
    QelCurve nearCurve;
    QelCurve farCurve;
    QelPosition origin;
    QelUnitVector xAxis;
    QelUnitVector yAxis;
};

// Of the straight edges of the face parallel to the current frame's x axis, the one whose start point has the
// greatest y. 0, or -1 when there is none.
ZRL_EXPORT int zf_uget_xline_edge_max_y(const QelFace& face, QelEdge& edge);

// Registers a chamfer information for every region face the chamfer gives data for (none: nothing, 0). -1, with
// nothing registered, when the planar face is not a plane, a face of type 3 has no straight edge along x, or a
// face's direction is neither 1 nor 2. A surface that cannot be read throws false.
ZRL_EXPORT int zf_ufill_chamfer_sketches(CNoxUnfoldModel& model, const QelFace& planarFace,
                                         const zf_ufill_region& region, const CNoxSMChamfer& chamfer);
