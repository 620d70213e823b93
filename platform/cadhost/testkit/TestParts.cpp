#include "platform/cadhost/testkit/TestParts.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Trsf.hxx>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/text/Utf.h"
#include "testing/FixtureShape.h"

namespace zrl::cadhost::testkit {

namespace {

PartDocumentPtr withBodies(Application& app, const WStr& title, const std::vector<TopoDS_Shape>& shapes) {
    PartDocumentPtr part = app.newPart(title);
    for (const TopoDS_Shape& shape : shapes) {
        const Result<BodyPtr> body = part->addBody(shape);
        if (!body.ok() || !body.value)
            return nullptr;
    }
    return part;
}

} // namespace

PartDocumentPtr PartFrom(Application& app, const zrl::testing::FixtureSolid& fixture, const WStr& title) {
    return withBodies(app, title.empty() ? text::FromUtf8(fixture.name()) : title, {fixture.shape().shape});
}

PartDocumentPtr TwoBodyPart(Application& app) {
    constexpr double kGap = 0.2; // metres between the two bodies
    gp_Trsf aside;
    aside.SetTranslation(gp_Vec(0, kGap, 0));
    const TopoDS_Shape bracket = BRepBuilderAPI_Transform(zrl::testing::LBracket().shape().shape, aside, true).Shape();
    return withBodies(app, u"TwoBodies", {zrl::testing::FlatPlate().shape().shape, bracket});
}

PartDocumentPtr SheetBodyPart(Application& app) {
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    int n = 0;
    for (TopExp_Explorer it(zrl::testing::FlatPlate().shape().shape, TopAbs_FACE); it.More() && n < 1; it.Next(), ++n)
        builder.Add(shell, TopoDS::Face(it.Current()));
    return withBodies(app, u"Sheet", {shell});
}

std::filesystem::path StepFile(const zrl::testing::FixtureSolid& fixture, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / (fixture.name() + ".step");
    return fixture.writeStep(file) ? file : std::filesystem::path();
}

} // namespace zrl::cadhost::testkit
