// Test kit: part documents made from the shared sheet-metal fixtures (metres), a two-body part and a sheet
// body, and STEP files of them, so host tests start from real B-rep parts.
#pragma once

#include <filesystem>

#include "platform/base/Export.h"
#include "platform/cadhost/base/Handles.h"
#include "platform/text/WStr.h"
#include "testing/SheetMetalFixtures.h"

namespace zrl::cadhost::testkit {

// A part document (open and active in `app`) whose one body is the fixture's solid.
ZRL_EXPORT PartDocumentPtr PartFrom(Application& app, const zrl::testing::FixtureSolid& fixture,
                                    const WStr& title = {});
// A part with two solid bodies: a flat plate and an L-bracket beside it.
ZRL_EXPORT PartDocumentPtr TwoBodyPart(Application& app);
// A part whose one body is a sheet body: the faces of a flat plate's top side.
ZRL_EXPORT PartDocumentPtr SheetBodyPart(Application& app);
// Writes the fixture as a STEP file in `folder`; the path, or empty when it could not be written.
ZRL_EXPORT std::filesystem::path StepFile(const zrl::testing::FixtureSolid& fixture,
                                          const std::filesystem::path& folder);

} // namespace zrl::cadhost::testkit
