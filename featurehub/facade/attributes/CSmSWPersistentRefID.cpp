#include "featurehub/facade/attributes/CSmSWPersistentRefID.h"

#include <algorithm>

#include "featurehub/facade/app/CSmFeatureHubApp.h"
#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/document/Document.h"
#include "platform/cadhost/features/Feature.h"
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

// ---- sketch segments and points ----

CSmSWSketchSegment::CSmSWSketchSegment(const IModelDoc2Ptr& document, bool compareById)
    : CSmSWPersistentRefID(document), m_compareById(compareById) {}

CSmSWSketchSegment::CSmSWSketchSegment(const ISketchSegmentPtr& segment, const IModelDoc2Ptr& document,
                                       bool compareById)
    : CSmSWPersistentRefID(segment, document), m_compareById(compareById) {
    if (compareById || !segment)
        return;
    const auto sketch = segment->sketch();
    const auto id = segment->segmentId();
    const auto type = segment->type();
    if (sketch.ok() && sketch.value)
        m_sketch = sketch.value;
    if (id.ok()) {
        m_segmentId[0] = id.value[0];
        m_segmentId[1] = id.value[1];
    }
    if (type.ok())
        m_type = type.value;
    m_valid = sketch.ok() && sketch.value && id.ok() && type.ok();
}

bool CSmSWSketchSegment::operator==(const CSmSWSketchSegment& other) const {
    if (m_compareById)
        return CSmSWPersistentRefID::operator==(other);
    return m_segmentId[0] == other.m_segmentId[0] && m_segmentId[1] == other.m_segmentId[1] && m_type == other.m_type;
}

bool CSmSWSketchSegment::GetObjectOfID(ISketchSegmentPtr& segment) const {
    segment.reset();
    if (m_compareById) {
        SWEntityPtr object;
        if (!IsSet() || !GetDispObjectOfID(object) || object->kind() != zrl::cadhost::EntityKind::SketchSegment)
            return false;
        segment = std::static_pointer_cast<ISketchSegment>(object);
        return true;
    }
    if (!m_sketch)
        return false;
    const auto all = m_sketch->segments();
    if (!all.ok())
        return false;
    for (const ISketchSegmentPtr& s : all.value)
        if (s->idPair()[0] == m_segmentId[0] && s->idPair()[1] == m_segmentId[1] && s->typeCode() == m_type) {
            segment = s;
            return true;
        }
    return false;
}

ISketchSegmentPtr CSmSWSketchSegment::operator->() const {
    ISketchSegmentPtr segment;
    (void)GetObjectOfID(segment); // null when it does not resolve
    return segment;
}

CSmSWSketchPoint::CSmSWSketchPoint(const IModelDoc2Ptr& document) : CSmSWPersistentRefID(document) {}

CSmSWSketchPoint::CSmSWSketchPoint(const ISketchPointPtr& point, const IModelDoc2Ptr& document)
    : CSmSWPersistentRefID(point, document) {
    if (!point)
        return;
    const auto sketch = point->sketch();
    const auto id = point->pointId();
    if (sketch.ok() && sketch.value)
        m_sketch = sketch.value;
    if (id.ok()) {
        m_pointId[0] = id.value[0];
        m_pointId[1] = id.value[1];
    }
    m_valid = sketch.ok() && sketch.value && id.ok();
}

bool CSmSWSketchPoint::operator==(const CSmSWSketchPoint& other) const {
    return m_pointId[0] == other.m_pointId[0] && m_pointId[1] == other.m_pointId[1];
}

bool CSmSWSketchPoint::GetObjectOfID(ISketchPointPtr& point) const {
    point.reset();
    if (!m_sketch)
        return false;
    const auto all = m_sketch->points();
    if (!all.ok())
        return false;
    for (const ISketchPointPtr& p : all.value)
        if (p->idPair()[0] == m_pointId[0] && p->idPair()[1] == m_pointId[1]) {
            point = p;
            return true;
        }
    return false;
}

ISketchPointPtr CSmSWSketchPoint::operator->() const {
    ISketchPointPtr point;
    (void)GetObjectOfID(point); // null when it does not resolve
    return point;
}

namespace {

ISketchPtr sketchOf(const ISketchSegmentPtr& segment, bool& ok) {
    const auto r = segment->sketch();
    ok = r.ok() && r.value;
    return r.value;
}

ISketchPtr sketchOf(const ISketchPointPtr& point, bool& ok) {
    const auto r = point->sketch();
    ok = r.ok() && r.value;
    return r.value;
}

std::shared_ptr<CSmSWSketchSegment> entryOf(const ISketchSegmentPtr& s, const IModelDoc2Ptr& doc) {
    return std::make_shared<CSmSWSketchSegment>(s, doc, false);
}

std::shared_ptr<CSmSWSketchPoint> entryOf(const ISketchPointPtr& p, const IModelDoc2Ptr& doc) {
    return std::make_shared<CSmSWSketchPoint>(p, doc);
}

} // namespace

template <class Item, class Handle>
bool CSmSWSketch::regist(const Handle& item, std::vector<std::shared_ptr<Item>>& list) {
    if (!m_document || !item)
        return false;
    const std::shared_ptr<Item> entry = entryOf(item, m_document);
    bool ok = false;
    const ISketchPtr theirs = sketchOf(item, ok);
    if (!ok)
        return false;
    CSmSWSketch temporary(theirs, m_document);
    if (!IsSet() && !SetDispObject(theirs))
        return false;
    if (*this != temporary)
        return false;
    const bool known = std::any_of(list.begin(), list.end(), [&](const auto& e) { return *e == *entry; });
    if (!known)
        list.push_back(entry);
    return true;
}

bool CSmSWSketch::RegistSegment(const ISketchSegmentPtr& segment) {
    return regist(segment, m_segments);
}
bool CSmSWSketch::RegistSegment(const ISketchPointPtr& point) {
    return regist(point, m_points);
}

bool CSmSWSketch::IsRegistSegment(const ISketchSegmentPtr& segment) const {
    if (!segment)
        return false;
    const auto probe = entryOf(segment, m_document);
    return std::any_of(m_segments.begin(), m_segments.end(), [&](const auto& e) { return *e == *probe; });
}

bool CSmSWSketch::IsRegistSegment(const ISketchPointPtr& point) const {
    if (!point)
        return false;
    const auto probe = entryOf(point, m_document);
    return std::any_of(m_points.begin(), m_points.end(), [&](const auto& e) { return *e == *probe; });
}

bool CSmSWSketch::DeleteSegments(bool /*related*/) {
    // Sketch items carry no relations on this host, so there are no related segments to take along.
    ISketchPtr sketch;
    if (!GetSketch(&sketch))
        return false;
    bool all = true;
    for (const auto& e : m_segments) {
        ISketchSegmentPtr s;
        const auto r = e->GetObjectOfID(s) ? sketch->deleteItem(s) : zrl::cadhost::Result<bool>::failure(1);
        all = all && r.ok() && r.value;
    }
    for (const auto& e : m_points) {
        ISketchPointPtr p;
        const auto r = e->GetObjectOfID(p) ? sketch->deleteItem(p) : zrl::cadhost::Result<bool>::failure(1);
        all = all && r.ok() && r.value;
    }
    m_segments.clear();
    m_points.clear();
    return all;
}
