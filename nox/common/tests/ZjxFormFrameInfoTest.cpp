// Forming-frame records, the loop chosen in a frame's plane, positions against a face's outer loop and the face
// under a forming frame, on the plate and L-bracket fixtures.
#include "nox/common/model/ZjxFormFrameInfo.h"

#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/common/tests/SheetTestSupport.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace nox::testing;
using qel::testing::ImportFixture;
using qel::testing::ModellerTest;

class FormFrameInfoTest : public ModellerTest {
protected:
    // A table of sequences of the given sizes, each curve a new segment.
    QelList<QelList<QelCurve>> Table(const std::vector<int>& sizes) {
        QelList<QelList<QelCurve>> table;
        for (const int n : sizes) {
            QelList<QelCurve> seq;
            for (int i = 0; i < n; ++i) {
                seq.push_back(Made(modeler->CreateLineSegment({double(i), 0, 0}, {double(i) + 1, 0, 0})));
            }
            table.push_back(seq);
        }
        return table;
    }

    static QelFace FirstFace(const QelBody& body, bool (*test)(const QelFace&)) {
        for (const QelFace& f : FacesOf(body)) {
            if (test(f)) {
                return f;
            }
        }
        return QelFace();
    }
};

TEST_F(FormFrameInfoTest, RecordsTakeTheNameKindsTablesAndOneSketchSequence) {
    const QelList<QelList<QelCurve>> front = Table({2, 1}), back = Table({3, 2}), sketch = Table({4});
    struct Case {
        const char* name;
        char press;
        int upDown;
        bool frontEmpty;
        const QelList<QelList<QelCurve>>* source;
    };
    const std::vector<Case> cases = {
        {"press 7: the sketch table even with front and back", 7, 1, false, &sketch},
        {"press 2 likewise", 2, 2, false, &sketch},
        {"press 1, no front: the back table", 1, 1, true, &back},
        {"press 1, up-down 2: the back table", 1, 2, false, &back},
        {"press 1, up-down 1: the front table", 1, 1, false, &front},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zsf_formframe_inf* raw = nullptr;
        ASSERT_EQ(zjx_formframeinf_infset("PRESS", 3, c.upDown, 1, c.press,
                                          c.frontEmpty ? QelList<QelList<QelCurve>>() : front, back, sketch, &raw),
                  0);
        const std::unique_ptr<zsf_formframe_inf> record(raw);
        EXPECT_STREQ(record->name, "PRESS");
        EXPECT_EQ(record->formingType, 3);
        EXPECT_EQ(record->upDown, c.upDown);
        EXPECT_EQ(record->baseCalculated, 1);
        EXPECT_EQ(record->press, c.press);
        EXPECT_EQ(record->frontCurves.size(), c.frontEmpty ? 0u : 2u);
        EXPECT_EQ(record->backCurves, back) << "the same curve handles";
        ASSERT_EQ(record->sketchCurves.size(), 1u);
        std::size_t expected = 0;
        for (const QelList<QelCurve>& seq : *c.source) {
            expected += seq.size();
        }
        ASSERT_EQ(record->sketchCurves[0].size(), expected);
        const QelCurve& firstCopy = record->sketchCurves[0][0];
        EXPECT_NE(firstCopy, c.source->front().front()) << "new curves";
        EXPECT_TRUE(firstCopy.IsValid());
        EXPECT_TRUE(record->spareCurves1.empty() && record->spareText1[0] == 0 && record->spareInt == 0);
    }

    zsf_formframe_inf* raw = nullptr;
    const std::string longName(300, 'N');
    ASSERT_EQ(zjx_formframeinf_infset(longName.c_str(), 0, 0, 0, 0, {}, {}, {}, &raw), 0);
    const std::unique_ptr<zsf_formframe_inf> record(raw);
    EXPECT_EQ(std::string(record->name), std::string(255, 'N'));
    EXPECT_EQ(record->name[255], 0);

    zsf_formframe_inf* none = reinterpret_cast<zsf_formframe_inf*>(&raw);
    EXPECT_EQ(zjx_formframeinf_infset(nullptr, 0, 0, 0, 0, {}, {}, {}, &none), -1);
    EXPECT_EQ(none, nullptr);
}

TEST_F(FormFrameInfoTest, PositionsAgainstTheOuterLoopOfAFlatFace) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelFace top = FirstFace(plate, [](const QelFace& f) {
        return f.IsPlane() && Made(f.GetPlanarNormal()).IsParallel({0, 0, 1}) == 1;
    });
    const QelFace bent =
        FirstFace(ImportFixture(zrl::testing::LBracket()), [](const QelFace& f) { return f.IsCylinder(); });
    CNoxSetTolerance tolerance(1000.0); // 1e-5 m
    struct Case {
        const char* name;
        QelFace face;
        QelPosition position;
        int containment;
    };
    const std::vector<Case> cases = {
        {"inside", top, {0.05, 0.025, 0.002}, qel::kContainInside},
        {"on the boundary", top, {0.1, 0.025, 0.002}, qel::kContainBoundary},
        {"1 mm above the face", top, {0.05, 0.025, 0.003}, -1},
        {"a face that is not flat", bent, {0.05, 0.025, 0.002}, -1},
        {"no face", QelFace(), {0, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int containment = 99;
        EXPECT_EQ(zjx_frmloopidinf_pointonloop(c.face, 123.0, c.position, &containment), 0);
        EXPECT_EQ(containment, c.containment);
    }
}

TEST_F(FormFrameInfoTest, TheLoopOfTheFirstFlatFaceIsChosen) {
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelFace flat = FirstFace(bracket, [](const QelFace& f) { return f.IsPlane(); });
    const QelFace bent = FirstFace(bracket, [](const QelFace& f) { return f.IsCylinder(); });
    QelList<QelFace> faces = FacesOf(bracket);
    const QelFace otherBent =
        *std::find_if(faces.rbegin(), faces.rend(), [](const QelFace& f) { return f.IsCylinder(); });
    const QelLoop flatLoop = Made(flat.GetOuterLoop()), bentLoop = Made(bent.GetOuterLoop());
    const QelFrame frame = Made(modeler->GetCurrentModel().CreateFrame({1, 2, 3}, {1, 0, 0}, {0, 1, 0}));
    const QelFrame before = modeler->GetCurrentModel().GetCurrentFrame();

    QelLoop found;
    ASSERT_EQ(zjx_frmloopidinf_search(frame, bentLoop, flatLoop, found), 0);
    EXPECT_EQ(found, flatLoop);
    ASSERT_EQ(zjx_frmloopidinf_search(frame, flatLoop, bentLoop, found), 0);
    EXPECT_EQ(found, flatLoop);

    found = QelLoop();
    modeler->SetMcMode(true);
    EXPECT_EQ(zjx_frmloopidinf_search(frame, bentLoop, Made(otherBent.GetOuterLoop()), found), -1);
    EXPECT_FALSE(found.IsValid());
    EXPECT_TRUE(modeler->GetMcMode()) << "the mode flag is given back";
    EXPECT_EQ(modeler->GetCurrentModel().GetCurrentFrame(), before) << "so is the current frame";
    modeler->SetMcMode(false);
}

TEST_F(FormFrameInfoTest, TheFaceUnderAFormingFrame) {
    const QelModel model = modeler->GetCurrentModel();
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBodyGroup group = Made(model.CreateBodyGroup());
    ASSERT_TRUE(group.AddBody(plate).Ok());
    const QelFace top = FirstFace(plate, [](const QelFace& f) {
        return f.IsPlane() && Made(f.GetPlanarNormal()).IsParallel({0, 0, 1}) == 1;
    });

    const QelFrame onTop = Made(model.CreateFrame({0.03, 0.02, 0.002}, {0, 1, 0}, {-1, 0, 0}));
    QelFace face;
    ASSERT_EQ(zjx_reference_frameOnloop_currenOnPlane(group, onTop, face), 0);
    EXPECT_EQ(face, top);
    EXPECT_EQ(model.GetCurrentFrame(), model.GetModelFrame());

    const QelFrame onTheEdge = Made(model.CreateFrame({0.1, 0.02, 0.002}, {1, 0, 0}, {0, 1, 0}));
    face = QelFace();
    ASSERT_EQ(zjx_reference_frameOnloop_currenOnPlane(group, onTheEdge, face), 0) << "on the boundary, in plane";
    EXPECT_EQ(face, top);

    const QelFrame above = Made(model.CreateFrame({0.03, 0.02, 0.01}, {1, 0, 0}, {0, 1, 0}));
    face = QelFace();
    EXPECT_EQ(zjx_reference_frameOnloop_currenOnPlane(group, above, face), -1);
    EXPECT_FALSE(face.IsValid());

    CNoxSMFormInfo description;
    description.SetBasePosition({0.03, 0.02, 0.002}, QelUnitVector(1, 0, 0), QelUnitVector(0, 1, 0));
    QelList<QelFrame> framesBefore, framesAfter;
    ASSERT_TRUE(model.GetAllFrames(framesBefore).Ok());
    ASSERT_EQ(zjx_reference_frameOnloop_currenOnPlane(group, &description, face), 0);
    EXPECT_EQ(face, top);
    ASSERT_TRUE(model.GetAllFrames(framesAfter).Ok());
    EXPECT_EQ(framesAfter.size(), framesBefore.size()) << "the forming frame made for the search is deleted";

    // A group whose faces are none of them flat.
    QelBody bent;
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    QelList<QelFace> cylinders;
    for (const QelFace& f : FacesOf(bracket)) {
        if (f.IsCylinder()) {
            cylinders.push_back(f);
        }
    }
    ASSERT_TRUE(modeler->CopyFaceSet(cylinders, bent).Ok());
    const QelBodyGroup curved = Made(model.CreateBodyGroup());
    ASSERT_TRUE(curved.AddBody(bent).Ok());
    face = top;
    EXPECT_EQ(zjx_reference_frameOnloop_currenOnPlane(curved, onTop, face), -1);
    EXPECT_EQ(face, top) << "left unchanged";
}

} // namespace
