// The feature hub's one application object: built cheaply, started lazily on the first use of the host
// application. The start takes the host application from the host library's application manager, hands it
// to the attribute store, and loads the element-manager library when it lies next to the feature hub.
#pragma once

#include <memory>

#include "featurehub/facade/attributes/CSmElmDll.h"
#include "featurehub/facade/host/SmHostTypes.h"
#include "platform/base/Export.h"

class ZRL_EXPORT CSmFeatureHubApp {
public:
    static CSmFeatureHubApp& Instance();

    // The lazy start: see above. Afterwards the host application is set, or still null when the host gave none.
    void InitModule();
    // The held host application, starting the feature hub first when none is held; false and null after a
    // failed start.
    bool GetSldworks(HostApplication** app);
    HostApplication* m_sldworks = nullptr;

    // The element-manager object; null when the library was not found or did not load.
    CSmElmDll* GetElmDll() const { return m_elmDll.get(); }
    // Installs an element-manager object (the library loaded elsewhere, or a stand-in in tests): calls
    // "_InitDll" with the host application and "_SetElmAttrDef" with "JXFaceID" and "JXSm_face".
    void SetElmDll(std::unique_ptr<CSmElmDll> dll);
    // Forgets the host application and the element-manager object (the library unloads).
    void ExitModule();

private:
    CSmFeatureHubApp() = default;
    std::unique_ptr<CSmElmDll> m_elmDll;
    std::shared_ptr<void> m_library; // keeps the element-manager library loaded
};
