#include "nox/shape_analysis/entities/CNox_SheetMetalEntity.h"

#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qel::testing::ImportFixture;

class CNox_SheetMetalEntityTest : public nox::testing::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        body_ = ImportFixture(zrl::testing::FlatPlate());
        for (const QelFace& face : Faces(body_)) {
            loops_.push_back(std::make_unique<CNox_Loop>(nullptr, face));
        }
    }
    CNox_Loop* Loop(std::size_t i) { return loops_[i].get(); }

    QelBody body_;
    std::vector<std::unique_ptr<CNox_Loop>> loops_;
};

TEST_F(CNox_SheetMetalEntityTest, WritingKeepsTheMarkOfHandTypedFaces) {
    struct Case {
        const char* name;
        bool hasRecord;
        std::int32_t detect;
        std::int32_t detectAfter;
    };
    const Case cases[] = {
        {"no record", false, 0, 0},
        {"found by an analysis", true, 0, 0},
        {"typed by hand", true, 1, 4},
        {"taken over", true, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop(1)->ClearShapeType();
        if (c.hasRecord) {
            zsf_shape_type old;
            old.kind = 3;
            old.subKind = c.detect;
            Loop(1)->SetShapeType(old);
        }
        CNox_SheetMetalEntity entity(nullptr, {new CNox_Shell({Loop(0)}), new CNox_Shell({Loop(1)})});
        entity.SetKind(3);
        entity.WriteShapeType(12);
        zsf_shape_type first;
        zsf_shape_type second;
        ASSERT_TRUE(Loop(0)->GetShapeType(first));
        ASSERT_TRUE(Loop(1)->GetShapeType(second));
        EXPECT_EQ(first.kind, 2);
        EXPECT_EQ(second.kind, 2);
        EXPECT_EQ(first.group, 12);
        EXPECT_EQ(second.group, 12);
        EXPECT_EQ(first.seqnum, 1);
        EXPECT_EQ(second.seqnum, 2);
        EXPECT_EQ(second.subKind, c.detectAfter);
        EXPECT_EQ(entity.GetShells()[1]->GetOwnerEntity(), &entity);
    }
}

TEST_F(CNox_SheetMetalEntityTest, ChamferDataGoesOnItsFaces) {
    struct Case {
        const char* name;
        std::size_t faces, records, written;
    };
    const Case cases[] = {{"more records than faces", 2, 3, 2}, {"faces without records", 2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& loop : loops_) {
            (void)loop->GetEntity().DeleteAttribute(nox::kAttrChamferData);
        }
        CNox_Chamfer chamfer(nullptr, {new CNox_Shell({Loop(0), Loop(1)})});
        chamfer.SetKind(7);
        std::vector<CNox_Loop*> faces(loops_.size());
        for (std::size_t i = 0; i < faces.size(); ++i) {
            faces[i] = Loop(i);
        }
        faces.resize(c.faces);
        chamfer.SetFaces(faces);
        std::vector<zsf_chamfer_data> records(c.records);
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].distance1 = 0.001 * static_cast<double>(i + 1);
        }
        chamfer.SetChamferData(records);
        EXPECT_TRUE(chamfer.WriteChamferAttributes());
        std::size_t written = 0;
        for (std::size_t i = 0; i < loops_.size(); ++i) {
            zsf_chamfer_data read;
            if (Loop(i)->GetEntity().GetAttribute(nox::kAttrChamferData, 32, &read).Ok()) {
                ++written;
                EXPECT_EQ(read.distance1, records[i].distance1);
            }
        }
        EXPECT_EQ(written, c.written);
        zsf_shape_type record;
        EXPECT_EQ(chamfer.GetShapeType(record), 7);
        EXPECT_EQ(record.kind, 9);
        EXPECT_EQ(record.subKind, 0);
    }
}

} // namespace
