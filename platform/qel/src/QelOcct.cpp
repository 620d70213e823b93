// The kernel side door: shapes in, shapes out.
#include "platform/qel/QelOcct.h"

#include "platform/qel/internal/ImportNormalise.h"
#include "platform/qel/internal/QelSession.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTopology.h"

using namespace qel::internal;

QelReturn<QelBody> qel::ImportShape(const QelModel& model, const TopoDS_Shape& shape) {
    return Guarded([&]() -> QelReturn<QelBody> {
        ModelRec* m = FindModel(model.GetTag());
        if (m == nullptr) {
            return QelReturnStatus::Failure(kErrorInvalidHandle);
        }
        if (shape.IsNull() || BodyTypeOf(shape) == kBodyEmpty) {
            return QelReturnStatus::Failure(kErrorBadArgument);
        }
        // The body owns its kernel entities: never share them with the caller's shape or another body.
        std::unordered_map<const void*, const void*> copyOf;
        const TopoDS_Shape own = CopyShape(NormaliseImportedShape(shape), copyOf);
        return QelBody(CreateBody(*CurrentSession(), *m, own)->tag);
    });
}

QelReturnStatus qel::ReplaceShape(const QelBody& body, const TopoDS_Shape& shape,
                                  const Handle(BRepTools_History) & history) {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = FindBody(body.GetTag());
        if (b == nullptr) {
            return QelReturnStatus::Failure(kErrorInvalidHandle);
        }
        if (shape.IsNull()) {
            return QelReturnStatus::Failure(kErrorBadArgument);
        }
        ShapeImages images;
        if (!history.IsNull()) {
            images = [&history](const TopoDS_Shape& s) { return history->Modified(s); };
        }
        BindBody(*CurrentSession(), *b, shape, images);
        return {};
    });
}

TopoDS_Shape qel::ShapeOf(const QelEntity& entity) {
    const int tag = entity.GetTag();
    if (const BodyRec* b = FindBody(tag)) {
        return b->shape;
    }
    if (const FaceRec* f = FindFace(tag)) {
        return f->face;
    }
    if (const LoopRec* l = FindLoop(tag)) {
        return l->wire;
    }
    if (const EdgeRec* e = FindEdge(tag)) {
        return e->edge;
    }
    if (const CoEdgeRec* c = FindCoEdge(tag)) {
        return c->edge;
    }
    if (const VertexRec* v = FindVertex(tag)) {
        return v->vertex;
    }
    return TopoDS_Shape();
}
