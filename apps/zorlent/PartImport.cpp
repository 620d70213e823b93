#include "apps/zorlent/PartImport.h"

#include <cstdio>
#include <filesystem>
#include <ostream>

#include "apps/zorlent/Command.h"
#include "nox/common/bend/ZjxBendTable.h"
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

} // namespace zrl::app
