// Small topology services over sheet bodies: the open (laminar) edges of a body or the edges of a wire body as
// edge sequences, the reset of tolerant open edges of a body group, the deletion of faces a caller marked with a
// temporary attribute id, and the grouping of faces into connected face sets through the adjacency walk. All
// answer 0 for success and -1 for failure; deletions done before a failure stay done.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

// A sheet body: its laminar edge sequences; a wire body: all its edges as one list; anything else -1. The out
// list is emptied first.
ZRL_EXPORT int zjx_commonGetLaminarAndWireEdges(const QelBody& body, QelList<QelList<QelEdge>>& table);
// Resets the tolerant laminar edges of every body of the group, then writes the debug dump
// "zjx_RestTolerantOfLaminarEdges"; -1 for an invalid group or a body that fails.
[[nodiscard]] ZRL_EXPORT int zjx_RestTolerantOfLaminarEdges(const QelBodyGroup& group);
// Deletes the faces of the body that carry the temporary id. Always 0.
ZRL_EXPORT int zjx_deleteloop_attid(const QelBody& body, int id);
// The same for every body of the body's group; a body all of whose faces carry the id is deleted whole.
[[nodiscard]] ZRL_EXPORT int zjx_deleteloop_attid_inBdyGp(const QelBody& body, int id);
// Appends one face list per connected set of the faces. The list keeps only the first face of each set; the faces
// keep the grouping mark. Always 0.
ZRL_EXPORT int zjx_GetFaceSetTableFromFaceList(QelList<QelFace>& faces, QelList<QelList<QelFace>>& table);

// The adjacency walk: appends the start face and every candidate reachable from it through adjacent candidates
// (depth first) to the set, marks them with the id and removes them, the start face excepted, from the
// candidates. Neighbours that are no candidates end up marked too. Always true.
ZRL_EXPORT bool zs_paper_getAdjFaces(const QelFace& start, QelList<QelFace>& candidates, int id, QelList<QelFace>& set);

// Appends one face set per connected piece of the faces of the group's sheet and solid bodies that carry the id
// (marked true) or do not carry it (marked false). The walk leaves a fresh temporary mark on the faces it went
// through. Always 0.
ZRL_EXPORT int zs_paper_GetFaceSetTableByTempAttID(QelBodyGroup& group, int id, bool marked,
                                                   QelList<QelList<QelFace>>& table);
// Deletes from the group the faces and wire bodies that carry the id (marked true) or do not carry it (marked
// false). A body all of whose faces go is deleted whole and not counted; the other bodies lose their faces body
// by body in ascending tag order, the pieces left join the group and wire pieces are deleted. `count` answers the
// faces deleted from bodies that stay plus the wire bodies deleted. 0, or -1 when a face deletion fails (what was
// deleted before stays deleted, `count` tells how much).
ZRL_EXPORT int zs_paper_delatSetLoop(QelBodyGroup& group, int id, bool marked, int& count);

namespace nox {

// Deletes the faces from their sheet bodies, in order; false at the first face that cannot be deleted.
[[nodiscard]] ZRL_EXPORT bool DeleteFaces(const QelList<QelFace>& faces);

} // namespace nox
