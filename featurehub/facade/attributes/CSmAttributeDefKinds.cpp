// The simple attribute kinds: part, sketch, sketch display, feature, unfold-direction marks (part, sketch and
// feature attributes), the face and edge marks, and the base face and material lookups.
#include <bit>
#include <cstdint>

#include "featurehub/facade/app/CSmFeatureHubApp.h"
#include "featurehub/facade/attributes/CSmAttributeDef.h"
#include "featurehub/facade/attributes/SmAttrNames.h"
#include "featurehub/facade/attributes/internal/SmBits.h"
#include "featurehub/facade/attributes/internal/SmKindRules.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/topology/Body.h"

using zrl::WStr;
using namespace smbits;

namespace {

// Writes for the active configuration only, one parameter after the other; the first failure ends the run.
bool writeDoubles(const IAttributePtr& attr, std::initializer_list<std::pair<const char16_t*, double>> values) {
    for (const auto& [name, value] : values)
        if (!CSmAttributeDef::SetParam_double(attr, name, value, false))
            return false;
    return true;
}

} // namespace

// ---- part ----

bool CSmAttributeDef::FindAttr_part(const IPartDocPtr& part, IAttributePtr* attr) {
    IAttributePtr found;
    if (!s_attdef_JXSm_part || !FindAttr_part_by_attdef(part, s_attdef_JXSm_part, &found))
        return false;
    *attr = found;
    return true;
}

bool CSmAttributeDef::CreateAttr_part(const IPartDocPtr& part, WStr name, IAttributePtr* attr) {
    if (!s_attdef_JXSm_part || !part)
        return false;
    IAttributePtr existing;
    if (FindAttr_part(part, &existing))
        return false;
    return CreateAttr(part, nullptr, s_attdef_JXSm_part, name, false, attr);
}

bool CSmAttributeDef::DeleteAttr_part(const IPartDocPtr& part) {
    return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_part(part, a); });
}

bool CSmAttributeDef::SetParam_part(const IAttributePtr& attr, const WStr& s1, const WStr& s2, const WStr& s3,
                                    const WStr& s4) {
    return SetParam_string(attr, u"part_str1", s1, false) && SetParam_string(attr, u"part_str2", s2, false) &&
           SetParam_string(attr, u"part_str3", s3, false) && SetParam_string(attr, u"part_str4", s4, false);
}

bool CSmAttributeDef::GetParam_part(const IAttributePtr& attr, WStr* s1, WStr* s2, WStr* s3, WStr* s4) {
    WStr v[4];
    if (!GetParam_string(attr, u"part_str1", &v[0]) || !GetParam_string(attr, u"part_str2", &v[1]) ||
        !GetParam_string(attr, u"part_str3", &v[2]) || !GetParam_string(attr, u"part_str4", &v[3]))
        return false;
    *s1 = v[0];
    *s2 = v[1];
    *s3 = v[2];
    *s4 = v[3];
    return true;
}

bool CSmAttributeDef::SetParam_part_name(const IAttributePtr& attr, const WStr& name) {
    return SetParam_string(attr, u"part_str5_name", name, false);
}

bool CSmAttributeDef::GetParam_part_name(const IAttributePtr& attr, WStr* name) {
    *name = WStr();
    return GetParam_string(attr, u"part_str5_name", name);
}

// ---- sketch ----

bool CSmAttributeDef::FindAttr_sketch(const ISketchPtr& sketch, IAttributePtr* attr) {
    return smkind::Find(sketch, s_attdef_JXSm_sketch, attr);
}

bool CSmAttributeDef::CreateAttr_sketch(const IPartDocPtr& part, const ISketchPtr& sketch, WStr name,
                                        IAttributePtr* attr) {
    return smkind::Create(
        part, sketch, s_attdef_JXSm_sketch, name, false, [&](IAttributePtr* a) { return FindAttr_sketch(sketch, a); },
        attr);
}

bool CSmAttributeDef::DeleteAttr_sketch(const IPartDocPtr& part, const ISketchPtr& sketch) {
    return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_sketch(sketch, a); });
}

bool CSmAttributeDef::SetParam_sketch(const IAttributePtr& attr, const WStr& formName, int formType, int upDown,
                                      int seqno, int formGroup, int baseCalc, int press, const WStr& cvstabF,
                                      const WStr& cvstabB, int resultFlag, double resultValue, bool further,
                                      int afterBend, bool autoAnalysis, bool solidMaker, int patternCount,
                                      short furtherHalf, int furtherInt, const WStr& work3, const WStr& work4,
                                      const WStr& work5, const WStr& work6) {
    const int flags = (resultFlag & 0xFFFF) | (baseCalc * 2) | (further ? 4 : 0) | (solidMaker ? 8 : 0);
    const int int4High = (flags & 0xFFFF) | (static_cast<int>(static_cast<std::uint16_t>(press)) << 16);
    const int int8Low = (autoAnalysis ? 1 : 0) | ((afterBend & 0xFF) << 8) |
                        (static_cast<int>(static_cast<std::uint16_t>(furtherHalf)) << 16);
    return SetParam_string(attr, u"sketch_str1", formName, false) &&
           SetParam_double(attr, u"sketch_int2", TwoWords(formType, upDown), false) &&
           SetParam_double(attr, u"sketch_int3", TwoWords(seqno, formGroup), false) &&
           SetParam_double(attr, u"sketch_int4", TwoWords(patternCount < 1 ? -1 : patternCount, int4High), false) &&
           SetParam_double(attr, u"sketch_int5", resultValue, false) &&
           SetParam_string(attr, u"sketch_str6_cvstab_f", cvstabF, false) &&
           SetParam_string(attr, u"sketch_str7_cvstab_b", cvstabB, false) &&
           SetParam_double(attr, u"sketch_int8", TwoWords(int8Low, furtherInt), false) &&
           SetParam_string(attr, u"sketch_str9_work3", work3, false) &&
           SetParam_string(attr, u"sketch_str10_work4", work4, false) &&
           SetParam_string(attr, u"sketch_str11_work5", work5, false) &&
           SetParam_string(attr, u"sketch_str12_work6", work6, false);
}

bool CSmAttributeDef::GetParam_sketch(const IAttributePtr& attr, WStr* formName, int* formType, int* upDown, int* seqno,
                                      int* formGroup, int* baseCalc, int* press, WStr* cvstabF, WStr* cvstabB,
                                      int* resultFlag, double* resultValue, bool* further, int* afterBend,
                                      bool* autoAnalysis, bool* solidMaker, int* patternCount, short* furtherHalf,
                                      int* furtherInt, WStr* work3, WStr* work4, WStr* work5, WStr* work6) {
    *formName = WStr();
    *formType = *upDown = *seqno = *formGroup = *baseCalc = *press = 0;
    *cvstabF = *cvstabB = WStr();
    *further = *solidMaker = false;
    *furtherHalf = 0;
    *furtherInt = 0;
    *work3 = *work4 = *work5 = *work6 = WStr();

    WStr name, f, b;
    double int2 = 0, int3 = 0, int4 = 0, int5 = 0, int8 = 0;
    if (!GetParam_string(attr, u"sketch_str1", &name) || !GetParam_double(attr, u"sketch_int2", &int2))
        return false;
    *formType = LowWord(int2);
    *upDown = HighWord(int2);
    if (!GetParam_double(attr, u"sketch_int3", &int3))
        return false;
    *seqno = LowWord(int3);
    *formGroup = HighWord(int3);
    if (!GetParam_double(attr, u"sketch_int4", &int4) || !GetParam_double(attr, u"sketch_int5", &int5))
        return false;
    if (int4 == 0.0 || int4 == 1.0) {
        // The older layout: whole numbers in "sketch_int4" and "sketch_int5".
        *baseCalc = Whole(int4);
        *press = Whole(int5);
        *resultFlag = 0;
        *resultValue = 0.0;
    } else {
        const int count = LowWord(int4);
        *patternCount = count > 0 ? count : 0;
        const int flags = static_cast<std::uint16_t>(Half(int4, 2));
        *resultFlag = flags & 1;
        *baseCalc = (flags & 2) ? 1 : 0;
        *further = (flags & 4) != 0;
        *solidMaker = (flags & 8) != 0;
        *press = Half(int4, 3);
        *resultValue = int5;
    }
    if (!GetParam_string(attr, u"sketch_str6_cvstab_f", &f) || !GetParam_string(attr, u"sketch_str7_cvstab_b", &b))
        return false;
    if (GetParam_double(attr, u"sketch_int8", &int8)) {
        const int low = LowWord(int8);
        *afterBend = static_cast<std::int8_t>((low >> 8) & 0xFF);
        *autoAnalysis = (low & 0xFF) != 0;
        *furtherHalf = Half(int8, 1);
        *furtherInt = HighWord(int8);
    }
    WStr w[4];
    (void)GetParam_string(attr, u"sketch_str9_work3", &w[0]); // the work texts are optional: missing ones stay empty
    (void)GetParam_string(attr, u"sketch_str10_work4", &w[1]);
    (void)GetParam_string(attr, u"sketch_str11_work5", &w[2]);
    (void)GetParam_string(attr, u"sketch_str12_work6", &w[3]);
    *formName = name;
    *cvstabF = f;
    *cvstabB = b;
    *work3 = w[0];
    *work4 = w[1];
    *work5 = w[2];
    *work6 = w[3];
    return true;
}

bool CSmAttributeDef::GetParam_sketch_Formname(const IAttributePtr& attr, WStr* formName) {
    return GetParam_string(attr, u"sketch_str1", formName);
}

bool CSmAttributeDef::GetParam_sketch_SeqnoFormgrp(const IAttributePtr& attr, int* seqno, int* formGroup) {
    *seqno = 0;
    *formGroup = 0;
    double v = 0;
    if (!GetParam_double(attr, u"sketch_int3", &v))
        return false;
    *seqno = LowWord(v);
    *formGroup = HighWord(v);
    return true;
}

bool CSmAttributeDef::SetParam_sketch_Formgrp(const IAttributePtr& attr, int formGroup) {
    int seqno = 0, group = 0;
    (void)GetParam_sketch_SeqnoFormgrp(attr, &seqno, &group); // unreadable: sequence number 0
    return SetParam_double(attr, u"sketch_int3", TwoWords(seqno, formGroup), false);
}

bool CSmAttributeDef::SetParam_sketch_AfterBendFlg(const IAttributePtr& attr, int afterBend) {
    double v = 0;
    if (!GetParam_double(attr, u"sketch_int8", &v))
        return true; // the older layout has no place for it
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const std::uint64_t low = static_cast<std::uint64_t>(((afterBend & 0xFF) << 8) | ((bits & 0xFF) != 0 ? 1 : 0));
    return SetParam_double(attr, u"sketch_int8", std::bit_cast<double>((bits & ~0xFFFFULL) | low), false);
}

// ---- sketch display ----

bool CSmAttributeDef::FindAttr_sktcv(const ISketchPtr& sketch, IAttributePtr* attr) {
    return smkind::Find(sketch, s_attdef_JXSm_sktcv, attr);
}

bool CSmAttributeDef::CreateAttr_sktcv(const IPartDocPtr& part, const ISketchPtr& sketch, WStr name,
                                       IAttributePtr* attr) {
    return smkind::Create(
        part, sketch, s_attdef_JXSm_sktcv, name, false, [&](IAttributePtr* a) { return FindAttr_sktcv(sketch, a); },
        attr);
}

bool CSmAttributeDef::SetParam_sktcv(const IAttributePtr& attr, const WStr& cvstab) {
    return SetParam_string(attr, u"SktechDisp_cvstab", cvstab, false);
}

bool CSmAttributeDef::GetParam_sktcv(const IAttributePtr& attr, WStr* cvstab) {
    return GetParam_string(attr, u"SktechDisp_cvstab", cvstab);
}

// ---- feature ----

bool CSmAttributeDef::FindAttr_feature(const IFeaturePtr& feature, IAttributePtr* attr) {
    if (!s_attdef_JXSm_feature2 || !s_attdef_JXSm_feature)
        return false;
    return smkind::Find(feature, s_attdef_JXSm_feature2, attr) || smkind::Find(feature, s_attdef_JXSm_feature, attr);
}

bool CSmAttributeDef::CreateAttr_feature(const IPartDocPtr& part, const IFeaturePtr& feature, WStr name,
                                         IAttributePtr* attr) {
    // Only a current instance blocks; an older one stays beside the new.
    return smkind::Create(
        part, feature, s_attdef_JXSm_feature2, name, true,
        [&](IAttributePtr* a) { return smkind::Find(feature, s_attdef_JXSm_feature2, a); }, attr);
}

bool CSmAttributeDef::DeleteAttr_feature(const IPartDocPtr& part, const IFeaturePtr& feature) {
    IAttributePtr found;
    if (!FindAttr_feature(feature, &found))
        return false;
    const bool current = found->definitionObject() == s_attdef_JXSm_feature2;
    const bool deleted = DeleteAttr(part, found);
    if (current) {
        IAttributePtr older;
        if (FindAttr_feature(feature, &older) && older->definitionObject() == s_attdef_JXSm_feature)
            (void)DeleteAttr(part, older); // the older instance goes too; its result is not the answer
    }
    return deleted;
}

bool CSmAttributeDef::SetParam_feature(const IAttributePtr& attr, const WStr& formName, int low, int high, int flag2,
                                       bool allConfigs) {
    return SetParam_string(attr, u"feature_str1", formName, allConfigs) &&
           SetParam_double(attr, u"feature_flag1", TwoWords(low, high), allConfigs) &&
           SetParam_double(attr, u"feature_flag2", TwoWords(flag2, -1), allConfigs);
}

bool CSmAttributeDef::GetParam_feature(const IAttributePtr& attr, WStr* formName, int* low, int* high, int* flag2) {
    WStr name;
    double f1 = 0, f2 = 0;
    if (!GetParam_string(attr, u"feature_str1", &name) || !GetParam_double(attr, u"feature_flag1", &f1) ||
        !GetParam_double(attr, u"feature_flag2", &f2))
        return false;
    *formName = name;
    *low = LowWord(f1);
    *high = HighWord(f1);
    *flag2 = LowWord(f2);
    return true;
}

bool CSmAttributeDef::SetParam_feature(const IAttributePtr& attr, const WStr& formName, int low, int high,
                                       bool /*allConfigs*/) {
    // The two-value form writes for the active configuration whatever its caller passes.
    return SetParam_string(attr, u"feature_str1", formName, false) &&
           SetParam_double(attr, u"feature_flag1", TwoWords(low, high), false);
}

bool CSmAttributeDef::GetParam_feature(const IAttributePtr& attr, WStr* formName, int* low, int* high) {
    WStr name;
    double f1 = 0;
    if (!GetParam_string(attr, u"feature_str1", &name) || !GetParam_double(attr, u"feature_flag1", &f1))
        return false;
    *formName = name;
    *low = LowWord(f1);
    *high = HighWord(f1);
    return true;
}

// ---- unfold-direction marks ----

bool CSmAttributeDef::FindAttr_featureInfo(const IFeaturePtr& feature, IAttributePtr* attr) {
    return smkind::Find(feature, s_attdef_JXFeatureInfo, attr);
}

bool CSmAttributeDef::CreateAttr_featureInfo(const IPartDocPtr& part, const IFeaturePtr& feature, WStr name,
                                             IAttributePtr* attr) {
    if (name.empty())
        return false;
    return smkind::Create(
        part, feature, s_attdef_JXFeatureInfo, name, false,
        [&](IAttributePtr* a) { return FindAttr_featureInfo(feature, a); }, attr);
}

bool CSmAttributeDef::DeleteAttr_featureInfo(const IPartDocPtr& part, const IFeaturePtr& feature) {
    if (!part || !feature)
        return false;
    return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_featureInfo(feature, a); });
}

bool CSmAttributeDef::SetParam_featureInfo(const IAttributePtr& attr, ESmFeatureInfoType type) {
    return attr && SetParam_double(attr, u"featureInfo_dbl1", IntInBits(type), false);
}

bool CSmAttributeDef::GetParam_featureInfo(const IAttributePtr& attr, ESmFeatureInfoType* type) {
    double v = 0;
    if (!attr || !GetParam_double(attr, u"featureInfo_dbl1", &v))
        return false;
    *type = static_cast<ESmFeatureInfoType>(LowWord(v));
    return true;
}

bool CSmAttributeDef::FindAttr_vertexInfo(const SWEntityPtr& vertex, IAttributePtr* attr) {
    return smkind::Find(vertex, s_attdef_JXVertexInfo, attr);
}

bool CSmAttributeDef::CreateAttr_vertexInfo(const IPartDocPtr& part, const SWEntityPtr& vertex, WStr name,
                                            IAttributePtr* attr) {
    if (name.empty())
        return false;
    return smkind::Create(
        part, vertex, s_attdef_JXVertexInfo, name, false,
        [&](IAttributePtr* a) { return FindAttr_vertexInfo(vertex, a); }, attr);
}

bool CSmAttributeDef::DeleteAttr_vertexInfo(const IPartDocPtr& part, const SWEntityPtr& vertex) {
    if (!part || !vertex)
        return false;
    return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_vertexInfo(vertex, a); });
}

bool CSmAttributeDef::SetParam_vertexInfo(const IAttributePtr& attr, ESmVertexInfoInfoType type) {
    return attr && SetParam_double(attr, u"vertexInfo_dbl1", IntInBits(type), false);
}

bool CSmAttributeDef::GetParam_vertexInfo(const IAttributePtr& attr, ESmVertexInfoInfoType* type) {
    double v = 0;
    if (!attr || !GetParam_double(attr, u"vertexInfo_dbl1", &v))
        return false;
    *type = static_cast<ESmVertexInfoInfoType>(LowWord(v));
    return true;
}

// ---- face ----

bool CSmAttributeDef::FindAttr_face(const IFace2Ptr& face, IAttributePtr* attr) {
    return smkind::Find(face, s_attdef_JXSm_face, attr);
}

bool CSmAttributeDef::CreateAttr_face(const IPartDocPtr& part, const IFace2Ptr& face, WStr name, IAttributePtr* attr) {
    return smkind::Create(
        part, face, s_attdef_JXSm_face, name, false, [&](IAttributePtr* a) { return FindAttr_face(face, a); }, attr);
}

bool CSmAttributeDef::DeleteAttr_face(const IPartDocPtr& part, const IFace2Ptr& face) {
    return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_face(face, a); });
}

bool CSmAttributeDef::SetParam_face(const IAttributePtr& attr, int v1, int v2, int v3, int v4, int v5, int v6, int v7,
                                    int v8) {
    return writeDoubles(attr, {{u"face_int1", TwoWords(v1, v5)},
                               {u"face_int2", TwoWords(v2, v6)},
                               {u"face_int3", TwoWords(v3, v4)},
                               {u"face_int4", TwoWords(v7, v8)}});
}

bool CSmAttributeDef::GetParam_face(const IAttributePtr& attr, int* v1, int* v2, int* v3, int* v4, int* v5, int* v6,
                                    int* v7, int* v8) {
    *v1 = *v2 = *v3 = *v4 = 0;
    double p[4] = {};
    const char16_t* names[] = {u"face_int1", u"face_int2", u"face_int3", u"face_int4"};
    for (int i = 0; i < 4; ++i)
        if (!GetParam_double(attr, names[i], &p[i]))
            return false;
    *v1 = LowWord(p[0]);
    *v2 = LowWord(p[1]);
    *v3 = LowWord(p[2]);
    *v4 = HighWord(p[2]);
    if (v5)
        *v5 = HighWord(p[0]);
    if (v6)
        *v6 = HighWord(p[1]);
    if (v7)
        *v7 = LowWord(p[3]);
    if (v8)
        *v8 = HighWord(p[3]);
    return true;
}

bool CSmAttributeDef::SetParam_face_Formgrp(const IAttributePtr& attr, int group) {
    double v = 0;
    if (!GetParam_double(attr, u"face_int3", &v))
        return false;
    return SetParam_double(attr, u"face_int3", TwoWords(LowWord(v), group), false);
}

bool CSmAttributeDef::FindAttr_face(const IFace2Ptr& face, IAttributePtr* attr, CSmElmFace** element,
                                    const IModelDoc2Ptr& document) {
    CSmElmDll* dll = CSmFeatureHubApp::Instance().GetElmDll();
    if (!dll)
        return FindAttr_face(face, attr);
    if (!document || !element)
        return false;
    return dll->GetElmPtr(document.get(), face.get(), element) && *element != nullptr;
}

bool CSmAttributeDef::CreateAttr_face(const IPartDocPtr& part, const IFace2Ptr& face, WStr name, IAttributePtr* attr,
                                      CSmElmFace** element) {
    CSmElmDll* dll = CSmFeatureHubApp::Instance().GetElmDll();
    if (!dll)
        return CreateAttr_face(part, face, name, attr);
    if (!part || !element)
        return false;
    return dll->SetElmPtr(part.get(), face.get(), element);
}

bool CSmAttributeDef::SetParam_face(const IAttributePtr& attr, CSmElmFace* element, int v1, int v2, int v3, int v4,
                                    int v5, int v6, int v7, int v8) {
    CSmElmDll* dll = CSmFeatureHubApp::Instance().GetElmDll();
    if (!dll)
        return SetParam_face(attr, v1, v2, v3, v4, v5, v6, v7, v8);
    if (!element)
        return false;
    (void)dll->SetElmAttr_face(v1, v2, v3, v4, v5, v6, v7, v8, element); // the library's answer is not used
    return true;
}

bool CSmAttributeDef::GetParam_face(const IAttributePtr& attr, CSmElmFace* element, int* v1, int* v2, int* v3, int* v4,
                                    int* v5, int* v6, int* v7, int* v8) {
    CSmElmDll* dll = CSmFeatureHubApp::Instance().GetElmDll();
    if (!dll)
        return GetParam_face(attr, v1, v2, v3, v4, v5, v6, v7, v8);
    if (!element)
        return false;
    *v1 = *v2 = *v3 = *v4 = 0;
    (void)dll->GetElmAttr_face(v1, v2, v3, v4, v5, v6, v7, v8, element); // the library fills what it keeps
    return true;
}

bool CSmAttributeDef::DeleteAttr_face_id(const IPartDocPtr& part, const IFace2Ptr& face) {
    CSmElmDll* dll = CSmFeatureHubApp::Instance().GetElmDll();
    if (!dll)
        return DeleteAttr_face(part, face);
    if (!part)
        return false;
    return dll->DelElmPtr(part.get(), face.get());
}

// ---- the small face and edge marks ----

#define ZRL_SIMPLE_KIND_IMPL(kind, Entity, member)                                                                     \
    bool CSmAttributeDef::FindAttr_##kind(const Entity& entity, IAttributePtr* attr) {                                 \
        return smkind::Find(entity, member, attr);                                                                     \
    }                                                                                                                  \
    bool CSmAttributeDef::CreateAttr_##kind(const IPartDocPtr& part, const Entity& entity, WStr name,                  \
                                            IAttributePtr* attr) {                                                     \
        return smkind::Create(                                                                                         \
            part, entity, member, name, false, [&](IAttributePtr* a) { return FindAttr_##kind(entity, a); }, attr);    \
    }
#define ZRL_SIMPLE_DELETE_IMPL(kind, Entity)                                                                           \
    bool CSmAttributeDef::DeleteAttr_##kind(const IPartDocPtr& part, const Entity& entity) {                           \
        return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_##kind(entity, a); });                     \
    }

ZRL_SIMPLE_KIND_IMPL(delface, IFace2Ptr, s_attdef_JXSm_delface)
ZRL_SIMPLE_KIND_IMPL(edge, IEdgePtr, s_attdef_JXSm_edge)
ZRL_SIMPLE_KIND_IMPL(refface, IFace2Ptr, s_attdef_JXSm_refface)
ZRL_SIMPLE_KIND_IMPL(preview, IFace2Ptr, s_attdef_JXSm_preview)
ZRL_SIMPLE_KIND_IMPL(surface, IFace2Ptr, s_attdef_JXSm_surface)
ZRL_SIMPLE_KIND_IMPL(projectionhole, IFace2Ptr, s_attdef_JXSm_prjhole)
ZRL_SIMPLE_KIND_IMPL(solidmaker_PartName, IFace2Ptr, s_attdef_JXSm_SolidMakeName)
ZRL_SIMPLE_KIND_IMPL(ColoredFace, IFace2Ptr, s_attdef_JXSm_ColoredFace)
ZRL_SIMPLE_DELETE_IMPL(delface, IFace2Ptr)
ZRL_SIMPLE_DELETE_IMPL(edge, IEdgePtr)
ZRL_SIMPLE_DELETE_IMPL(refface, IFace2Ptr)
ZRL_SIMPLE_DELETE_IMPL(projectionhole, IFace2Ptr)
ZRL_SIMPLE_DELETE_IMPL(seamline, IFace2Ptr)
ZRL_SIMPLE_DELETE_IMPL(solidmaker_PartName, IFace2Ptr)
ZRL_SIMPLE_DELETE_IMPL(ColoredFace, IFace2Ptr)
#undef ZRL_SIMPLE_KIND_IMPL
#undef ZRL_SIMPLE_DELETE_IMPL

bool CSmAttributeDef::FindAttr_seamline(const IFace2Ptr& face, IAttributePtr* attr) {
    return smkind::Find(face, s_attdef_JXSm_seamLine, attr);
}

bool CSmAttributeDef::CreateAttr_seamline(const IPartDocPtr& part, const IFace2Ptr& face, WStr name,
                                          IAttributePtr* attr) {
    if (!face)
        return false;
    return smkind::Create(
        part, face, s_attdef_JXSm_seamLine, name, false, [&](IAttributePtr* a) { return FindAttr_seamline(face, a); },
        attr);
}

namespace {

// The inner-radius definition follows the entity's type: a face or an edge.
IAttributeDefPtr bendinrDefinition(const SWEntityPtr& entity, const IAttributeDefPtr& onFace,
                                   const IAttributeDefPtr& onEdge) {
    if (!entity || !onFace || !onEdge)
        return nullptr;
    switch (entity->kind()) {
    case zrl::cadhost::EntityKind::Face:
        return onFace;
    case zrl::cadhost::EntityKind::Edge:
        return onEdge;
    default:
        return nullptr;
    }
}

} // namespace

bool CSmAttributeDef::FindAttr_bendinr(const SWEntityPtr& entity, IAttributePtr* attr) {
    return smkind::Find(entity, bendinrDefinition(entity, s_attdef_JXSm_bendinr_face, s_attdef_JXSm_bendinr_edge),
                        attr);
}

bool CSmAttributeDef::CreateAttr_bendinr(const IPartDocPtr& part, const SWEntityPtr& entity, WStr name,
                                         IAttributePtr* attr) {
    return smkind::Create(
        part, entity, bendinrDefinition(entity, s_attdef_JXSm_bendinr_face, s_attdef_JXSm_bendinr_edge), name, false,
        [&](IAttributePtr* a) { return FindAttr_bendinr(entity, a); }, attr);
}

bool CSmAttributeDef::FindAttr_chamfer(const IFace2Ptr& face, IAttributePtr* attr) {
    return smkind::Find(face, s_attdef_JXSm_chamfer, attr);
}

bool CSmAttributeDef::FindAttr_chamfer(const IFace2Ptr& face, IAttributePtr* first, IAttributePtr* second) {
    *first = nullptr;
    *second = nullptr;
    if (!face || !s_attdef_JXSm_chamfer)
        return false;
    IAttributePtr a, b;
    const bool hasFirst = FindAttr_entity_by_attdef(face, s_attdef_JXSm_chamfer, 0, &a);
    const bool hasSecond = FindAttr_entity_by_attdef(face, s_attdef_JXSm_chamfer, 1, &b);
    if (hasFirst)
        *first = a;
    if (hasSecond)
        *second = b;
    return hasFirst || hasSecond;
}

bool CSmAttributeDef::CreateAttr_chamfer(const IPartDocPtr& part, const IFace2Ptr& face, WStr name,
                                         IAttributePtr* attr) {
    // Up to two chamfers per face.
    return smkind::Create(
        part, face, s_attdef_JXSm_chamfer, name, false,
        [&](IAttributePtr*) {
            IAttributePtr a, b;
            (void)FindAttr_chamfer(face, &a, &b); // the two outputs tell what exists
            return a && b;
        },
        attr);
}

bool CSmAttributeDef::DeleteAttr_chamfer(const IPartDocPtr& part, const IFace2Ptr& face) {
    return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_chamfer(face, a); });
}

bool CSmAttributeDef::SetParam_delface(const IAttributePtr& attr, int value) {
    return SetParam_double(attr, u"delface_int1", value, false);
}

bool CSmAttributeDef::GetParam_delface(const IAttributePtr& attr, int* value) {
    *value = 0;
    double v = 0;
    if (!GetParam_double(attr, u"delface_int1", &v))
        return false;
    *value = Whole(v);
    return true;
}

bool CSmAttributeDef::SetParam_edge(const IAttributePtr& attr, int v1, int v2) {
    return writeDoubles(attr, {{u"edge_int1", v1}, {u"edge_int2", v2}});
}

bool CSmAttributeDef::GetParam_edge(const IAttributePtr& attr, int* v1, int* v2) {
    *v1 = *v2 = 0;
    double a = 0, b = 0;
    if (!GetParam_double(attr, u"edge_int1", &a) || !GetParam_double(attr, u"edge_int2", &b))
        return false;
    *v1 = Whole(a);
    *v2 = Whole(b);
    return true;
}

namespace {

bool readIntInBits(const IAttributePtr& attr, const char16_t* name, int* value) {
    *value = 0;
    double v = 0;
    if (!CSmAttributeDef::GetParam_double(attr, name, &v))
        return false;
    *value = LowWord(v);
    return true;
}

} // namespace

bool CSmAttributeDef::SetParam_refface(const IAttributePtr& attr, int refId) {
    return SetParam_double(attr, u"RefID", IntInBits(refId), false);
}
bool CSmAttributeDef::GetParam_refface(const IAttributePtr& attr, int* refId) {
    return readIntInBits(attr, u"RefID", refId);
}
bool CSmAttributeDef::SetParam_bendinr(const IAttributePtr& attr, int valid) {
    return SetParam_double(attr, u"valid", IntInBits(valid), false);
}
bool CSmAttributeDef::GetParam_bendinr(const IAttributePtr& attr, int* valid) {
    return readIntInBits(attr, u"valid", valid);
}
bool CSmAttributeDef::SetParam_seamline(const IAttributePtr& attr, int type) {
    return SetParam_double(attr, u"SeamFaceType", IntInBits(type), false);
}
bool CSmAttributeDef::GetParam_seamline(const IAttributePtr& attr, int* type) {
    return readIntInBits(attr, u"SeamFaceType", type);
}

bool CSmAttributeDef::SetParam_preview(const IAttributePtr& attr, int shellKey, const WStr& material, bool flag) {
    return SetParam_double(attr, u"ShellInfo", TwoWords(shellKey, flag ? 1 : 0), false) &&
           SetParam_string(attr, u"Material", material, false);
}

bool CSmAttributeDef::GetParam_preview(const IAttributePtr& attr, int* shellKey, WStr* material, bool* flag) {
    *material = WStr();
    double info = 0;
    WStr text;
    if (!GetParam_double(attr, u"ShellInfo", &info) || !GetParam_string(attr, u"Material", &text))
        return false;
    *shellKey = LowWord(info);
    *flag = HighWord(info) == 1;
    *material = text;
    return true;
}

bool CSmAttributeDef::SetParam_surface(const IAttributePtr& attr, bool thickDirection, double neutralAxis) {
    return writeDoubles(attr, {{u"ThickDirection", IntInBits(thickDirection ? 1 : 0)}, {u"NeutralAxis", neutralAxis}});
}

bool CSmAttributeDef::GetParam_surface(const IAttributePtr& attr, bool* thickDirection, double* neutralAxis) {
    double dir = 0, axis = 0;
    if (!GetParam_double(attr, u"ThickDirection", &dir) || !GetParam_double(attr, u"NeutralAxis", &axis))
        return false;
    *thickDirection = LowWord(dir) == 1;
    *neutralAxis = axis;
    return true;
}

bool CSmAttributeDef::SetParam_chamfer(const IAttributePtr& attr, double vdist, double ldist, double angle, int type,
                                       int direction) {
    return writeDoubles(
        attr, {{u"Vdist", vdist}, {u"Ldist", ldist}, {u"Angle", angle}, {u"Type_Direc", TwoWords(type, direction)}});
}

bool CSmAttributeDef::SetParam_chamfer(const IAttributePtr& attr, double vdist, double ldist, double angle, int type,
                                       int direction, short further1, short further2) {
    return writeDoubles(attr, {{u"Vdist", vdist},
                               {u"Ldist", ldist},
                               {u"Angle", angle},
                               {u"Type_Direc", FourHalves(static_cast<short>(type), static_cast<short>(direction),
                                                          further1, further2)}});
}

namespace {

bool readChamfer(const IAttributePtr& attr, double (&v)[4]) {
    const char16_t* names[] = {u"Vdist", u"Ldist", u"Angle", u"Type_Direc"};
    for (int i = 0; i < 4; ++i)
        if (!CSmAttributeDef::GetParam_double(attr, names[i], &v[i]))
            return false;
    return true;
}

} // namespace

bool CSmAttributeDef::GetParam_chamfer(const IAttributePtr& attr, double* vdist, double* ldist, double* angle,
                                       int* type, int* direction) {
    *vdist = *ldist = *angle = 0;
    *type = *direction = 0;
    double v[4] = {};
    if (!readChamfer(attr, v))
        return false;
    *vdist = v[0];
    *ldist = v[1];
    *angle = v[2];
    *type = LowWord(v[3]);
    *direction = HighWord(v[3]);
    return true;
}

bool CSmAttributeDef::GetParam_chamfer(const IAttributePtr& attr, double* vdist, double* ldist, double* angle,
                                       int* type, int* direction, short* further1, short* further2) {
    *vdist = *ldist = *angle = 0;
    *type = *direction = 0;
    *further1 = *further2 = 0;
    double v[4] = {};
    if (!readChamfer(attr, v))
        return false;
    *vdist = v[0];
    *ldist = v[1];
    *angle = v[2];
    *type = Half(v[3], 0);
    *direction = Half(v[3], 1);
    *further1 = Half(v[3], 2);
    *further2 = Half(v[3], 3);
    return true;
}

bool CSmAttributeDef::SetParam_projectionhole(const IAttributePtr& attr, CSmPoint3D point) {
    const double xyz[3] = {point.x, point.y, point.z};
    return attr && SetParam_vector(attr, u"PrjPos", xyz, false);
}

bool CSmAttributeDef::GetParam_projectionhole(const IAttributePtr& attr, CSmPoint3D* point) {
    double xyz[3] = {};
    if (!GetParam_vector(attr, u"PrjPos", xyz))
        return false;
    *point = {xyz[0], xyz[1], xyz[2]};
    return true;
}

bool CSmAttributeDef::SetParam_solidmaker_PartName(const IAttributePtr& attr, const WStr& name) {
    return SetParam_string(attr, u"SolidPartName", name, false);
}

bool CSmAttributeDef::GetParam_solidmaker_PartName(const IAttributePtr& attr, WStr* name) {
    *name = WStr();
    return GetParam_string(attr, u"SolidPartName", name);
}

bool CSmAttributeDef::SetParam_ColoredFace(const IAttributePtr& attr, double value) {
    return SetParam_double(attr, u"ColoredFaceInfo_dbl1", value, false);
}

bool CSmAttributeDef::GetParam_ColoredFace(const IAttributePtr& attr, double* value) {
    *value = 0;
    double v = 0;
    if (!GetParam_double(attr, u"ColoredFaceInfo_dbl1", &v))
        return false;
    *value = static_cast<double>(Whole(v));
    return true;
}

// ---- base face and material ----

bool CSmAttributeDef::FindAttr_base(const IFeaturePtr& feature, IAttributePtr* attr) {
    IAttributePtr found;
    if (!s_attdef_JXBaseFace || !FindAttr_feature_by_attdef(feature, s_attdef_JXBaseFace, &found))
        return false;
    *attr = found;
    return true;
}

bool CSmAttributeDef::FindAttr_material(const IFeaturePtr& feature, IAttributePtr* attr) {
    IAttributePtr found;
    if (!s_attdef_JXPart || !FindAttr_feature_by_attdef(feature, s_attdef_JXPart, &found))
        return false;
    *attr = found;
    return true;
}

bool CSmAttributeDef::FindAttr_base(const IFace2Ptr& face, IAttributePtr* attr, bool analyzer) {
    const IAttributeDefPtr def = analyzer ? s_attdef_JXAnalyzer : s_attdef_JXBaseFace;
    if (!def || !face)
        return false;
    const auto found = face->findAttribute(def, 0);
    if (!found.ok() || !found.value)
        return false;
    // No entity-state check here: the instance's definition and its face owner are checked instead.
    const auto d = found.value->definition();
    const auto owner = found.value->owner();
    if (!d.ok() || d.value != def || !owner.ok() || !owner.value || !owner.value->asFace())
        return false;
    *attr = found.value;
    return true;
}

bool CSmAttributeDef::SetParam_baseface(const IAttributePtr& attr, int flag, short inOut, short stamp,
                                        const double* normal, short analyzeThick, double thickness, short byXY,
                                        short attrType) {
    const double shape = std::bit_cast<double>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(flag)) |
                                               (static_cast<std::uint64_t>(static_cast<std::uint16_t>(inOut)) << 32) |
                                               (static_cast<std::uint64_t>(static_cast<std::uint16_t>(stamp)) << 48));
    return SetParam_double(attr, ATTRNAME_SHAPE_TYPE, shape, false) &&
           SetParam_vector(attr, u"baseface_vec", normal, false) &&
           SetParam_double(attr, u"IsAnalyzeThick", FourHalves(analyzeThick, byXY, attrType, 0), false) &&
           SetParam_double(attr, u"AnalyzeThickVal", thickness, false);
}

bool CSmAttributeDef::GetParam_baseface(const IAttributePtr& attr, int* flag, short* inOut, short* stamp,
                                        double* normal, short* analyzeThick, double* thickness, short* byXY,
                                        short* attrType) {
    *flag = 0;
    *inOut = *stamp = *analyzeThick = *byXY = *attrType = 0;
    *thickness = 0;
    double shape = 0;
    if (!GetParam_double(attr, ATTRNAME_SHAPE_TYPE, &shape))
        return false;
    *flag = LowWord(shape);
    *inOut = Half(shape, 2);
    *stamp = Half(shape, 3);
    normal[0] = normal[1] = normal[2] = 0;
    if (!GetParam_vector(attr, u"baseface_vec", normal))
        return false;
    double thick = 0;
    if (GetParam_double(attr, u"IsAnalyzeThick", &thick)) {
        *analyzeThick = Half(thick, 0);
        *byXY = Half(thick, 1);
        *attrType = Half(thick, 2);
    }
    double value = 0;
    if (GetParam_double(attr, u"AnalyzeThickVal", &value))
        *thickness = value;
    return true;
}
