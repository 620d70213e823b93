// Shared by the topology, model and copy tests: the sheet-metal fixtures as bodies of the running modeller.
#pragma once

#include "platform/qel/QelBody.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/tests/GeomTestSupport.h"

#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

namespace qel::testing {

// The fixture's solid as a new free body of the current model.
inline QelBody ImportFixture(const zrl::testing::FixtureSolid& fixture) {
    const QelReturn<QelBody> body = qel::ImportShape(QelModeler::Instance()->GetCurrentModel(), fixture.shape().shape);
    EXPECT_TRUE(body.Ok()) << fixture.name();
    return body.Value();
}

} // namespace qel::testing
