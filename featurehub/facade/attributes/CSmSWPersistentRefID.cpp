#include "featurehub/facade/attributes/CSmSWPersistentRefID.h"

#include <algorithm>

#include "featurehub/facade/app/CSmFeatureHubApp.h"
#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/document/Document.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/core/Archive.h"

CSmSWPersistentRefID::CSmSWPersistentRefID(const IModelDoc2Ptr& document) {
    GetModelDocE(document);
}

CSmSWPersistentRefID::CSmSWPersistentRefID(const SWEntityPtr& object, const IModelDoc2Ptr& document) {
    GetModelDocE(document);
    if (object)
        (void)GetIDOfDispObject(object); // an object without an id leaves the wrapper empty
}

CSmSWPersistentRefID::~CSmSWPersistentRefID() = default;

bool CSmSWPersistentRefID::operator==(const CSmSWPersistentRefID& other) const {
    return m_id == other.m_id;
}

void CSmSWPersistentRefID::SetID(const std::vector<unsigned char>* id) {
    if (id)
        m_id = *id;
}

bool CSmSWPersistentRefID::SetDispObject(const SWEntityPtr& object) {
    return object && GetIDOfDispObject(object);
}

void CSmSWPersistentRefID::GetModelDocE(const IModelDoc2Ptr& document) {
    if (document) {
        m_document = document;
        return;
    }
    HostApplication* app = nullptr;
    m_document = CSmFeatureHubApp::Instance().GetSldworks(&app) && app ? app->activeDocument() : nullptr;
}

bool CSmSWPersistentRefID::GetIDOfDispObject(const SWEntityPtr& object) {
    if (!m_document || !object)
        return false;
    const auto id = m_document->persistentId(object);
    if (!id.ok())
        return false;
    if (!id.value.empty())
        m_id.assign(id.value.begin(), id.value.end());
    return true;
}

bool CSmSWPersistentRefID::GetDispObjectOfID(SWEntityPtr& object) const {
    object.reset();
    if (!m_document || m_id.empty())
        return false;
    const zrl::cadhost::IdBytes bytes(m_id.begin(), m_id.end());
    auto r = m_document->objectOfId(bytes);
    // The caller relies on error code 0; a failed lookup is asked once more.
    if (!r.ok())
        r = m_document->objectOfId(bytes);
    if (!r.ok() || !r.value)
        return false;
    object = r.value;
    return true;
}

bool CSmSWPersistentRefID::Save(zrl::core::Archive& archive) const {
    try {
        archive << static_cast<std::int32_t>(m_id.size());
        if (!m_id.empty())
            archive.Write(m_id.data(), m_id.size());
        return true;
    } catch (const zrl::core::ArchiveError&) {
        return false;
    }
}

bool CSmSWPersistentRefID::Load(zrl::core::Archive& archive) {
    try {
        std::int32_t n = 0;
        archive >> n;
        if (n <= 0)
            return true;
        std::vector<unsigned char> bytes(static_cast<std::size_t>(n));
        if (archive.Read(bytes.data(), bytes.size()) != bytes.size())
            return false;
        m_id = std::move(bytes);
        return true;
    } catch (const zrl::core::ArchiveError&) {
        return false;
    }
}

namespace {

template <class T, class Cast> bool resolveAs(const CSmSWPersistentRefID& ref, std::shared_ptr<T>* out, Cast cast) {
    *out = nullptr;
    SWEntityPtr object;
    if (!ref.IsSet() || !ref.GetDispObjectOfID(object))
        return false;
    *out = cast(object);
    return *out != nullptr;
}

} // namespace

bool CSmSWFace::GetFace(IFace2Ptr* face) const {
    return resolveAs(*this, face, [](auto& o) { return o->asFace(); });
}
IFace2Ptr CSmSWFace::operator->() const {
    IFace2Ptr face;
    (void)GetFace(&face); // null when the id does not resolve
    return face;
}

bool CSmSWFace::GetNrmVector(double* normal) const {
    IFace2Ptr face;
    if (!normal || !GetFace(&face) || face->surfaceIdentity() != zrl::cadhost::kSurfacePlane)
        return false;
    const std::vector<double> p = face->surfaceParameters();
    const double sense = face->reversed() ? -1.0 : 1.0;
    for (int i = 0; i < 3; ++i)
        normal[i] = sense * p[i];
    return true;
}

bool CSmSWFace::GetEdgesOfOuterLoop(std::vector<IEdgePtr>& edges) const {
    IFace2Ptr face;
    if (!GetFace(&face))
        return false;
    const auto loops = face->loops();
    if (loops.empty())
        return false;
    edges = loops.front()->edges();
    return true;
}

bool CSmSWFace::GetEdges(std::vector<CSmSWEdge*>& edges) const {
    IFace2Ptr face;
    if (!GetFace(&face))
        return false;
    for (const IEdgePtr& e : face->edges())
        edges.push_back(new CSmSWEdge(e, m_document));
    return true;
}

bool CSmSWFace::GetCommonEdges(const IFace2Ptr& other, std::vector<CSmSWEdge*>& edges) const {
    IFace2Ptr face;
    if (!other || !GetFace(&face))
        return false;
    const auto theirs = other->edges();
    for (const IEdgePtr& e : face->edges())
        if (std::find(theirs.begin(), theirs.end(), e) != theirs.end())
            edges.push_back(new CSmSWEdge(e, m_document));
    return true;
}

bool CSmSWEdge::GetEdge(IEdgePtr* edge) const {
    return resolveAs(*this, edge, [](auto& o) { return o->asEdge(); });
}
IEdgePtr CSmSWEdge::operator->() const {
    IEdgePtr edge;
    (void)GetEdge(&edge); // null when the id does not resolve
    return edge;
}

bool CSmSWEdge::GetVertPosition(bool start, double* position) const {
    IEdgePtr edge;
    if (!position || !GetEdge(&edge))
        return false;
    const IVertexPtr v = start ? edge->startVertex() : edge->endVertex();
    if (!v)
        return false;
    const auto p = v->point();
    std::copy(p.begin(), p.end(), position);
    return true;
}

bool CSmSWVertex::GetVertex(IVertexPtr* vertex) const {
    return resolveAs(*this, vertex, [](auto& o) { return o->asVertex(); });
}
IVertexPtr CSmSWVertex::operator->() const {
    IVertexPtr vertex;
    (void)GetVertex(&vertex); // null when the id does not resolve
    return vertex;
}

bool CSmSWSketch::GetSketch(ISketchPtr* sketch) const {
    return resolveAs(*this, sketch, [](auto& o) { return o->asSketch(); });
}
ISketchPtr CSmSWSketch::operator->() const {
    ISketchPtr sketch;
    (void)GetSketch(&sketch); // null when the id does not resolve
    return sketch;
}

bool CSmSWSketch::operator!=(const CSmSWSketch& other) const {
    ISketchPtr mine, theirs;
    (void)GetSketch(&mine); // an unresolvable id gives no sketch
    (void)other.GetSketch(&theirs);
    return mine != theirs;
}
