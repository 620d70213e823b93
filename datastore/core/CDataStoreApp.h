// The library object of DataStore: its language resources. It is made on first use; `InitInstance` runs
// then, `ExitInstance` when the library is unloaded.
#pragma once

#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/basekit/ResourceInfo.h"
#include "platform/core/RuntimeClass.h"
#include "shared/resource/ZrlResource.h"

#include <memory>

class ZRL_EXPORT CDataStoreApp {
public:
    // Creates the language-resource holder (nothing loaded); the library's own texts are in use.
    BOOL InitInstance();
    // Frees a loaded language bundle and deletes the holder.
    int ExitInstance();
    // Null before `InitInstance` and after `ExitInstance`.
    ZrlResource* GetZrlResource() const { return resource_.get(); }

private:
    std::unique_ptr<ZrlResource> resource_;
};

// The one library object.
ZRL_EXPORT CDataStoreApp& TheDataStoreApp();

// Passes the host's choice of language bundle to the library object.
class ZRL_EXPORT DataStoreResourceInfo : public ResourceInfo {
    ZRL_DECLARE_DYNCREATE(DataStoreResourceInfo)

public:
    void ReloadZrlResource(const char* folder, const char* fileName, int mode) override;
};

// The run-time class of the library's `DataStoreResourceInfo`.
ZRL_C_EXPORT const zrl::core::RuntimeClass* GetResourceInfoClass();
