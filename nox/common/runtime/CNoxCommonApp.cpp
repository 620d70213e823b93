#include "nox/common/runtime/CNoxCommonApp.h"

BOOL CNoxCommonApp::InitInstance() {
    return TRUE;
}

CNoxCommonApp& TheNoxCommonApp() {
    static CNoxCommonApp app;
    return app;
}
