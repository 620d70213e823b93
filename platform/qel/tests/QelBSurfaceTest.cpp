// The B-surface description: the degrees and control-point counts of a free-form face's surface.
#include "platform/qel/QelBSurface.h"

#include "platform/qel/QelFace.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <BRepBuilderAPI_NurbsConvert.hxx>

namespace {

using namespace qel::testing;

class QelBSurfaceTest : public ModellerTest {};

TEST_F(QelBSurfaceTest, CountsOfFreeFormSurfacesOnly) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    QelList<QelFace> faces;
    ASSERT_TRUE(plate.GetAllFaces(faces).Ok());
    QelList<int> header = {7};
    EXPECT_EQ(qel::GetBSurfParams(faces[0].GetSurface().Value(), header).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(qel::GetBSurfParams(QelSurface(), header).GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_EQ(header, QelList<int>({7})) << "untouched on failure";

    BRepBuilderAPI_NurbsConvert nurbs(qel::ShapeOf(plate), true);
    ASSERT_TRUE(nurbs.IsDone());
    ASSERT_TRUE(qel::ReplaceShape(plate, nurbs.Shape()).Ok());
    ASSERT_TRUE(plate.GetAllFaces(faces).Ok());
    ASSERT_TRUE(qel::GetBSurfParams(faces[0].GetSurface().Value(), header).Ok());
    ASSERT_EQ(header.size(), 4u);
    EXPECT_EQ(header[0], 1) << "a plane is of degree 1 both ways";
    EXPECT_EQ(header[1], 1);
    EXPECT_EQ(header[2], 2);
    EXPECT_EQ(header[3], 2);
}

} // namespace
