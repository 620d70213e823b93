// Constructions the engines share on faces and bodies: a frame placed on an edge of a face (hole and forming
// frames), the vertex of the opposite sheet face that answers a vertex of this face, a hole cut into a sheet face
// along a closed curve sequence, centres of a body and of curves (where messages are annotated) and the number of
// frames of the model. Lengths are metres; routines answer 0 or -1, or a bool.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

// The unit vector from the first vertex's point to the second's; -1 (out unchanged) when they coincide.
[[nodiscard]] ZRL_EXPORT int zs_qmksd_uvct2vt(const QelVertex& from, const QelVertex& to, QelUnitVector& direction);

// A new frame on the edge of the planar face: origin at the edge's start (place 0) or middle (place 0.5), x
// along the edge, y into the face; it depends on the face's body group, the caller deletes it. -1 for another
// place, an edge whose ends coincide or a frame the modeller refuses.
[[nodiscard]] ZRL_EXPORT int zjx_makeframe_onedge(const QelFace& face, const QelEdge& edge, double place,
                                                  QelFrame& frame);

// The vertex of the offset face (the candidate parallel to the face, of the same sense, `offset` away and lying
// over it) nearest to the vertex moved by the offset along the face normal; without such a face, the nearest
// vertex of the whole candidate set. The out vertex is unchanged when none was found.
[[nodiscard]] ZRL_EXPORT int zjx_getvertex_ref_frmoffplp(const QelFace& face, const QelVertex& vertex, double offset,
                                                         const QelList<QelFace>& candidates, QelVertex& reference);

// Cuts the closed curve sequence into the sheet face as a hole; the face may be replaced by the face that
// remains; the hole's edges are appended.
[[nodiscard]] ZRL_EXPORT int zjx_CreateHoleFromCurveSeqOnFace(QelFace& face, const QelList<QelCurve>& curves,
                                                              QelList<QelEdge>& edges);

// The centre of the body's characteristic points (vertices; centres of closed circles and ellipses; control
// points of other closed curves); false for a body without edges.
[[nodiscard]] ZRL_EXPORT bool NoxraShCenter(const QelBody& body, QelPosition& centre);

// The mean of the 11 division points of every curve; unchanged without points. 0.
[[nodiscard]] ZRL_EXPORT int zjx_GetCenterOfCurves(const QelList<QelCurve>& curves, QelPosition& centre);

// The number of frames of the current model.
ZRL_EXPORT int NoxGetFrameCount();
