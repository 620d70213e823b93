// The zorlent program end to end: the built binary run on STEP files written from the shared
// fixtures and on the bundled samples, its output and exit codes checked as a user sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/testkit/TestParts.h"
#include "platform/os/tests/OsTestSupport.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ZorlentTest : public ::testing::Test {
protected:
    // Runs the program with `args` (in the folder `cwd` when one is given), its output and errors caught in files.
    ProgramRun zorlent(const std::vector<std::string>& args, const fs::path& cwd = {}) const {
        const fs::path outFile = dir_ / "stdout.txt", errFile = dir_ / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!cwd.empty())
            posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
        std::vector<std::string> argv{ZRL_ZORLENT};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargv;
        for (std::string& a : argv)
            cargv.push_back(a.data());
        cargv.push_back(nullptr);
        ProgramRun run;
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, ZRL_ZORLENT, &actions, nullptr, cargv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return run;
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        run.out = readAll(outFile);
        run.err = readAll(errFile);
        return run;
    }

    const zrl::os::test::TempFolder dir_{"zrl-zorlent"};
};

// The "label   value" lines of `zorlent info`, by label.
std::map<std::string, std::string> infoFields(const std::string& out, std::size_t& valueColumn) {
    std::map<std::string, std::string> fields;
    std::istringstream lines(out);
    std::string line;
    valueColumn = std::string::npos;
    while (std::getline(lines, line)) {
        const std::size_t gap = line.find("  ", line.find_first_not_of(' '));
        const std::size_t value = line.find_first_not_of(' ', gap);
        if (gap == std::string::npos || value == std::string::npos)
            continue;
        if (valueColumn == std::string::npos)
            valueColumn = value;
        else if (valueColumn != value)
            valueColumn = std::string::npos - 1; // misaligned
        fields[line.substr(line.find_first_not_of(' '), gap - line.find_first_not_of(' '))] = line.substr(value);
    }
    return fields;
}

TEST_F(ZorlentTest, VersionAndUsage) {
    const ProgramRun version = zorlent({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "zorlent 16.0.0\n");

    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* errorHas;
    };
    const Case cases[] = {
        {"no command", {}, "usage: zorlent COMMAND"},
        {"unknown command", {"frobnicate"}, "unknown command 'frobnicate'"},
        {"info without a file", {"info"}, "usage: zorlent info FILE.step"},
        {"info with two files", {"info", "a.step", "b.step"}, "usage: zorlent info FILE.step"},
        {"info, the reason for no file", {"info"}, "zorlent info: a STEP file is needed"},
        {"info, the reason for a second file", {"info", "a.step", "b.step"}, "unexpected argument 'b.step'"},
        {"info, an unknown option", {"info", "a.step", "--bogus"}, "unexpected argument '--bogus'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = zorlent(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.errorHas), std::string::npos) << run.err;
    }
    const ProgramRun help = zorlent({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("info FILE.step"), std::string::npos) << help.out;
}

TEST_F(ZorlentTest, InfoPrintsTheSummaryOfAFixture) {
    const zrl::testing::FixtureSolid bracket = zrl::testing::LBracket();
    const fs::path file = dir_ / "l-bracket.step";
    ASSERT_TRUE(bracket.writeStep(file));
    const ProgramRun run = zorlent({"info", file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::size_t column = 0;
    const std::map<std::string, std::string> fields = infoFields(run.out, column);
    EXPECT_LT(column, std::string::npos - 1) << "values not aligned:\n" << run.out;
    const std::map<std::string, std::string> expected = {
        {"Part", file.string()},
        {"Solids", "1"},
        {"Shells", "1"},
        {"Faces", "10"},
        {"plane", "8"},
        {"cylinder", "2"},
        {"cone", "0"},
        {"sphere", "0"},
        {"torus", "0"},
        {"B-spline/other", "0"},
        {"Edges", "24"},
        {"Size (mm)", "50.0000 x 40.0000 x 30.0000"},
        {"Box min (mm)", "0.0000, 0.0000, 0.0000"},
        {"Box max (mm)", "50.0000, 40.0000, 30.0000"},
    };
    for (const auto& [label, value] : expected) {
        SCOPED_TRACE(label);
        ASSERT_TRUE(fields.count(label)) << run.out;
        EXPECT_EQ(fields.at(label), value);
    }
    ASSERT_TRUE(fields.count("Volume (mm^3)")) << run.out;
    const double volumeMm3 = bracket.facts().volume * 1e9;
    EXPECT_NEAR(std::stod(fields.at("Volume (mm^3)")), volumeMm3, 1e-9 * volumeMm3);
}

// The README's demo runs `zorlent info` on the bundled samples: each must show its fixture's volume
// to the printed digits.
TEST_F(ZorlentTest, InfoOnTheBundledSamples) {
    struct Case {
        std::string name;
        zrl::testing::FixtureSolid fixture;
    };
    const Case cases[] = {
        {"l-bracket", zrl::testing::LBracket()},
        {"u-channel", zrl::testing::UChannel()},
        {"plate-with-holes", zrl::testing::PlateWithHoles()},
        {"box-with-flanges", zrl::testing::BoxWithFlanges()},
        {"round-tube", zrl::testing::RoundTube()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = zorlent({"info", std::string(ZRL_DATA_DIR) + "/samples/" + c.name + ".step"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::size_t column = 0;
        const std::map<std::string, std::string> fields = infoFields(run.out, column);
        char analytic[64];
        std::snprintf(analytic, sizeof analytic, "%.6f", c.fixture.facts().volume * 1e9);
        EXPECT_EQ(fields.at("Volume (mm^3)"), analytic);
        EXPECT_EQ(fields.at("Faces"), std::to_string(c.fixture.facts().totalFaces()));
        EXPECT_EQ(fields.at("Solids"), "1");
    }
}

TEST_F(ZorlentTest, InfoOnAFileItCannotRead) {
    std::ofstream(dir_ / "notes.step") << "not a part\n";
    struct Case {
        const char* what;
        fs::path file;
        const char* errorHas;
    };
    const Case cases[] = {
        {"missing", dir_ / "missing.step", "file not found: "},
        {"not STEP", dir_ / "notes.step", "cannot read "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = zorlent({"info", c.file.string()});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, ""); // nothing from the kernel's reader either
        EXPECT_EQ(run.err.rfind("zorlent info: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(std::string(c.errorHas) + c.file.string()), std::string::npos) << run.err;
    }
}

// `zorlent info` on a saved part document gives the summary of its bodies, the same as the STEP file it came
// from; a document file cut short is refused with the reason, never half-read.
TEST_F(ZorlentTest, InfoReadsSavedPartDocuments) {
    const auto bracket = zrl::testing::LBracket();
    const fs::path step = dir_ / "bracket.step";
    ASSERT_TRUE(bracket.writeStep(step));
    zrl::cadhost::Application app;
    const auto part = zrl::cadhost::testkit::PartFrom(app, bracket);
    ASSERT_TRUE(part);
    const fs::path document = dir_ / "bracket.part";
    ASSERT_TRUE(part->saveAs(document).value);

    const ProgramRun fromStep = zorlent({"info", step.string()});
    const ProgramRun fromDocument = zorlent({"info", document.string()});
    ASSERT_EQ(fromDocument.exitCode, 0) << fromDocument.err;
    std::size_t column = 0;
    auto a = infoFields(fromStep.out, column);
    auto b = infoFields(fromDocument.out, column);
    for (const char* label : {"Solids", "Faces", "  plane", "  cylinder", "Edges", "Size (mm)", "Volume (mm^3)"})
        EXPECT_EQ(a[label], b[label]) << label;

    const std::string bytes = readAll(document);
    std::ofstream(dir_ / "cut.part", std::ios::binary) << bytes.substr(0, bytes.size() - 3);
    const ProgramRun cut = zorlent({"info", (dir_ / "cut.part").string()});
    EXPECT_EQ(cut.exitCode, 2);
    EXPECT_EQ(cut.out, "");
    EXPECT_NE(cut.err.find("cannot read "), std::string::npos) << cut.err;
}

// Files made from the L-bracket's: damaged ones are refused with exit 2 and a plain reason, by every command that
// reads them; one holding only an open shell is described by `info` and refused by `model`, which needs a solid.
TEST_F(ZorlentTest, DamagedAndSolidLessFiles) {
    const fs::path sound = dir_ / "l-bracket.step";
    ASSERT_TRUE(zrl::testing::LBracket().writeStep(sound));
    std::ifstream in(sound);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto edited = [&](const std::string& name, const std::string& from, const std::string& to) {
        std::string changed = text;
        const std::size_t at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            changed.replace(at, from.size(), to);
        std::ofstream(dir_ / name) << changed;
        return (dir_ / name).string();
    };
    // The first point of the file gone: the placement of the part refers to nothing.
    const std::size_t point = text.find("= CARTESIAN_POINT");
    ASSERT_NE(point, std::string::npos);
    const std::size_t lineStart = text.rfind('\n', point) + 1;
    const std::string dangling =
        edited("dangling.step", text.substr(lineStart, text.find('\n', point) + 1 - lineStart), "");
    std::string flood = text.substr(0, text.find("DATA;") + 5);
    for (int i = 0; i < 30000; ++i)
        flood += "A+";
    std::ofstream(dir_ / "flood.step") << flood << "\nENDSEC;\nEND-ISO-10303-21;\n";
    struct Case {
        const char* what;
        std::string file;
        const char* errorHas;
    };
    const Case damaged[] = {
        {"dangling reference", dangling, "a reference to the missing instance"},
        {"flood of syntax errors", (dir_ / "flood.step").string(), "too many syntax errors"},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.what);
        const ProgramRun info = zorlent({"info", c.file});
        EXPECT_EQ(info.exitCode, 2);
        EXPECT_EQ(info.out, "");
        EXPECT_NE(info.err.find(c.errorHas), std::string::npos) << info.err;
        const ProgramRun model = zorlent({"model", c.file});
        EXPECT_EQ(model.exitCode, 2);
        EXPECT_NE(model.err.find("damaged"), std::string::npos) << model.err;
    }

    std::string shellOnly = text;
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"MANIFOLD_SOLID_BREP('',#16)", "SHELL_BASED_SURFACE_MODEL('',(#16))"},
          {"CLOSED_SHELL", "OPEN_SHELL"},
          {"ADVANCED_BREP_SHAPE_REPRESENTATION", "MANIFOLD_SURFACE_SHAPE_REPRESENTATION"}}) {
        const std::size_t at = shellOnly.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        shellOnly.replace(at, from.size(), to);
    }
    std::ofstream(dir_ / "open.step") << shellOnly;
    const ProgramRun info = zorlent({"info", (dir_ / "open.step").string()});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("0 (no solid"), std::string::npos) << info.out;
    const ProgramRun model = zorlent({"model", (dir_ / "open.step").string()});
    EXPECT_EQ(model.exitCode, 2);
    EXPECT_NE(model.err.find("holds no solid"), std::string::npos) << model.err;
}

} // namespace

namespace {

// `zorlent setup` on an empty home: the user settings and the eight databases appear; a second run keeps them
// byte for byte.
TEST_F(ZorlentTest, SetupCreatesSettingsAndDatabasesOnceAndKeepsThem) {
    const fs::path home = dir_.Path() / "home";
    const zrl::os::test::ScopedEnvVar registryDir("ZRL_REGISTRY_DIR", (home / "registry").string());
    const zrl::os::test::ScopedEnvVar dataHome("XDG_DATA_HOME", (home / "data").string());
    const zrl::os::test::ScopedEnvVar installDir("ZRL_INSTALL_DIR", std::nullopt);

    const std::string install = (home / "install").string();
    const ProgramRun first = zorlent({"setup", "--install-dir", install});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::string userHive = readAll(home / "registry" / "user.reg");
    EXPECT_NE(userHive.find("\"Path\"=\"" + install + "\""), std::string::npos) << userHive;
    for (const char* shipped : {"szq/bnd/k_nobi.par", "szq/bnd/vtable_.dat", "uzq/para/vtable0.dat"}) {
        SCOPED_TRACE(shipped);
        EXPECT_TRUE(fs::is_regular_file(home / "install" / shipped));
    }

    const fs::path databases = home / "data" / "zorlent" / "Database";
    std::map<fs::path, fs::file_time_type> written;
    for (const char* name : {"Zorlent_form.mdb", "Zorlent_matr.mdb", "Zorlent_prop.mdb", "Zorlent_optn.mdb",
                             "Zorlent_estm.mdb", "Zorlent_tool.mdb", "Zorlent_user.mdb", "Zorlent_mchk.mdb"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::is_regular_file(databases / name));
        written[databases / name] = fs::last_write_time(databases / name);
    }

    const ProgramRun second = zorlent({"setup", "--install-dir", install});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(readAll(home / "registry" / "user.reg"), userHive);
    for (const auto& [file, time] : written) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(fs::last_write_time(file), time);
    }

    EXPECT_EQ(zorlent({"setup", "--bogus"}).exitCode, 2);
    EXPECT_NE(second.out.find("Kept " + (databases / "Zorlent_optn.mdb").string() + ": up to date, nothing changed"),
              std::string::npos)
        << second.out;

    // A database file damaged since (cut short) is refused with its reason and left as it was.
    const fs::path matr = databases / "Zorlent_matr.mdb";
    const std::string whole = readAll(matr);
    {
        std::ofstream cut(matr, std::ios::binary | std::ios::trunc);
        cut << whole.substr(0, whole.size() / 3);
    }
    const ProgramRun damaged = zorlent({"setup", "--install-dir", install});
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_NE(damaged.err.find("zorlent setup: Damaged " + matr.string() + ": "), std::string::npos) << damaged.err;
    EXPECT_NE(damaged.out.find("Damaged " + matr.string() + "\n"), std::string::npos) << damaged.out;
    EXPECT_EQ(readAll(matr), whole.substr(0, whole.size() / 3));
}

// The install folder is stored absolute and normal, from the option and from ZRL_INSTALL_DIR alike, so `model`
// finds the bend files from any folder; extra, empty or repeated arguments are bad usage and change nothing.
TEST_F(ZorlentTest, SetupStoresTheInstallFolderAbsoluteAndRefusesBadUsage) {
    const fs::path home = dir_.Path() / "home";
    const zrl::os::test::ScopedEnvVar registryDir("ZRL_REGISTRY_DIR", (home / "registry").string());
    const zrl::os::test::ScopedEnvVar dataHome("XDG_DATA_HOME", (home / "data").string());
    fs::create_directories(home / "work" / "sub");
    const fs::path hive = home / "registry" / "user.reg";

    struct Case {
        const char* label;
        std::vector<std::string> args;
        std::optional<std::string> env;
        fs::path stored;
    };
    const std::vector<Case> cases = {
        {"relative option", {"setup", "--install-dir", "relinst"}, std::nullopt, home / "work" / "relinst"},
        {"dotted option", {"setup", "--install-dir", "sub/../inst2/./"}, std::nullopt, home / "work" / "inst2"},
        {"relative variable", {"setup"}, "envinst", home / "work" / "envinst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const zrl::os::test::ScopedEnvVar installDir("ZRL_INSTALL_DIR", c.env);
        const ProgramRun run = zorlent(c.args, home / "work");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = readAll(hive);
        EXPECT_NE(text.find("\"Path\"=\"" + c.stored.string() + "\""), std::string::npos) << text;
    }
    // From another folder the stored folder still holds the bend files.
    const std::string sample = std::string(ZRL_SOURCE_DIR) + "/data/samples/l-bracket.step";
    const ProgramRun model = zorlent({"model", sample}, home);
    EXPECT_EQ(model.exitCode, 0) << model.err;

    const std::string before = readAll(hive);
    const std::vector<std::vector<std::string>> bad = {{"setup", "--install-dir", "x", "--bogus"},
                                                       {"setup", "--install-dir", ""},
                                                       {"setup", "--install-dir"},
                                                       {"setup", "--install-dir", "a", "--install-dir", "b"},
                                                       {"setup", "--bogus", "--install-dir", "x"}};
    for (const auto& args : bad) {
        SCOPED_TRACE(args.size());
        const ProgramRun run = zorlent(args, home / "work");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("zorlent setup: "), std::string::npos) << run.err;
        EXPECT_EQ(readAll(hive), before);
    }
}

} // namespace

namespace {

// `zorlent model` after setup: the bundled L-bracket loads as a sheet-metal model with one body group of its ten
// faces, and the seeded bend deductions of the default and of a named material are printed; a material without
// data, or no setup, fails with a message.
TEST_F(ZorlentTest, ModelPrintsBodyGroupsAndTheBendTableOfTheMaterial) {
    const fs::path home = dir_.Path() / "home";
    const zrl::os::test::ScopedEnvVar registryDir("ZRL_REGISTRY_DIR", (home / "registry").string());
    const zrl::os::test::ScopedEnvVar dataHome("XDG_DATA_HOME", (home / "data").string());
    const std::string sample = std::string(ZRL_SOURCE_DIR) + "/data/samples/l-bracket.step";

    const ProgramRun beforeSetup = zorlent({"model", sample});
    EXPECT_EQ(beforeSetup.exitCode, 1);
    EXPECT_NE(beforeSetup.err.find("zorlent setup"), std::string::npos) << beforeSetup.err;

    ASSERT_EQ(zorlent({"setup", "--install-dir", (home / "install").string()}).exitCode, 0);
    // The sample is 2 mm steel: by default its own thickness, SPCC2.0. The values by hand, whole bend,
    // D = 2 (r + t) tan(phi / 2) - phi (r + K t) with phi the bend angle:
    //   SPCC2.0 (V 16, r 2.6, K 0.43) at 90: 2 * 4.6 - (pi / 2) * 3.46 = 9.2 - 5.434955 = 3.7650
    //                                 at 120: 2 * 4.6 * tan(30) - (pi / 3) * 3.46 = 5.311601 - 3.623304 = 1.6883
    //   AL2.0 (V 16, r 2.2, K 0.40)   at 90: 2 * 4.2 - (pi / 2) * 3.0 = 8.4 - 4.712389 = 3.6876
    //   SPCC1.0 (V 8, r 1.3, K 0.43)  hem at 0: 2 * 1 - pi * 0.38 = 0.8062
    struct Case {
        std::vector<std::string> extra;
        std::string heading;
        std::string record;
        std::map<std::string, std::string> values; // angle -> deduction as printed
    };
    const Case cases[] = {
        {{},
         "Bend deductions of SPCC2.0 (class SPCC, thickness 2.000 mm; K-factor at 90 deg 0.430)",
         "  inner R   2.600 mm  V  16.0 mm  (whole-bend deductions)",
         {{"90.0", "3.7650"}, {"120.0", "1.6883"}}},
        {{"--material", "AL2.0"},
         "Bend deductions of AL2.0 (class AL, thickness 2.000 mm; K-factor at 90 deg 0.400)",
         "  inner R   2.200 mm  V  16.0 mm  (whole-bend deductions)",
         {{"90.0", "3.6876"}}},
        {{"--material", "SPCC1.0", "--verbose"},
         "Bend deductions of SPCC1.0 (class SPCC, thickness 1.000 mm; K-factor at 90 deg 0.430)",
         "  inner R   1.300 mm  V   8.0 mm  (whole-bend deductions)",
         {{"0.0", "0.8062"}}},
        // A name in another case is the stored material, printed under its stored name.
        {{"--material", "spcc1.0"},
         "Bend deductions of SPCC1.0 (class SPCC, thickness 1.000 mm; K-factor at 90 deg 0.430)",
         "  inner R   1.300 mm  V   8.0 mm  (whole-bend deductions)",
         {{"0.0", "0.8062"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        std::vector<std::string> args{"model", sample};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const ProgramRun run = zorlent(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("Current model       yes"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("Body groups         1\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(": 1 body, 10 faces (2 cylinder, 8 plane)"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.heading), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.record + "\n"), std::string::npos) << run.out;
        for (const auto& [angle, deduction] : c.values)
            EXPECT_NE(run.out.find("  " + angle + ": " + deduction + "  "), std::string::npos) << angle << run.out;
        // Nothing of the kernel's reader on standard output, no colour codes anywhere.
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
        // The lookups' work file lands in the work folder of the installation.
        EXPECT_TRUE(fs::is_regular_file(home / "install" / "uzq" / "wrk" / "v_ir.dat"));
    }

    EXPECT_EQ(zorlent({"model", sample, "--material", "NOSUCH9.9"}).exitCode, 1);
    EXPECT_EQ(zorlent({"model"}).exitCode, 2);

    // An open shell without a solid is refused, as a file that cannot be used.
    std::string shell = readAll(sample);
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"ADVANCED_BREP_SHAPE_REPRESENTATION", "MANIFOLD_SURFACE_SHAPE_REPRESENTATION"},
             {"MANIFOLD_SOLID_BREP('',#16)", "SHELL_BASED_SURFACE_MODEL('',(#16))"},
             {"CLOSED_SHELL('',(#17,", "OPEN_SHELL('',("}}) {
        const std::size_t at = shell.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        shell.replace(at, from.size(), to);
    }
    std::ofstream(dir_ / "open-shell.step") << shell;
    ASSERT_NE(zorlent({"info", (dir_ / "open-shell.step").string()}).out.find("Solids            0 (no solid"),
              std::string::npos);
    struct Refusal {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
        std::string errorHas;
    };
    const Refusal refusals[] = {
        {"open shell", {"model", (dir_ / "open-shell.step").string()}, 2, "holds no solid"},
        {"missing file",
         {"model", (dir_ / "missing.step").string()},
         2,
         "file not found: " + (dir_ / "missing.step").string()},
        {"material without a name", {"model", sample, "--material"}, 2, "--material needs a raw-material name"},
        {"material followed by an option",
         {"model", sample, "--material", "--verbose"},
         2,
         "--material needs a raw-material name"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        const ProgramRun run = zorlent(r.args);
        EXPECT_EQ(run.exitCode, r.exitCode);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(r.errorHas), std::string::npos) << run.err;
    }

    // A damaged material database is a failed job with its reason, not an empty table.
    const fs::path database = home / "data" / "zorlent" / "Database" / "Zorlent_matr.mdb";
    ASSERT_TRUE(fs::is_regular_file(database));
    std::ofstream(database, std::ios::trunc) << std::string(4096, 'x');
    const ProgramRun damaged = zorlent({"model", sample, "--material", "SPCC2.0"});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_EQ(damaged.out.find("Bend deductions"), std::string::npos) << damaged.out;
    EXPECT_NE(damaged.err.find("zorlent model: "), std::string::npos) << damaged.err;
}

// A damaged options database leaves the bend group unknown: a failed job with its reason, never "no bend data".
TEST_F(ZorlentTest, ModelFailsOverADamagedOptionsDatabase) {
    const fs::path home = dir_.Path() / "home";
    const zrl::os::test::ScopedEnvVar registryDir("ZRL_REGISTRY_DIR", (home / "registry").string());
    const zrl::os::test::ScopedEnvVar dataHome("XDG_DATA_HOME", (home / "data").string());
    const std::string sample = std::string(ZRL_SOURCE_DIR) + "/data/samples/l-bracket.step";
    ASSERT_EQ(zorlent({"setup", "--install-dir", (home / "install").string()}).exitCode, 0);
    const fs::path options = home / "data" / "zorlent" / "Database" / "Zorlent_optn.mdb";
    ASSERT_TRUE(fs::is_regular_file(options));
    fs::resize_file(options, 3000);
    for (const char* material : {"SPCC1.0", "SPCC2.0"}) {
        SCOPED_TRACE(material);
        const ProgramRun run = zorlent({"model", sample, "--material", material});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out.find("Bend deductions"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("no bend data"), std::string::npos) << run.out;
        // The damaged file is reported once, then the job's reason.
        const std::string box = "database disk image is malformed\nMessage Details";
        const std::size_t first = run.err.find(box);
        EXPECT_NE(first, std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(box, first + 1), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("zorlent model: the bend data of " + std::string(material) + " cannot be loaded"),
                  std::string::npos)
            << run.err;
    }
}

// Every command answers --help on standard output; the usage lines keep two blanks between a command's
// synopsis and its summary.
TEST_F(ZorlentTest, EveryCommandAnswersHelp) {
    for (const char* command : {"setup", "info", "model", "analyze", "unfold"}) {
        SCOPED_TRACE(command);
        const ProgramRun run = zorlent({command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.rfind(std::string("usage: zorlent ") + command, 0), 0u) << run.out;
        EXPECT_NE(run.out.find("--help"), std::string::npos) << run.out;
    }
    const ProgramRun usage = zorlent({"--help"});
    std::istringstream lines(usage.out);
    std::string line;
    std::size_t summaryColumn = std::string::npos;
    int commands = 0;
    for (bool listing = false; std::getline(lines, line);) {
        if (line == "commands:") {
            listing = true;
            continue;
        }
        if (!listing)
            continue;
        ++commands;
        const std::size_t gap = line.find("  ", 2);
        ASSERT_NE(gap, std::string::npos) << "synopsis and summary run together: " << line;
        const std::size_t summary = line.find_first_not_of(' ', gap);
        if (summaryColumn == std::string::npos)
            summaryColumn = summary;
        EXPECT_EQ(summary, summaryColumn) << line;
    }
    EXPECT_EQ(commands, 5);
}

class ZorlentAnalyzeTest : public ZorlentTest {
protected:
    void SetUp() override { ASSERT_EQ(zorlent({"setup", "--install-dir", (home_ / "install").string()}).exitCode, 0); }
    static std::string sample(const std::string& name) {
        return std::string(ZRL_SOURCE_DIR) + "/data/samples/" + name + ".step";
    }

    const fs::path home_ = dir_.Path() / "home";
    const zrl::os::test::ScopedEnvVar registryDir_{"ZRL_REGISTRY_DIR", (home_ / "registry").string()};
    const zrl::os::test::ScopedEnvVar dataHome_{"XDG_DATA_HOME", (home_ / "data").string()};
};

// The bundled samples are 2 mm steel with inner radii of 2 mm.
TEST_F(ZorlentAnalyzeTest, ThicknessAndBendsOfTheBundledSamples) {
    struct Case {
        std::string name;
        int bends;
    };
    const Case cases[] = {
        {"l-bracket", 1}, {"u-channel", 2}, {"box-with-flanges", 4}, {"plate-with-holes", 0}, {"round-tube", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = zorlent({"analyze", sample(c.name)});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::size_t column = 0;
        std::map<std::string, std::string> fields = infoFields(run.out, column);
        EXPECT_EQ(fields["Thickness (mm)"], "2.000") << run.out;
        EXPECT_EQ(fields["Material"], "SPCC2.0") << run.out;
        EXPECT_EQ(fields["Bends"], std::to_string(c.bends)) << run.out;
        std::istringstream lines(run.out);
        std::string line;
        int radii = 0;
        while (std::getline(lines, line)) {
            if (line.rfind("  bend ", 0) == 0) {
                EXPECT_NE(line.find("inner R 2.000 mm"), std::string::npos) << line;
                ++radii;
            }
        }
        EXPECT_EQ(radii, c.bends) << run.out;
    }
}

TEST_F(ZorlentAnalyzeTest, PartsThatAreNoSheetAreRefused) {
    struct Case {
        std::string name;
        TopoDS_Shape shape;
    };
    const Case cases[] = {
        {"block", zrl::testing::SolidBlock()},
        {"varying-wall", zrl::testing::VaryingWallCylinder()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir_.Path() / (c.name + ".step");
        ASSERT_TRUE(zrl::testing::WriteStepShape(c.shape, file));
        const ProgramRun run = zorlent({"analyze", file.string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("no sheet thickness found"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// `info --faces` numbers the faces as `analyze --base-face` takes them: the face the rule chose, named by its
// number, gives the same analysis.
TEST_F(ZorlentAnalyzeTest, NamedBaseFaceAndTheFaceList) {
    const ProgramRun chosen = zorlent({"analyze", sample("l-bracket")});
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
    std::size_t column = 0;
    const std::string base = infoFields(chosen.out, column)["Base face"];
    ASSERT_EQ(base.substr(base.find(' ')), " (plane)") << chosen.out;
    const std::string number = base.substr(0, base.find(' '));

    const ProgramRun faces = zorlent({"info", sample("l-bracket"), "--faces"});
    ASSERT_EQ(faces.exitCode, 0) << faces.err;
    std::istringstream lines(faces.out.substr(faces.out.find("Faces of the first solid")));
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> listed;
    while (std::getline(lines, line))
        listed.push_back(line);
    ASSERT_EQ(listed.size(), 10u) << faces.out;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        std::istringstream fields(listed[i]);
        std::string index, type;
        fields >> index >> type;
        EXPECT_EQ(index, std::to_string(i + 1));
        EXPECT_TRUE(type == "plane" || type == "cylinder") << listed[i];
    }
    EXPECT_NE(listed[std::stoul(number) - 1].find("plane"), std::string::npos);

    const ProgramRun named = zorlent({"analyze", sample("l-bracket"), "--base-face", number});
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_EQ(named.out, chosen.out);
}

// A named base face passes the test the rule puts every face to: a face across the sheet, a bend face or a face of
// a block gives no sheet thickness and fails the job; a front or back face of the sheet, or the outer wall of a
// tube, is taken.
TEST_F(ZorlentAnalyzeTest, ANamedBaseFaceMustLieOnTheSheet) {
    const fs::path block = dir_.Path() / "block.step";
    ASSERT_TRUE(zrl::testing::WriteStepShape(zrl::testing::SolidBlock(), block));
    struct Case {
        const char* what;
        std::string file;
        const char* face;
        const char* thickness; // nullptr: refused
    };
    const Case cases[] = {
        {"block, a 50 mm wall", block.string(), "1", nullptr},
        {"l-bracket, a side face 40 mm across", sample("l-bracket"), "9", nullptr},
        {"l-bracket, the end of a leg", sample("l-bracket"), "4", nullptr},
        {"l-bracket, the inner bend face", sample("l-bracket"), "6", nullptr},
        {"l-bracket, the outer bend face (narrower than five thicknesses)", sample("l-bracket"), "2", nullptr},
        {"round tube, the inner wall", sample("round-tube"), "4", nullptr},
        {"l-bracket, the inner face of a leg", sample("l-bracket"), "7", "2.000"},
        {"l-bracket, the outer face of the other leg", sample("l-bracket"), "3", "2.000"},
        {"round tube, the outer wall", sample("round-tube"), "1", "2.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = zorlent({"analyze", c.file, "--base-face", c.face});
        if (c.thickness == nullptr) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_NE(run.err.find("no sheet thickness found at face " + std::string(c.face)), std::string::npos)
                << run.err;
            EXPECT_EQ(run.out, "");
            continue;
        }
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::size_t column = 0;
        std::map<std::string, std::string> fields = infoFields(run.out, column);
        EXPECT_EQ(fields["Thickness (mm)"], c.thickness) << run.out;
        EXPECT_EQ(fields["Material"], "SPCC2.0") << run.out;
        EXPECT_EQ(fields["Base face"].substr(0, fields["Base face"].find(' ')), c.face) << run.out;
    }
}

// `analyze --material` takes only a raw material of the database, as `model` does, with the same reason.
TEST_F(ZorlentAnalyzeTest, TheMaterialMustBeInTheDatabase) {
    struct Case {
        const char* command;
        const char* material;
        int exitCode;
    };
    const Case cases[] = {
        {"analyze", "NOPE", 1},
        {"model", "NOPE", 1},
        {"analyze", "AL2.0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.material);
        const ProgramRun run = zorlent({c.command, sample("l-bracket"), "--material", c.material});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        const std::string reason =
            "zorlent " + std::string(c.command) + ": the material database has no raw material " + c.material;
        if (c.exitCode == 0) {
            EXPECT_EQ(run.err.find(reason), std::string::npos) << run.err;
            EXPECT_NE(run.out.find("Material          " + std::string(c.material) + "\n"), std::string::npos)
                << run.out;
        } else {
            EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
            EXPECT_EQ(run.out.find("Material "), std::string::npos) << run.out;
        }
    }
}

// Each bend line says on which side of the bend the base face lies, in words; a face count names its entities
// only when there are several.
TEST_F(ZorlentAnalyzeTest, BendSidesAndFaceCountsInWords) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> extra;
        std::string bendEnds;
        std::map<std::string, std::string> counts;
    };
    const Case cases[] = {
        {"l-bracket, the outer face of a leg",
         sample("l-bracket"),
         {},
         ", base face outside\n",
         {{"Front faces", "3"}, {"Thickness faces", "4"}}},
        {"l-bracket, the inner face of a leg",
         sample("l-bracket"),
         {"--base-face", "7"},
         ", base face inside\n",
         {{"Front faces", "3"}}},
        {"plate with holes", sample("plate-with-holes"), {}, "", {{"Thickness faces", "10 in 4 entities"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args{"analyze", c.file};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const ProgramRun run = zorlent(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.find("direction"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(" in 0 entities"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(" in 1 entities"), std::string::npos) << run.out;
        if (!c.bendEnds.empty()) {
            const std::size_t bend = run.out.find("  bend 1: ");
            ASSERT_NE(bend, std::string::npos) << run.out;
            const std::size_t end = run.out.find('\n', bend) + 1;
            EXPECT_EQ(run.out.substr(end - c.bendEnds.size(), c.bendEnds.size()), c.bendEnds) << run.out;
        }
        std::size_t column = 0;
        std::map<std::string, std::string> fields = infoFields(run.out, column);
        for (const auto& [label, value] : c.counts)
            EXPECT_EQ(fields[label], value) << label;
    }
}

TEST_F(ZorlentTest, AnalyzeNeedsTheDatabasesOfTheSetUp) {
    const fs::path home = dir_.Path() / "home";
    const zrl::os::test::ScopedEnvVar registryDir("ZRL_REGISTRY_DIR", (home / "registry").string());
    const zrl::os::test::ScopedEnvVar dataHome("XDG_DATA_HOME", (home / "data").string());
    const ProgramRun run = zorlent({"analyze", std::string(ZRL_SOURCE_DIR) + "/data/samples/l-bracket.step"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("run `zorlent setup` first"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(ZorlentAnalyzeTest, BadUsageIsRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    const std::string bracket = sample("l-bracket");
    const Case cases[] = {
        {{"analyze"}, "a STEP file is needed"},
        {{"analyze", (dir_.Path() / "missing.step").string()}, "file not found"},
        {{"analyze", bracket, "--base-face"}, "--base-face needs a face number"},
        {{"analyze", bracket, "--base-face", "0"}, "--base-face needs a face number"},
        {{"analyze", bracket, "--base-face", "3x"}, "--base-face needs a face number"},
        {{"analyze", bracket, "--base-face", "11"}, "the part has 10 faces"},
        {{"analyze", bracket, "--material"}, "--material needs a raw-material name"},
        {{"analyze", bracket, "--faces"}, "unexpected argument '--faces'"},
        {{"info", bracket, "--faces", "--faces"}, "usage: zorlent info FILE.step [--faces]"},
        {{"info", bracket, "--faces", "--faces"}, "--faces is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ProgramRun run = zorlent(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

} // namespace

// The bundled samples are 2 mm steel with inner radii of 2 mm; the shipped bend data of SPCC2.0 gives a bend
// allowance of 4.5268 mm at 90 degrees there (deduction 3.4732 mm to the outside mould lines). The flat length is the
// sum of the straight mid-surface lengths between the tangent lines (outer leg less r + t) and the bend allowances.
TEST_F(ZorlentAnalyzeTest, UnfoldOfTheBundledSamples) {
    struct Case {
        std::string name;
        std::string size;
        std::string edges;
        std::string innerLoops;
        int bendLines;
    };
    const Case cases[] = {
        {"l-bracket", "76.526800 x 40.000000", "4 (4 line, 0 arc or circle, 0 other)", "0", 1},
        {"u-channel", "103.053600 x 40.000000", "4 (4 line, 0 arc or circle, 0 other)", "0", 2},
        {"box-with-flanges", "153.053600 x 133.053600", "20 (20 line, 0 arc or circle, 0 other)", "0", 4},
        {"plate-with-holes", "100.000000 x 50.000000", "4 (4 line, 0 arc or circle, 0 other)", "3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = zorlent({"unfold", sample(c.name)});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::istringstream lines(run.out);
        std::string line;
        std::map<std::string, std::string> sheet;
        int bendLines = 0;
        while (std::getline(lines, line)) {
            const std::size_t gap = line.find("  ", 2);
            if (line.rfind("  ", 0) == 0 && line.rfind("    ", 0) != 0 && gap != std::string::npos)
                sheet[line.substr(2, gap - 2)] = line.substr(line.find_first_not_of(' ', gap));
            if (line.rfind("    bend line ", 0) == 0) {
                ++bendLines;
                EXPECT_NE(line.find("bend angle 90.000 deg, inner R 2.000 mm, bend zone 4.526800 mm"),
                          std::string::npos)
                    << line;
            }
            if (line.rfind("  bend ", 0) == 0) {
                EXPECT_NE(line.find("deduction 3.4732 mm"), std::string::npos) << line;
            }
        }
        EXPECT_NE(run.out.find("Flat sheets       1\n"), std::string::npos) << run.out;
        EXPECT_EQ(sheet["Size (mm)"], c.size) << run.out;
        EXPECT_EQ(sheet["Outline edges"], c.edges) << run.out;
        EXPECT_EQ(sheet["Inner loops"], c.innerLoops) << run.out;
        EXPECT_EQ(bendLines, c.bendLines) << run.out;
    }
}

// With --k-factor the bend rows of the K-factor model stand in for the material's rows for that run only: the L-bracket
// (straight mid-surface lengths 46 and 26, r 2, t 2) with K 0.4 has the bend allowance (pi / 2)(2 + 0.8) =
// 4.398229715, shown to the four decimals of the deduction; the next run without the option is back on the shipped
// data. A K that is missing, not a number, negative or above 1 is refused before anything is read.
TEST_F(ZorlentAnalyzeTest, UnfoldWithAKFactor) {
    constexpr double kShownTolerance = 1e-3; // mm: the deduction is kept to four decimals
    const ProgramRun run = zorlent({"unfold", sample("l-bracket"), "--k-factor", "0.4"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    double width = 0.0;
    double height = 0.0;
    const std::size_t size = run.out.find("Size (mm)");
    ASSERT_NE(size, std::string::npos) << run.out;
    ASSERT_EQ(std::sscanf(run.out.c_str() + size, "Size (mm) %lf x %lf", &width, &height), 2) << run.out;
    EXPECT_NEAR(width, 76.398229715, kShownTolerance);
    EXPECT_NEAR(height, 40.0, kShownTolerance);
    const std::size_t line = run.out.find("bend line 1: from (");
    ASSERT_NE(line, std::string::npos) << run.out;
    double x = 0.0;
    ASSERT_EQ(std::sscanf(run.out.c_str() + line, "bend line 1: from (%lf", &x), 1) << run.out;
    EXPECT_NEAR(std::min(x, width - x), 76.398229715 - 48.199114858, kShownTolerance) << run.out;
    EXPECT_NE(run.out.find("K-factor 0.400 at inner R 2.000 mm"), std::string::npos) << run.out;

    const ProgramRun after = zorlent({"unfold", sample("l-bracket")});
    EXPECT_NE(after.out.find("76.526800 x 40.000000"), std::string::npos) << after.out;

    struct Case {
        std::vector<std::string> k;
        std::string reason;
    };
    const Case cases[] = {
        {{"--k-factor", "-0.1"}, "is negative"},
        {{"--k-factor", "1.5"}, "is above 1"},
        {{"--k-factor", "abc"}, "is not a number"},
        {{"--k-factor", "0.4mm"}, "is not a number"},
        {{"--k-factor", "nan"}, "is not a number"},
        {{"--k-factor"}, "--k-factor needs a number from 0 to 1"},
        {{"--k-factor", "0.3", "--k-factor", "0.4"}, "--k-factor is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k.back());
        std::vector<std::string> args = {"unfold", sample("l-bracket")};
        args.insert(args.end(), c.k.begin(), c.k.end());
        const ProgramRun bad = zorlent(args);
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_NE(bad.err.find(c.reason), std::string::npos) << bad.err;
        EXPECT_EQ(bad.out, "");
    }
}

// The two-step road from the command line: the bundled L-bracket (straight lengths 46 and 26, SPCC2.0) with its
// deduction set to 3.0 mm has a bend allowance of 8 - 3 = 5 mm. Bad values of either option exit 2 with the reason
// and print nothing.
TEST_F(ZorlentAnalyzeTest, UnfoldWithAnEditedDeduction) {
    const std::string bracket = sample("l-bracket");
    const ProgramRun edited = zorlent({"unfold", bracket, "--deduction", "1=3.0"});
    ASSERT_EQ(edited.exitCode, 0) << edited.err;
    EXPECT_NE(edited.out.find("77.000000 x 40.000000"), std::string::npos) << edited.out;
    EXPECT_NE(edited.out.find("bend zone 5.000000 mm"), std::string::npos) << edited.out;
    EXPECT_NE(edited.out.find("deduction 3.0000 mm (outside mould lines), bend allowance 5.0000 mm"), std::string::npos)
        << edited.out;
    EXPECT_NE(edited.out.find("automatic (the longest straight edge along +X)"), std::string::npos) << edited.out;
    // The bend lines say which way they turn.
    EXPECT_TRUE(std::regex_search(edited.out, std::regex(" mm, (up|down)\n"))) << edited.out;

    const ProgramRun plain = zorlent({"unfold", bracket});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    std::smatch chosen;
    ASSERT_TRUE(std::regex_search(plain.out, chosen, std::regex("Base face +([0-9]+) ")));
    const std::string face = chosen[1];
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    const std::string other = face == "1" ? "2" : "1";
    const Case cases[] = {
        {{"--deduction"}, "--deduction needs BEND=VALUE"},
        {{"--deduction", "1"}, "--deduction needs BEND=VALUE"},
        {{"--deduction", "0=3"}, "--deduction needs BEND=VALUE"},
        {{"--deduction", "1=3mm"}, "--deduction needs BEND=VALUE"},
        {{"--deduction", "1=nan"}, "--deduction needs BEND=VALUE"},
        {{"--deduction", "1=3", "--deduction", "1=2"}, "bend 1 is given twice"},
        {{"--deduction", "2=3"}, "the part has 1 bend\n"},
        {{"--deduction", "1=9"}, "leaves bend 1 no bend zone"},
        {{"--deduction", "1=1e300"}, "(its bend allowance would be -1e+300 mm)"},
        {{"--direction", "1"}, "--direction needs one FACE:EDGE"},
        {{"--direction", "1:0"}, "--direction needs one FACE:EDGE"},
        {{"--direction", face + ":9"}, "has 4 edges"},
        {{"--direction", face + ":1", "--base-face", other}, "the edge must lie on the base face"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::vector<std::string> args{"unfold", bracket};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = zorlent(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    const ProgramRun flat = zorlent({"unfold", sample("plate-with-holes"), "--deduction", "1=3"});
    EXPECT_EQ(flat.exitCode, 2);
    EXPECT_NE(flat.err.find("the part has no bends"), std::string::npos) << flat.err;
}

// A direction along the 40 mm edge of the bracket's base face lays that edge along +X: the flat stands 40 wide.
TEST_F(ZorlentAnalyzeTest, UnfoldAlongADirection) {
    const std::string bracket = sample("l-bracket");
    const ProgramRun plain = zorlent({"unfold", bracket});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    std::smatch chosen;
    ASSERT_TRUE(std::regex_search(plain.out, chosen, std::regex("Base face +([0-9]+) ")));
    const std::string face = chosen[1];
    bool along40 = false;
    for (const char* edge : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(edge);
        const ProgramRun along = zorlent({"unfold", bracket, "--direction", face + ":" + edge});
        ASSERT_EQ(along.exitCode, 0) << along.err;
        EXPECT_NE(along.out.find("along edge " + face + ":" + edge + " of the base face"), std::string::npos)
            << along.out;
        along40 = along40 || along.out.find("40.000000 x 76.526800") != std::string::npos;
    }
    EXPECT_TRUE(along40);
}

// A part the unfold cannot take: a solid that is no sheet, and a tube (tubes unfold through their own road, not
// built yet): exit 1 with the reason, nothing half-printed as a success.
TEST_F(ZorlentAnalyzeTest, UnfoldRefusesWhatItCannotUnfold) {
    const fs::path block = dir_.Path() / "block.step";
    ASSERT_TRUE(zrl::testing::WriteStepShape(zrl::testing::SolidBlock(), block));
    const ProgramRun solid = zorlent({"unfold", block.string()});
    EXPECT_EQ(solid.exitCode, 1);
    EXPECT_NE(solid.err.find("no sheet thickness found"), std::string::npos) << solid.err;
    EXPECT_EQ(solid.out, "");

    const ProgramRun tube = zorlent({"unfold", sample("round-tube")});
    EXPECT_EQ(tube.exitCode, 1);
    EXPECT_NE(tube.err.find("cannot be unfolded"), std::string::npos) << tube.err;
    EXPECT_NE(tube.out.find("Flat sheets       0"), std::string::npos) << tube.out;

    const ProgramRun usage = zorlent({"unfold"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find("a STEP file is needed"), std::string::npos) << usage.err;
}
