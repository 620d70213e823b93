// Kernel helpers shared by the topology queries.
#include "platform/qel/internal/QelShapeUtil.h"

#include "platform/qel/internal/QelEntityTable.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

namespace qel::internal {

QelReturnStatus TightBox(const TopoDS_Shape& shape, const gp_Trsf& modelToTarget, QelBox& box) {
    return Guarded([&]() -> QelReturnStatus {
        if (shape.IsNull()) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        Bnd_Box b;
        const TopoDS_Shape placed =
            modelToTarget.Form() == gp_Identity ? shape : shape.Moved(TopLoc_Location(modelToTarget));
        BRepBndLib::AddOptimal(placed, b, false, false);
        b.SetGap(0.0);
        if (b.IsVoid()) {
            return QelReturnStatus::Failure(qel::kErrorNotFound);
        }
        double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
        b.Get(x0, y0, z0, x1, y1, z1);
        box.Set(QelPosition(x0, y0, z0), QelPosition(x1, y1, z1));
        return {};
    });
}

QelReturnStatus TightBox(const TopoDS_Shape& shape, QelBox& box) {
    return TightBox(shape, CallerToModel().Inverted(), box);
}

TopoDS_Shape CopyShape(const TopoDS_Shape& shape, std::unordered_map<const void*, const void*>& copyOf) {
    BRepBuilderAPI_Copy copier(shape, true, false);
    const TopoDS_Shape result = copier.Shape();
    TopTools_IndexedMapOfShape all;
    TopExp::MapShapes(shape, all);
    for (int i = 1; i <= all.Extent(); ++i) {
        const TopTools_ListOfShape& images = copier.Modified(all(i));
        if (!images.IsEmpty()) {
            copyOf[all(i).TShape().get()] = images.First().TShape().get();
        }
    }
    return result;
}

} // namespace qel::internal
