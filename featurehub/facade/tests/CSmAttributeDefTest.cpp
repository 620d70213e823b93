// The attribute store's core: the catalogue and its refusals, unique names, creation with retry and its
// configuration options, finding, deleting in the host's order, the parameter primitives, the element-manager
// bridge and the conversions of older documents.
#include <bit>
#include <functional>

#include "featurehub/facade/attributes/SmAttrNames.h"
#include "featurehub/facade/tests/AttributeStoreFixture.h"

using zrl::WStr;
namespace cadhost = zrl::cadhost;

namespace {

std::vector<std::string> definedNames(const cadhost::CallJournal& journal, std::size_t from = 0) {
    std::vector<std::string> out;
    for (const std::string& line : journal.lines(from, "app.defineAttribute"))
        out.push_back(line.substr(std::string("app.defineAttribute ").size()));
    return out;
}

TEST_F(AttributeStoreTest, TheStartDefinesTheCatalogueOnce) {
    const std::vector<std::string> names = definedNames(app_.journal());
    ASSERT_EQ(names.size(), 40u);
    EXPECT_EQ(names.front(), "JXSm_seqno");
    EXPECT_EQ(names[2], "JXSm_sketch2");
    EXPECT_EQ(names[12], "JXPart2");
    EXPECT_EQ(names[35], "Ulmq_USER_ATTRIBUTE");
    EXPECT_EQ(names.back(), "JXColoredFace");
    int parameters = 0;
    for (const std::string& line : app_.journal().lines(0, "attrdef.addParameter"))
        parameters += line.empty() ? 0 : 1;
    EXPECT_EQ(parameters, 161);
    // The one default that is not 0.0: the two-word pattern of "feature_flag2".
    const auto& params = CSmAttributeDef::s_attdef_JXSm_feature2->parameters();
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[2].defaultBits, 0xFFFFFFFF00000000ULL);
    EXPECT_EQ(CSmAttributeDef::GetJXPart()->parameters()[4].name, ATTRNAME_MAX_GROUPINFO_ID);
    EXPECT_EQ(CSmAttributeDef::GetJXBaseFace()->name(), ATTRNAME_BASEFACE2);
    // A second start (the implementation library's) makes no host call.
    const std::size_t mark = app_.journal().size();
    CSmAttributeDef::SetSldWorks(&app_);
    CSmAttributeDef::DefineAttdef();
    EXPECT_EQ(app_.journal().size(), mark);
}

TEST_F(AttributeStoreTest, RefusalsPublishWhatTheirPointAllows) {
    // The n-th define call refused (n = the definition's number), and what stays published.
    struct Case {
        int refused;
        std::vector<int> published; // definition numbers published afterwards
    };
    const auto range = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i)
            v.push_back(i);
        return v;
    };
    std::vector<int> upTo36 = range(1, 31);
    upTo36.insert(upTo36.end(), {34, 35});
    const Case cases[] = {
        {1, {}},
        {20, {}},
        {34, {}},
        {35, {34}},
        {36, upTo36},
        {37, range(1, 36)},
        {38, range(1, 37)},
        {39, range(1, 38)},
        {40, range(1, 39)},
    };
    // Members by definition number, as the catalogue publishes them.
    const std::vector<IAttributeDefPtr*> members = {&StoreAccess::s_attdef_JXSm_seqno,
                                                    &StoreAccess::s_attdef_JXSm_part,
                                                    &StoreAccess::s_attdef_JXSm_sketch,
                                                    &StoreAccess::s_attdef_JXSm_sketch_V8,
                                                    &CSmAttributeDef::s_attdef_JXSm_face,
                                                    nullptr,
                                                    nullptr,
                                                    &StoreAccess::s_attdef_JXSm_ed_solidmakerdata,
                                                    nullptr,
                                                    &CSmAttributeDef::s_attdef_JXSm_feature,
                                                    &CSmAttributeDef::s_attdef_JXSm_feature2,
                                                    &CSmAttributeDef::s_attdef_JXPart,
                                                    &CSmAttributeDef::s_attdef_JXPart_qmvt5102,
                                                    &CSmAttributeDef::s_attdef_JXBaseFace,
                                                    &CSmAttributeDef::s_attdef_JXBaseFace_V8,
                                                    &CSmAttributeDef::s_attdef_JXAnalyzer,
                                                    &CSmAttributeDef::s_attdef_JXSm_delface_v3,
                                                    &CSmAttributeDef::s_attdef_JXSm_edgeinfo_v3,
                                                    &CSmAttributeDef::s_attdef_JXSm_faceid,
                                                    &CSmAttributeDef::s_attdef_JXSm_formpicker_v3,
                                                    &CSmAttributeDef::s_attdef_JXSm_refface,
                                                    &CSmAttributeDef::s_attdef_JXSm_sktcv,
                                                    &CSmAttributeDef::s_attdef_JXSm_bendinr_face,
                                                    &CSmAttributeDef::s_attdef_JXSm_bendinr_edge,
                                                    nullptr,
                                                    nullptr,
                                                    &StoreAccess::s_attdef_JXSm_chamfer,
                                                    &CSmAttributeDef::s_attdef_JXFeatureInfo,
                                                    &CSmAttributeDef::s_attdef_JXVertexInfo,
                                                    &CSmAttributeDef::s_attdef_JXSm_hole,
                                                    &CSmAttributeDef::s_attdef_JXSm_prjhole,
                                                    &CSmAttributeDef::s_attdef_JXSm_pipeshapeInfo,
                                                    &CSmAttributeDef::s_attdef_JXSm_seamLine,
                                                    &CSmAttributeDef::s_attdef_JXSm_TempSheetMetalDef,
                                                    &CSmAttributeDef::s_attdef_JXSm_SuppressFormingPattern,
                                                    &CSmAttributeDef::s_attdef_JXSm_UserAttr,
                                                    &CSmAttributeDef::s_attdef_JXSm_SteelMaterialData,
                                                    &CSmAttributeDef::s_attdef_JXSm_SteelThicklineData,
                                                    &StoreAccess::s_attdef_JXSm_SolidMakeName,
                                                    &CSmAttributeDef::s_attdef_JXSm_ColoredFace};
    ASSERT_EQ(members.size(), 40u);
    for (const Case& c : cases) {
        SCOPED_TRACE("refused at #" + std::to_string(c.refused));
        cadhost::Application app;
        CSmAttributeDef::ResetForUnload();
        app.faults().fail("app.defineAttribute", c.refused);
        CSmAttributeDef::SetSldWorks(&app);
        for (int n = 1; n <= 40; ++n) {
            if (!members[n - 1])
                continue;
            const bool expected = std::find(c.published.begin(), c.published.end(), n) != c.published.end();
            EXPECT_EQ(*members[n - 1] != nullptr, expected) << "definition #" << n;
        }
        // A run refused before #34 was registered starts again from #1 at the next call; after it, nothing.
        app.faults().clear();
        const std::size_t mark = app.journal().size();
        CSmAttributeDef::DefineAttdef();
        const std::vector<std::string> again = definedNames(app.journal(), mark);
        if (c.refused <= 34) {
            ASSERT_EQ(again.size(), 40u);
            EXPECT_EQ(again.front(), "JXSm_seqno");
        } else {
            EXPECT_TRUE(again.empty());
        }
    }
    CSmAttributeDef::ResetForUnload();
    // A refused parameter counts as a refusal of its definition: the fifth parameter of "JXSm_sketch2".
    cadhost::Application app;
    app.faults().null("attrdef.addParameter", 1 + 5 + 5); // after JXSm_seqno (1) and JXSm_part (5)
    CSmAttributeDef::SetSldWorks(&app);
    EXPECT_FALSE(CSmAttributeDef::GetJXPart());
    EXPECT_FALSE(CSmAttributeDef::s_attdef_JXSm_TempSheetMetalDef);
    // Without a host application no call is made and nothing is published.
    CSmAttributeDef::ResetForUnload();
    CSmAttributeDef::SetSldWorks(nullptr);
    CSmAttributeDef::DefineAttdef();
    EXPECT_FALSE(CSmAttributeDef::GetJXSmFace());
}

TEST_F(AttributeStoreTest, UniqueNamesComeFromTheDocumentsCounter) {
    WStr name;
    ASSERT_TRUE(CSmAttributeDef::GenUniqName(part_, &name));
    EXPECT_EQ(name, u"JX_Sm_uniqname_0");
    IAttributePtr counter;
    ASSERT_TRUE(CSmAttributeDef::FindAttr_by_name(part_, u"JX_Sm_uniqname_counter", &counter));
    double value = 0;
    ASSERT_TRUE(CSmAttributeDef::GetParam_double(counter, u"part_seqno", &value));
    EXPECT_EQ(value, 1.0);
    const std::size_t attributes = part_->attributes().size();
    ASSERT_TRUE(CSmAttributeDef::GenUniqName(part_, &name));
    EXPECT_EQ(name, u"JX_Sm_uniqname_1");
    EXPECT_EQ(part_->attributes().size(), attributes); // the counter was found, not made again

    ASSERT_TRUE(CSmAttributeDef::SetParam_double(counter, u"part_seqno", 2.7, false));
    CSmAttributeDef holder(part_); // the member form finds the counter once
    ASSERT_TRUE(holder.GenUniqName(&name));
    EXPECT_EQ(name, u"JX_Sm_uniqname_2");
    ASSERT_TRUE(CSmAttributeDef::GetParam_double(counter, u"part_seqno", &value));
    EXPECT_EQ(value, 3.0);

    // A counter that cannot be written: no name, the counter keeps its value, the number is not used up.
    app_.faults().fail("param.setDouble");
    name = u"stale";
    EXPECT_FALSE(holder.GenUniqName(&name));
    EXPECT_EQ(name, u"");
    ASSERT_TRUE(CSmAttributeDef::GetParam_double(counter, u"part_seqno", &value));
    EXPECT_EQ(value, 3.0);

    WStr empty;
    EXPECT_FALSE(CSmAttributeDef::GenRandomName(empty));
    EXPECT_TRUE(empty.empty());
    WStr retry = u"JX_Sm_uniqname_7";
    ASSERT_TRUE(CSmAttributeDef::GenRandomName(retry));
    EXPECT_EQ(retry.rfind(u"JX_Sm_uniqname_7_", 0), 0u);
    const int n = std::stoi(zrl::text::ToUtf8(retry.substr(17)));
    EXPECT_TRUE(n >= 0 && n <= 99);
}

TEST_F(AttributeStoreTest, CreationRetriesOnceAndChoosesConfigurations) {
    // The first refusal is retried under a retry name; the caller's name stays as it was.
    app_.faults().fail("attrdef.createInstance", 1);
    IAttributePtr attr;
    ASSERT_TRUE(
        CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::GetJXSmFace(), u"JX_Sm_uniqname_7", false, &attr));
    EXPECT_EQ(attr->nameText().rfind(u"JX_Sm_uniqname_7_", 0), 0u);
    EXPECT_FALSE(attr->allConfigurations()); // "JXSm_face": this configuration only
    EXPECT_TRUE(attr->hidden());             // flag false: creation option 1

    // Two refusals fail; a success without an instance fails at once.
    app_.faults().fail("attrdef.createInstance", 0);
    EXPECT_FALSE(CSmAttributeDef::CreateAttr(part_, edge_, CSmAttributeDef::GetJXSmFace(), u"A", false, &attr));
    EXPECT_FALSE(attr);
    app_.faults().clear();
    app_.faults().null("attrdef.createInstance", 0);
    const std::size_t mark = app_.journal().size();
    EXPECT_FALSE(CSmAttributeDef::CreateAttr(part_, edge_, CSmAttributeDef::GetJXSmFace(), u"B", false, &attr));
    EXPECT_EQ(app_.journal().lines(mark, "attrdef.createInstance").size(), 1u);
    app_.faults().clear();

    // No safe entity: nothing is asked of the definition.
    app_.faults().null("entity.safe");
    const std::size_t before = app_.journal().size();
    EXPECT_FALSE(CSmAttributeDef::CreateAttr(part_, edge_, CSmAttributeDef::GetJXSmFace(), u"C", false, &attr));
    EXPECT_TRUE(app_.journal().lines(before, "attrdef.createInstance").empty());
    app_.faults().clear();

    // A drawing takes no attributes.
    const auto drawing = app_.newDocument(cadhost::DocumentType::Drawing).value;
    EXPECT_FALSE(CSmAttributeDef::CreateAttr(drawing, nullptr, CSmAttributeDef::GetJXPart(), u"D", false, &attr));
    EXPECT_TRUE(drawing->attributes().empty());

    ASSERT_TRUE(app_.activateDocument(part_->title(), true).ok());
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::GetJXBaseFace(), u"E", true, &attr));
    EXPECT_TRUE(attr->allConfigurations());
    EXPECT_FALSE(attr->hidden());
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_to_body(part_, body_, StoreAccess::s_attdef_JXSm_SolidMakeName, u"F", false,
                                                    &attr));
    EXPECT_FALSE(attr->allConfigurations()); // on a body, "SolidMakeName" is for this configuration only
}

TEST_F(AttributeStoreTest, CreationHoldsBackTheFeatureTreeEvents) {
    std::vector<cadhost::EventType> seen;
    manager_.AddEventReceiver([&](const cadhost::Event& e) { seen.push_back(e.type); });
    IAttributePtr attr;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::GetJXSmFace(), u"A", false, &attr));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(manager_.IgnoreCount(zrl::hostlib::kIgnoreFeatureChange), 0);
    const auto events = app_.journal().lines(0, "event.FeatureAdded");
    EXPECT_EQ(std::count(events.begin(), events.end(), "event.FeatureAdded A"), 1); // raised, but held back
}

TEST_F(AttributeStoreTest, FindingOnEntitiesFeaturesAndTheDocument) {
    IAttributePtr a, b, found;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::GetJXSmFace(), u"A", false, &a));
    EXPECT_TRUE(CSmAttributeDef::FindAttr_entity_by_attdef(face_, CSmAttributeDef::GetJXSmFace(), &found));
    EXPECT_EQ(found, a);
    found = a;
    EXPECT_FALSE(CSmAttributeDef::FindAttr_entity_by_attdef(face_, CSmAttributeDef::GetJXSmFace(), -1, &found));
    EXPECT_EQ(found, a); // untouched
    EXPECT_FALSE(CSmAttributeDef::FindAttr_entity_by_attdef(face_, CSmAttributeDef::GetJXSmFace(), 1, &found));
    EXPECT_FALSE(found);

    // Two document-level instances: the first in the tree is found.
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, nullptr, CSmAttributeDef::GetJXPart(), u"P1", true, &a));
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, nullptr, CSmAttributeDef::GetJXPart(), u"P2", true, &b));
    ASSERT_TRUE(CSmAttributeDef::FindAttr_part_by_attdef(part_, CSmAttributeDef::GetJXPart(), &found));
    EXPECT_EQ(found, a);
    EXPECT_TRUE(CSmAttributeDef::FindAttr_feature_by_attdef(b->feature(), CSmAttributeDef::GetJXPart(), &found));
    EXPECT_EQ(found, b);
    EXPECT_FALSE(CSmAttributeDef::FindAttr_feature_by_attdef(b->feature(), CSmAttributeDef::GetJXBaseFace(), &found));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_by_name(part_, u"Front Plane", &found)); // not an attribute
    EXPECT_TRUE(CSmAttributeDef::FindAttr_by_name(part_, u"P2", &found));

    // An instance on an entity the host reports invalid counts as not found.
    IAttributePtr onBody;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_to_body(part_, body_, CSmAttributeDef::s_attdef_JXSm_SteelMaterialData,
                                                    u"S", false, &onBody));
    EXPECT_TRUE(
        CSmAttributeDef::FindAttr_body_by_attdef(body_, CSmAttributeDef::s_attdef_JXSm_SteelMaterialData, &found, 0));
    ASSERT_TRUE(part_->deleteBody(body_).value);
    EXPECT_FALSE(CSmAttributeDef::FindAttr_entity_by_attdef(face_, CSmAttributeDef::GetJXSmFace(), &found));
    EXPECT_FALSE(
        CSmAttributeDef::FindAttr_body_by_attdef(body_, CSmAttributeDef::s_attdef_JXSm_SteelMaterialData, &found, 0));
}

TEST_F(AttributeStoreTest, DeletingGoesThroughTheSelectionInTheHostsOrder) {
    IAttributePtr a;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::GetJXSmFace(), u"A", false, &a));
    const std::uint64_t uid = a->feature()->uid();
    std::size_t mark = app_.journal().size();
    ASSERT_TRUE(CSmAttributeDef::DeleteAttr(part_, a));
    const std::vector<std::string> expected = {"attr.name A", "doc.featureByName A", "doc.clearSelection",
                                               "feature.select " + std::to_string(uid), "doc.deleteSelection 3"};
    const std::vector<std::string> calls = app_.journal().lines(mark);
    std::vector<std::string> hostCalls;
    for (const std::string& c : calls)
        if (c.rfind("event.", 0) != 0)
            hostCalls.push_back(c);
    EXPECT_EQ(hostCalls, expected);
    EXPECT_FALSE(part_->findFeatureNamed(u"A"));

    // A feature that cannot be selected directly is selected by name with the type "ATTRIBUTE".
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::GetJXSmFace(), u"B", false, &a));
    app_.faults().null("feature.select");
    mark = app_.journal().size();
    ASSERT_TRUE(CSmAttributeDef::DeleteAttr(part_, a));
    EXPECT_EQ(app_.journal().lines(mark, "doc.selectByName"), std::vector<std::string>{"doc.selectByName B ATTRIBUTE"});
    EXPECT_FALSE(part_->findFeatureNamed(u"B"));
    EXPECT_FALSE(CSmAttributeDef::DeleteAttr(part_, nullptr));
}

TEST_F(AttributeStoreTest, EveryHostRefusalIsAFalseResult) {
    IAttributePtr onFace, onDoc;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::GetJXSmFace(), u"A", false, &onFace));
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, nullptr, CSmAttributeDef::GetJXPart(), u"P", true, &onDoc));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(onFace, u"face_int1", 5.0, false));
    struct Case {
        const char* operation;
        bool failStatus; // a failure status, else a success with no object or the answer false
        std::function<bool()> call;
    };
    const auto findOnFace = [&] {
        IAttributePtr a;
        return CSmAttributeDef::FindAttr_entity_by_attdef(face_, CSmAttributeDef::GetJXSmFace(), &a);
    };
    const auto findByName = [&] {
        IAttributePtr a;
        return CSmAttributeDef::FindAttr_by_name(part_, u"P", &a);
    };
    const auto findOnFeature = [&] {
        IAttributePtr a;
        return CSmAttributeDef::FindAttr_feature_by_attdef(onDoc->feature(), CSmAttributeDef::GetJXPart(), &a);
    };
    const auto findInTree = [&] {
        IAttributePtr a;
        return CSmAttributeDef::FindAttr_part_by_attdef(part_, CSmAttributeDef::GetJXPart(), &a);
    };
    const auto read = [&] {
        double v = 0;
        return CSmAttributeDef::GetParam_double(onFace, u"face_int1", &v);
    };
    const auto write = [&] { return CSmAttributeDef::SetParam_double(onFace, u"face_int1", 6.0, false); };
    const auto remove = [&] { return CSmAttributeDef::DeleteAttr(part_, onFace); };
    const Case cases[] = {
        {"entity.findAttribute", true, findOnFace},
        {"entity.findAttribute", false, findOnFace},
        {"attr.entityState", true, findOnFace},
        {"doc.featureByName", true, findByName},
        {"doc.featureByName", false, findByName},
        {"attr.definition", true, findOnFeature},
        {"doc.features", true, findInTree},
        {"attr.parameter", false, read},
        {"param.getDouble", true, read},
        {"attr.parameter", true, write},
        {"param.setDouble", true, write},
        {"param.setDouble", false, write},
        {"attr.name", true, remove},
        {"doc.featureByName", true, remove},
        {"doc.deleteSelection", true, remove},
        {"doc.deleteSelection", false, remove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + (c.failStatus ? " fails" : " answers nothing"));
        app_.faults().clear();
        if (c.failStatus)
            app_.faults().fail(c.operation, 0);
        else
            app_.faults().null(c.operation, 0);
        EXPECT_FALSE(c.call());
    }
    // A select that fails and a select by name that fails too: no deletion.
    app_.faults().clear();
    app_.faults().null("feature.select", 0);
    app_.faults().fail("doc.selectByName", 0);
    EXPECT_FALSE(remove());
    app_.faults().clear();
    double v = 0;
    EXPECT_TRUE(CSmAttributeDef::GetParam_double(onFace, u"face_int1", &v));
    EXPECT_EQ(v, 5.0); // nothing changed by the refused calls
    EXPECT_TRUE(part_->findFeatureNamed(u"A"));
}

TEST_F(AttributeStoreTest, EachDefinitionIsDefinedFilledAndRegisteredInOrder) {
    std::vector<std::string> first;
    for (const std::string& line : app_.journal().lines()) {
        if (line.rfind("app.defineAttribute JXSm_part", 0) == 0)
            break;
        if (line.rfind("app.", 0) == 0 || line.rfind("attrdef.", 0) == 0)
            first.push_back(line);
    }
    const std::vector<std::string> expected = {
        "app.defineAttribute JXSm_seqno", "attrdef.addParameter JXSm_seqno.part_seqno", "attrdef.register JXSm_seqno"};
    ASSERT_GE(first.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(first.end() - 3, first.end()), expected);
}

TEST_F(AttributeStoreTest, ParameterPrimitivesKeepTypesAndConfigurations) {
    IAttributePtr a;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, nullptr, CSmAttributeDef::GetJXPart(), u"Part", true, &a));
    WStr text = u"unchanged";
    EXPECT_FALSE(CSmAttributeDef::GetParam_string(a, u"NoSuchParameter", &text));
    EXPECT_EQ(text, u"unchanged");
    EXPECT_FALSE(CSmAttributeDef::GetParam_string(a, ATTRNAME_ANALYZER_MAX_ID, &text)); // a double
    EXPECT_FALSE(CSmAttributeDef::SetParam_double(nullptr, u"x", 1, false));

    ASSERT_TRUE(part_->addConfiguration(u"Second").value);
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, ATTRNAME_ANALYZER_MAX_ID, 1.0, true));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, ATTRNAME_SHELLINFO_MAX_ID, 1.0, true));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(a, ATTRNAME_SHELLINFO_MAX_ID, 2.0, false)); // Default only
    ASSERT_TRUE(part_->showConfiguration(u"Second").value);
    double v = 0;
    ASSERT_TRUE(CSmAttributeDef::GetParam_double(a, ATTRNAME_ANALYZER_MAX_ID, &v));
    EXPECT_EQ(v, 1.0);
    ASSERT_TRUE(CSmAttributeDef::GetParam_double(a, ATTRNAME_SHELLINFO_MAX_ID, &v));
    EXPECT_EQ(v, 1.0);
    const double xyz[3] = {1, 2, 3};
    EXPECT_FALSE(CSmAttributeDef::SetParam_vector(a, ATTRNAME_MATERIAL_NAME, xyz, false));
}

// ---- the element-manager bridge, with a stand-in library ----

struct FakeLibrary {
    static inline int lookups = 0;
    static inline std::vector<std::string> calls;
    static inline std::set<std::string> missing;
    static inline WStr lastMaterial;
    static inline std::vector<unsigned char> lastId;
    static inline std::map<IFace2*, int[8]> faces;
    static void* lookup(const char* name) {
        ++lookups;
        if (missing.count(name))
            return nullptr;
        const std::string n = name;
        if (n == "_InitDll")
            return reinterpret_cast<void*>(+[](HostApplication*) { return true; });
        if (n == "_SetElmAttrDef")
            return reinterpret_cast<void*>(+[](IAttributeDef*, IAttributeDef*) { return true; });
        if (n == "_SetMetalData_name")
            return reinterpret_cast<void*>(+[](IModelDoc2*, const WStr& config, const WStr& material) {
                calls.push_back("name " + zrl::text::ToUtf8(config));
                lastMaterial = material;
                return true;
            });
        if (n == "_SetMetalData_id")
            return reinterpret_cast<void*>(+[](IModelDoc2*, const WStr&, const std::vector<unsigned char>* id) {
                calls.push_back("id");
                lastId = *id;
                return true;
            });
        if (n == "_SetElmPtr")
            return reinterpret_cast<void*>(+[](IModelDoc2*, IFace2* face, CSmElmFace** element) {
                *element = reinterpret_cast<CSmElmFace*>(face);
                return true;
            });
        if (n == "_SetElmAttr_face")
            return reinterpret_cast<void*>(
                +[](int a, int b, int c, int d, int e, int f, int g, int h, CSmElmFace* element) {
                    int* v = faces[reinterpret_cast<IFace2*>(element)];
                    const int in[8] = {a, b, c, d, e, f, g, h};
                    std::copy(in, in + 8, v);
                    return true;
                });
        return nullptr;
    }
    static void reset() {
        lookups = 0;
        calls.clear();
        missing.clear();
        faces.clear();
    }
};

TEST_F(AttributeStoreTest, MetalDataGoesToTheElementManagerWhenItIsLoaded) {
    // Without the library: success, and no configuration is even read.
    std::size_t mark = app_.journal().size();
    EXPECT_TRUE(CSmAttributeDef::SetMetalData(part_, u"JX_MaterialName:SPCC"));
    EXPECT_TRUE(CSmAttributeDef::SetMetalData(part_, face_));
    EXPECT_TRUE(CSmAttributeDef::SetModel(part_));
    EXPECT_TRUE(app_.journal().lines(mark, "doc.activeConfiguration").empty());

    FakeLibrary::reset();
    FakeLibrary::missing = {"_SetMetalData_id", "_SetModel"};
    CSmFeatureHubApp::Instance().SetElmDll(std::make_unique<CSmElmDll>(&FakeLibrary::lookup));
    EXPECT_TRUE(CSmAttributeDef::SetMetalData(part_, u"JX_MaterialName:SPCC"));
    EXPECT_EQ(FakeLibrary::lastMaterial, u"SPCC");
    EXPECT_TRUE(CSmAttributeDef::SetMetalData(part_, u"short"));
    EXPECT_EQ(FakeLibrary::lastMaterial, u"");
    EXPECT_FALSE(CSmAttributeDef::SetModel(part_));
    // A missing entry fails every time and is looked up again each time.
    const int before = FakeLibrary::lookups;
    EXPECT_FALSE(CSmAttributeDef::SetMetalData(part_, face_));
    EXPECT_FALSE(CSmAttributeDef::SetMetalData(part_, face_));
    EXPECT_EQ(FakeLibrary::lookups - before, 2);
    FakeLibrary::missing.clear();
    EXPECT_TRUE(CSmAttributeDef::SetMetalData(part_, face_));
    EXPECT_EQ(FakeLibrary::lastId, *CSmSWFace(face_, part_).GetID());
    // Creating a part or base-face attribute hands them over too.
    FakeLibrary::calls.clear();
    IAttributePtr attr;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, nullptr, CSmAttributeDef::GetJXPart(), u"JX_MaterialName:SUS304",
                                            true, &attr));
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::GetJXBaseFace(), u"Base", true, &attr));
    EXPECT_EQ(FakeLibrary::calls, (std::vector<std::string>{"name Default", "id"}));
    EXPECT_EQ(FakeLibrary::lastMaterial, u"SUS304");
    // A configuration that cannot be read stops the handoff.
    app_.faults().fail("doc.activeConfiguration");
    EXPECT_FALSE(CSmAttributeDef::SetMetalData(part_, u"JX_MaterialName:X"));
}

TEST_F(AttributeStoreTest, ElmIdIsReadFromTheLowHalfOfTheDouble) {
    IAttributePtr id;
    EXPECT_FALSE(CSmAttributeDef::IsElmPtr(face_));
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::GetJXSmFaceID(), u"Id", false, &id));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(id, u"ElmID", 1.0, false)); // low 32 bits zero
    EXPECT_FALSE(CSmAttributeDef::IsElmPtr(face_));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(id, u"ElmID", std::bit_cast<double>(std::uint64_t{7}), false));
    EXPECT_TRUE(CSmAttributeDef::IsElmPtr(face_));
}

// ---- conversions of older documents ----

TEST_F(AttributeStoreTest, OlderBaseFacesConvertOnceFromTheEnd) {
    const auto faces = body_->faces();
    IAttributePtr first, second;
    ASSERT_TRUE(
        CSmAttributeDef::CreateAttr(part_, faces[0], CSmAttributeDef::s_attdef_JXBaseFace_V8, u"Old1", true, &first));
    ASSERT_TRUE(
        CSmAttributeDef::CreateAttr(part_, faces[1], CSmAttributeDef::s_attdef_JXBaseFace_V8, u"Old2", true, &second));
    const double normal[3] = {0, 0, 1};
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(second, ATTRNAME_SHAPE_TYPE,
                                                 std::bit_cast<double>(0x057B001100000001ULL), false));
    ASSERT_TRUE(CSmAttributeDef::SetParam_vector(second, u"baseface_vec", normal, false));
    CSmAttributeDef::ConvertBaseFace(part_);
    IAttributePtr current;
    ASSERT_TRUE(CSmAttributeDef::FindAttr_base(faces[1], &current, false));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_base(faces[0], &current, false)); // only the later one
    ASSERT_TRUE(CSmAttributeDef::FindAttr_base(faces[1], &current, false));
    EXPECT_EQ(current->nameText(), u"JX_BaseFace");
    int flag = 0;
    short inOut = 0, stamp = 0, thick = 0, byXY = 0, type = 0;
    double n[3] = {}, t = 1;
    ASSERT_TRUE(CSmAttributeDef::GetParam_baseface(current, &flag, &inOut, &stamp, n, &thick, &t, &byXY, &type));
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(inOut, 0x11);
    EXPECT_EQ(stamp, 1403);
    EXPECT_EQ(n[2], 1.0);
    EXPECT_TRUE(second->feature()->hiddenInTree());
    EXPECT_FALSE(first->feature()->hiddenInTree());
    // A current base face after them in the tree: nothing more is converted.
    const std::size_t count = part_->attributes().size();
    CSmAttributeDef::ConvertBaseFace(part_);
    EXPECT_EQ(part_->attributes().size(), count);
}

TEST_F(AttributeStoreTest, ConversionsPassOverWhatTheyCannotConvert) {
    // An older base face on an edge is passed over; the walk goes on to the earlier one on a face.
    IAttributePtr onFace, onEdge;
    ASSERT_TRUE(
        CSmAttributeDef::CreateAttr(part_, face_, CSmAttributeDef::s_attdef_JXBaseFace_V8, u"OldF", true, &onFace));
    const double normal[3] = {1, 0, 0};
    ASSERT_TRUE(CSmAttributeDef::SetParam_vector(onFace, u"baseface_vec", normal, false));
    ASSERT_TRUE(
        CSmAttributeDef::CreateAttr(part_, edge_, CSmAttributeDef::s_attdef_JXBaseFace_V8, u"OldE", true, &onEdge));
    CSmAttributeDef::ConvertBaseFace(part_);
    IAttributePtr current;
    EXPECT_TRUE(CSmAttributeDef::FindAttr_base(face_, &current, false));
    EXPECT_FALSE(onEdge->feature()->hiddenInTree());

    // An older sketch attribute on a sketch that has a current one stays as it is.
    const ISketchPtr sketch = part_->insertSketchFeature(u"Forming1", false).value->sketch();
    IAttributePtr now, old;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_sketch(part_, sketch, u"Now", &now));
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(part_, sketch, StoreAccess::s_attdef_JXSm_sketch_V8, u"Old", false, &old));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(old, u"sketch_int4", 0.0, false));
    CSmAttributeDef::ConvertSketch(part_);
    EXPECT_TRUE(part_->findFeatureNamed(u"Old"));

    // With the library, a face record whose face is gone is deleted.
    FakeLibrary::reset();
    CSmFeatureHubApp::Instance().SetElmDll(std::make_unique<CSmElmDll>(&FakeLibrary::lookup));
    const auto plate = zrl::cadhost::testkit::PartFrom(app_, zrl::testing::FlatPlate());
    IAttributePtr faceData;
    EXPECT_FALSE(CSmAttributeDef::CreateAttr_face(plate, plate->bodies()[0]->faces()[0], u"Gone", &faceData,
                                                  nullptr)); // no element output: refused
    ASSERT_TRUE(CSmAttributeDef::CreateAttr(plate, plate->bodies()[0]->faces()[0], CSmAttributeDef::GetJXSmFace(),
                                            u"Gone", false, &faceData));
    ASSERT_TRUE(plate->deleteBody(plate->bodies()[0]).value);
    EXPECT_TRUE(CSmAttributeDef::ConvertID(plate));
    EXPECT_FALSE(plate->findFeatureNamed(u"Gone"));
}

TEST_F(AttributeStoreTest, OlderSketchAndFeatureAttributesConvert) {
    const IFeaturePtr sketchFeature = part_->insertSketchFeature(u"Forming1", false).value;
    const ISketchPtr sketch = sketchFeature->sketch();
    IAttributePtr old;
    ASSERT_TRUE(
        CSmAttributeDef::CreateAttr(part_, sketch, StoreAccess::s_attdef_JXSm_sketch_V8, u"OldSketch", false, &old));
    ASSERT_TRUE(CSmAttributeDef::SetParam_string(old, u"sketch_str1", u"Emboss", false));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(old, u"sketch_int4", 1.0, false));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(old, u"sketch_int5", 1.0, false));
    CSmAttributeDef::ConvertSketch(part_);
    IAttributePtr current;
    ASSERT_TRUE(CSmAttributeDef::FindAttr_sketch(sketch, &current));
    WStr formName;
    ASSERT_TRUE(CSmAttributeDef::GetParam_sketch_Formname(current, &formName));
    EXPECT_EQ(formName, u"Emboss");
    EXPECT_FALSE(part_->findFeatureNamed(u"OldSketch"));

    // A library feature with an older feature attribute.
    const IFeaturePtr library = part_->addFeature("LibraryFeature", u"Louver1");
    ASSERT_TRUE(
        CSmAttributeDef::CreateAttr(part_, library, CSmAttributeDef::s_attdef_JXSm_feature, u"FeatAttr", true, &old));
    ASSERT_TRUE(CSmAttributeDef::SetParam_feature(old, u"Louver", 0x0301, 12, true));
    ASSERT_TRUE(part_->setBlockingState(2).value);
    IAttributePtr made;
    ASSERT_TRUE(CSmAttributeDef::ConvertAttr_feature(part_, library, old, &made));
    EXPECT_EQ(made->nameText(), u"FeatAttr");
    EXPECT_EQ(made->definitionObject(), CSmAttributeDef::s_attdef_JXSm_feature2);
    WStr form;
    int low = 0, high = 0, flag2 = 9;
    ASSERT_TRUE(CSmAttributeDef::GetParam_feature(made, &form, &low, &high, &flag2));
    EXPECT_EQ(form, u"Louver");
    EXPECT_EQ(low, 0x0301);
    EXPECT_EQ(high, 12);
    EXPECT_EQ(flag2, 0);
    const IFeaturePtr renamed = part_->findFeatureNamed(u"old_FeatAttr");
    ASSERT_TRUE(renamed);
    EXPECT_TRUE(renamed->hiddenInTree());
    EXPECT_EQ(part_->blockingState(), 2); // restored after the rebuilds
}

// A conversion that cannot write its result keeps the older attribute with its values.
TEST_F(AttributeStoreTest, FaceDataTheLibraryRefusesStayOnTheHost) {
    IAttributePtr faceAttr;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_face(part_, face_, u"F1", &faceAttr));
    ASSERT_TRUE(CSmAttributeDef::SetParam_face(faceAttr, 1, 0, 12, 3, 0, 0, 0, 7));
    FakeLibrary::reset();
    FakeLibrary::missing = {"_SetElmAttr_face"};
    CSmFeatureHubApp::Instance().SetElmDll(std::make_unique<CSmElmDll>(&FakeLibrary::lookup));
    const std::size_t count = part_->attributes().size();
    EXPECT_TRUE(CSmAttributeDef::ConvertID(part_));
    EXPECT_EQ(part_->attributes().size(), count);
    IAttributePtr found;
    ASSERT_TRUE(CSmAttributeDef::FindAttr_face(face_, &found));
    int v[8] = {};
    ASSERT_TRUE(CSmAttributeDef::GetParam_face(found, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]));
    EXPECT_EQ(v[2], 12);
    EXPECT_EQ(v[7], 7);
    // Once the library takes them, the record goes.
    FakeLibrary::missing.clear();
    EXPECT_TRUE(CSmAttributeDef::ConvertID(part_));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_face(face_, &found));
    EXPECT_EQ(FakeLibrary::faces[face_.get()][7], 7);
}

TEST_F(AttributeStoreTest, AnOlderSketchAttributeStaysWhenTheCurrentOneCannotTakeItsValues) {
    // The current attribute cannot take the values: it goes, the older one stays as it was.
    const ISketchPtr sketch = part_->insertSketchFeature(u"Forming1", false).value->sketch();
    IAttributePtr old;
    ASSERT_TRUE(
        CSmAttributeDef::CreateAttr(part_, sketch, StoreAccess::s_attdef_JXSm_sketch_V8, u"OldSketch", false, &old));
    ASSERT_TRUE(CSmAttributeDef::SetParam_string(old, u"sketch_str1", u"Emboss", false));
    ASSERT_TRUE(CSmAttributeDef::SetParam_double(old, u"sketch_int4", 1.0, false));
    app_.faults().fail("param.setText", 0);
    CSmAttributeDef::ConvertSketch(part_);
    EXPECT_GT(app_.faults().calls("param.setText"), 0); // the current attribute was made and written to
    app_.faults().clear();
    EXPECT_TRUE(part_->findFeatureNamed(u"OldSketch"));
    IAttributePtr current;
    EXPECT_FALSE(CSmAttributeDef::FindAttr_sketch(sketch, &current));
    WStr formName;
    ASSERT_TRUE(CSmAttributeDef::GetParam_string(old, u"sketch_str1", &formName));
    EXPECT_EQ(formName, u"Emboss");
    // A later conversion that can write moves it.
    CSmAttributeDef::ConvertSketch(part_);
    EXPECT_FALSE(part_->findFeatureNamed(u"OldSketch"));
    ASSERT_TRUE(CSmAttributeDef::FindAttr_sketch(sketch, &current));
}

TEST_F(AttributeStoreTest, FaceDataMoveIntoTheElementManager) {
    IAttributePtr faceAttr, part;
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_face(part_, face_, u"F1", &faceAttr));
    ASSERT_TRUE(CSmAttributeDef::SetParam_face(faceAttr, 1, 0, 12, 3, 0, 0, 0, 0));
    // Without the library nothing moves.
    EXPECT_TRUE(CSmAttributeDef::ConvertID(part_));
    IAttributePtr found;
    EXPECT_TRUE(CSmAttributeDef::FindAttr_face(face_, &found));

    FakeLibrary::reset();
    CSmFeatureHubApp::Instance().SetElmDll(std::make_unique<CSmElmDll>(&FakeLibrary::lookup));
    EXPECT_TRUE(CSmAttributeDef::ConvertID(part_));
    EXPECT_FALSE(CSmAttributeDef::FindAttr_face(face_, &found));
    const int* moved = FakeLibrary::faces[face_.get()];
    EXPECT_EQ(moved[0], 1);
    EXPECT_EQ(moved[2], 12);
    EXPECT_EQ(moved[3], 3);
    // With the library loaded, a face record is made by the library and no host attribute.
    CSmElmFace* element = nullptr;
    const std::size_t count = part_->attributes().size();
    ASSERT_TRUE(CSmAttributeDef::CreateAttr_face(part_, body_->faces()[2], u"F2", &found, &element));
    EXPECT_TRUE(element);
    EXPECT_EQ(part_->attributes().size(), count);
}

} // namespace
