// The kernel library turns a fault into a jump to the nearest guard it knows of, which rethrows it as an
// exception; the guard is armed only where the conversion is switched on.
#define OCC_CONVERT_SIGNALS
#include "platform/cadhost/base/KernelGuard.h"

#include "platform/qel/QelOcct.h"

#include <OSD.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <exception>
#include <iterator>
#include <mutex>

namespace zrl::cadhost {

void CatchKernelSignals() {
    qel::InstallKernelSignalHandling();
}

bool RunGuarded(const std::function<void()>& body, std::string& reason) {
    CatchKernelSignals();
    try {
        OCC_CATCH_SIGNALS
        body();
        return true;
    } catch (const Standard_Failure& failure) {
        reason = std::string(failure.DynamicType()->Name()) + ": " + failure.GetMessageString();
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
        reason = "an unknown exception";
    }
    return false;
}

} // namespace zrl::cadhost
