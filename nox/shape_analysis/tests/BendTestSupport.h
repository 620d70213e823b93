// For the tests of bend records: a sheet-metal fixture as the base body of an analysis model, set up as a run
// sets it up, and its bends found geometrically: the two coaxial cylinders of each bend and, for each flange the
// bend meets, the straight edges where the cylinders meet the flange's two sides, with the face records of
// those sides. Tests build bend records by hand from them.
#pragma once

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelSurface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nox::testing {

// Where one bend meets one flange: the edge on the outer cylinder and the outer flange face's record, the edge
// on the inner cylinder and the inner flange face's record.
struct BendContact {
    QelEdge outerEdge;
    CNox_Loop* outerRecord = nullptr;
    QelEdge innerEdge;
    CNox_Loop* innerRecord = nullptr;
};

struct BendSides {
    QelFace outer;
    QelFace inner;
    QelPosition axisPoint;
    QelUnitVector axis;
    std::vector<BendContact> contacts;
};

class BendBodyTest : public SeededModelTest {
protected:
    // Imports the fixture (as built, or read back from the STEP file it writes), sets its face facing `baseNormal`
    // as the base face and sets the base body up; `edit` changes the body before that.
    void SetUpBody(const zrl::testing::FixtureSolid& fixture, const QelVector& baseNormal, bool fromStep = false,
                   const std::function<void(const QelBody&)>& edit = {}) {
        if (fromStep) {
            const std::filesystem::path step = folder_.Path() / (fixture.name() + ".step");
            ASSERT_TRUE(fixture.writeStep(step));
            TopoDS_Shape read;
            std::string why;
            ASSERT_TRUE(qel::ReadStepFile(step.string(), qel::StepLengthUnit::Metre, read, why).Ok()) << why;
            const QelReturn<QelBody> imported = qel::ImportShape(CurrentModel(), read);
            ASSERT_TRUE(imported.Ok());
            body_ = *imported;
        } else {
            body_ = qel::testing::ImportFixture(fixture);
        }
        if (edit)
            edit(body_);
        model_ = std::make_unique<CNoxAnalyzeShapeModel>(CurrentModel());
        model_->SetBaseFace(FaceFacing(body_, baseNormal), u"SPCC1.0");
        base_ = std::make_unique<CNox_BaseBody>(model_.get());
        ASSERT_TRUE(base_->Initialize(true, true));
    }
    void TearDown() override {
        base_.reset();
        model_.reset();
        SeededModelTest::TearDown();
    }

    std::size_t BodyCount() const {
        QelList<QelBody> bodies;
        EXPECT_TRUE(CurrentModel().GetAllBodies(bodies).Ok());
        return bodies.size();
    }

    CNox_Loop* Record(const QelEntity& face) const { return base_->FindEntityRecord(face); }

    // The bends of the body, outer cylinder first in each pair, in face order of the outer cylinders.
    std::vector<BendSides> Bends() const {
        std::vector<BendSides> bends;
        const QelList<QelFace> faces = Faces(body_);
        for (const QelFace& outer : faces) {
            QelPosition p;
            double r = 0.0;
            QelUnitVector axis;
            if (!CylinderOf(outer, p, r, axis))
                continue;
            for (const QelFace& inner : faces) {
                QelPosition q;
                double s = 0.0;
                QelUnitVector axis2;
                if (!CylinderOf(inner, q, s, axis2) || s >= r - 1e-9)
                    continue;
                const QelVector offset = q - p;
                if (axis.IsParallel(axis2) == 0 || offset.Cross(axis).len() > 1e-9)
                    continue;
                BendSides bend{outer, inner, p, axis, {}};
                for (const QelEdge& edge : LineEdges(outer)) {
                    BendContact contact{edge, Record(Across(edge, outer)), NearestLineEdge(inner, edge), nullptr};
                    contact.innerRecord = Record(Across(contact.innerEdge, inner));
                    bend.contacts.push_back(contact);
                }
                bends.push_back(bend);
            }
        }
        return bends;
    }

    static bool CylinderOf(const QelFace& face, QelPosition& point, double& radius, QelUnitVector& axis) {
        if (!face.IsCylinder())
            return false;
        const QelReturn<QelSurface> surface = face.GetSurface();
        QelUnitVector reference;
        return surface.Ok() && surface->GetCylindricalParams(point, radius, axis, reference).Ok();
    }

    static std::vector<QelEdge> LineEdges(const QelFace& face) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(face.GetAllEdges(edges).Ok());
        std::vector<QelEdge> lines;
        for (const QelEdge& edge : edges) {
            if (edge.IsLine())
                lines.push_back(edge);
        }
        return lines;
    }

    static QelFace Across(const QelEdge& edge, const QelFace& face) {
        QelFace first;
        QelFace second;
        EXPECT_TRUE(edge.GetAdjFaces(first, second).Ok());
        return first == face ? second : first;
    }

    static QelPosition Middle(const QelEdge& edge) {
        const QelReturn<QelPosition> middle = edge.GetMidPos();
        EXPECT_TRUE(middle.Ok());
        return *middle;
    }

    static QelEdge NearestLineEdge(const QelFace& face, const QelEdge& to) {
        QelEdge best;
        double bestDistance = 1e9;
        for (const QelEdge& edge : LineEdges(face)) {
            const double d = Middle(edge).distance(Middle(to));
            if (d < bestDistance) {
                bestDistance = d;
                best = edge;
            }
        }
        return best;
    }

    zrl::os::test::TempFolder folder_{"bend-records"};
    QelBody body_;
    std::unique_ptr<CNoxAnalyzeShapeModel> model_;
    std::unique_ptr<CNox_BaseBody> base_;
};

} // namespace nox::testing
