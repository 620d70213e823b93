#include "featurehub/facade/SmFeatureHubResourceInfo.h"

#include "shared/resource/ZrlResource.h"

namespace {

// The hub's language-resource holder; it lives until the process ends.
ZrlResource& HubResource() {
    static ZrlResource resource;
    return resource;
}

} // namespace

void SmFeatureHubResourceInfo::ReloadZrlResource(const char* folder, const char* fileName, int mode) {
    (void)HubResource().Reload(folder ? folder : "", fileName ? fileName : "", mode); // always true
}

ZRL_IMPLEMENT_DYNCREATE(SmFeatureHubResourceInfo, ResourceInfo)

zrl::WStr SmLoadHubString(unsigned id) {
    const CTemporaryResourceOverride hubTexts;
    return zrl::resource::LoadString(id);
}
