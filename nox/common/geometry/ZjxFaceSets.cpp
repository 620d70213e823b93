#include "nox/common/geometry/ZjxFaceSets.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelModeler.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr std::int32_t kMarkValue = 1;

void Mark(const QelFace& face, int id) {
    (void)face.SetTempAttribute(id, 4, &kMarkValue); // a face of the walk is valid: the mark is not refused
}

// The faces of the body that carry the id, in face order; false when the faces cannot be had.
bool MarkedFaces(const QelBody& body, int id, QelList<QelFace>& faces, QelList<QelFace>& marked) {
    if (!body.GetAllFaces(faces).Ok()) {
        return false;
    }
    for (const QelFace& face : faces) {
        if (face.IsTempAttributeExist(id)) {
            marked.push_back(face);
        }
    }
    return true;
}

} // namespace

bool nox::DeleteFaces(const QelList<QelFace>& faces) {
    for (const QelFace& face : faces) {
        if (!face.GetBody().DeleteFaceFromSheetBody(face).Ok()) {
            return false;
        }
    }
    return true;
}

int zjx_commonGetLaminarAndWireEdges(const QelBody& body, QelList<QelList<QelEdge>>& table) {
    table.clear();
    switch (body.GetBodyType()) {
    case qel::kBodySheet: {
        QelList<QelList<QelEdge>> chains;
        if (!body.GetLaminarEdges(chains).Ok()) {
            return -1;
        }
        table = chains;
        return 0;
    }
    case qel::kBodyWire: {
        QelList<QelEdge> edges;
        if (!body.GetAllEdges(edges).Ok()) {
            return -1;
        }
        table.push_back(edges);
        return 0;
    }
    default:
        return -1;
    }
}

int zjx_RestTolerantOfLaminarEdges(const QelBodyGroup& group) {
    QelList<QelBody> bodies;
    if (!group.IsValid() || !group.GetAllBodies(bodies).Ok()) {
        return -1;
    }
    for (const QelBody& body : bodies) {
        if (zjx_RestTolerantOfLaminarEdges(body) != 0) {
            return -1;
        }
    }
    CNoxDebugWriteModel dump;
    (void)dump.WriteModel("zjx_RestTolerantOfLaminarEdges"); // a debug dump never fails the step
    return 0;
}

int zjx_deleteloop_attid(const QelBody& body, int id) {
    QelList<QelFace> faces;
    QelList<QelFace> marked;
    if (MarkedFaces(body, id, faces, marked) && !marked.empty()) {
        (void)nox::DeleteFaces(marked); // the deletion's answer is not used
    }
    return 0;
}

int zjx_deleteloop_attid_inBdyGp(const QelBody& body, int id) {
    const QelBodyGroup group = body.GetBodyGroup();
    QelList<QelBody> bodies;
    if (!group.IsValid() || !group.GetAllBodies(bodies).Ok()) {
        return -1;
    }
    for (const QelBody& member : bodies) {
        QelList<QelFace> faces;
        QelList<QelFace> marked;
        if (!MarkedFaces(member, id, faces, marked)) {
            return -1;
        }
        if (faces.empty() || marked.empty()) {
            continue;
        }
        if (!nox::DeleteFaces(marked)) {
            return -1;
        }
        if (marked.size() == faces.size() && member.IsValid()) {
            if (!group.RemoveBody(member).Ok() || !member.DeleteBody(true).Ok()) {
                return -1;
            }
        }
    }
    return 0;
}

bool zs_paper_getAdjFaces(const QelFace& start, QelList<QelFace>& candidates, int id, QelList<QelFace>& set) {
    set.push_back(start);
    Mark(start, id);
    QelList<QelFace> adjacent;
    (void)start.GetAdjFaces(adjacent); // a face whose neighbours cannot be had has none to walk
    for (const QelFace& next : adjacent) {
        if (next == start || next.IsTempAttributeExist(id)) {
            continue;
        }
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const QelFace& candidate) {
            return candidate == next && !candidate.IsTempAttributeExist(id);
        });
        if (found != candidates.end()) {
            Mark(next, id);
            const QelFace copy = *found;
            candidates.erase(found);
            zs_paper_getAdjFaces(copy, candidates, id, set);
        }
        if (!next.IsTempAttributeExist(id)) {
            Mark(next, id); // no candidate: not looked at again
        }
    }
    return true;
}

int zjx_GetFaceSetTableFromFaceList(QelList<QelFace>& faces, QelList<QelList<QelFace>>& table) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return 0;
    }
    const int id = modeler->GenTempAttributeId();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const QelFace face = faces[i];
        if (face.IsTempAttributeExist(id)) {
            continue;
        }
        QelList<QelFace> set;
        zs_paper_getAdjFaces(face, faces, id, set);
        if (!set.empty()) {
            table.push_back(set);
        }
    }
    return 0;
}

namespace {

// The bodies of the group, none when they cannot be had.
QelList<QelBody> BodiesOf(const QelBodyGroup& group) {
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok()) {
        bodies.clear();
    }
    return bodies;
}

// Sorts the faces of the body by the temporary id; a body whose faces cannot be had has none.
void SortFaces(const QelBody& body, int id, QelList<QelFace>& marked, QelList<QelFace>& unmarked) {
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return;
    }
    for (const QelFace& face : faces) {
        (face.IsTempAttributeExist(id) ? marked : unmarked).push_back(face);
    }
}

// Takes the body out of its group and deletes it; false when that fails.
bool DeleteBodyOfGroup(const QelBody& body) {
    return body.DeleteBody(true).Ok();
}

} // namespace

int zs_paper_GetFaceSetTableByTempAttID(QelBodyGroup& group, int id, bool marked, QelList<QelList<QelFace>>& table) {
    QelList<QelFace> markedFaces;
    QelList<QelFace> unmarkedFaces;
    for (const QelBody& body : BodiesOf(group)) {
        if (body.GetBodyType() != qel::kBodyWire) {
            SortFaces(body, id, markedFaces, unmarkedFaces);
        }
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return 0;
    }
    QelList<QelFace>& chosen = marked ? markedFaces : unmarkedFaces;
    const int walk = modeler->GenTempAttributeId();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const QelFace face = chosen[i];
        if (face.IsTempAttributeExist(walk)) {
            continue;
        }
        QelList<QelFace> set;
        zs_paper_getAdjFaces(face, chosen, walk, set);
        if (!set.empty()) {
            table.push_back(set);
        }
    }
    return 0;
}

int zs_paper_delatSetLoop(QelBodyGroup& group, int id, bool marked, int& count) {
    count = 0;
    QelList<QelFace> toDelete;
    for (const QelBody& body : BodiesOf(group)) {
        if (body.GetBodyType() == qel::kBodyWire) {
            if (body.IsTempAttributeExist(id) == marked) {
                if (!DeleteBodyOfGroup(body)) {
                    return -1;
                }
                ++count;
            }
            continue;
        }
        QelList<QelFace> markedFaces;
        QelList<QelFace> unmarkedFaces;
        SortFaces(body, id, markedFaces, unmarkedFaces);
        const QelList<QelFace>& going = marked ? markedFaces : unmarkedFaces;
        const QelList<QelFace>& staying = marked ? unmarkedFaces : markedFaces;
        if (staying.empty()) {
            if (!DeleteBodyOfGroup(body)) {
                return -1;
            }
            continue;
        }
        toDelete.insert(toDelete.end(), going.begin(), going.end());
    }

    std::map<int, std::pair<QelBody, QelList<QelFace>>> byBody;
    for (const QelFace& face : toDelete) {
        const QelBody body = face.GetBody();
        if (!body.IsValid()) {
            continue;
        }
        auto& entry = byBody[body.GetTag()];
        entry.first = body;
        entry.second.push_back(face);
    }
    QelModeler* modeler = QelModeler::Instance();
    for (const auto& [tag, entry] : byBody) {
        QelList<QelBody> pieces;
        if (modeler == nullptr || !modeler->DeleteFaces(entry.second, pieces).Ok()) {
            return -1;
        }
        QelList<QelBody> kept;
        for (const QelBody& piece : pieces) {
            if (piece.GetBodyType() == qel::kBodyWire) {
                if (!DeleteBodyOfGroup(piece)) {
                    return -1;
                }
            } else {
                kept.push_back(piece);
            }
        }
        if (!kept.empty() && !group.AddBodies(kept).Ok()) {
            return -1;
        }
        count += static_cast<int>(entry.second.size());
    }
    return 0;
}
