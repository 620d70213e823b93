#include "platform/cadhost/topology/Entity.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/Document.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {

Entity::Entity(std::weak_ptr<Document> document, std::uint64_t uid, EntityKind kind)
    : document_(std::move(document)), uid_(uid), kind_(kind) {}

Entity::~Entity() = default;

bool Entity::alive() const {
    const DocumentPtr doc = document();
    return doc && !doc->closed() && !doc->references().isRetired(uid_) && doc->references().find(uid_) != nullptr;
}

Result<EntityPtr> Entity::safeEntity() {
    const DocumentPtr doc = document();
    if (!doc)
        return Result<EntityPtr>::failure(kFailed);
    const auto fault = doc->application().enter("entity.safe", std::to_string(uid_));
    if (fault.failed())
        return Result<EntityPtr>::failure(fault.status);
    if (fault.null() || !alive())
        return Ok<EntityPtr>(nullptr);
    return Ok<EntityPtr>(shared_from_this());
}

Result<AttributeInstancePtr> Entity::findAttribute(const AttributeDefinitionPtr& definition, int index) {
    const DocumentPtr doc = document();
    if (!doc || !definition)
        return Result<AttributeInstancePtr>::failure(kBadArgument);
    const auto fault = doc->application().enter("entity.findAttribute",
                                                text::ToUtf8(definition->name()) + " " + std::to_string(index));
    if (fault.failed())
        return Result<AttributeInstancePtr>::failure(fault.status);
    if (fault.null() || index < 0)
        return Ok<AttributeInstancePtr>(nullptr);
    return Ok(doc->findAttributeOn(uid_, definition, index));
}

FacePtr Entity::asFace() {
    return kind_ == EntityKind::Face ? std::static_pointer_cast<Face>(shared_from_this()) : nullptr;
}
EdgePtr Entity::asEdge() {
    return kind_ == EntityKind::Edge ? std::static_pointer_cast<Edge>(shared_from_this()) : nullptr;
}
VertexPtr Entity::asVertex() {
    return kind_ == EntityKind::Vertex ? std::static_pointer_cast<Vertex>(shared_from_this()) : nullptr;
}
LoopPtr Entity::asLoop() {
    return kind_ == EntityKind::Loop ? std::static_pointer_cast<Loop>(shared_from_this()) : nullptr;
}
BodyPtr Entity::asBody() {
    return kind_ == EntityKind::Body ? std::static_pointer_cast<Body>(shared_from_this()) : nullptr;
}
FeaturePtr Entity::asFeature() {
    return kind_ == EntityKind::Feature ? std::static_pointer_cast<Feature>(shared_from_this()) : nullptr;
}
SketchPtr Entity::asSketch() {
    return kind_ == EntityKind::Sketch ? std::static_pointer_cast<Sketch>(shared_from_this()) : nullptr;
}

TopoEntity::TopoEntity(std::weak_ptr<Document> document, std::uint64_t uid, EntityKind kind, std::weak_ptr<Body> body,
                       TopoDS_Shape shape)
    : Entity(std::move(document), uid, kind), body_(std::move(body)), shape_(std::move(shape)) {}

namespace {

void put(std::vector<double>& out, const gp_XYZ& v) {
    out.push_back(v.X());
    out.push_back(v.Y());
    out.push_back(v.Z());
}

template <class T>
std::vector<std::shared_ptr<T>> entitiesOf(const BodyPtr& body, const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
    std::vector<std::shared_ptr<T>> out;
    if (!body)
        return out;
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, type, map);
    for (int i = 1; i <= map.Extent(); ++i)
        if (EntityPtr e = body->entityOf(map(i)))
            out.push_back(std::static_pointer_cast<T>(e));
    return out;
}

std::array<double, 6> boxOf(const TopoDS_Shape& shape) {
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    std::array<double, 6> out{};
    if (!box.IsVoid())
        box.Get(out[0], out[1], out[2], out[3], out[4], out[5]);
    return out;
}

} // namespace

std::array<double, 6> BoxOfShape(const TopoDS_Shape& shape) {
    return boxOf(shape);
}

int Face::surfaceIdentity() const {
    switch (BRepAdaptor_Surface(TopoDS::Face(shape())).GetType()) {
    case GeomAbs_Plane:
        return kSurfacePlane;
    case GeomAbs_Cylinder:
        return kSurfaceCylinder;
    case GeomAbs_Cone:
        return kSurfaceCone;
    case GeomAbs_Sphere:
        return kSurfaceSphere;
    case GeomAbs_Torus:
        return kSurfaceTorus;
    case GeomAbs_BSplineSurface:
    case GeomAbs_BezierSurface:
        return kSurfaceBSpline;
    case GeomAbs_OffsetSurface:
        return kSurfaceOffset;
    default:
        return kSurfaceOther;
    }
}

std::vector<double> Face::surfaceParameters() const {
    const BRepAdaptor_Surface s(TopoDS::Face(shape()));
    std::vector<double> out;
    switch (s.GetType()) {
    case GeomAbs_Plane: {
        const gp_Pln p = s.Plane();
        put(out, p.Axis().Direction().XYZ());
        put(out, p.Location().XYZ());
        break;
    }
    case GeomAbs_Cylinder: {
        const gp_Cylinder c = s.Cylinder();
        put(out, c.Location().XYZ());
        put(out, c.Axis().Direction().XYZ());
        out.push_back(c.Radius());
        break;
    }
    case GeomAbs_Cone: {
        const gp_Cone c = s.Cone();
        put(out, c.Location().XYZ());
        put(out, c.Axis().Direction().XYZ());
        out.push_back(c.RefRadius());
        out.push_back(c.SemiAngle());
        break;
    }
    case GeomAbs_Sphere: {
        const gp_Sphere c = s.Sphere();
        put(out, c.Location().XYZ());
        out.push_back(c.Radius());
        break;
    }
    case GeomAbs_Torus: {
        const gp_Torus c = s.Torus();
        put(out, c.Location().XYZ());
        put(out, c.Axis().Direction().XYZ());
        out.push_back(c.MajorRadius());
        out.push_back(c.MinorRadius());
        break;
    }
    default:
        break;
    }
    return out;
}

bool Face::reversed() const {
    return shape().Orientation() == TopAbs_REVERSED;
}

Result<Vec3> Face::normalAt(const Vec3& point) const {
    const TopoDS_Face face = TopoDS::Face(shape());
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    if (surface.IsNull())
        return Result<Vec3>::failure(kFailed);
    GeomAPI_ProjectPointOnSurf projection(gp_Pnt(point[0], point[1], point[2]), surface);
    if (projection.NbPoints() == 0)
        return Result<Vec3>::failure(kFailed);
    double u = 0, v = 0;
    projection.LowerDistanceParameters(u, v);
    const BRepAdaptor_Surface adaptor(face);
    constexpr double kResolution = 1e-9; // parametric resolution of the property evaluation
    BRepLProp_SLProps props(adaptor, u, v, 1, kResolution);
    if (!props.IsNormalDefined())
        return Result<Vec3>::failure(kFailed);
    gp_Dir n = props.Normal();
    if (reversed())
        n.Reverse();
    return Ok(Vec3{n.X(), n.Y(), n.Z()});
}

std::array<double, 6> Face::box() const {
    return boxOf(shape());
}

double Face::area() const {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(shape(), props);
    return props.Mass();
}

std::vector<LoopPtr> Face::loops() const {
    std::vector<LoopPtr> out;
    const BodyPtr b = body();
    if (!b)
        return out;
    const TopoDS_Face face = TopoDS::Face(shape());
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    if (!outer.IsNull())
        if (EntityPtr e = b->entityOf(outer))
            out.push_back(std::static_pointer_cast<Loop>(e));
    for (TopExp_Explorer it(face, TopAbs_WIRE); it.More(); it.Next()) {
        if (!outer.IsNull() && it.Current().IsSame(outer))
            continue;
        if (EntityPtr e = b->entityOf(it.Current()))
            out.push_back(std::static_pointer_cast<Loop>(e));
    }
    return out;
}

std::vector<EdgePtr> Face::edges() const {
    return entitiesOf<Edge>(body(), shape(), TopAbs_EDGE);
}

Loop::Loop(std::weak_ptr<Document> document, std::uint64_t uid, std::weak_ptr<Body> body, TopoDS_Shape wire)
    : TopoEntity(std::move(document), uid, EntityKind::Loop, std::move(body), std::move(wire)) {}

FacePtr Loop::face() const {
    const BodyPtr b = body();
    if (!b)
        return nullptr;
    for (const FacePtr& f : b->faces())
        for (TopExp_Explorer it(f->shape(), TopAbs_WIRE); it.More(); it.Next())
            if (it.Current().IsSame(shape()))
                return f;
    return nullptr;
}

bool Loop::isOuter() const {
    const FacePtr f = face();
    if (!f)
        return false;
    const TopoDS_Wire outer = BRepTools::OuterWire(TopoDS::Face(f->shape()));
    return !outer.IsNull() && outer.IsSame(shape());
}

std::vector<EdgePtr> Loop::edges() const {
    std::vector<EdgePtr> out;
    const BodyPtr b = body();
    const FacePtr f = face();
    if (!b || !f)
        return out;
    for (BRepTools_WireExplorer it(TopoDS::Wire(shape()), TopoDS::Face(f->shape())); it.More(); it.Next())
        if (EntityPtr e = b->entityOf(it.Current()))
            out.push_back(std::static_pointer_cast<Edge>(e));
    return out;
}

int Edge::curveIdentity() const {
    const TopoDS_Edge edge = TopoDS::Edge(shape());
    if (BRep_Tool::Degenerated(edge))
        return kCurveOther;
    switch (BRepAdaptor_Curve(edge).GetType()) {
    case GeomAbs_Line:
        return kCurveLine;
    case GeomAbs_Circle:
        return kCurveCircle;
    case GeomAbs_Ellipse:
        return kCurveEllipse;
    case GeomAbs_BSplineCurve:
    case GeomAbs_BezierCurve:
        return kCurveBSpline;
    default:
        return kCurveOther;
    }
}

std::vector<double> Edge::curveParameters() const {
    std::vector<double> out;
    const TopoDS_Edge edge = TopoDS::Edge(shape());
    if (BRep_Tool::Degenerated(edge))
        return out;
    const BRepAdaptor_Curve c(edge);
    put(out, c.Value(c.FirstParameter()).XYZ());
    put(out, c.Value(c.LastParameter()).XYZ());
    out.push_back(c.FirstParameter());
    out.push_back(c.LastParameter());
    if (c.GetType() == GeomAbs_Line) {
        put(out, c.Line().Direction().XYZ());
    } else if (c.GetType() == GeomAbs_Circle) {
        const gp_Circ circle = c.Circle();
        put(out, circle.Location().XYZ());
        put(out, circle.Axis().Direction().XYZ());
        out.push_back(circle.Radius());
    }
    return out;
}

VertexPtr Edge::startVertex() const {
    const BodyPtr b = body();
    const TopoDS_Vertex v = TopExp::FirstVertex(TopoDS::Edge(shape()), true);
    return b && !v.IsNull() ? std::static_pointer_cast<Vertex>(b->entityOf(v)) : nullptr;
}

VertexPtr Edge::endVertex() const {
    const BodyPtr b = body();
    const TopoDS_Vertex v = TopExp::LastVertex(TopoDS::Edge(shape()), true);
    return b && !v.IsNull() ? std::static_pointer_cast<Vertex>(b->entityOf(v)) : nullptr;
}

Result<std::vector<FacePtr>> Edge::adjacentFaces() const {
    std::vector<FacePtr> out;
    const BodyPtr b = body();
    if (!b)
        return Result<std::vector<FacePtr>>::failure(kFailed);
    for (const FacePtr& f : b->faces())
        for (TopExp_Explorer it(f->shape(), TopAbs_EDGE); it.More(); it.Next())
            if (it.Current().IsSame(shape())) {
                out.push_back(f);
                break;
            }
    return Result<std::vector<FacePtr>>(out.size() == 1 ? kFailed : kOk, out);
}

double Edge::length() const {
    GProp_GProps props;
    BRepGProp::LinearProperties(shape(), props);
    return props.Mass();
}

Vec3 Vertex::point() const {
    const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(shape()));
    return {p.X(), p.Y(), p.Z()};
}

std::vector<EdgePtr> Vertex::edges() const {
    std::vector<EdgePtr> out;
    const BodyPtr b = body();
    if (!b)
        return out;
    for (const EdgePtr& e : b->edges())
        for (TopExp_Explorer it(e->shape(), TopAbs_VERTEX); it.More(); it.Next())
            if (it.Current().IsSame(shape())) {
                out.push_back(e);
                break;
            }
    return out;
}

} // namespace zrl::cadhost
