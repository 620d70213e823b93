// For the tests of the analysis routines: the fixtures as bodies of groups of the running modeller, shape-type
// records written on faces by hand, the faces of a group by their records, and an analysis model whose pass driver
// runs the test's own code inside a run.
#pragma once

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/routines/ZjxShapeTypeAttr.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelModel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace nox::testing {

inline zsf_shape_type ShapeType(int type, int sub, int group, int seq, const char* name = "") {
    zsf_shape_type record;
    record.kind = type;
    record.subKind = sub;
    record.group = group;
    record.seqnum = seq;
    std::strncpy(record.name, name, sizeof record.name - 1);
    return record;
}

// An analysis model whose pass driver runs `passes` inside the run.
class ProbedModel : public CNoxAnalyzeShapeModel {
public:
    using CNoxAnalyzeShapeModel::CNoxAnalyzeShapeModel;
    std::function<void()> passes;

protected:
    std::unique_ptr<CNox_ShapeProbe> CreateShapeProbe(CNox_BaseBody& body) override {
        struct Probe : CNox_ShapeProbe {
            Probe(CNox_BaseBody* b, ProbedModel& m) : CNox_ShapeProbe(b), model(m) {}
            bool AnalyzeShape() override {
                if (model.passes) {
                    model.passes();
                }
                return true;
            }
            ProbedModel& model;
        };
        return std::make_unique<Probe>(&body, *this);
    }
};

class RoutineTest : public SeededModelTest {
protected:
    // A new group of the current model holding the bodies.
    QelBodyGroup GroupOf(const QelList<QelBody>& bodies) const {
        const QelReturn<QelBodyGroup> group = CurrentModel().CreateBodyGroup();
        EXPECT_TRUE(group.Ok());
        EXPECT_TRUE(group.Value().AddBodies(bodies).Ok());
        return group.Value();
    }

    static QelList<QelFace> FacesOf(const QelBodyGroup& group) {
        QelList<QelFace> faces;
        EXPECT_TRUE(group.GetAllFaces(faces).Ok());
        return faces;
    }

    static QelList<QelBody> BodiesOf(const QelBodyGroup& group) {
        QelList<QelBody> bodies;
        EXPECT_TRUE(group.GetAllBodies(bodies).Ok());
        return bodies;
    }

    // The faces of the group whose record has the type (0: no record).
    static int CountTyped(const QelBodyGroup& group, int type) {
        int count = 0;
        for (const QelFace& face : FacesOf(group)) {
            zsf_shape_type record;
            const bool typed = zjx_atget_NoxSHAPETYPE(face, record);
            count += (typed ? record.kind : 0) == type ? 1 : 0;
        }
        return count;
    }

    // The group of the name among the model's groups; null when none.
    QelBodyGroup Named(const std::u16string& name) const {
        QelList<QelBodyGroup> groups;
        EXPECT_TRUE(CurrentModel().GetAllBodyGroups(groups).Ok());
        for (const QelBodyGroup& group : groups) {
            if (CNoxSMModel::GetBodyGroupName(group) == name) {
                return group;
            }
        }
        return QelBodyGroup();
    }

    int GroupCount() const {
        QelList<QelBodyGroup> groups;
        EXPECT_TRUE(CurrentModel().GetAllBodyGroups(groups).Ok());
        return static_cast<int>(groups.size());
    }
};

// With an analysis model of the current model for the test's whole life: group names are looked up through it.
class AnalysisModelTest : public RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        model_ = std::make_unique<CNoxAnalyzeShapeModel>(CurrentModel());
    }
    void TearDown() override {
        model_.reset();
        RoutineTest::TearDown();
    }

    std::unique_ptr<CNoxAnalyzeShapeModel> model_;
};

} // namespace nox::testing
