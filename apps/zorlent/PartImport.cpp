#include "apps/zorlent/PartImport.h"

#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iterator>
#include <ostream>

#include "apps/zorlent/Command.h"
#include "nox/common/bend/ZjxBendTable.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/runtime/CNox_ResourceMgr.h"
#include "platform/cadhost/KernelMessages.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelModeler.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

namespace zrl::app {

namespace {

constexpr const char* kDefaultMaterial = "SPCC1.0";
constexpr const char* kDefaultMaterialClass = "SPCC";
constexpr double kMillimetresPerMetre = 1000.0;

} // namespace

const char* SurfaceName(int type) {
    switch (type) {
    case qel::kSurfacePlane:
        return "plane";
    case qel::kSurfaceSphere:
        return "sphere";
    case qel::kSurfaceCylinder:
        return "cylinder";
    case qel::kSurfaceCone:
        return "cone";
    case qel::kSurfaceTorus:
        return "torus";
    default:
        return "free-form";
    }
}

ModellerSession::ModellerSession() : ok_(QelModeler::Init().Ok()) {}

ModellerSession::~ModellerSession() {
    if (ok_)
        (void)QelModeler::Terminate(); // leaving the program: nothing is left to do on failure
}

int ImportSolids(const std::string& command, const std::string& file, bool verbose, QelModel& model,
                 QelList<QelBody>& solids, std::ostream& err) {
    const std::string prefix = "zorlent " + command + ": ";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        err << prefix << "file not found: " << file << "\n";
        return kExitUsage;
    }
    const QelReturn<QelModel> created = QelModeler::Instance()->CreateModel();
    if (!created.Ok()) {
        err << prefix << "the modeller cannot create a model\n";
        return kExitFailed;
    }
    model = created.Value();
    QelList<QelBody> bodies;
    bool imported = false;
    {
        // The reader's own messages stay off standard output; --verbose shows them on standard error.
        const cadhost::KernelMessageScope messages(verbose);
        imported = model.ImportFile(file, bodies).Ok() && !bodies.empty();
    }
    if (!imported) {
        err << prefix << file << " cannot be read as a solid (not a STEP file, or a damaged one)\n";
        return kExitUsage;
    }
    for (const QelBody& body : bodies) {
        if (body.GetBodyType() != qel::kBodySolid) {
            err << prefix << file
                << " holds no solid, only an open shell or loose faces: a sheet-metal model needs a closed solid\n";
            return kExitUsage;
        }
    }
    solids = bodies;
    return kExitOk;
}

bool DatabasesReadable(const std::string& command, std::ostream& err) {
    // A load of the default material reads every database and file the engines need; a material the database does
    // not hold still loads.
    bd_material request;
    std::snprintf(request.name, sizeof request.name, "%s", kDefaultMaterial);
    if (zjx_bd_mat_init(&request) == 0)
        return true;
    err << "zorlent " << command
        << ": the material or options database or the bend-deduction files are damaged or missing (run `zorlent "
           "setup` first)\n";
    return false;
}

bool LoadMaterial(const std::string& command, const std::string& material, bd_material& request, std::ostream& err) {
    request = bd_material();
    text::CopyToFixedField(text::FromUtf8(material), request.name, sizeof request.name);
    // One load tells the cases apart (and reads the databases once): it fails when the databases or the
    // bend-deduction files cannot be read, and answers success with no material for a name the database does
    // not hold.
    if (zjx_bd_mat_init(&request) != 0) {
        err << "zorlent " << command << ": the bend data of " << material
            << " cannot be loaded: the material or options database or the bend-deduction files are damaged or "
               "missing (run `zorlent setup` first)\n";
        return false;
    }
    if (zjx_bd_material_table().count != 1) {
        err << "zorlent " << command << ": the material database has no raw material " << material
            << " (run `zorlent setup` first, or name one of its materials)\n";
        return false;
    }
    return true;
}

std::string MaterialOfThickness(const std::string& command, double thicknessMetres, std::ostream& err) {
    const double millimetres = thicknessMetres * kMillimetresPerMetre;
    if (millimetres <= 0.0)
        return kDefaultMaterial;
    char name[64];
    std::snprintf(name, sizeof name, "%s%.1f", kDefaultMaterialClass, millimetres);
    char rawName[kBdNameBytes] = {};
    int materialClass = 0;
    double thickness = 0.0;
    if (zjx_getmaterialinf(name, rawName, materialClass, thickness) == 0)
        return name;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.3f", millimetres);
    err << "zorlent " << command << ": the material database has no " << name << " for the part's thickness " << shown
        << " mm; " << kDefaultMaterial << " is taken instead\n";
    return kDefaultMaterial;
}

std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

void ReportLine(std::ostream& out, const std::string& label, const std::string& value) {
    constexpr int kLabelWidth = 18;
    out << std::left << std::setw(kLabelWidth) << label << value << "\n";
}

void ReportMessages(const CNoxSMModel& engine, std::ostream& out) {
    std::vector<stOutputLog> logs;
    if (engine.GetResourceMgr() == nullptr || !engine.GetResourceMgr()->GetLogs(logs) || logs.empty()) {
        ReportLine(out, "Messages", "none");
        return;
    }
    ReportLine(out, "Messages", std::to_string(logs.size()));
    for (const stOutputLog& log : logs)
        out << "  " << text::ToUtf8(log.text) << "\n";
}

int ParseSheetPartArguments(const std::string& command, const std::vector<std::string>& args, SheetPartOptions& options,
                            std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size() && !args[i + 1].empty() && args[i + 1].rfind("--", 0) != 0;
        if (args[i] == "--material") {
            if (!hasValue) {
                err << "zorlent " << command << ": --material needs a raw-material name (for example SPCC2.0)\n";
                return kExitUsage;
            }
            options.material = args[++i];
        } else if (args[i] == "--base-face") {
            const std::string value = hasValue ? args[i + 1] : std::string();
            std::size_t used = 0;
            unsigned long number = 0;
            try {
                number = value.empty() || value[0] == '-' ? 0 : std::stoul(value, &used);
            } catch (const std::exception&) {
                number = 0;
            }
            if (number == 0 || used != value.size()) {
                err << "zorlent " << command
                    << ": --base-face needs a face number from 1 (as `zorlent info --faces` lists them)\n";
                return kExitUsage;
            }
            options.baseFace = number;
            ++i;
        } else if (options.file.empty() && args[i].rfind("--", 0) != 0) {
            options.file = args[i];
        } else {
            err << "zorlent " << command << ": unexpected argument '" << args[i] << "'\n";
            return kExitUsage;
        }
    }
    if (options.file.empty()) {
        err << "zorlent " << command << ": a STEP file is needed (zorlent " << command << " --help)\n";
        return kExitUsage;
    }
    return kExitOk;
}

int PrepareSheetPart(const std::string& command, SheetPartOptions& options, QelModel& model, nox::BaseFaceChoice& base,
                     std::ostream& err) {
    QelList<QelBody> solids;
    if (const int failed = ImportSolids(command, options.file, false, model, solids, err); failed != kExitOk)
        return failed;
    if (!DatabasesReadable(command, err))
        return kExitFailed;
    const QelBody& body = solids.front();
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        err << "zorlent " << command << ": the faces of the part cannot be listed\n";
        return kExitFailed;
    }
    if (options.baseFace != 0) {
        if (options.baseFace > faces.size()) {
            err << "zorlent " << command << ": --base-face " << options.baseFace << ": the part has " << faces.size()
                << " faces (zorlent info --faces lists them)\n";
            return kExitUsage;
        }
        auto face = faces.begin();
        std::advance(face, static_cast<std::ptrdiff_t>(options.baseFace - 1));
        base.face = *face;
        base.index = options.baseFace;
        // A named face passes the same test as the faces the rule chooses from: the sheet must be measurable there.
        base.thickness = nox::SheetThicknessAtFace(body, base.face);
        if (base.thickness <= 0.0) {
            err << "zorlent " << command << ": no sheet thickness found at face " << base.index << " of "
                << options.file
                << ": it has no opposite face at a constant distance small against its size (name a face of the "
                   "sheet's front or back, as `zorlent info --faces` lists them)\n";
            return kExitFailed;
        }
    } else if (!nox::ChooseBaseFace(body, base)) {
        err << "zorlent " << command << ": no sheet thickness found: " << options.file
            << " has no face with an opposite face at a constant distance small against its size (not sheet metal)"
            << "\n";
        return kExitFailed;
    }
    if (options.material.empty())
        options.material = MaterialOfThickness(command, base.thickness, err);
    if (bd_material request; !LoadMaterial(command, options.material, request, err))
        return kExitFailed;
    return kExitOk;
}

} // namespace zrl::app
