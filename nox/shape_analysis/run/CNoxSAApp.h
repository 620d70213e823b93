// The shape-analysis library's application object: no name, no message handlers of its own.
#pragma once

#include "platform/base/Export.h"

class ZRL_EXPORT CNoxSAApp {
public:
    CNoxSAApp() = default;
    // The platform's default start-up; always succeeds.
    bool InitInstance() { return true; }
};
