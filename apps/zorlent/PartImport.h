// What the commands that load a part into the modeller share: the modeller started for the command and ended on
// every way out, the solids of a STEP file read into a new model, and the default raw material of a thickness.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "nox/shape_analysis/baseface/BaseFaceRule.h"

#include "platform/qel/QelBody.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelModel.h"

struct bd_material;
class CNoxSMModel;

namespace zrl::app {

// Starts the modeller for the command and ends it on every way out.
class ModellerSession {
public:
    ModellerSession();
    ~ModellerSession();
    ModellerSession(const ModellerSession&) = delete;
    ModellerSession& operator=(const ModellerSession&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

// Reads the STEP file into a new model of the running modeller. On failure the reason is on `err`, prefixed by
// "zorlent COMMAND: ", and the answer is the exit code (kExitFailed when the modeller fails, kExitUsage when the
// file cannot be read or holds no closed solid); kExitOk otherwise, with the model and its solids.
int ImportSolids(const std::string& command, const std::string& file, bool verbose, QelModel& model,
                 QelList<QelBody>& solids, std::ostream& err);

// Steel of the thickness ("SPCC2.0" for 2 mm) when the material database has it, else "SPCC1.0" (said on `err`
// when the thickness is known but not in the database).
std::string MaterialOfThickness(const std::string& command, double thicknessMetres, std::ostream& err);

// Loads the bend data of the raw material named (in any case) into the bend-deduction tables, its request filled
// (the thickness among it). False with the reason on `err`, prefixed by "zorlent COMMAND: ", when the databases or
// the bend-deduction files cannot be read, or when the material database has no raw material of that name.
bool LoadMaterial(const std::string& command, const std::string& material, bd_material& request, std::ostream& err);

// Whether the material and options databases and the bend-deduction files can be read (after `zorlent setup`);
// false with the reason on `err`, prefixed by "zorlent COMMAND: ".
bool DatabasesReadable(const std::string& command, std::ostream& err);

// A number with the given decimals ("%.*f").
std::string Fixed(double value, int decimals);
// One line of a report: the label in a column of its own, then the value.
void ReportLine(std::ostream& out, const std::string& label, const std::string& value);
// The messages the engine logged, one a line under "Messages" ("none" without any).
void ReportMessages(const CNoxSMModel& engine, std::ostream& out);

// What the commands that work on a sheet-metal part take: `FILE.step [--material NAME] [--base-face N]`.
struct SheetPartOptions {
    std::string file;
    std::string material;
    std::size_t baseFace = 0; // 1-based, as `zorlent info --faces` lists them; 0 = chosen by the rule
};
// kExitOk when the arguments make sense; the exit code and the reason on `err` otherwise.
int ParseSheetPartArguments(const std::string& command, const std::vector<std::string>& args, SheetPartOptions& options,
                            std::ostream& err);
// Reads the part into a new model, checks the databases, takes the named base face when it lies on the sheet (else
// the face the base-face rule chooses) and loads the material's bend data (steel of the sheet's thickness when none
// is named). kExitOk with the model and the base face; the exit code and the reason on `err` otherwise.
int PrepareSheetPart(const std::string& command, SheetPartOptions& options, QelModel& model, nox::BaseFaceChoice& base,
                     std::ostream& err);

// The name of a surface type of the modeller ("plane", "cylinder", ...; "free-form" for any other).
const char* SurfaceName(int type);

} // namespace zrl::app
