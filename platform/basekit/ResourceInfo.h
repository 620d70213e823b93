// The object through which the host tells a library or plug-in which language bundle to load. A library
// exports `GetResourceInfoClass`, answering the run-time class of its own `ResourceInfo`; the host creates one
// and calls `ReloadZrlResource` with the language folder and the bundle's file name. The base does nothing.
#pragma once

#include "platform/base/Export.h"
#include "platform/core/Object.h"

class ZRL_EXPORT ResourceInfo : public zrl::core::Object {
    ZRL_DECLARE_DYNCREATE(ResourceInfo)

public:
    ~ResourceInfo() override;
    virtual void ReloadZrlResource(const char* folder, const char* fileName, int mode);
};
