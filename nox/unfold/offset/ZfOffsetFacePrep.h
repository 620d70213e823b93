// Preparations of the faces the first stage offsets and of the offset faces it gets: stick edges with one free
// end removed, cylinder faces joined to a neighbour across their axis marked, cylinder and cone faces spanning
// too much divided. All answer 0 for success and -1 for failure.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

class CNoxUnfoldData;

// Deletes from the body of the first face every stick edge of the faces with exactly one free end; `count` =
// edges deleted. An edge of another body fails the call.
[[nodiscard]] ZRL_EXPORT int zf_u_deleteStickEdges(const QelList<QelFace>& faces, int& count);
// On a cylinder face of more than four edges: its straight edges that do not run along the axis get
// "zs_qsfof_cyljoin_edge" = 1; `marked` tells whether the face has any.
[[nodiscard]] ZRL_EXPORT int zs_qsfof_cyljoin_markedges(const QelFace& face, bool& marked);
// Over every face of the list: the cylinder-join test (its marks written for a yes) and the marking of the
// cylinder-join edges. -1 as soon as either fails on a face.
[[nodiscard]] ZRL_EXPORT int zs_qsfof_mark_cylinder_joins(const QelList<QelFace>& faces);
// Replaces every cylinder or cone face of the list that the imprint divides by its pieces, each linked with the
// face's source ("ZSORGLP", "ZJXDIVIDELOOP"); a divided face without a valid source leaves the list with its
// pieces. -1 for an empty list or a failed imprint (the list unchanged).
[[nodiscard]] ZRL_EXPORT int DivideCylConeOffsetFace(QelList<QelFace>& faces);
