// The last step of the second stage of an unfold: the raw flat sheets (planar faces at z = 0 glued along their
// seams, bend faces carrying their bend record and unbend value) become finished flat sheets. Per sheet: the
// self-intersection check (`ChkInt`), the bend lines of the bend faces, the seams removed so that the sheet is one
// face, the ends of V-bend strips re-cut, the edges left at the seams' ends joined, fold-backs rebuilt and free-form
// edges made lines or arcs. Then all sheets are turned into the unfold direction and moved to the origin, or laid
// out one above the other 0.01 m apart when they would overlap. After the joints of each sheet, its outline has its
// short edges revised (`RevShape` 1), or its short edges and small curves (2); a failed revision logs
// "IDS_NoxERRLOG_028" and fails the build. The regions found by the check are reported.
//
// Not done yet, whatever their settings say: scribe reference lines (`Kegaki`), grid recognition, the hole revision
// over surfaces, slit processing, projection holes, the base-face placement of a fixed sketch (the unfold direction
// decides instead).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVertex.h"

class CNoxUnfoldData;

// 0, or -1 when a step fails; nothing done before the failure is undone. A sheet must come out as one face unless
// the unfold conditions' `SplineCorrectType` is 2. The stage driver logs the failure.
[[nodiscard]] ZRL_EXPORT int zf_u_BuildUnfoldSheets(CNoxUnfoldData& data);
// Appends, for every edge in list order, its start and then its end vertex when exactly three edges meet there (a
// vertex reached twice is appended twice). The mark is not used. Always 0.
[[nodiscard]] ZRL_EXPORT int zf_u_GetThreeEdgeVertices(const QelList<QelEdge>& edges, int mark,
                                                       QelList<QelVertex>& vertices);
