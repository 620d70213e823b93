// For the tests of the forming-outline routines: a sheet-metal model over the modeller's current model, formings
// with a press kind, a base position and curve tables, run marks on edges, and the keys of the messages the
// routines logged.
#pragma once

#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "nox/common/tests/SheetTestSupport.h"

#include <memory>
#include <string>

namespace nox::testing {

class OutlineTest : public ModelTest {
protected:
    void TearDown() override {
        model_.reset();
        ModelTest::TearDown();
    }

    // The sheet-metal model over the current modeller model: every body there gets a body group of its own.
    CNoxSMModel& Model() {
        if (!model_) {
            model_ = std::make_unique<CNoxSMModel>(CurrentModel());
        }
        return *model_;
    }

    QelBodyGroup GroupOf(const QelBody& body) {
        QelBodyGroup group;
        EXPECT_TRUE(Model().FindBodyGroup(body, group));
        return group;
    }

    // A forming on the faces with the press kind, base position and directions and the tables (copied into its
    // description). Curves of the boundary-fill table are given in the coordinates of the base position.
    CNoxSMForming* Forming(const QelList<QelFace>& faces, int groupNumber, int press, const QelPosition& base,
                           const QelList<QelList<QelCurve>>& boundFill, const QelList<QelList<QelCurve>>& front = {}) {
        CNoxSMForming* forming = nullptr;
        zrl::WStr name = u"Boss";
        Model().GenerateForming(faces, forming, groupNumber, 0, 0, name);
        CNoxSMFormInfo* info = forming->GetFormInfo();
        info->SetFormingName(u"Boss");
        info->SetPressFlag(press);
        info->SetBasePosition(base, QelUnitVector(1, 0, 0), QelUnitVector(0, 1, 0));
        info->SetCvseqTab_BoundFill(boundFill);
        info->SetCvsqtab_f(front);
        if (!faces.empty()) {
            info->SetOnFace(faces.front());
        }
        return forming;
    }

    static frame_id_inf IdOf(const CNoxSMForming* forming) {
        return {forming->GetFormGroupNumber(), forming->GetSeqnum()};
    }

    // Writes the run mark of the kind (0 "K7CMPED", 1 "K7SLDSP", 2 "K7EXED") on the edges.
    static void MarkRun(const QelList<QelEdge>& edges, int kind, const frame_id_inf& id) {
        const char* names[] = {nox::kAttrComplementEdge, nox::kAttrSolidShapeEdge, nox::kAttrExtendedLoopEdge};
        for (const QelEdge& e : edges) {
            nox::WriteFrameIdAttribute(e, names[kind], id);
        }
    }

    // Segments in the order given, each from a point to the next (not closed).
    QelList<QelCurve> Polyline(const std::vector<QelPosition>& points) {
        QelList<QelCurve> curves;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            curves.push_back(Made(modeler->CreateLineSegment(points[i], points[i + 1])));
        }
        return curves;
    }

    // How many logged records say the text.
    int Logged(const std::u16string& text) const {
        int n = 0;
        for (const errData* r : Records()) {
            n += r->m_message && r->m_message->find(text) != std::u16string::npos ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<CNoxSMModel> model_;
};

} // namespace nox::testing
