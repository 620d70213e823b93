// The attribute store's test fixture: a headless host with the shim, the feature hub started on it (so the 40
// definitions exist), and a real part document.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "featurehub/facade/app/CSmFeatureHubApp.h"
#include "featurehub/facade/attributes/CSmAttributeDef.h"
#include "featurehub/facade/attributes/CSmSWPersistentRefID.h"
#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/testkit/RoundTrip.h"
#include "platform/cadhost/testkit/TestParts.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/hostlib/ApplicationManager.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"

// Opens the protected definitions for checks.
struct StoreAccess : CSmAttributeDef {
    using CSmAttributeDef::GenUniqNameFromCounter;
    using CSmAttributeDef::s_attdef_JXSm_chamfer;
    using CSmAttributeDef::s_attdef_JXSm_ed_solidmakerdata;
    using CSmAttributeDef::s_attdef_JXSm_part;
    using CSmAttributeDef::s_attdef_JXSm_seqno;
    using CSmAttributeDef::s_attdef_JXSm_sketch;
    using CSmAttributeDef::s_attdef_JXSm_sketch_V8;
    using CSmAttributeDef::s_attdef_JXSm_SolidMakeName;
    using CSmAttributeDef::s_sldworks;
};

class AttributeStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSmFeatureHubApp::Instance().ExitModule();
        CSmAttributeDef::ResetForUnload();
        CSmFeatureHubApp::Instance().InitModule();
        part_ = zrl::cadhost::testkit::PartFrom(app_, zrl::testing::LBracket());
        ASSERT_TRUE(part_);
        body_ = part_->bodies().front();
        face_ = body_->faces().front();
        edge_ = body_->edges().front();
    }
    void TearDown() override {
        CSmFeatureHubApp::Instance().ExitModule();
        CSmAttributeDef::ResetForUnload();
    }
    std::filesystem::path temp(const std::string& name) const { return folder_ / name; }

    const zrl::os::test::TempFolder folder_{"attribute-store"};

    zrl::cadhost::Application app_;
    zrl::hostlib::ApplicationManager manager_{&app_};
    zrl::hostlib::ScopedAppManager scoped_{manager_};
    zrl::cadhost::PartDocumentPtr part_;
    zrl::cadhost::BodyPtr body_;
    zrl::cadhost::FacePtr face_;
    zrl::cadhost::EdgePtr edge_;
};
