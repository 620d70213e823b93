#include "featurehub/facade/app/CSmFeatureHubApp.h"

#include "featurehub/facade/attributes/CSmAttributeDef.h"
#include "platform/hostlib/ApplicationManager.h"
#include "platform/os/SharedLibrary.h"

namespace {
constexpr const char16_t* kElementManagerLibrary = u"SmElemKeeper";
}

CSmFeatureHubApp& CSmFeatureHubApp::Instance() {
    static CSmFeatureHubApp app;
    return app;
}

void CSmFeatureHubApp::InitModule() {
    HostApplication* app = zrl::hostlib::TheAppMgr ? zrl::hostlib::TheAppMgr->GetApp() : nullptr;
    m_sldworks = app;
    CSmAttributeDef::SetSldWorks(app);
    if (!app || m_elmDll)
        return;
    auto library = std::make_shared<zrl::os::SharedLibrary>();
    if (!library->Load(kElementManagerLibrary))
        return; // no element-manager library: every element operation falls back to host attributes
    m_library = library;
    SetElmDll(std::make_unique<CSmElmDll>([library](const char* name) { return library->Symbol(name); }));
}

bool CSmFeatureHubApp::GetSldworks(HostApplication** app) {
    if (!m_sldworks)
        InitModule();
    if (app)
        *app = m_sldworks;
    return m_sldworks != nullptr;
}

void CSmFeatureHubApp::SetElmDll(std::unique_ptr<CSmElmDll> dll) {
    m_elmDll = std::move(dll);
    if (!m_elmDll)
        return;
    (void)m_elmDll->InitDll(m_sldworks); // a library that refuses to start still answers its entries
    (void)m_elmDll->SetElmAttrDef(CSmAttributeDef::GetJXSmFaceID().get(), CSmAttributeDef::GetJXSmFace().get());
}

void CSmFeatureHubApp::ExitModule() {
    m_elmDll.reset();
    m_library.reset();
    m_sldworks = nullptr;
}
