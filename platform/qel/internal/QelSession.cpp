// The modelling session: the record table, tags and the entity-table services of the geometry files.
#include "platform/qel/internal/QelSession.h"

#include "platform/qel/internal/QelTopology.h"

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>

namespace qel::internal {
namespace {

std::unique_ptr<Session>& sessionSlot() {
    static std::unique_ptr<Session> session;
    return session;
}

} // namespace

int Session::NewTag() {
    // Process-wide and never reused, also across a restart of the modeller.
    static int next = 0;
    return ++next;
}

int Session::NewTempAttributeId() {
    static int next = 0;
    return ++next;
}

Session* CurrentSession() {
    return sessionSlot().get();
}

void StartSession() {
    if (!sessionSlot()) {
        sessionSlot() = std::make_unique<Session>();
    }
}

void EndSession() {
    sessionSlot().reset();
}

gp_Trsf FramePlacement(const FrameRec& frame) {
    gp_Trsf t;
    t.SetTransformation(frame.axes); // model -> local
    return t.Inverted();
}

void DeleteBodyRecords(Session& s, int bodyTag) {
    BodyRec* body = s.Find<BodyRec>(bodyTag, qel::kEntityBody);
    if (body == nullptr) {
        return;
    }
    if (GroupRec* g = s.Find<GroupRec>(body->groupTag, qel::kEntityBodyGroup)) {
        std::erase(g->bodies, bodyTag);
    }
    if (ModelRec* m = s.Find<ModelRec>(body->modelTag, kKindModel)) {
        std::erase(m->bodies, bodyTag);
    }
    for (const auto& entry : body->keys) {
        EraseTopoRecord(s, entry.second);
    }
    s.Erase(bodyTag);
}

void DeleteModelRecords(Session& s, int modelTag) {
    ModelRec* m = s.Find<ModelRec>(modelTag, kKindModel);
    if (m == nullptr) {
        return;
    }
    for (const int b : std::vector<int>(m->bodies)) {
        DeleteBodyRecords(s, b);
    }
    for (const int t : m->groups) {
        s.Erase(t);
    }
    for (const int t : m->frames) {
        s.Erase(t);
    }
    for (const int t : m->geometry) {
        s.Erase(t);
    }
    s.marks.erase(modelTag);
    std::erase(s.models, modelTag);
    if (s.currentModel == modelTag) {
        s.currentModel = s.models.empty() ? 0 : s.models.back();
    }
    s.Erase(modelTag);
}

// ---- entity-table services -------------------------------------------------------------------------------

namespace {

template <class Rec, class Data> int registerGeometry(Data data, int kind) {
    Session* s = CurrentSession();
    ModelRec* m = s != nullptr ? s->CurrentModel() : nullptr;
    if (m == nullptr) {
        return 0;
    }
    if (data.frameTag == 0) {
        data.frameTag = m->modelFrame;
    }
    const FrameRec* f = s->Find<FrameRec>(data.frameTag, qel::kEntityFrame);
    data.placement = f != nullptr ? FramePlacement(*f) : gp_Trsf();
    auto rec = std::make_unique<Rec>();
    rec->data = std::move(data);
    Rec* raw = s->Add(std::move(rec), kind, m->tag);
    m->geometry.push_back(raw->tag);
    return raw->tag;
}

} // namespace

int RegisterCurve(CurveData data) {
    if (data.curve.IsNull()) {
        return 0;
    }
    return registerGeometry<CurveRec>(std::move(data), qel::kEntityCurve);
}

int RegisterSurface(SurfaceData data) {
    if (data.surface.IsNull()) {
        return 0;
    }
    return registerGeometry<SurfaceRec>(std::move(data), qel::kEntitySurface);
}

CurveData* FindCurve(int tag) {
    CurveRec* r = FindRec<CurveRec>(tag, qel::kEntityCurve);
    return r != nullptr ? &r->data : nullptr;
}

SurfaceData* FindSurface(int tag) {
    SurfaceRec* r = FindRec<SurfaceRec>(tag, qel::kEntitySurface);
    return r != nullptr ? &r->data : nullptr;
}

QelReturnStatus DeleteGeometry(int tag) {
    Session* s = CurrentSession();
    Record* r = s != nullptr ? s->Find(tag) : nullptr;
    if (r == nullptr || (r->kind != qel::kEntityCurve && r->kind != qel::kEntitySurface)) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    const int owner = r->kind == qel::kEntityCurve ? static_cast<CurveRec*>(r)->data.ownerTag
                                                   : static_cast<SurfaceRec*>(r)->data.ownerTag;
    if (owner != 0 && s->Find(owner) != nullptr) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    if (ModelRec* m = s->Find<ModelRec>(r->modelTag, kKindModel)) {
        std::erase(m->geometry, tag);
    }
    s->Erase(tag);
    return {};
}

bool McMode() {
    const Session* s = CurrentSession();
    return s != nullptr && s->mcMode;
}

int ModelFrameTag() {
    const Session* s = CurrentSession();
    const ModelRec* m = s != nullptr ? s->CurrentModel() : nullptr;
    return m != nullptr ? m->modelFrame : 0;
}

int CurrentFrameTag() {
    const Session* s = CurrentSession();
    const ModelRec* m = s != nullptr ? s->CurrentModel() : nullptr;
    return m != nullptr ? m->currentFrame : 0;
}

gp_Trsf FrameToModel(int frameTag) {
    const FrameRec* f = FindFrame(frameTag);
    return f != nullptr ? FramePlacement(*f) : gp_Trsf();
}

gp_Trsf CallerToModel() {
    return McMode() ? gp_Trsf() : FrameToModel(CurrentFrameTag());
}

gp_Pnt PointIn(const QelPosition& p) {
    return ToPnt(p).Transformed(CallerToModel());
}

gp_Vec VectorIn(const QelVector& v) {
    return ToVec(v).Transformed(CallerToModel());
}

QelPosition PointOut(const gp_Pnt& p) {
    return ToPosition(p.Transformed(CallerToModel().Inverted()));
}

QelVector VectorOut(const gp_Vec& v) {
    return ToVector(v.Transformed(CallerToModel().Inverted()));
}

QelUnitVector DirOut(const gp_Dir& d) {
    return QelUnitVector(VectorOut(gp_Vec(d)));
}

QelTransf ToQelTransf(const gp_Trsf& t) {
    QelTransf out;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            out.SetValue(r, c, t.Value(r + 1, c + 1));
        }
    }
    return out;
}

gp_Trsf ToTrsf(const QelTransf& t) {
    gp_Trsf out;
    out.SetValues(t.Value(0, 0), t.Value(0, 1), t.Value(0, 2), t.Value(0, 3), t.Value(1, 0), t.Value(1, 1),
                  t.Value(1, 2), t.Value(1, 3), t.Value(2, 0), t.Value(2, 1), t.Value(2, 2), t.Value(2, 3));
    return out;
}

double LinearTolerance() {
    const Session* s = CurrentSession();
    return s != nullptr ? s->linearTolerance : qel::kDefaultLinearTolerance;
}

double AngularTolerance() {
    const Session* s = CurrentSession();
    return s != nullptr ? s->angularTolerance : qel::kDefaultAngularTolerance;
}

TopoDS_Face FaceShape(int tag) {
    const FaceRec* r = FindFace(tag);
    return r != nullptr ? r->face : TopoDS_Face();
}

TopoDS_Edge EdgeShape(int tag) {
    const EdgeRec* r = FindEdge(tag);
    return r != nullptr ? r->edge : TopoDS_Edge();
}

TopoDS_Vertex VertexShape(int tag) {
    const VertexRec* r = FindVertex(tag);
    return r != nullptr ? r->vertex : TopoDS_Vertex();
}

TopoDS_Shape BodyShape(int tag) {
    const BodyRec* r = FindBody(tag);
    return r != nullptr ? r->shape : TopoDS_Shape();
}

} // namespace qel::internal

double qel::CurrentResAbs() {
    return internal::LinearTolerance();
}

double qel::CurrentResNor() {
    return internal::AngularTolerance();
}

int QelCompare(double a, double b) {
    const double r = qel::CurrentResAbs();
    if (a < b - r) {
        return -1;
    }
    return a > b + r ? 1 : 0;
}
