// Joining the outline of a jog forming. The outline of a jog (press kinds 5 and 6) can end up as several runs of
// edges marked "K7EXED" on different flat faces, often of different bodies of one body group. Before unfolding
// the runs of one forming are joined again: the forming's boundary-fill curves supply the open curve sequences
// leading from the end of one run to the start of the next, a flat patch is built inside the closed outline the
// runs and those sequences form, and the patch is sewn to the run bodies, which become one body. Here are the
// building blocks (collecting the runs, pairing their ends, building and sewing the patch) and two curve
// operations shared with the outline conversion: transforming a curve-sequence table and cutting a curve at a
// position. Routines answer 0 or -1.
#pragma once

#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVertex.h"

#include <cstdint>
#include <vector>

class CNoxSMModel;

// One run of marked edges on one flat face: its edges in loop order and its vertices from start to end.
struct zsf_jog_edge_inf {
    QelFace face;
    std::int32_t edgeCount = 0;
    QelList<QelEdge> edges;
    std::int32_t vertexCount = 0;
    QelList<QelVertex> vertices;
};

// The runs of one jog forming, in the order found.
struct zsf_jog_inf {
    std::int32_t formGroupNumber = 0;
    std::int32_t seqnum = 0;
    std::int32_t count = 0;
    std::vector<zsf_jog_edge_inf> items;
};

// One connection: the run end where a connecting curve sequence starts and the run end where it arrives.
struct zsf_conecting_inf {
    QelVertex startVertex;
    QelVertex endVertex;
};

// Replaces every curve of the table by its image under the transform, applied to the curve's model geometry;
// the curves replaced are deleted.
ZRL_EXPORT void zjx_transform_cvseqtab(QelList<QelList<QelCurve>>& table, const QelTransf& transform);

// Collects the runs of the first forming met whose runs do not carry the temporary mark `id` yet, marks their
// edges with it and appends them to `inf.items`; `found` tells whether any were. -1 when a face's inner loops
// cannot be listed.
[[nodiscard]] ZRL_EXPORT int zjx_change_getjoginf(const QelBodyGroup& group, int id, zsf_jog_inf& inf, bool* found);
// Walks from run to run along the forming's outline and fills the connections and their curve sequences (new
// curves the caller owns). The forming's base frame must be current. With the sequences crossing: 0, `ok` false
// and the warning "IDS_NoxERRLOG_193". -1 (with `ok` false where the walk broke off) when the forming is not a
// jog with front curves or the outline does not join the runs.
[[nodiscard]] ZRL_EXPORT int zjx_change_getpairvertex(CNoxSMModel* model, const QelBodyGroup& group, zsf_jog_inf& inf,
                                                      std::vector<zsf_conecting_inf>& pairs, bool* ok,
                                                      QelList<QelList<QelCurve>>& cvseqtab);
// The first open sequence of the table with an end at the vertex: copied into `seq` (new curves), its other end
// in `endPosition`. Always 0.
ZRL_EXPORT int zjx_change_getcvseq(CNoxSMModel* model, const QelVertex& vertex, const zsf_press_outline_inf& table,
                                   bool* found, QelList<QelCurve>& seq, QelPosition& endPosition);
// Whether any two sequences of the table cross.
[[nodiscard]] ZRL_EXPORT int zjx_change_cvseqtab_crosschk(const QelList<QelList<QelCurve>>& table, bool* cross);
// Builds the patch inside the runs and the connecting sequences, sews it and the run bodies into one body of the
// group and answers the resulting base face.
[[nodiscard]] ZRL_EXPORT int zjx_change_connectshell(const QelBodyGroup& group, zsf_jog_inf& inf,
                                                     std::vector<zsf_conecting_inf>& pairs,
                                                     QelList<QelList<QelCurve>>& cvseqtab, QelFace* face);
// Sews the patch to the face's body at the edges marked `id`, then every other run body, merging across the sewn
// edges; `result` is the face's body.
[[nodiscard]] ZRL_EXPORT int zjx_change_connectshell_SewBodies(const QelFace& face, const QelBody& patch,
                                                               const QelList<QelBody>& bodies, int id, QelBody& result);
// The first run whose face is not the face the forming lies on takes the new face.
[[nodiscard]] ZRL_EXPORT int zjx_frmloopidinf_mentenance(CNoxSMModel* model, const QelBodyGroup& group,
                                                         const QelFace& face, zsf_jog_inf& inf);
// A spline copy of the curve cut at the position: the part from the position to the end (`keepEnd`) or from the
// start to the position. The caller deletes it.
[[nodiscard]] ZRL_EXPORT int zjx_cutcv_atpos(const QelCurve& curve, const QelPosition& position, bool keepEnd,
                                             QelCurve& result);
