// The library object of NoxCommon: a plain application object with one instance. Its start-up does nothing
// beyond the default; the library loads no language resource of its own (its texts come from the message
// resource of the runtime folder).
#pragma once

#include "platform/base/Export.h"
#include "platform/base/Types.h"

class ZRL_EXPORT CNoxCommonApp {
public:
    // True.
    BOOL InitInstance();
};

// The one library object.
ZRL_EXPORT CNoxCommonApp& TheNoxCommonApp();
