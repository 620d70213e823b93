// A small library the shared-library tests load at run time: one exported entry, one hidden.
#include "platform/base/Export.h"

ZRL_C_EXPORT int ZrlOsTestModuleAnswer(int value) {
    return value * 2 + 1;
}

extern "C" int ZrlOsTestModuleHidden() {
    return 7;
}
