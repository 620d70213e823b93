// Removing redundant topology of developed sheets: the two edges at a vertex merged into one, the faces across a
// list of edges merged, and edges deleted with their faces merged. Because a merge would also fuse edges where
// the sheet touches itself, the merging routines put a clearance in first and take it out afterwards. Routines
// answer 0 or -1; nothing is undone after a failure and no message is written.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVertex.h"

// Removes the vertex by merging its two edges; -1 for a vertex with other than two edges.
[[nodiscard]] ZRL_EXPORT int zjx_MergeVertex(const QelBody& body, const QelVertex& vertex);
// Merges the faces across the edges; edges the modeller's merge leaves go with `zjx_MergeEdgeList_sub`.
[[nodiscard]] ZRL_EXPORT int zjx_MergeEdgeList(const QelBody& body, const QelList<QelEdge>& edges);
// Deletes the still-valid edges of the list, gives the remaining faces their surfaces back and turns the body
// over when it is left with a plane facing down (-z).
[[nodiscard]] ZRL_EXPORT int zjx_MergeEdgeList_sub(const QelBody& body, const QelList<QelEdge>& edges);
// Deletes each edge and merges the faces on its two sides; open edges and edges the modeller cannot delete that
// way go to `zjx_MergeEdgeList` on the body of the first of them. -1 for an edge without a face.
[[nodiscard]] ZRL_EXPORT int zjx_DeleteEdgeMergeFaces(const QelList<QelEdge>& edges);
