// The unfold map: which entity of the flat result came from which entity of the folded model. Stage 1 marks the
// edges and vertices of the faces it offsets with their own ids (`zf_umap_markfaces`); after unbending, the marks
// found on the result and the faces' source links are collected into the maps (`zf_umap_collectfaces`); the
// gluing adds its edge and vertex pairs and the sheet builder the rotation it applies to every sheet. The map
// never deletes modeller entities.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelMatrix.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

#include <map>
#include <utility>

class ZRL_EXPORT CNox_UnfoldMap {
public:
    explicit CNox_UnfoldMap(const QelBodyGroup& group);
    virtual ~CNox_UnfoldMap() = default;
    CNox_UnfoldMap(const CNox_UnfoldMap&) = delete;
    CNox_UnfoldMap& operator=(const CNox_UnfoldMap&) = delete;

    void ResetState();
    // The rotation x -> R.x - R.p of `angle` about `axis` through p.
    void SetRotation(const QelPosition& point, const QelUnitVector& axis, double angle);
    // A key already present keeps its old value.
    void AddGlueEdgePair(const QelEdge& key, const QelEdge& value);
    void AddGlueVertexPair(const QelVertex& key, const QelVertex& value);
    // reverse false: the results of the source; true: the sources of the result. True when any was found.
    bool FindVertices(const QelVertex& vertex, QelList<QelVertex>& out, bool reverse) const;
    bool FindFaces(const QelFace& face, QelList<QelFace>& out, bool reverse) const;

    int GetMarkerId() const { return markerId; }
    bool HasRotation() const { return hasRotation; }
    const QelMatrix& GetRotationMatrix() const { return rotation; }
    const QelPosition& GetRotationTranslation() const { return translation; }
    double GetRotationAngle() const { return angle; }
    const QelBodyGroup& GetBodyGroup() const { return bodyGroup; }
    const std::multimap<QelEdge, QelEdge>& GetEdgeMap() const { return edgeMap; }
    const std::multimap<QelVertex, QelVertex>& GetVertexMap() const { return vertexMap; }
    const std::multimap<QelFace, QelFace>& GetFaceMap() const { return faceMap; }
    const std::map<QelEdge, QelEdge>& GetGlueEdges() const { return glueEdges; }
    const std::map<QelVertex, QelVertex>& GetGlueVertices() const { return glueVertices; }

private:
    friend bool zf_umap_markfaces(CNox_UnfoldMap& map, const QelList<QelFace>& faces);
    friend bool zf_umap_collectfaces(CNox_UnfoldMap& map, const QelList<QelFace>& faces);

    std::map<QelEdge, QelEdge> glueEdges;
    std::map<QelVertex, QelVertex> glueVertices;
    int markerId = 0;
    std::multimap<QelEdge, QelEdge> edgeMap;
    std::multimap<QelVertex, QelVertex> vertexMap;
    std::multimap<QelFace, QelFace> faceMap;
    bool hasRotation = false;
    QelMatrix rotation;
    QelPosition translation;
    double angle = 0.0;
    QelUnitVector axis;
    QelPosition point;
    QelBodyGroup bodyGroup;
    QelBodyGroup bodyGroup2;
};

// Marks every edge and vertex of the faces' loops with a fresh temporary id (the map's marker id) holding the
// entity's own id. Always true.
ZRL_EXPORT bool zf_umap_markfaces(CNox_UnfoldMap& map, const QelList<QelFace>& faces);
// Records source -> result for the marked edges and vertices of the faces and for the faces' source links.
// Always true.
ZRL_EXPORT bool zf_umap_collectfaces(CNox_UnfoldMap& map, const QelList<QelFace>& faces);
// The second face of the first pair whose first face is the face; `out` unchanged when none.
ZRL_EXPORT void zf_ufacepair_find(const QelList<std::pair<QelFace, QelFace>>& pairs, const QelFace& face, QelFace& out);
// The entity the "ZSORGLP" link of the entity names; true when it is valid.
ZRL_EXPORT bool zf_umap_orgentity(const CNox_UnfoldMap* map, const QelEntity& entity, QelEntity& out);
