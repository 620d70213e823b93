// Entities of a host document: the base handle every referable object shares (persistent uid, kind, the
// document it belongs to, attributes hung on it) and the topological entities of a body (face, loop, edge,
// vertex) with their geometry queries. Lengths are metres, as in the host's model space.
#pragma once

#include <string>

#include <TopoDS_Shape.hxx>

#include "platform/base/Export.h"
#include "platform/cadhost/base/Handles.h"
#include "platform/cadhost/base/Status.h"

namespace zrl::cadhost {

class ZRL_EXPORT Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity(std::weak_ptr<Document> document, std::uint64_t uid, EntityKind kind);
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    std::uint64_t uid() const { return uid_; }
    EntityKind kind() const { return kind_; }
    int entityType() const { return static_cast<int>(kind_); } // 1 edge, 2 face, 3 vertex, ...
    DocumentPtr document() const { return document_.lock(); }
    // False once the entity was deleted or its document closed.
    bool alive() const;

    // The stand-in that stays valid across rebuilds: handles are uid-based, so it is the entity itself.
    Result<EntityPtr> safeEntity();
    // The index-th attribute instance of the definition hung on this entity and visible in the active
    // configuration; a null instance (status 0) when there is none.
    Result<AttributeInstancePtr> findAttribute(const AttributeDefinitionPtr& definition, int index);

    FacePtr asFace();
    EdgePtr asEdge();
    VertexPtr asVertex();
    LoopPtr asLoop();
    BodyPtr asBody();
    FeaturePtr asFeature();
    SketchPtr asSketch();

protected:
    std::weak_ptr<Document> document_;

private:
    std::uint64_t uid_;
    EntityKind kind_;
};

// A face, loop, edge or vertex of one body.
class ZRL_EXPORT TopoEntity : public Entity {
public:
    TopoEntity(std::weak_ptr<Document> document, std::uint64_t uid, EntityKind kind, std::weak_ptr<Body> body,
               TopoDS_Shape shape);
    BodyPtr body() const { return body_.lock(); }
    const TopoDS_Shape& shape() const { return shape_; }

private:
    std::weak_ptr<Body> body_;
    TopoDS_Shape shape_;
};

// The axis-aligned box of a shape: min x, y, z, max x, y, z (zeros for no geometry).
ZRL_EXPORT std::array<double, 6> BoxOfShape(const TopoDS_Shape& shape);

// Surface identities and curve identities of the host.
constexpr int kSurfacePlane = 4001, kSurfaceCylinder = 4002, kSurfaceCone = 4003, kSurfaceSphere = 4004,
              kSurfaceTorus = 4005, kSurfaceBSpline = 4006, kSurfaceOffset = 4008, kSurfaceOther = 4009;
constexpr int kCurveLine = 3001, kCurveCircle = 3002, kCurveEllipse = 3003, kCurveBSpline = 3005, kCurveOther = 3009;

class ZRL_EXPORT Face : public TopoEntity {
public:
    using TopoEntity::TopoEntity;
    int surfaceIdentity() const;
    // The host layout: plane (normal, root point); cylinder (origin, axis, radius); cone (origin, axis, radius,
    // half angle); sphere (centre, radius); torus (centre, axis, major, minor radius); empty for other surfaces.
    std::vector<double> surfaceParameters() const;
    bool reversed() const; // the face's sense: true when it runs against its surface
    // The outward normal at the point of the face nearest to the given one.
    Result<Vec3> normalAt(const Vec3& point) const;
    std::array<double, 6> box() const; // min x, y, z, max x, y, z
    double area() const;
    std::vector<LoopPtr> loops() const; // the outer loop first
    std::vector<EdgePtr> edges() const;
};

class ZRL_EXPORT Loop : public TopoEntity {
public:
    Loop(std::weak_ptr<Document> document, std::uint64_t uid, std::weak_ptr<Body> body, TopoDS_Shape wire);
    bool isOuter() const;
    FacePtr face() const;
    std::vector<EdgePtr> edges() const; // in the order the loop runs
};

class ZRL_EXPORT Edge : public TopoEntity {
public:
    using TopoEntity::TopoEntity;
    int curveIdentity() const;
    // Start point, end point, start and end parameter, then for a line its direction, for a circle its centre,
    // axis and radius.
    std::vector<double> curveParameters() const;
    VertexPtr startVertex() const;
    VertexPtr endVertex() const;
    // The two faces that meet at the edge; status 1 with the one face when the edge bounds only one (a sheet
    // body's boundary).
    Result<std::vector<FacePtr>> adjacentFaces() const;
    double length() const;
};

class ZRL_EXPORT Vertex : public TopoEntity {
public:
    using TopoEntity::TopoEntity;
    Vec3 point() const;
    std::vector<EdgePtr> edges() const;
};

} // namespace zrl::cadhost
