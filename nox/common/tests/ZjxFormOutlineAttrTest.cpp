#include "nox/common/model/ZjxFormOutlineAttr.h"

#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using qel::testing::ImportFixture;
using qel::testing::Made;

class ZjxFormOutlineAttrTest : public nox::testing::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        plate_ = ImportFixture(zrl::testing::FlatPlate());
        ASSERT_TRUE(plate_.GetAllEdges(edges_).Ok());
        ASSERT_TRUE(plate_.GetAllVertices(vertices_).Ok());
        frame_ = Made(CurrentModel().CreateFrame({0, 0, 0}, QelVector(1, 0, 0), QelVector(0, 1, 0)));
    }

    // Six edge-vertex pairs with the marks of one kind on the listed positions.
    QelList<QelEdgeVertex> Pairs(const std::set<int>& marked, const char* mark) {
        QelList<QelEdgeVertex> pairs;
        for (int i = 0; i < 6; ++i) {
            pairs.emplace_back(edges_[static_cast<size_t>(i)], vertices_[static_cast<size_t>(i)]);
            (void)edges_[static_cast<size_t>(i)].DeleteAttribute(mark); // clean-up
            if (marked.count(i) != 0) {
                nox::WriteFrameIdAttribute(edges_[static_cast<size_t>(i)], mark, frame_id_inf{1, 2});
            }
        }
        return pairs;
    }

    QelBody plate_;
    QelList<QelEdge> edges_;
    QelList<QelVertex> vertices_;
    QelFrame frame_;
};

TEST_F(ZjxFormOutlineAttrTest, EdgeMarksOfBothConversionKinds) {
    struct Mark {
        const char* name;
        bool (*is)(const QelEdge&);
        int (*set)(const QelEdge&, const frame_id_inf&);
        int (*get)(const QelEdge&, frame_id_inf&);
        int (*del)(const QelEdge&);
        bool getterZeroes;
    };
    const Mark marks[] = {
        {"K7CMPED", zjx_atIsName_NoxCOMPLEMETEEDGE, zjx_atSet_NoxCOMPLEMETEEDGE, zjx_atGet_NoxCOMPLEMETEEDGE,
         zjx_atDelete_NoxCOMPLEMETEEDGE, false},
        {"K7SLDSP", zjx_atIsName_NoxSOLIDSHAPE, zjx_atSet_NoxSOLIDSHAPE, zjx_atGet_NoxSOLIDSHAPE,
         zjx_atDelete_NoxSOLIDSHAPE, true},
    };
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.name);
        const QelEdge& edge = edges_[0];
        frame_id_inf record{7, 9};
        EXPECT_FALSE(m.is(edge));
        EXPECT_EQ(m.get(edge, record), 0);
        EXPECT_EQ(record.formGroupNumber, m.getterZeroes ? 0 : 7);
        EXPECT_EQ(record.seqnum, m.getterZeroes ? 0 : 9);

        EXPECT_EQ(m.set(edge, frame_id_inf{3, 0x01020304}), 0);
        EXPECT_TRUE(m.is(edge));
        unsigned char block[8];
        ASSERT_TRUE(edge.GetAttribute(m.name, 8, block).Ok());
        const unsigned char expected[8] = {3, 0, 0, 0, 4, 3, 2, 1};
        EXPECT_EQ(std::memcmp(block, expected, 8), 0);
        record = frame_id_inf{};
        EXPECT_EQ(m.get(edge, record), 0);
        EXPECT_EQ(record.formGroupNumber, 3);
        EXPECT_EQ(record.seqnum, 0x01020304);

        EXPECT_EQ(m.del(edge), 0);
        EXPECT_FALSE(m.is(edge));
        EXPECT_EQ(m.del(edge), 0);
    }

    frame_id_inf extended;
    EXPECT_EQ(zjx_atGet_NoxCOMPLEMETEXTLPEDGE(edges_[1], extended), 0);
    EXPECT_EQ(extended.formGroupNumber, 0);
    nox::WriteFrameIdAttribute(edges_[1], "K7EXED", frame_id_inf{2, 5});
    EXPECT_TRUE(zjx_atIsName_NoxCOMPLEMETEXTLPEDGE(edges_[1]));
    zjx_atGet_NoxCOMPLEMETEXTLPEDGE(edges_[1], extended);
    EXPECT_EQ(extended.seqnum, 5);
}

TEST_F(ZjxFormOutlineAttrTest, PressOutlineRecordIsHeldByAddressAndFreedOnce) {
    EXPECT_EQ(zjx_atSet_PRESSOUTLINE(QelFrame(), nullptr), -1);
    EXPECT_TRUE(zjx_atDel_PRESSOUTLINE(frame_));

    auto* record = new zsf_press_outline_inf;
    const QelCurve curve = Made(modeler->CreateLineSegment({0, 0, 0}, {0.01, 0, 0}));
    record->outlineTable = {{curve}};
    ASSERT_EQ(zjx_atSet_PRESSOUTLINE(frame_, record), 0);
    EXPECT_TRUE(zjx_atIsName_PRESSOUTLINE(frame_));
    zsf_press_outline_inf* read = nullptr;
    ASSERT_TRUE(zjx_atGet_PRESSOUTLINE(frame_, &read));
    EXPECT_EQ(read, record);
    EXPECT_TRUE(zjx_atDel_PRESSOUTLINE(frame_));
    EXPECT_FALSE(zjx_atIsName_PRESSOUTLINE(frame_));
    EXPECT_FALSE(zjx_atGet_PRESSOUTLINE(frame_, &read));
    EXPECT_TRUE(curve.IsValid());

    ASSERT_EQ(zjx_atSet_PRESSOUTLINE(frame_, nullptr), 0);
    EXPECT_TRUE(zjx_atDel_PRESSOUTLINE(frame_));
    EXPECT_FALSE(zjx_atIsName_PRESSOUTLINE(frame_));
}

TEST_F(ZjxFormOutlineAttrTest, FormingLoopFaceAcceptsOnlyALiveFace) {
    const QelList<QelFace> faces = Faces(plate_);
    QelFace face = faces[1];
    EXPECT_FALSE(zjx_frmloopidinf_atget(frame_, face));
    EXPECT_EQ(zjx_frmloopidinf_atset(frame_, faces[0]), 0);
    ASSERT_TRUE(zjx_frmloopidinf_atget(frame_, face));
    EXPECT_EQ(face, faces[0]);

    const std::int32_t edgeTag = edges_[0].GetTag();
    ASSERT_TRUE(frame_.SetAttribute("FRMLPID", 4, &edgeTag).Ok());
    face = faces[1];
    EXPECT_FALSE(zjx_frmloopidinf_atget(frame_, face));
    EXPECT_EQ(face, faces[1]);

    const QelBody other = ImportFixture(zrl::testing::FlatPlate());
    zjx_frmloopidinf_atset(frame_, Faces(other)[0]);
    (void)other.DeleteBody(); // clean-up
    EXPECT_FALSE(zjx_frmloopidinf_atget(frame_, face));
    EXPECT_EQ(face, faces[1]);
}

TEST_F(ZjxFormOutlineAttrTest, TemporaryMarksOnEdges) {
    const int id = modeler->GenTempAttributeId();
    bool exists = true;
    EXPECT_EQ(zjx_tmpatIsExist(QelEdge(), id, exists), -1);
    EXPECT_EQ(zjx_tmpatSet(QelEdge(), id, 1), -1);
    EXPECT_EQ(zjx_tmpatDelete(QelEdge(), id), -1);

    EXPECT_EQ(zjx_tmpatIsExist(edges_[0], id, exists), 0);
    EXPECT_FALSE(exists);
    EXPECT_EQ(zjx_tmpatDelete(edges_[0], id), 0);
    EXPECT_EQ(zjx_tmpatSet(edges_[0], id, 5), 0);
    EXPECT_EQ(zjx_tmpatIsExist(edges_[0], id, exists), 0);
    EXPECT_TRUE(exists);
    EXPECT_EQ(zjx_tmpatDelete(edges_[0], id), 0);
    EXPECT_FALSE(edges_[0].IsTempAttributeExist(id));
}

TEST_F(ZjxFormOutlineAttrTest, SolidShapeEdgesOfFaces) {
    const QelList<QelFace> faces = Faces(plate_);
    bool found = true;
    EXPECT_EQ(zjx_solidshape_inloops(faces, found), 0);
    EXPECT_FALSE(found);
    QelList<QelEdge> last;
    ASSERT_TRUE(faces.back().GetAllEdges(last).Ok());
    zjx_atSet_NoxSOLIDSHAPE(last.back(), frame_id_inf{1, 1});
    EXPECT_EQ(zjx_solidshape_inloops({faces.back()}, found), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(zjx_solidshape_inloops({}, found), 0);
    EXPECT_FALSE(found);
}

TEST_F(ZjxFormOutlineAttrTest, RunsOfMarkedEdgesAlongALoop) {
    struct Case {
        const char* label;
        std::set<int> marked;
        int start;
        std::vector<int> edges;
        std::vector<int> vertices;
        int last;
    };
    const Case cases[] = {
        {"run across the loop's end", {5, 0, 1}, 0, {5, 0, 1}, {4, 5, 0, 1}, 1},
        {"start on an unmarked pair", {5, 0, 1}, 2, {}, {}, 0},
        {"run in the middle", {3, 4}, 3, {3, 4}, {2, 3, 4}, 4},
        {"from 0 only backwards", {4, 5}, 0, {4, 5}, {3, 4, 5}, 0},
        {"whole loop listed once", {0, 1, 2, 3, 4, 5}, 0, {0, 1, 2, 3, 4, 5}, {5, 0, 1, 2, 3, 4, 5}, 5},
        {"single pair", {2}, 2, {2}, {1, 2}, 2},
    };
    const char* names[] = {"K7CMPED", "K7SLDSP", "K7EXED"};
    for (int kind = 0; kind < 3; ++kind) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(names[kind]) + ": " + c.label);
            const QelList<QelEdgeVertex> pairs = Pairs(c.marked, names[kind]);
            QelList<QelEdge> edges;
            QelList<QelVertex> vertices;
            int last = -7;
            ASSERT_EQ(zjx_get_outlineedvtid(pairs, c.start, kind, edges, vertices, &last), 0);
            EXPECT_EQ(last, c.last);
            QelList<QelEdge> expectedEdges;
            for (int i : c.edges) {
                expectedEdges.push_back(pairs[static_cast<size_t>(i)].edge);
            }
            QelList<QelVertex> expectedVertices;
            for (int i : c.vertices) {
                expectedVertices.push_back(pairs[static_cast<size_t>(i)].vertex);
            }
            EXPECT_EQ(edges, expectedEdges);
            EXPECT_EQ(vertices, expectedVertices);
        }
    }

    const QelList<QelEdgeVertex> pairs = Pairs({0, 1}, "K7CMPED");
    QelList<QelEdge> edges;
    QelList<QelVertex> vertices;
    int last = 3;
    EXPECT_EQ(zjx_get_outlineedvtid(pairs, 0, 3, edges, vertices, &last), -1);
    EXPECT_TRUE(edges.empty());
    EXPECT_TRUE(vertices.empty());
}

} // namespace
