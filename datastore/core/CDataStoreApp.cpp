#include "datastore/core/CDataStoreApp.h"

namespace {

const zrl::resource::OwnStrings kOwnStrings{
    {1, u"A database file isn't found.\r\nConfirm the option setting."},
};

struct AppHolder {
    CDataStoreApp app;
    AppHolder() { app.InitInstance(); }
    ~AppHolder() { app.ExitInstance(); }
};

} // namespace

BOOL CDataStoreApp::InitInstance() {
    resource_ = std::make_unique<ZrlResource>();
    return TRUE;
}

int CDataStoreApp::ExitInstance() {
    if (resource_)
        resource_->Release();
    resource_.reset();
    return 0;
}

CDataStoreApp& TheDataStoreApp() {
    static AppHolder holder;
    return holder.app;
}

void DataStoreResourceInfo::ReloadZrlResource(const char* folder, const char* fileName, int mode) {
    if (ZrlResource* res = TheDataStoreApp().GetZrlResource())
        res->Reload(folder ? folder : "", fileName ? fileName : "", mode);
}

ZRL_IMPLEMENT_DYNCREATE(DataStoreResourceInfo, ResourceInfo)

const zrl::core::RuntimeClass* GetResourceInfoClass() {
    return ZRL_RUNTIME_CLASS(DataStoreResourceInfo);
}
