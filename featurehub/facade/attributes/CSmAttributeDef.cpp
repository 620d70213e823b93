// The attribute store's core: binding, unique names, creating, finding and deleting instances, the parameter
// primitives, and the handoffs to the element-manager library.
#include "featurehub/facade/attributes/CSmAttributeDef.h"

#include <bit>
#include <chrono>
#include <cstdio>
#include <random>

#include "featurehub/facade/app/CFeatureMgr2.h"
#include "featurehub/facade/app/CSmFeatureHubApp.h"
#include "featurehub/facade/attributes/CSmSWPersistentRefID.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/hostlib/ApplicationManager.h"
#include "platform/text/Str.h"
#include "platform/text/Utf.h"

using zrl::WStr;
namespace cadhost = zrl::cadhost;

namespace {

const WStr kCounterName = u"JX_Sm_uniqname_counter";
const WStr kCounterParam = u"part_seqno";
const WStr kUniquePrefix = u"JX_Sm_uniqname_";
// String 1004 of the feature hub's string table, the prefix of the part attribute's name.
const WStr kMaterialNamePrefix = u"JX_MaterialName";
constexpr int kRetryNumbers = 100; // retry names carry 0 to 99

// Host creation option: 1 when the caller's flag is false, 0 when it is true.
int creationOption(bool flag) {
    return flag ? 0 : 1;
}

WStr format(const WStr& prefix, int n) {
    return prefix + zrl::text::FromUtf8(std::to_string(n));
}

bool isPartOrAssembly(const IModelDoc2Ptr& doc) {
    return doc && (doc->type() == cadhost::DocumentType::Part || doc->type() == cadhost::DocumentType::Assembly);
}

IParameter* parameterOf(const IAttributePtr& attr, const WStr& name, std::shared_ptr<IParameter>& holder) {
    if (!attr)
        return nullptr;
    const auto p = attr->parameter(name);
    if (!p.ok() || !p.value)
        return nullptr;
    holder = p.value;
    return holder.get();
}

// The instance's create-instance call, retried once under a retry name when the host refuses the name.
bool createWithRetry(const IAttributeDefPtr& def, const IModelDoc2Ptr& doc, const SWEntityPtr& owner, WStr name,
                     int creation, int configuration, IAttributePtr* attr) {
    const zrl::hostlib::IgnoreEvent features(zrl::hostlib::kIgnoreFeatureChange);
    const zrl::hostlib::IgnoreEvent regeneration(zrl::hostlib::kIgnoreRegeneration);
    auto made = def->createInstance(doc, owner, name, creation, configuration);
    if (!made.ok()) {
        if (!CSmAttributeDef::GenRandomName(name))
            return false;
        made = def->createInstance(doc, owner, name, creation, configuration);
        if (!made.ok())
            return false;
    }
    if (!made.value)
        return false;
    *attr = made.value;
    return true;
}

} // namespace

HostApplication* CSmAttributeDef::s_sldworks = nullptr;

CSmAttributeDef::CSmAttributeDef(const IModelDoc2Ptr& document) {
    if (!FindOrCreateSeqnoAttr(document, s_attdef_JXSm_seqno, &m_attr_seqno))
        m_attr_seqno.reset();
}

CSmAttributeDef::~CSmAttributeDef() = default;

void CSmAttributeDef::SetSldWorks(HostApplication* app) {
    s_sldworks = app;
    if (app)
        DefineAttdef();
}

bool CSmAttributeDef::SetModel(const IModelDoc2Ptr& document) {
    CSmElmDll* dll = CSmFeatureHubApp::Instance().GetElmDll();
    if (!dll)
        return true;
    return dll->SetModel(document.get());
}

// ---- unique names ----

bool CSmAttributeDef::FindOrCreateSeqnoAttr(const IModelDoc2Ptr& document, const IAttributeDefPtr& def,
                                            IAttributePtr* attr) {
    *attr = nullptr;
    if (!document || !def)
        return false;
    if (FindAttr_by_name(document, kCounterName, attr) && *attr)
        return true;
    IAttributePtr made;
    if (!CreateAttr(document, nullptr, def, kCounterName, false, &made))
        return false;
    if (!SetParam_double(made, kCounterParam, 0.0, false))
        return false;
    *attr = made;
    return true;
}

bool CSmAttributeDef::GenUniqNameFromCounter(const IAttributePtr& counter, WStr* name) {
    double x = 0.0;
    if (!GetParam_double(counter, kCounterParam, &x))
        return false;
    const int n = static_cast<int>(x);
    const WStr made = format(kUniquePrefix, n);
    if (!SetParam_double(counter, kCounterParam, static_cast<double>(n) + 1.0, false))
        return false;
    *name = made;
    return true;
}

bool CSmAttributeDef::GenUniqName(WStr* name) {
    *name = WStr();
    return m_attr_seqno && GenUniqNameFromCounter(m_attr_seqno, name);
}

bool CSmAttributeDef::GenUniqName(const IModelDoc2Ptr& document, WStr* name) {
    *name = WStr();
    IAttributePtr counter;
    if (!FindOrCreateSeqnoAttr(document, s_attdef_JXSm_seqno, &counter))
        return false;
    return GenUniqNameFromCounter(counter, name);
}

bool CSmAttributeDef::GenRandomName(WStr& name) {
    if (name.empty())
        return false;
    // Seeded from the clock in seconds on every call.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::minstd_rand generator(static_cast<unsigned>(seconds));
    const int n = static_cast<int>(generator() % kRetryNumbers);
    name = name + u"_" + zrl::text::FromUtf8(std::to_string(n));
    return true;
}

// ---- creating ----

bool CSmAttributeDef::CreateAttr(const IModelDoc2Ptr& document, const SWEntityPtr& entity, const IAttributeDefPtr& def,
                                 WStr name, bool flag, IAttributePtr* attr) {
    *attr = nullptr;
    if (!isPartOrAssembly(document) || !def)
        return false;
    const bool all = def == s_attdef_JXPart || def == s_attdef_JXPart_qmvt5102 || def == s_attdef_JXBaseFace ||
                     def == s_attdef_JXSm_sketch || def == s_attdef_JXSm_seqno || def == s_attdef_JXSm_feature2 ||
                     def == s_attdef_JXSm_SolidMakeName;
    SWEntityPtr owner;
    if (entity) {
        const auto safe = entity->safeEntity();
        if (!safe.ok() || !safe.value)
            return false;
        owner = safe.value;
    }
    IAttributePtr made;
    if (!createWithRetry(def, document, owner, name, creationOption(flag),
                         all ? cadhost::kAllConfigurations : cadhost::kThisConfiguration, &made))
        return false;
    // Follow-up: the element-manager library learns the material and the base face; its answer does not
    // change the result.
    if (def == s_attdef_JXPart)
        (void)SetMetalData(document, made->nameText());
    else if (def == s_attdef_JXBaseFace)
        (void)SetMetalData(document, owner);
    *attr = made;
    return true;
}

bool CSmAttributeDef::CreateAttr_to_body(const IModelDoc2Ptr& document, const IBody2Ptr& body,
                                         const IAttributeDefPtr& def, WStr name, bool flag, IAttributePtr* attr) {
    *attr = nullptr;
    if (!isPartOrAssembly(document) || !def || !body)
        return false;
    const bool all = def == s_attdef_JXPart || def == s_attdef_JXBaseFace || def == s_attdef_JXSm_sketch ||
                     def == s_attdef_JXSm_seqno;
    return createWithRetry(def, document, body, name, creationOption(flag),
                           all ? cadhost::kAllConfigurations : cadhost::kThisConfiguration, attr);
}

// ---- finding ----

namespace {

bool validInstance(const IAttributePtr& found, IAttributePtr* attr) {
    const auto state = found->entityState(0);
    if (!state.ok() || state.value)
        return false; // an instance on an invalid entity counts as absent
    *attr = found;
    return true;
}

} // namespace

bool CSmAttributeDef::FindAttr_entity_by_attdef(const SWEntityPtr& entity, const IAttributeDefPtr& def,
                                                IAttributePtr* attr) {
    return FindAttr_entity_by_attdef(entity, def, 0, attr);
}

bool CSmAttributeDef::FindAttr_entity_by_attdef(const SWEntityPtr& entity, const IAttributeDefPtr& def, int index,
                                                IAttributePtr* attr) {
    if (index < 0)
        return false;
    *attr = nullptr;
    if (!entity || !def)
        return false;
    const auto found = entity->findAttribute(def, index);
    if (!found.ok() || !found.value)
        return false;
    return validInstance(found.value, attr);
}

bool CSmAttributeDef::FindAttr_body_by_attdef(const IBody2Ptr& body, const IAttributeDefPtr& def, IAttributePtr* attr,
                                              long index) {
    *attr = nullptr;
    if (!body || !def || index < 0)
        return false;
    const auto found = body->findAttribute(def, static_cast<int>(index));
    if (!found.ok() || !found.value)
        return false;
    return validInstance(found.value, attr);
}

bool CSmAttributeDef::FindAttr_feature_by_attdef(const IFeaturePtr& feature, const IAttributeDefPtr& def,
                                                 IAttributePtr* attr) {
    *attr = nullptr;
    if (!feature || !def || feature->typeName() != "Attribute")
        return false;
    const IAttributePtr instance = feature->attribute();
    if (!instance)
        return false;
    const auto d = instance->definition();
    if (!d.ok() || d.value != def)
        return false;
    *attr = instance;
    return true;
}

namespace {

// Walks the top-level features for the first document-level instance of a definition.
class myFeatMgr : public CFeatureMgr2 {
public:
    myFeatMgr(IModelDoc2Ptr document, IAttributeDefPtr def)
        : CFeatureMgr2(std::move(document)), m_def(std::move(def)) {}
    bool operator()(const IFeaturePtr& feature, bool) override {
        if (!zrl::text::EqualNoCase(zrl::text::FromUtf8(feature->typeName()), u"Attribute"))
            return true;
        const IAttributePtr instance = feature->attribute();
        if (!instance)
            return true;
        const auto d = instance->definition();
        if (!d.ok() || d.value != m_def)
            return true;
        m_found = instance;
        return false;
    }
    IAttributePtr m_found;

private:
    IAttributeDefPtr m_def;
};

} // namespace

bool CSmAttributeDef::FindAttr_part_by_attdef(const IPartDocPtr& part, const IAttributeDefPtr& def,
                                              IAttributePtr* attr) {
    *attr = nullptr;
    if (!part || !def)
        return false;
    myFeatMgr walk(part, def);
    (void)walk.Traverse(false, true); // false both when stopped at a match and when the walk failed
    if (!walk.m_found)
        return false;
    *attr = walk.m_found;
    return true;
}

bool CSmAttributeDef::FindAttr_by_name(const IModelDoc2Ptr& document, const WStr& name, IAttributePtr* attr) {
    if (!isPartOrAssembly(document))
        return false;
    *attr = nullptr;
    const auto feature = document->featureByName(name);
    if (!feature.ok() || !feature.value)
        return false;
    if (feature.value->typeName() != "Attribute" || !feature.value->attribute())
        return false;
    *attr = feature.value->attribute();
    return true;
}

// ---- deleting ----

bool CSmAttributeDef::DeleteAttr(const IPartDocPtr& part, const IAttributePtr& attr) {
    if (!part || !attr)
        return false;
    const auto name = attr->name();
    if (!name.ok())
        return false;
    const auto feature = part->featureByName(name.value);
    if (!feature.ok() || !feature.value)
        return false;
    (void)part->clearSelection(); // a selection that cannot be cleared is replaced by the select below
    const auto selected = feature.value->select(false, 0);
    if (!selected.ok() || !selected.value) {
        const auto byName = part->selectByName(name.value, "ATTRIBUTE", false, 0);
        if (!byName.ok() || !byName.value)
            return false;
    }
    const auto deleted = part->deleteSelection(3);
    return deleted.ok() && deleted.value;
}

// ---- parameter primitives ----

bool CSmAttributeDef::SetParam_double(const IAttributePtr& attr, const WStr& name, double value, bool allConfigs) {
    std::shared_ptr<IParameter> holder;
    IParameter* p = parameterOf(attr, name, holder);
    if (!p)
        return false;
    const auto r = p->setDouble(value, allConfigs ? cadhost::kAllConfigurations : cadhost::kThisConfiguration);
    return r.ok() && r.value;
}

bool CSmAttributeDef::GetParam_double(const IAttributePtr& attr, const WStr& name, double* value) {
    std::shared_ptr<IParameter> holder;
    IParameter* p = parameterOf(attr, name, holder);
    if (!p)
        return false;
    const auto r = p->getDouble();
    if (!r.ok())
        return false;
    *value = r.value;
    return true;
}

bool CSmAttributeDef::SetParam_string(const IAttributePtr& attr, const WStr& name, const WStr& value, bool allConfigs) {
    std::shared_ptr<IParameter> holder;
    IParameter* p = parameterOf(attr, name, holder);
    if (!p)
        return false;
    const auto r = p->setText(value, allConfigs ? cadhost::kAllConfigurations : cadhost::kThisConfiguration);
    return r.ok() && r.value;
}

bool CSmAttributeDef::GetParam_string(const IAttributePtr& attr, const WStr& name, WStr* value) {
    std::shared_ptr<IParameter> holder;
    IParameter* p = parameterOf(attr, name, holder);
    if (!p)
        return false;
    const auto r = p->getText();
    if (!r.ok())
        return false;
    *value = r.value;
    return true;
}

bool CSmAttributeDef::SetParam_vector(const IAttributePtr& attr, const WStr& name, const double* xyz, bool allConfigs) {
    std::shared_ptr<IParameter> holder;
    IParameter* p = parameterOf(attr, name, holder);
    if (!p || !xyz)
        return false;
    const auto r =
        p->setVector({xyz[0], xyz[1], xyz[2]}, allConfigs ? cadhost::kAllConfigurations : cadhost::kThisConfiguration);
    return r.ok() && r.value;
}

bool CSmAttributeDef::GetParam_vector(const IAttributePtr& attr, const WStr& name, double* xyz) {
    std::shared_ptr<IParameter> holder;
    IParameter* p = parameterOf(attr, name, holder);
    if (!p || !xyz)
        return false;
    const auto r = p->getVector();
    if (!r.ok())
        return false;
    for (int i = 0; i < 3; ++i)
        xyz[i] = r.value[i];
    return true;
}

// ---- element-manager bridge ----

namespace {

bool activeConfiguration(const IModelDoc2Ptr& document, WStr* name) {
    if (!document)
        return false;
    const auto r = document->activeConfigurationName();
    if (!r.ok() || r.value.empty())
        return false;
    *name = r.value;
    return true;
}

} // namespace

bool CSmAttributeDef::SetMetalData(const IModelDoc2Ptr& document, const WStr& partAttrName) {
    CSmElmDll* dll = CSmFeatureHubApp::Instance().GetElmDll();
    if (!dll)
        return true;
    WStr configuration;
    if (!activeConfiguration(document, &configuration))
        return false;
    const std::size_t prefix = kMaterialNamePrefix.size() + 1; // the prefix and ":"
    const WStr material = partAttrName.size() > prefix ? partAttrName.substr(prefix) : WStr();
    return dll->SetMetalData_name(document.get(), configuration, material);
}

bool CSmAttributeDef::SetMetalData(const IModelDoc2Ptr& document, const SWEntityPtr& baseFace) {
    CSmElmDll* dll = CSmFeatureHubApp::Instance().GetElmDll();
    if (!dll)
        return true;
    WStr configuration;
    if (!activeConfiguration(document, &configuration))
        return false;
    CSmSWFace wrapper(document);
    (void)wrapper.GetIDOfDispObject(baseFace); // an entity without an id hands over empty bytes
    return dll->SetMetalData_id(document.get(), configuration, wrapper.GetID());
}

bool CSmAttributeDef::IsElmPtr(const IFace2Ptr& face) {
    IAttributePtr attr;
    if (!face || !s_attdef_JXSm_faceid)
        return false;
    const auto found = face->findAttribute(s_attdef_JXSm_faceid, 0);
    if (!found.ok() || !found.value)
        return false;
    attr = found.value;
    double value = 0.0;
    if (!GetParam_double(attr, u"ElmID", &value))
        return false;
    // The element key is a 32-bit integer in the low half of the double's bytes, not its numeric value.
    return (std::bit_cast<std::uint64_t>(value) & 0xFFFFFFFFULL) != 0;
}
