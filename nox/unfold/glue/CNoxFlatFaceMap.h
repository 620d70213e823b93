// The face development map of one face turned flat: which 3D edge became which flat curve, which 3D vertex became
// which flat position and, once the flat body exists, which 3D edge became which flat edge. The map lives for one
// face operation; the unfold sheet keeps copies of its first two maps. Beside it, the placement of one loop's
// developed curves into the current frame, the matching of a flat loop's boundary with the 3D edges and vertices
// (which fills the flat correspondence registries) and the way back from a flat loop to its 3D loop.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

#include <map>

class CNoxUnfoldData;

class ZRL_EXPORT CNoxFlatFaceMap {
public:
    CNoxFlatFaceMap() = default;
    // Deletes the curves the map holds.
    ~CNoxFlatFaceMap();
    // The map owns its curves: it is never copied.
    CNoxFlatFaceMap(const CNoxFlatFaceMap&) = delete;
    CNoxFlatFaceMap& operator=(const CNoxFlatFaceMap&) = delete;

    // True and the stored curve (still the map's) when the edge has one.
    bool GetCurve(const QelEdge& edge, QelCurve& curve) const;
    // Stores a copy of the curve for the edge, replacing (and deleting) the one before. The copy is held in the
    // current frame when that is not the model frame. False when no copy can be made.
    bool SetCurve(const QelEdge& edge, const QelCurve& curve);
    // Records the flat position of the vertex (given in the current frame, kept in model coordinates); a vertex
    // recorded before keeps its first position.
    void SetPosition(const QelVertex& vertex, const QelPosition& position);
    bool GetPosition(const QelVertex& vertex, QelPosition& position) const;
    // Copies of the maps (the curve handles stay the map's).
    void GetEdgeCurveMap(std::map<QelEdge, QelCurve>& out) const { out = edgeCurves; }
    void GetVertexPositionMap(std::map<QelVertex, QelPosition>& out) const { out = vertexPositions; }
    // 3D edge -> flat edge; an edge paired before keeps its first flat edge.
    void SetFlatEdge(const QelEdge& edge, const QelEdge& flat) { edgeEdges.try_emplace(edge, flat); }
    const std::map<QelEdge, QelEdge>& GetEdgeEdgeMap() const { return edgeEdges; }

private:
    std::map<QelEdge, QelCurve> edgeCurves;
    std::map<QelVertex, QelPosition> vertexPositions;
    std::map<QelEdge, QelEdge> edgeEdges;
};

// Places the developed curves of the loop into the current frame, in loop order and without degenerate curves,
// appending them to `out` and recording edge -> curve and vertex -> position in the map. The curves match the
// loop's edge-vertex pairs when there are as many (more than one), or one pair has one or two curves. 0, or 1 for
// an invalid loop, curves that do not match it or curves that are all degenerate (`out` unchanged then).
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_develop_loop(CNoxUnfoldData* data, const QelLoop& loop,
                                                   const QelList<QelCurve>& curves, CNoxFlatFaceMap& map,
                                                   QelList<QelCurve>& out);

// Pairs the open edges and the vertices of a loop of the flat body with the 3D edges and vertices whose flat
// curves and positions the map recorded, into the flat correspondence registries and the map's edge -> edge
// map. An edge or vertex that matches nothing gets no pair. True.
ZRL_EXPORT bool zf_ucrpf_match_flat_loop(CNoxFlatFaceMap& map, const QelLoop& flatLoop);

// The 3D loop of a flat loop: through the first of its edges that the map pairs with a 3D edge, that edge's loop
// of the same kind (inner or outer). False when none is found.
[[nodiscard]] ZRL_EXPORT bool zf_ucrpf_find_3d_loop(const CNoxFlatFaceMap& map, const QelLoop& flatLoop,
                                                    QelLoop& loop3d);
