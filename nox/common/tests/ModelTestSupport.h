// For tests of the sheet-metal model and its entities: a running modeller per test with the sheet-metal
// fixtures as bodies of its current model, a current error log whose records the test reads, message boxes
// answered from a strict script, and a few helpers over faces and attributes; with `SeededModelTest` also the
// seeded databases (raw material "SPCC1.0" of 1 mm among them) under a temporary registry and installation.
#pragma once

#include "datastore/core/DataStoreSetup.h"
#include "featurehub/facade/CSmErrLog.h"
#include "nox/common/model/CNoxSMEntity.h"
#include "nox/common/model/CNoxSMModel.h"
#include "platform/envprobe/EnvProbe.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/qel/tests/QelTestSupport.h"
#include "platform/text/Utf.h"
#include "platform/ui/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include <cstdint>
#include <vector>

namespace nox::testing {

class ModelTest : public qel::testing::ModellerTest {
protected:
    ModelTest() {
        boxes_.OnProblem([](const std::string& problem) { ADD_FAILURE() << problem; });
    }
    void TearDown() override {
        EXPECT_EQ(boxes_.PendingExpectations(), 0u);
        qel::testing::ModellerTest::TearDown();
    }

    QelModel CurrentModel() const { return modeler->GetCurrentModel(); }

    static QelList<QelFace> Faces(const QelBody& body) {
        QelList<QelFace> faces;
        EXPECT_TRUE(body.GetAllFaces(faces).Ok());
        return faces;
    }

    // The first planar face of the body whose outward normal is the given direction.
    static QelFace FaceFacing(const QelBody& body, const QelVector& direction) {
        for (const QelFace& face : Faces(body)) {
            const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
            if (normal.Ok() && normal.Value().IsParallel(direction) == 1) {
                return face;
            }
        }
        ADD_FAILURE() << "no face facing the direction";
        return QelFace();
    }

    // A wire body of the current model made of the first edge of the fixture's solid.
    static QelBody ImportWireOf(const zrl::testing::FixtureSolid& fixture) {
        TopExp_Explorer edges(fixture.shape().shape, TopAbs_EDGE);
        const QelReturn<QelBody> wire =
            qel::ImportShape(QelModeler::Instance()->GetCurrentModel(), TopoDS::Edge(edges.Current()));
        EXPECT_TRUE(wire.Ok());
        return wire.Value();
    }

    static std::int32_t SeqnumOn(const QelEntity& entity) {
        std::int32_t value = 0;
        EXPECT_TRUE(entity.GetAttribute(nox::kAttrEntitySeqnum, 4, &value).Ok());
        return value;
    }

    static zsf_shape_type ShapeTypeOn(const QelEntity& entity) {
        zsf_shape_type record;
        EXPECT_TRUE(nox::ReadShapeTypeAttribute(entity, record));
        return record;
    }

    // The records of the current error log, oldest first.
    std::vector<const errData*> Records() const {
        std::vector<const errData*> records;
        for (int i = 0; log_.Get(i) != nullptr; ++i) {
            records.push_back(log_.Get(i));
        }
        return records;
    }

    zrl::ui::ScriptedMessageBoxes boxes_;
    zrl::ui::MessageBoxHandlerScope scope_{boxes_};
    CSmErrLog log_{new CSmErrLogPrivate(), true};
};

class SeededModelTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        zrl::envprobe::ResetProcessState();
        ASSERT_TRUE(zrl::envprobe::WriteUserSetup(zrl::text::FromUtf8(install_.Path().string())));
        zrl::WStr report;
        ASSERT_TRUE(DataStoreSetup(&report)) << zrl::text::ToUtf8(report);
    }
    void TearDown() override {
        zrl::envprobe::ResetProcessState();
        ModelTest::TearDown();
    }

    zrl::os::test::TempRegistry registry_;
    zrl::os::test::TempFolder install_;
    // The databases of the test's own: test programs run side by side and write them.
    zrl::os::test::TempFolder data_;
    zrl::os::test::ScopedEnvVar dataHome_{"XDG_DATA_HOME", data_.Path().string()};
};

} // namespace nox::testing
