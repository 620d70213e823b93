// Turning a developed face into flat geometry of the unfold result: the first face of a sheet becomes a new
// unfold sheet (`CNoxUnfoldData::AddFlatFaceUnfoldSheet`), every later face is placed at the flat partner of the
// edge that joins it to a face already flat and glued onto the sheet that holds that edge, or becomes a sheet of
// its own when it must stay apart (`zf_ucrpf_KM`). Both record which 3D edge and vertex became which flat curve,
// position, edge and vertex.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"

class CNoxUnfoldData;
class CNoxUnfoldSheet;
struct zf_uface_flat;

// Flat faces whose offset source is a straight edge (a V-bend strip) carry this, with the value 4.
inline constexpr char kAttrOffsetLineEdge[] = "zf_offset_orgtype_lineedge";
inline constexpr char kAttrBlendConnectEdge[] = "zs_unfold_blend_connectedge";
// The tool-position mark of a planar face, carried over to its flat face when the flat sketch is fixed.
inline constexpr char kAttrToolPosition[] = "!toatss";

// Places the developed face (the outer loop's curves in `record.loopCurves[0]`) at the flat partner of the
// connecting edge of `connect` and glues it onto the current sheet (or another sheet holding all its glue edges);
// a face that stays apart becomes a new sheet. `sheet` is the sheet that took the face, `flatFace` its flat face,
// `placement` the frame the face was placed in (left current). 0, or -1 on failure.
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_KM(CNoxUnfoldData* data, zf_uface_flat& record, const QelEdgeVertex& connect,
                                         const QelFrame& development, QelFrame& placement, CNoxUnfoldSheet*& sheet,
                                         QelFace& flatFace);
