// Forming-outline conversion. Where a forming's outline was lost from a sheet face, the edges standing in its place
// carry a mark naming the forming ("K7CMPED" kind 0, "K7SLDSP" kind 1). Before unfolding, every run of
// consecutive marked edges in a flat face's outer loop is replaced by the forming's press-outline curves, face by
// face and pass by pass; the runs of jog formings ("K7EXED") are joined forming by forming. Also here: the
// deletion of marked inner loops and the check of a body group and body that the pre-processing calls
// (NoxPreProcessRoutines.h). Routines answer 0 or -1 and log nothing; the mode flag and the current frame are
// given back on every exit.
#pragma once

#include "nox/common/model/NoxPreProcessRoutines.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVertex.h"

class CNoxSMModel;

// Converts the complement-edge runs of every flat face of the body; `count` gets the passes that asked for
// another pass, over all faces.
[[nodiscard]] ZRL_EXPORT int zjx_change_fcnvattoutline(CNoxSMModel* model, const QelBody& body, int* count);
// Converts the runs of one face for kind 0 (complement edges) or 1 (solid-shape edges); `passes` gets the number
// of passes that asked for another pass. The face follows a replacement.
[[nodiscard]] ZRL_EXPORT int zjx_change_fcnvattoutline_main(CNoxSMModel* model, QelFace& face, int kind, int* passes);
// One pass over the face's outer loop; `id` marks processed edges; `again` asks for another pass.
[[nodiscard]] ZRL_EXPORT int zjx_change_fcnvattoutline_main_main(CNoxSMModel* model, QelFace& face, int id, int kind,
                                                                 bool* again);
// Replaces the run of edges (with its vertices, from the first) by the outline curves: a patch bounded by both is
// sewn to the face's body and merged into the face. The last argument is not used.
[[nodiscard]] ZRL_EXPORT int zjx_setcv_outlinecvseq(QelFace& face, const QelList<QelEdge>& runEdges,
                                                    const QelList<QelVertex>& runVertices,
                                                    const QelList<QelCurve>& outline, QelList<QelEdge>& spareEdges);
// Joins the runs of the group's jog formings, forming by forming.
[[nodiscard]] ZRL_EXPORT int zjx_change_fcnvattoutline_extendloops(CNoxSMModel* model, QelBodyGroup& group);
