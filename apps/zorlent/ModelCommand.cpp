// `zorlent model FILE.step [--material NAME] [--verbose]`: loads a part as a sheet-metal model and prints what
// the model core holds: the body groups with their faces by surface type, and the bend-deduction table of the
// material, loaded from the material database that `zorlent setup` created. Without `--material` the material
// is steel of the part's own thickness when the database has it ("SPCC2.0" for a 2 mm part), else "SPCC1.0".
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>

#include "apps/zorlent/Command.h"
#include "apps/zorlent/PartImport.h"
#include "nox/common/bend/ZjxBendTable.h"
#include "nox/common/model/CNoxSMModel.h"
#include "platform/cadhost/KernelMessages.h"
#include "platform/cadhost/PartSummary.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelOcct.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

namespace zrl::app {

namespace {

void PrintGroups(const CNoxSMModel& model, std::ostream& out, std::ostream& err, bool& ok) {
    QelList<QelBodyGroup> groups;
    if (!model.GetModel().GetAllBodyGroups(groups).Ok()) {
        err << "zorlent model: the body groups of the model cannot be listed\n";
        ok = false;
        return;
    }
    out << std::left << std::setw(20) << "Body groups" << groups.size() << "\n";
    for (const QelBodyGroup& group : groups) {
        QelList<QelBody> bodies;
        QelList<QelFace> faces;
        if (!group.GetAllBodies(bodies).Ok() || !group.GetAllFaces(faces).Ok()) {
            err << "zorlent model: the bodies and faces of body group " << group.GetId() << " cannot be listed\n";
            ok = false;
            return;
        }
        std::map<std::string, int> byType;
        for (const QelFace& face : faces)
            ++byType[SurfaceName(face.GetType())];
        const WStr name = CNoxSMModel::GetBodyGroupName(group);
        out << "  group " << group.GetId() << " ";
        if (name.empty())
            out << "(unnamed)";
        else
            out << '"' << text::ToUtf8(name) << '"';
        out << ": " << bodies.size() << (bodies.size() == 1 ? " body, " : " bodies, ") << faces.size() << " faces (";
        bool first = true;
        for (const auto& [type, count] : byType) {
            out << (first ? "" : ", ") << count << " " << type;
            first = false;
        }
        out << ")\n";
    }
}

void PrintBendTable(const std::string& material, std::ostream& out, std::ostream& err, bool& ok) {
    bd_material request;
    if (!LoadMaterial("model", material, request, err)) {
        ok = false;
        return;
    }
    const PC_BD_CURRENT_S& current = zjx_bd_current();
    // The stored spelling of the name, which may differ in case from the one given.
    out << "\nBend deductions of " << text::ToUtf8(text::FromAnsi(current.name)) << " (class "
        << text::ToUtf8(text::FromAnsi(current.className)) << ", thickness " << Fixed(request.thickness, 3)
        << " mm; K-factor at 90 deg " << Fixed(current.c0 * 90.0 + current.c1, 3) << ")\n";
    // Only what the load says it filled: one block, its records up to the first without a die.
    const PC_MATE_TABLE& table = zjx_bd_material_table();
    int records = 0;
    for (int r = 0; table.count == 1 && r < kBdMaxBends; ++r) {
        const PC_BEND_S& bend = table.mate[0].bend[r];
        if (bend.vSize == 0.0)
            break;
        ++records;
        out << "  inner R " << std::setw(7) << std::right << Fixed(bend.ir, 3) << " mm  V " << std::setw(5)
            << Fixed(bend.vSize, 1) << " mm";
        if (bend.entity[0] != '\0')
            out << "  " << text::ToUtf8(text::FromAnsi(bend.entity));
        // A stretch side of 0 gives the deduction of the whole bend; any other, that of one side.
        out << (bend.strchSide == 0 ? "  (whole-bend deductions)" : "  (deductions per side)");
        out << std::left << "\n    angle (deg) : deduction (mm)";
        for (const PC_BENDPT_S& point : bend.pt) {
            if (point.angle == kBdEmptyAngle)
                break;
            out << "  " << Fixed(point.angle, 1) << ": " << Fixed(point.stretch, 4);
        }
        out << "\n";
    }
    if (records == 0)
        out << "  (no bend data recorded for this material)\n";
}

} // namespace

int RunModel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    std::string material;
    bool verbose = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--material") {
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
                err << "zorlent model: --material needs a raw-material name (for example SPCC2.0)\n";
                return kExitUsage;
            }
            material = args[++i];
        } else if (args[i] == "--verbose") {
            verbose = true;
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            err << "zorlent model: unexpected argument '" << args[i] << "'\n";
            return kExitUsage;
        }
    }
    if (file.empty()) {
        err << "zorlent model: a STEP file is needed (zorlent model --help)\n";
        return kExitUsage;
    }
    ModellerSession session;
    if (!session.ok()) {
        err << "zorlent model: the modeller cannot start\n";
        return kExitFailed;
    }
    QelModel created;
    QelList<QelBody> bodies;
    if (const int failed = ImportSolids("model", file, verbose, created, bodies, err); failed != kExitOk)
        return failed;
    if (material.empty())
        material = MaterialOfThickness("model", cadhost::SheetThicknessOf(qel::ShapeOf(bodies.front())), err);

    bool ok = true;
    {
        const CNoxSMModel model(created);
        out << std::left << std::setw(20) << "Sheet-metal model" << file << "\n";
        out << std::setw(20) << "Current model" << (CNoxSMModel::Instance() == &model ? "yes" : "no") << "\n";
        PrintGroups(model, out, err, ok);
        out << std::setw(20) << "Base face"
            << "not set (the shape analysis finds it)\n";
        PrintBendTable(material, out, err, ok);
    }
    return ok ? kExitOk : kExitFailed;
}

} // namespace zrl::app
