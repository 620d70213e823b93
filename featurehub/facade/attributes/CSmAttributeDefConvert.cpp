// Conversion of the attributes of documents written by older versions: sketch attributes of the older layout,
// older base-face attributes, face data that move into the element-manager library, and older feature
// attributes of library features.
#include "featurehub/facade/app/CFeatureMgr2.h"
#include "featurehub/facade/app/CSmDocStateGuard.h"
#include "featurehub/facade/app/CSmFeatureHubApp.h"
#include "featurehub/facade/attributes/CSmAttributeDef.h"
#include "featurehub/facade/attributes/CSmSWPersistentRefID.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/topology/Body.h"

using zrl::WStr;

namespace {

// String 1005 of the feature hub's string table: the name of converted base-face attributes.
const WStr kBaseFaceName = u"JX_BaseFace";
const WStr kOldPrefix = u"old_";

// The sketch an attribute hangs on: its owner is the sketch, or the sketch's feature.
ISketchPtr sketchOwner(const IAttributePtr& attr) {
    const auto owner = attr->owner();
    if (!owner.ok() || !owner.value)
        return nullptr;
    if (ISketchPtr s = owner.value->asSketch())
        return s;
    if (IFeaturePtr f = owner.value->asFeature())
        return f->sketch();
    return nullptr;
}

// The per-feature step of the older sketch attributes' conversion; it never stops the walk.
class myFeatMgr : public CFeatureMgr2 {
public:
    myFeatMgr(IModelDoc2Ptr document, IAttributeDefPtr old)
        : CFeatureMgr2(std::move(document)), m_old(std::move(old)) {}
    bool operator()(const IFeaturePtr& feature, bool) override {
        const IAttributePtr attr = feature->attribute();
        if (!attr || !m_old || attr->definitionObject() != m_old)
            return true;
        const ISketchPtr sketch = sketchOwner(attr);
        if (!sketch)
            return true;
        WStr name, f, b, w3, w4, w5, w6;
        int type = 0, upDown = 0, seqno = 0, group = 0, base = 0, press = 0, resultFlag = 0, afterBend = 0;
        int count = 0, furtherInt = 0;
        double resultValue = 0;
        bool further = false, autoAnalysis = false, solidMaker = false;
        short furtherHalf = 0;
        if (!CSmAttributeDef::GetParam_sketch(attr, &name, &type, &upDown, &seqno, &group, &base, &press, &f, &b,
                                              &resultFlag, &resultValue, &further, &afterBend, &autoAnalysis,
                                              &solidMaker, &count, &furtherHalf, &furtherInt, &w3, &w4, &w5, &w6))
            return true;
        WStr unique;
        IAttributePtr made;
        const IPartDocPtr part = m_document->asPart();
        if (!CSmAttributeDef::GenUniqName(m_document, &unique) ||
            !CSmAttributeDef::CreateAttr_sketch(part, sketch, unique, &made))
            return true; // the older attribute stays
        if (!CSmAttributeDef::SetParam_sketch(made, name, type, upDown, seqno, group, base, press, f, b, resultFlag,
                                              resultValue, further, afterBend, autoAnalysis, solidMaker, count,
                                              furtherHalf, furtherInt, w3, w4, w5, w6)) {
            // The current one could not take the values: it goes, the older one stays for a later conversion.
            (void)made->deleteInstance(false); // should even that fail, the older one still holds the values
            return true;
        }
        (void)attr->deleteInstance(false); // the older one goes quietly once the current one holds the values
        return true;
    }

private:
    IAttributeDefPtr m_old;
};

} // namespace

void CSmAttributeDef::ConvertSketch(const IModelDoc2Ptr& document) {
    if (!document || !document->asPart())
        return;
    myFeatMgr walk(document, s_attdef_JXSm_sketch_V8);
    (void)walk.Traverse(true, true); // the step never stops the walk; a walk that cannot start converts nothing
}

void CSmAttributeDef::ConvertBaseFace(const IModelDoc2Ptr& document) {
    if (!document)
        return;
    const auto count = document->featureCount();
    if (!count.ok() || count.value <= 0)
        return;
    const auto features = document->features();
    if (!features.ok())
        return;
    for (auto it = features.value.rbegin(); it != features.value.rend(); ++it) {
        const IAttributePtr attr = (*it)->attribute();
        if (!attr)
            continue;
        if (s_attdef_JXBaseFace && attr->definitionObject() == s_attdef_JXBaseFace)
            return; // a current base face exists
        if (s_attdef_JXBaseFace_V8 && attr->definitionObject() == s_attdef_JXBaseFace_V8 &&
            ConvertBaseFace(document, attr, *it))
            return;
    }
}

bool CSmAttributeDef::ConvertBaseFace(const IModelDoc2Ptr& document, const IAttributePtr& old,
                                      const IFeaturePtr& feature) {
    const auto owner = old ? old->owner() : zrl::cadhost::Result<SWEntityPtr>::failure(1);
    if (!owner.ok() || !owner.value || !owner.value->asFace())
        return false;
    int flag = 0;
    short inOut = 0, stamp = 0, analyzeThick = 0, byXY = 0, attrType = 0;
    double normal[3] = {}, thickness = 0;
    if (!GetParam_baseface(old, &flag, &inOut, &stamp, normal, &analyzeThick, &thickness, &byXY, &attrType))
        return true;
    IAttributePtr made;
    if (CreateAttr(document, owner.value, s_attdef_JXBaseFace, kBaseFaceName, true, &made)) {
        (void)SetParam_baseface(made, flag, inOut, stamp, normal, analyzeThick, thickness, byXY, attrType);
        if (feature)
            (void)feature->setHiddenInTree(true); // the old instance stays, hidden
    }
    return true;
}

bool CSmAttributeDef::ConvertAttr_face(const IFace2Ptr& face, const IAttributePtr& old, const IModelDoc2Ptr& document,
                                       CSmElmFace** element) {
    CSmElmDll* dll = CSmFeatureHubApp::Instance().GetElmDll();
    if (!dll)
        return true;
    if (!old || !element)
        return false;
    int v[8] = {};
    if (!GetParam_face(old, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]))
        return false;
    if (!dll->SetElmPtr(document.get(), face.get(), element) || !*element)
        return false;
    // The library's own answer: the caller drops the host record only when the library holds the values.
    return dll->SetElmAttr_face(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], *element);
}

bool CSmAttributeDef::ConvertID(const IModelDoc2Ptr& document) {
    if (!CSmFeatureHubApp::Instance().GetElmDll())
        return true;
    if (!document)
        return false;
    const auto count = document->featureCount();
    if (!count.ok() || count.value <= 0)
        return false;
    const auto features = document->features();
    if (!features.ok())
        return false;
    WStr partName;
    IFace2Ptr baseFace;
    std::vector<std::pair<IFace2Ptr, IAttributePtr>> faces;
    for (const IFeaturePtr& feature : features.value) {
        const IAttributePtr attr = feature->attribute();
        if (!attr)
            continue;
        const auto d = attr->definition();
        const auto owner = attr->owner();
        if (!d.ok() || !owner.ok())
            continue;
        const IFace2Ptr face = owner.value ? owner.value->asFace() : nullptr;
        if (d.value == s_attdef_JXPart && face) {
            partName = attr->nameText();
            (void)SetMetalData(document, partName); // the handoffs' answers are not acted upon
        } else if (d.value == s_attdef_JXBaseFace && face) {
            baseFace = face;
            (void)SetMetalData(document, face);
        } else if (d.value == s_attdef_JXSm_face) {
            faces.emplace_back(face, attr);
        }
    }
    const IPartDocPtr part = document->asPart();
    for (const auto& [face, attr] : faces) {
        if (!face) {
            (void)attr->deleteInstance(false);
            continue;
        }
        // The face data leave the host only once the library holds them; a face that fails keeps its record and
        // the rest go on.
        CSmElmFace* element = nullptr;
        if (ConvertAttr_face(face, attr, document, &element))
            (void)DeleteAttr_face(part, face); // a record that cannot go stays beside its moved data
    }
    // With a part name and a base face the document's sheet-metal definition takes them over; that belongs to
    // the model context, which is not on this host yet (the handoffs above already reached the library).
    return true;
}

bool CSmAttributeDef::ConvertAttr_feature(const IPartDocPtr& part, const IFeaturePtr& feature, const IAttributePtr& old,
                                          IAttributePtr* attr) {
    if (!part || !old || !feature)
        return false;
    const auto name = old->name();
    if (!name.ok())
        return false;
    const auto oldFeature = part->featureByName(name.value);
    if (!oldFeature.ok() || !oldFeature.value)
        return false;
    const auto renamed = oldFeature.value->setName(kOldPrefix + name.value);
    if (!renamed.ok() || !renamed.value)
        return false;
    const CSmDocStateGuard guard(part);
    (void)part->rebuild(false); // the rebuild's answer is not used
    IAttributePtr made;
    if (!CreateAttr_feature(part, feature, name.value, &made))
        return false;
    WStr formName;
    int low = 0, high = 0;
    if (GetParam_feature(old, &formName, &low, &high))
        (void)SetParam_feature(made, formName, low, high, 0, false);
    const auto hidden = part->featureByName(kOldPrefix + name.value);
    if (hidden.ok() && hidden.value) {
        (void)hidden.value->setHiddenInTree(true);
        const CSmDocStateGuard again(part);
        (void)part->rebuild(false);
    }
    *attr = made;
    return true;
}
