#include "nox/unfold/map/CNox_UnfoldMap.h"

#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"

#include <cstdint>

namespace {

// The first entry of the key; the pair is recorded unless that entry already maps to the value.
template <class T> void Record(std::multimap<T, T>& map, const T& key, const T& value) {
    const auto found = map.find(key);
    if (found != map.end() && found->second == value) {
        return;
    }
    map.emplace(key, value);
}

template <class T> bool ReadMark(const T& entity, int id, std::int32_t& tag) {
    return entity.IsTempAttributeExist(id) && entity.GetTempAttribute(id, sizeof tag, &tag).Ok();
}

} // namespace

void CNox_UnfoldMapDeleter::operator()(CNox_UnfoldMap* map) const {
    delete map;
}

CNox_UnfoldMap::CNox_UnfoldMap(const QelBodyGroup& group) : bodyGroup(group) {
    ResetState();
}

void CNox_UnfoldMap::ResetState() {
    markerId = 0;
    hasRotation = false;
    angle = 0.0;
}

void CNox_UnfoldMap::SetRotation(const QelPosition& p, const QelUnitVector& rotationAxis, double rotationAngle) {
    hasRotation = true;
    rotation = ::GetRotationMatrix(rotationAngle, rotationAxis);
    translation = (GetScalingQelMatrix(-1.0) * rotation) * p;
    angle = rotationAngle;
    axis = rotationAxis;
    point = p;
}

void CNox_UnfoldMap::AddGlueEdgePair(const QelEdge& key, const QelEdge& value) {
    glueEdges.emplace(key, value);
}

void CNox_UnfoldMap::AddGlueVertexPair(const QelVertex& key, const QelVertex& value) {
    glueVertices.emplace(key, value);
}

bool CNox_UnfoldMap::FindVertices(const QelVertex& vertex, QelList<QelVertex>& out, bool reverse) const {
    out.clear();
    for (const auto& [key, value] : vertexMap) {
        if (reverse ? value == vertex : key == vertex) {
            out.push_back(reverse ? key : value);
        }
    }
    return !out.empty();
}

bool CNox_UnfoldMap::FindFaces(const QelFace& face, QelList<QelFace>& out, bool reverse) const {
    out.clear();
    if (reverse) {
        for (const auto& [key, value] : faceMap) {
            if (value == face) {
                out.push_back(key);
            }
        }
    } else {
        const auto [first, last] = faceMap.equal_range(face);
        for (auto it = first; it != last; ++it) {
            out.push_back(it->second);
        }
    }
    return !out.empty();
}

bool zf_umap_markfaces(CNox_UnfoldMap& map, const QelList<QelFace>& faces) {
    map.markerId = QelModeler::Instance()->GenTempAttributeId();
    for (const QelFace& face : faces) {
        QelList<QelLoop> loops;
        (void)face.GetAllLoops(loops); // a face whose loops cannot be read has nothing to mark
        for (const QelLoop& loop : loops) {
            QelList<QelEdgeVertex> pairs;
            (void)loop.GetEdgeVertexPairs(pairs);
            for (const QelEdgeVertex& pair : pairs) {
                for (const QelEntity& entity : {QelEntity(pair.edge), QelEntity(pair.vertex)}) {
                    if (entity.IsValid()) {
                        const std::int32_t tag = entity.GetTag();
                        (void)entity.SetTempAttribute(map.markerId, sizeof tag, &tag);
                    }
                }
            }
        }
    }
    return true;
}

bool zf_umap_collectfaces(CNox_UnfoldMap& map, const QelList<QelFace>& faces) {
    const int recorded = QelModeler::Instance()->GenTempAttributeId();
    const std::int32_t one = 1;
    for (const QelFace& face : faces) {
        QelList<QelEdge> edges;
        (void)face.GetAllEdges(edges);
        for (const QelEdge& edge : edges) {
            std::int32_t tag = 0;
            if (edge.IsTempAttributeExist(recorded) || !ReadMark(edge, map.markerId, tag)) {
                continue;
            }
            const QelEdge source(tag);
            if (source.GetEntityType() == qel::kEntityEdge) {
                Record(map.edgeMap, source, edge);
                (void)edge.SetTempAttribute(recorded, sizeof one, &one);
            }
        }
        QelList<QelVertex> vertices;
        (void)face.GetAllVertices(vertices);
        for (const QelVertex& vertex : vertices) {
            std::int32_t tag = 0;
            if (!(vertex.GetEntityType() == qel::kEntityVertex) || vertex.IsTempAttributeExist(recorded) ||
                !ReadMark(vertex, map.markerId, tag)) {
                continue;
            }
            const QelVertex source(tag);
            if (source.GetEntityType() == qel::kEntityVertex) {
                Record(map.vertexMap, source, vertex);
                (void)vertex.SetTempAttribute(recorded, sizeof one, &one);
            }
        }
        QelEntity linked;
        if (zf_uatget_orglp(face, linked) == 1 && (linked.GetEntityType() == qel::kEntityFace)) {
            Record(map.faceMap, QelFace(linked), face);
        }
    }
    return true;
}

bool zf_umap_orgentity(const CNox_UnfoldMap* /*map*/, const QelEntity& entity, QelEntity& out) {
    return zf_uatget_orglp(entity, out) == 1 && out.IsValid();
}

void zf_ufacepair_find(const QelList<std::pair<QelFace, QelFace>>& pairs, const QelFace& face, QelFace& out) {
    for (const auto& [first, second] : pairs) {
        if (first == face) {
            out = second;
            return;
        }
    }
}

void CNoxUnfoldData::InitUnfoldMap() {
    unfoldMap.reset(new CNox_UnfoldMap(GetFoldBody()));
}
