// Reading damaged STEP files: the pre-scan refuses what the kernel's reader cannot take, and a fault inside the
// reader becomes an error instead of ending the process. Each read of a damaged file runs in a child process: a
// fault leaves behind what the reader had allocated.
#include "platform/qel/internal/StepFile.h"
#include "platform/qel/tests/QelTestSupport.h"

#include "platform/os/tests/OsTestSupport.h"

#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using qel::kErrorBadArgument;
using qel::internal::ScanStepText;

// The answers of a read in a child process; any other exit (a signal, or the sanitizer's report of one) is a crash.
constexpr int kShapeRead = 10;
constexpr int kNoShape = 11;
constexpr int kRefused = 12;

// How a child process ended: its exit code, or -1 when a signal ended it.
int InChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 3;
        try {
            code = body();
        } catch (...) {
            code = 4;
        }
        ::_exit(code);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void WriteLines(const fs::path& file, const std::vector<std::string>& lines, std::size_t skipped) {
    std::ofstream out(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != skipped)
            out << lines[i] << "\n";
    }
}

constexpr const char* kHeader = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
                                "FILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\n"
                                "ENDSEC;\nDATA;\n";

class StepFileTest : public qel::testing::ModellerTest {
protected:
    const zrl::os::test::TempFolder folder_{"qel-step"};
};

TEST_F(StepFileTest, PreScanFindsWhatTheReaderCannotTake) {
    struct Case {
        const char* what;
        std::string text;
        const char* error; // empty: accepted
    };
    const std::string end = "ENDSEC;\nEND-ISO-10303-21;\n";
    const Case cases[] = {
        {"sound",
         std::string(kHeader) +
             "#1 = CARTESIAN_POINT('a''b',(0.,-1.E-3,+2.5));\n"
             "/* a comment; */ #2 = VERTEX_POINT('',#1);\n"
             "#3 = (NAMED_UNIT(*) SI_UNIT($,.METRE.));\n" +
             end,
         ""},
        {"not STEP", "these are not the parts you are looking for\n", "not a STEP file"},
        {"empty", "", "not a STEP file"},
        {"dangling reference", std::string(kHeader) + "#2 = VERTEX_POINT('',#1);\n" + end,
         "a reference to the missing instance #1"},
        {"runs of syntax errors", std::string(kHeader) + std::string(4000, 'A') + "+A+A+A+A+A+A+A+A+A+A+A+A+A" + end,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.text);
        const qel::internal::StepScan scan = ScanStepText(in, qel::internal::kStepSyntaxErrorLimit);
        EXPECT_EQ(scan.error, c.error);
    }
    // A few syntax errors pass (the kernel's reader skips them); tens of thousands stop the scan at the limit.
    std::string flood(kHeader);
    for (int i = 0; i < 30000; ++i)
        flood += "A+";
    std::istringstream in(flood + end);
    const qel::internal::StepScan scan = ScanStepText(in, qel::internal::kStepSyntaxErrorLimit);
    EXPECT_EQ(scan.syntaxErrors, qel::internal::kStepSyntaxErrorLimit);
    EXPECT_EQ(scan.error.rfind("too many syntax errors", 0), 0u) << scan.error;
}

// A valid header and tens of megabytes of `A+A+...`: the kernel's reader would need memory growing with the square
// of the errors; the file is refused after reading the first of them.
TEST_F(StepFileTest, FloodOfSyntaxErrorsIsRefusedEarly) {
    const fs::path file = folder_ / "flood.step";
    {
        std::ofstream out(file);
        out << kHeader;
        std::string chunk;
        constexpr int kPairs = 1 << 16;
        for (int i = 0; i < kPairs; ++i)
            chunk += "A+";
        for (int i = 0; i < 64; ++i) // 8 MB in all
            out << chunk;
        out << "ENDSEC;\nEND-ISO-10303-21;\n";
    }
    TopoDS_Shape shape;
    std::string why;
    const QelReturnStatus read = qel::ReadStepFile(file.string(), qel::StepLengthUnit::Metre, shape, why);
    EXPECT_EQ(read.GetQelErrorCode(), kErrorBadArgument);
    EXPECT_NE(why.find("too many syntax errors"), std::string::npos) << why;
    EXPECT_TRUE(shape.IsNull());
    QelList<QelBody> bodies;
    EXPECT_EQ(modeler->GetCurrentModel().ImportFile(file.string(), bodies).GetQelErrorCode(), kErrorBadArgument);
}

// Files larger than the limits in force are refused before the kernel's reader sees them: by their size unread
// (a sparse file just past the default size), by their instances as the pre-scan counts them (a file of plain
// points, or of one instance referring ahead to more instances than the limit). Raising a limit lets the file in;
// the bundled samples read under the defaults.
TEST_F(StepFileTest, FilesPastTheLimitsAreRefusedUnread) {
    const std::string end = "ENDSEC;\nEND-ISO-10303-21;\n";
    const fs::path huge = folder_ / "huge.step";
    {
        std::ofstream out(huge, std::ios::binary);
        out << kHeader;
        out.seekp(static_cast<std::streamoff>(qel::kDefaultStepMaxBytes));
        out << end;
    }
    const fs::path points = folder_ / "points.step";
    {
        std::ofstream out(points);
        out << kHeader;
        for (int i = 1; i <= 5000; ++i)
            out << "#" << i << "=CARTESIAN_POINT('',(" << i << ".,0.,0.));\n";
        out << end;
    }
    const fs::path ahead = folder_ / "ahead.step";
    {
        std::ofstream out(ahead);
        out << kHeader << "#1=COMPOSITE_CURVE('',(";
        for (int i = 2; i <= 5000; ++i)
            out << "#" << i << ",";
        out << "#5001),.F.);\n" << end;
    }
    const std::uintmax_t pointsSize = fs::file_size(points);
    struct Case {
        const char* what;
        fs::path file;
        qel::StepReadLimits limits; // 0: the default
        const char* why;            // empty: read
    };
    const Case cases[] = {
        {"past the default size", huge, {}, "the file is too large to read ("},
        {"points past the instance limit", points, {0, 4999}, "the file is too large to read: too many instances"},
        {"points within a raised instance limit", points, {0, 5000}, ""},
        {"points past a lowered size limit", points, {pointsSize - 1, 0}, "the file is too large to read ("},
        {"points at the size limit", points, {pointsSize, 0}, ""},
        {"references ahead past the instance limit", ahead, {0, 4000}, "the file is too large to read: too many"},
        {"references ahead to missing instances",
         ahead,
         {},
         "a damaged STEP file: a reference to the missing instance #2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qel::SetStepReadLimits(c.limits);
        TopoDS_Shape shape;
        std::string why;
        const QelReturnStatus read = qel::ReadStepFile(c.file.string(), qel::StepLengthUnit::Metre, shape, why);
        EXPECT_EQ(read.GetQelErrorCode(), *c.why == '\0' ? qel::kErrorNone : kErrorBadArgument);
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
        EXPECT_TRUE(shape.IsNull()) << "points and curves alone make no shape";
    }
    qel::SetStepReadLimits({});
    EXPECT_EQ(qel::GetStepReadLimits().maxBytes, qel::kDefaultStepMaxBytes);
    EXPECT_EQ(qel::GetStepReadLimits().maxInstances, qel::kDefaultStepMaxInstances);
    int samples = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(ZRL_DATA_DIR) / "samples")) {
        if (entry.path().extension() != ".step")
            continue;
        ++samples;
        SCOPED_TRACE(entry.path().filename().string());
        TopoDS_Shape shape;
        std::string why;
        EXPECT_TRUE(qel::ReadStepFile(entry.path().string(), qel::StepLengthUnit::Metre, shape, why).Ok()) << why;
        EXPECT_FALSE(shape.IsNull());
    }
    EXPECT_GT(samples, 0);
}

// Every file made by deleting one line of the L-bracket's STEP file: read in a child process, each ends normally,
// with a shape or with a clear refusal.
TEST_F(StepFileTest, EveryOneLineDeletionIsReadOrRefused) {
    const fs::path sound = folder_ / "l-bracket.step";
    ASSERT_TRUE(zrl::testing::LBracket().writeStep(sound));
    const std::vector<std::string> lines = Lines(sound);
    ASSERT_GT(lines.size(), 100u);
    const fs::path damaged = folder_ / "damaged.step";
    int refusedByScan = 0, read = 0, refusedByReader = 0;
    for (std::size_t skipped = 0; skipped < lines.size(); ++skipped) {
        SCOPED_TRACE("line " + std::to_string(skipped + 1) + ": " + lines[skipped]);
        WriteLines(damaged, lines, skipped);
        std::ifstream in(damaged);
        if (!ScanStepText(in, qel::internal::kStepSyntaxErrorLimit).ok()) {
            ++refusedByScan;
            continue;
        }
        const int code = InChild([&]() -> int {
            TopoDS_Shape shape;
            std::string why;
            const QelReturnStatus s = qel::ReadStepFile(damaged.string(), qel::StepLengthUnit::Metre, shape, why);
            if (s.Ok())
                return shape.IsNull() ? kNoShape : kShapeRead;
            return s.GetQelErrorCode() == kErrorBadArgument && !why.empty() ? kRefused : 0;
        });
        ASSERT_TRUE(code == kShapeRead || code == kNoShape || code == kRefused) << "the read crashed: " << code;
        ++(code == kShapeRead ? read : refusedByReader);
    }
    EXPECT_GT(refusedByScan, 0);
    EXPECT_GT(read, 0);
}

// The deletions of instance lines leave references to missing instances, some of which make the kernel's
// transfer meet a null handle. Even without the pre-scan, the read ends normally (the kernel's signal handling
// turns the fault into a failure the transfer records), with no shape or with a refusal.
TEST_F(StepFileTest, FaultInsideTheTransferDoesNotEndTheProcess) {
    const fs::path sound = folder_ / "l-bracket.step";
    ASSERT_TRUE(zrl::testing::LBracket().writeStep(sound));
    const std::vector<std::string> lines = Lines(sound);
    const fs::path damaged = folder_ / "damaged.step";
    int withoutShape = 0, tried = 0;
    constexpr int kTries = 40; // the placements and points at the head of the data section, among others
    for (std::size_t skipped = 0; skipped < lines.size() && tried < kTries; ++skipped) {
        if (lines[skipped].rfind("#", 0) != 0)
            continue;
        ++tried;
        SCOPED_TRACE("line " + std::to_string(skipped + 1) + ": " + lines[skipped]);
        WriteLines(damaged, lines, skipped);
        const int code = InChild([&]() -> int {
            TopoDS_Shape shape;
            std::string why;
            const QelReturnStatus s =
                qel::internal::TransferStepFile(damaged.string(), qel::StepLengthUnit::Metre, shape, why);
            if (s.Ok())
                return shape.IsNull() ? kNoShape : kShapeRead;
            return s.GetQelErrorCode() == kErrorBadArgument && !why.empty() ? kRefused : 0;
        });
        ASSERT_TRUE(code == kShapeRead || code == kNoShape || code == kRefused) << "the read crashed: " << code;
        withoutShape += code == kShapeRead ? 0 : 1;
    }
    EXPECT_GT(withoutShape, 0);
}

// A file that holds only faces, or only an open shell, reads; it has no solid, which the callers that need one
// tell.
TEST_F(StepFileTest, SolidLessFilesReadWithoutSolid) {
    const zrl::testing::FixtureSolid bracket = zrl::testing::LBracket();
    const TopoDS_Shape face = TopExp_Explorer(bracket.shape().shape, TopAbs_FACE).Current();
    const TopoDS_Shape shell = TopExp_Explorer(bracket.shape().shape, TopAbs_SHELL).Current();
    for (const auto& [name, part] : {std::pair{"face", face}, std::pair{"shell", shell}}) {
        SCOPED_TRACE(name);
        const fs::path file = folder_ / (std::string(name) + ".step");
        ASSERT_TRUE(zrl::testing::WriteStepShape(part, file));
        TopoDS_Shape shape;
        std::string why;
        ASSERT_TRUE(qel::ReadStepFile(file.string(), qel::StepLengthUnit::Metre, shape, why).Ok()) << why;
        EXPECT_FALSE(TopExp_Explorer(shape, TopAbs_SOLID).More());
        EXPECT_TRUE(TopExp_Explorer(shape, TopAbs_FACE).More());
    }
}

} // namespace
