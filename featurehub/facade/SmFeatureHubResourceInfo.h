// The feature hub's language texts: the host names the language bundle through this `ResourceInfo`, and the
// hub's code loads its texts with `SmLoadHubString` (the bundle's text, else the hub's own).
#pragma once

#include "platform/base/Export.h"
#include "platform/basekit/ResourceInfo.h"
#include "platform/core/RuntimeClass.h"
#include "platform/text/WStr.h"

// Passes the host's choice of language bundle to the feature hub.
class ZRL_EXPORT SmFeatureHubResourceInfo : public ResourceInfo {
    ZRL_DECLARE_DYNCREATE(SmFeatureHubResourceInfo)
public:
    // Frees the bundle loaded before and loads "<folder>/<fileName>"; a bundle that cannot be read leaves the
    // hub's own texts in use.
    void ReloadZrlResource(const char* folder, const char* fileName, int mode) override;
};

// Text `id` of the feature hub's language resources; empty when the hub has no such text.
ZRL_EXPORT zrl::WStr SmLoadHubString(unsigned id);
