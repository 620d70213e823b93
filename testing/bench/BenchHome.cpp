#include "testing/bench/BenchHome.h"

#include "datastore/core/DataStoreSetup.h"
#include "platform/basekit/ProgressSink.h"
#include "platform/envprobe/EnvProbe.h"
#include "platform/qel/QelModeler.h"
#include "platform/text/Utf.h"
#include "platform/ui/MessageBox.h"

#include <cstdlib>
#include <unistd.h>

namespace zrl::testing {

namespace {

// Progress windows and message boxes of the runs go nowhere.
class Silent : public basekit::ProgressSink, public zrl::ui::MessageBoxHandler {
public:
    void OnCall(const basekit::ProgressEvent&, const basekit::ProgressState&) override {}
    int Show(const zrl::ui::MessageBoxRequest& request) override { return zrl::ui::FirstButton(request.flags); }
};

} // namespace

struct BenchHome::Silence {
    Silent silent;
    basekit::ProgressSinkScope progress{silent};
    zrl::ui::MessageBoxHandlerScope boxes{silent};
};

BenchHome::BenchHome(const std::string& name)
    : root_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))),
      silence_(std::make_unique<Silence>()) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "registry");
    ::setenv("ZRL_REGISTRY_DIR", (root_ / "registry").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    ::setenv("ZRL_REGISTRY_MACHINE_READONLY", "1", 1);
    zrl::WStr report;
    ok_ = zrl::envprobe::WriteUserSetup(zrl::text::FromUtf8(ZRL_DATA_DIR)) && DataStoreSetup(&report) &&
          QelModeler::Init(0).Ok();
}

BenchHome::~BenchHome() {
    (void)QelModeler::Terminate(); // the program ends: nothing is left to do on failure
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

} // namespace zrl::testing
