// For the tests of whole analysis runs: the seeded model test with the texts of the error log and the count of
// bodies and body groups of the current model (a run must leave none of its own).
#pragma once

#include "nox/common/model/CNoxSMEntity.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace nox::testing {

// The sheet entities of a model: its fronts, backs and thickness entities.
struct SheetSides {
    std::vector<CNoxSMFront*> fronts;
    std::vector<CNoxSMBack*> backs;
    std::vector<CNoxSMThick*> thicks;
};

inline SheetSides SheetSidesOf(const CNoxSMModel& model) {
    SheetSides sides;
    model.GetFront(sides.fronts);
    model.GetBack(sides.backs);
    model.GetThick(sides.thicks);
    return sides;
}

class AnalysisTest : public SeededModelTest {
protected:
    // The (last) conical face of the body; null when it has none.
    static QelFace ConeOf(const QelBody& body) {
        QelFace cone;
        for (const QelFace& face : Faces(body)) {
            if (face.IsCone()) {
                cone = face;
            }
        }
        return cone;
    }

    // The texts of the logged messages, oldest first.
    std::vector<std::string> Logged() const {
        std::vector<std::string> texts;
        for (const errData* record : Records()) {
            texts.push_back(record->m_message ? zrl::text::ToUtf8(*record->m_message) : std::string());
        }
        return texts;
    }

    std::size_t CountBodiesAndGroups() const {
        QelList<QelBody> bodies;
        EXPECT_TRUE(CurrentModel().GetAllBodies(bodies).Ok());
        QelList<QelBodyGroup> groups;
        EXPECT_TRUE(CurrentModel().GetAllBodyGroups(groups).Ok());
        return bodies.size() + groups.size();
    }

    // The fixture's solid in the current model: as built, or imported from the STEP file it writes.
    QelBody Load(const zrl::testing::FixtureSolid& fixture, bool fromStep) {
        if (!fromStep) {
            return qel::testing::ImportFixture(fixture);
        }
        const std::filesystem::path file = steps_.Path() / (fixture.name() + ".step");
        EXPECT_TRUE(fixture.writeStep(file));
        QelList<QelBody> bodies;
        EXPECT_TRUE(CurrentModel().ImportFile(file.string(), bodies).Ok());
        EXPECT_EQ(bodies.size(), 1u);
        return bodies.empty() ? QelBody() : bodies.front();
    }

private:
    zrl::os::test::TempFolder steps_{"zrl-analysis-steps"};
};

} // namespace nox::testing
