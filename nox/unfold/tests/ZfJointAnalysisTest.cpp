// The joint analysis of a flat sheet: notch arcs of the joint radius in the outline become joints of the sheet.
#include "nox/unfold/joints/ZfJointAnalysis.h"

#include "nox/unfold/tests/FlatExtrasTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace nox::testing;

class ZfJointAnalysisTest : public FlatExtrasTest {
protected:
    // A sheet of 80 x 40 mm whose outline runs through the curves given (closed, counter-clockwise).
    CNoxUnfoldSheet* SheetOf(const QelList<QelCurve>& outline, const QelList<QelCurve>& hole) {
        const QelBody body = Made(qel::CreateSheetBodyFromCurves(
            outline, hole.empty() ? QelList<QelList<QelCurve>>() : QelList<QelList<QelCurve>>{hole}));
        for (const QelList<QelCurve>& curves : {outline, hole}) {
            for (const QelCurve& curve : curves) {
                (void)curve.Delete(); // the body has its own
            }
        }
        return Data()->GenerateUnfoldSheet(body);
    }
    // A circle as two half circles, clockwise as a hole runs.
    QelList<QelCurve> HalfCircles(const QelPosition& centre, double radius) const {
        const QelPosition left{centre.x - radius, centre.y, 0};
        const QelPosition right{centre.x + radius, centre.y, 0};
        return {Arc(centre, radius, left, right), Arc(centre, radius, right, left)};
    }
    QelCurve Line(const QelPosition& a, const QelPosition& b) const { return Made(modeler->CreateLineSegment(a, b)); }
    QelCurve Arc(const QelPosition& centre, double radius, const QelPosition& from, const QelPosition& to) const {
        return Made(modeler->CreateArc(centre, {0, 0, -1}, radius, from, to));
    }
};

// With wire joints off, or a sheet without notch arcs, the sheet is left as it is and the answer is 0.
TEST_F(ZfJointAnalysisTest, NothingToJoinAnswersZero) {
    struct Case {
        const char* name;
        std::int16_t wireJoint;
    };
    const Case cases[] = {{"off", 0}, {"on, no notch", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshModel();
        LoadConditions([&](tagSJxUnfCon& row) {
            row.WireJoint = c.wireJoint;
            row.WireJointSize = 0.5;
        });
        CNoxUnfoldSheet* sheet = RectangleSheet(0.08, 0.04, c.wireJoint);
        EXPECT_EQ(zf_ujoint_analyze(*sheet), 0);
        std::vector<CNoxJoint*> joints;
        ASSERT_TRUE(sheet->GetJoints(joints));
        EXPECT_TRUE(joints.empty());
        EXPECT_EQ(EdgesOf(sheet->GetSheetBody()).size(), 4u);
    }
}

// A notch of the joint radius centred on a straight edge becomes a joint of type 1 at its centre and the edge is
// straight again; a corner rounded with the joint radius becomes a joint of type 2 at the corner, which is sharp
// again; an arc of another radius stays, and so does a round hole of the joint radius held as two half circles.
TEST_F(ZfJointAnalysisTest, NotchesBecomeJoints) {
    constexpr double r = 0.0005;
    struct Case {
        const char* name;
        std::function<QelList<QelCurve>()> outline;
        std::vector<NoxJointType> types;
        QelPosition at;
        std::size_t edges;
    };
    const Case cases[] = {
        {"notch on an edge",
         [&] {
             return QelList<QelCurve>{
                 Line({0, 0, 0}, {0.04, 0, 0}),       Arc({0.0405, 0, 0}, r, {0.04, 0, 0}, {0.041, 0, 0}),
                 Line({0.041, 0, 0}, {0.08, 0, 0}),   Line({0.08, 0, 0}, {0.08, 0.04, 0}),
                 Line({0.08, 0.04, 0}, {0, 0.04, 0}), Line({0, 0.04, 0}, {0, 0, 0})};
         },
         {nox::kJointOnEdge},
         {0.0405, 0, 0},
         4},
        {"rounded corner",
         [&] {
             return QelList<QelCurve>{
                 Line({0, 0, 0}, {0.08 - r, 0, 0}),
                 Made(modeler->CreateArc({0.08 - r, r, 0}, {0, 0, 1}, r, {0.08 - r, 0, 0}, {0.08, r, 0})),
                 Line({0.08, r, 0}, {0.08, 0.04, 0}), Line({0.08, 0.04, 0}, {0, 0.04, 0}),
                 Line({0, 0.04, 0}, {0, 0, 0})};
         },
         {nox::kJointAtCorner},
         {0.08, 0, 0},
         4},
        {"round hole of the joint radius in two halves",
         [&] {
             return QelList<QelCurve>{Line({0, 0, 0}, {0.08, 0, 0}), Line({0.08, 0, 0}, {0.08, 0.04, 0}),
                                      Line({0.08, 0.04, 0}, {0, 0.04, 0}), Line({0, 0.04, 0}, {0, 0, 0})};
         },
         {},
         {},
         6},
        {"notch of another radius",
         [&] {
             return QelList<QelCurve>{
                 Line({0, 0, 0}, {0.04, 0, 0}),       Arc({0.041, 0, 0}, 2 * r, {0.04, 0, 0}, {0.042, 0, 0}),
                 Line({0.042, 0, 0}, {0.08, 0, 0}),   Line({0.08, 0, 0}, {0.08, 0.04, 0}),
                 Line({0.08, 0.04, 0}, {0, 0.04, 0}), Line({0, 0.04, 0}, {0, 0, 0})};
         },
         {},
         {},
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshModel();
        LoadConditions([](tagSJxUnfCon& row) {
            row.WireJoint = 1;
            row.WireJointSize = 0.5;
        });
        const bool withHole = std::string(c.name).find("hole") != std::string::npos;
        CNoxUnfoldSheet* sheet = SheetOf(c.outline(), withHole ? HalfCircles({0.02, 0.02, 0}, r) : QelList<QelCurve>());
        EXPECT_EQ(zf_ujoint_analyze(*sheet), 0);
        std::vector<CNoxJoint*> joints;
        ASSERT_TRUE(sheet->GetJoints(joints));
        std::vector<NoxJointType> types;
        for (const CNoxJoint* joint : joints) {
            types.push_back(joint->GetJointType());
            EXPECT_TRUE(Near(joint->GetPosition(), c.at, 1e-9));
            EXPECT_EQ(joint->GetUnfoldSheet(), sheet);
        }
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(EdgesOf(sheet->GetSheetBody()).size(), c.edges);
        EXPECT_TRUE(qel::testing::BodySound(sheet->GetSheetBody()));
    }
}

} // namespace
