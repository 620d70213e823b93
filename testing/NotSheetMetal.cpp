#include "testing/FixtureShape.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <gp_Ax1.hxx>

namespace zrl::testing {

TopoDS_Shape SolidBlock() {
    return BRepPrimAPI_MakeBox(0.05, 0.04, 0.03).Shape();
}

TopoDS_Shape VaryingWallCylinder() {
    BRepBuilderAPI_MakePolygon profile;
    profile.Add(gp_Pnt(0.013, 0, 0));
    profile.Add(gp_Pnt(0.015, 0, 0));
    profile.Add(gp_Pnt(0.015, 0, 0.1));
    profile.Add(gp_Pnt(0.010, 0, 0.1));
    profile.Close();
    const TopoDS_Face section = BRepBuilderAPI_MakeFace(profile.Wire(), true).Face();
    return BRepPrimAPI_MakeRevol(section, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))).Shape();
}

} // namespace zrl::testing
