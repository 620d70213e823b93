// The structured attribute kinds: version-3 analysis data (read only), solid-maker edge data, the saved face
// colour, hole faces and pipe shapes, structural-steel data and suppressed-forming patterns.
#include <bit>
#include <cstdint>

#include "featurehub/facade/app/CSmFeatureHubApp.h"
#include "featurehub/facade/attributes/CSmAttributeDef.h"
#include "featurehub/facade/attributes/SmHexText.h"
#include "featurehub/facade/attributes/internal/SmBits.h"
#include "featurehub/facade/attributes/internal/SmKindRules.h"
#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/hostlib/ApplicationManager.h"

using zrl::WStr;
using namespace smbits;

namespace {

bool readDoubles(const IAttributePtr& attr, std::initializer_list<const char16_t*> names, double* out) {
    for (const char16_t* name : names)
        if (!CSmAttributeDef::GetParam_double(attr, name, out++))
            return false;
    return true;
}

bool writeDoubles(const IAttributePtr& attr, std::initializer_list<std::pair<const char16_t*, double>> values) {
    for (const auto& [name, value] : values)
        if (!CSmAttributeDef::SetParam_double(attr, name, value, false))
            return false;
    return true;
}

bool readPoint(const IAttributePtr& attr, const char16_t* name, CSmPoint3D* point) {
    double xyz[3] = {};
    if (!CSmAttributeDef::GetParam_vector(attr, name, xyz))
        return false;
    *point = {xyz[0], xyz[1], xyz[2]};
    return true;
}

bool writePoint(const IAttributePtr& attr, const char16_t* name, const CSmPoint3D& p) {
    const double xyz[3] = {p.x, p.y, p.z};
    return CSmAttributeDef::SetParam_vector(attr, name, xyz, false);
}

} // namespace

// ---- version-3 kinds ----

bool CSmAttributeDef::FindAttr_analyzer(const SWEntityPtr& entity, IAttributePtr* attr) {
    return smkind::Find(entity, s_attdef_JXAnalyzer, attr);
}
bool CSmAttributeDef::FindAttr_formpicker_v3(const SWEntityPtr& entity, IAttributePtr* attr) {
    return smkind::Find(entity, s_attdef_JXSm_formpicker_v3, attr);
}
bool CSmAttributeDef::FindAttr_delface_v3(const SWEntityPtr& entity, IAttributePtr* attr) {
    return smkind::Find(entity, s_attdef_JXSm_delface_v3, attr);
}
bool CSmAttributeDef::FindAttr_edgeinfo_v3(const SWEntityPtr& entity, IAttributePtr* attr) {
    return smkind::Find(entity, s_attdef_JXSm_edgeinfo_v3, attr);
}

namespace {

bool readAxes(const IAttributePtr& attr, CSmPoint3D* xAxis, CSmPoint3D* yAxis, CSmPoint3D* origin) {
    // The components go straight into the points, so a failure leaves those read so far.
    struct Slot {
        const char16_t* name;
        double* target;
    };
    const Slot slots[] = {{u"VectorXComp1", &xAxis->x}, {u"VectorXComp2", &xAxis->y}, {u"VectorXComp3", &xAxis->z},
                          {u"VectorYComp1", &yAxis->x}, {u"VectorYComp2", &yAxis->y}, {u"VectorYComp3", &yAxis->z},
                          {u"OriginComp1", &origin->x}, {u"OriginComp2", &origin->y}, {u"OriginComp3", &origin->z}};
    for (const Slot& s : slots)
        if (!CSmAttributeDef::GetParam_double(attr, s.name, s.target))
            return false;
    return true;
}

} // namespace

bool CSmAttributeDef::GetParam_analyzer(const IAttributePtr& attr, long* shapeType, long* detectType, int* groupId,
                                        int* seqNumber, WStr* formingName, CSmPoint3D* xAxis, CSmPoint3D* yAxis,
                                        CSmPoint3D* origin, int* posAttributeFill, int* upDownFlag, int* holeType,
                                        int* isHoleSpl) {
    *shapeType = *detectType = 0;
    *groupId = *seqNumber = *posAttributeFill = *upDownFlag = *holeType = *isHoleSpl = 0;
    *formingName = WStr();
    double head[4] = {}, tail[4] = {};
    WStr name;
    if (!readDoubles(attr, {u"ShapeType", u"DetectType", u"GroupID", u"SeqNumber"}, head) ||
        !GetParam_string(attr, u"FormingName", &name) || !readAxes(attr, xAxis, yAxis, origin) ||
        !readDoubles(attr, {u"PosAttributeFill", u"UpDownFlag", u"HoleType", u"IsHoleSpl"}, tail))
        return false;
    *shapeType = Whole(head[0]);
    *detectType = Whole(head[1]);
    *groupId = Whole(head[2]);
    *seqNumber = Whole(head[3]);
    *formingName = name;
    *posAttributeFill = Whole(tail[0]);
    *upDownFlag = Whole(tail[1]);
    *holeType = Whole(tail[2]);
    *isHoleSpl = Whole(tail[3]);
    return true;
}

bool CSmAttributeDef::GetParam_formpicker_v3(const IAttributePtr& attr, long* pickCount, long* shapeType,
                                             long* detectType, int* groupId, int* seqNumber, WStr* formingName,
                                             int* posAttributeFill, CSmPoint3D* xAxis, CSmPoint3D* yAxis,
                                             CSmPoint3D* origin, int* upDownFlag, int* holeType, int* isHoleSpl) {
    *pickCount = *shapeType = *detectType = 0;
    *groupId = *seqNumber = *posAttributeFill = *upDownFlag = *holeType = *isHoleSpl = 0;
    *formingName = WStr();
    double head[5] = {}, fill = 0, tail[3] = {};
    WStr name;
    // "FormingName" is registered as a double in this definition; the reader asks for it as text, so only a
    // document that stored text there reads through.
    if (!readDoubles(attr, {u"FormPickCount", u"ShapeType", u"DetectType", u"GroupID", u"SeqNumber"}, head) ||
        !GetParam_string(attr, u"FormingName", &name) || !GetParam_double(attr, u"PosAttributeFill", &fill) ||
        !readAxes(attr, xAxis, yAxis, origin) || !readDoubles(attr, {u"UpDownFlag", u"HoleType", u"IsHoleSpl"}, tail))
        return false;
    *pickCount = Whole(head[0]);
    *shapeType = Whole(head[1]);
    *detectType = Whole(head[2]);
    *groupId = Whole(head[3]);
    *seqNumber = Whole(head[4]);
    *formingName = name;
    *posAttributeFill = Whole(fill);
    *upDownFlag = Whole(tail[0]);
    *holeType = Whole(tail[1]);
    *isHoleSpl = Whole(tail[2]);
    return true;
}

bool CSmAttributeDef::GetParam_delface_v3(const IAttributePtr& attr, double* thickness, long* deleted,
                                          long* direction) {
    *thickness = 0;
    *deleted = *direction = 0;
    double v[3] = {};
    if (!readDoubles(attr, {u"MaterialThk", u"Delete", u"ThickDir"}, v))
        return false;
    *thickness = v[0];
    *deleted = Whole(v[1]);
    *direction = Whole(v[2]);
    return true;
}

bool CSmAttributeDef::GetParam_edgeinfo_v3(const IAttributePtr& attr, long* kind, double* value, long* kind1,
                                           long* kind2, double* value2) {
    *kind = *kind1 = *kind2 = 0;
    *value = *value2 = 0;
    double v[5] = {};
    if (!readDoubles(attr, {u"EdgeInfoType", u"EdgeInfoValue", u"EdgeInfoKind1", u"EdgeInfoKind2", u"EdgeInfoValue2"},
                     v))
        return false;
    *kind = Whole(v[0]);
    *value = v[1];
    *kind1 = Whole(v[2]);
    *kind2 = Whole(v[3]);
    *value2 = v[4];
    return true;
}

// ---- solid-maker edge data ----

bool CSmAttributeDef::FindAttr_ed_solidmakerdata(const IEdgePtr& edge, IAttributePtr* attr) {
    if (!s_attdef_JXSm_ed_solidmakerdata || !edge)
        return false;
    IAttributePtr found;
    if (!FindAttr_entity_by_attdef(edge, s_attdef_JXSm_ed_solidmakerdata, 0, &found))
        return false;
    const auto owner = found->owner();
    if (!owner.ok() || !owner.value || !owner.value->asEdge())
        return false;
    // Host handles are one object per entity: the attribute is the edge's own when its owner is the given edge
    // (no identifier needs to be set on the edge and put back to tell them apart).
    if (owner.value->asEdge() != edge) {
        (void)found->deleteInstance(false); // an attribute of another edge is dropped, whatever the host answers
        return false;
    }
    *attr = found;
    return true;
}

bool CSmAttributeDef::CreateAttr_ed_solidmakerdata(const IPartDocPtr& part, const IEdgePtr& edge, WStr name,
                                                   IAttributePtr* attr) {
    return smkind::Create(
        part, edge, s_attdef_JXSm_ed_solidmakerdata, name, false,
        [&](IAttributePtr* a) { return FindAttr_ed_solidmakerdata(edge, a); }, attr);
}

bool CSmAttributeDef::DeleteAttr_ed_solidmakerdata(const IPartDocPtr& part, const IEdgePtr& edge) {
    return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_ed_solidmakerdata(edge, a); });
}

bool CSmAttributeDef::SetParam_ed_solidmakerdata(const IAttributePtr& attr, const SolidMakerData* data) {
    if (!data)
        return false;
    return writeDoubles(attr, {{u"edsldmk_int1", data->valid ? 1.0 : 0.0},
                               {u"edsldmk_int2", TwoWords(data->type, data->side)},
                               {u"edsldmk_dbl3", data->value1},
                               {u"edsldmk_dbl4", data->value2},
                               {u"edsldmk_dbl5", TwoWords(data->mode1, data->mode2)},
                               {u"edsldmk_dbl6", data->value3}});
}

bool CSmAttributeDef::GetParam_ed_solidmakerdata(const IAttributePtr& attr, SolidMakerData* data) {
    *data = SolidMakerData();
    double v[6] = {};
    if (!readDoubles(
            attr,
            {u"edsldmk_int1", u"edsldmk_int2", u"edsldmk_dbl3", u"edsldmk_dbl4", u"edsldmk_dbl5", u"edsldmk_dbl6"}, v))
        return false;
    data->valid = Whole(v[0]) != 0;
    data->type = LowWord(v[1]);
    data->side = HighWord(v[1]);
    data->value1 = v[2];
    data->value2 = v[3];
    data->mode1 = LowWord(v[4]);
    data->mode2 = HighWord(v[4]);
    data->value3 = v[5];
    return true;
}

// ---- saved face colour ----

bool CSmAttributeDef::FindAttr_fc_origcolor(const IFace2Ptr& face, IAttributePtr* attr) {
    return smkind::Find(face, s_attdef_JXSm_fc_origcolor, attr);
}

bool CSmAttributeDef::CreateAttr_fc_origcolor(const IPartDocPtr& part, const IFace2Ptr& face, WStr name,
                                              IAttributePtr* attr) {
    return smkind::Create(
        part, face, s_attdef_JXSm_fc_origcolor, name, false,
        [&](IAttributePtr* a) { return FindAttr_fc_origcolor(face, a); }, attr);
}

bool CSmAttributeDef::DeleteAttr_fc_origcolor(const IPartDocPtr& part, const IFace2Ptr& face) {
    return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_fc_origcolor(face, a); });
}

bool CSmAttributeDef::SetParam_fc_origcolor(const IAttributePtr& attr, bool ownValues, const ColorData* data) {
    if (!data)
        return false;
    return writeDoubles(attr, {{u"fc_origcolor_dbl1", data->red},
                               {u"fc_origcolor_dbl2", data->green},
                               {u"fc_origcolor_dbl3", data->blue},
                               {u"fc_origcolor_dbl4", data->ambient},
                               {u"fc_origcolor_dbl5", data->diffuse},
                               {u"fc_origcolor_dbl6", data->specular},
                               {u"fc_origcolor_dbl7", data->shininess},
                               {u"fc_origcolor_dbl8", data->transparency},
                               {u"fc_origcolor_dbl9", data->emission},
                               {u"fc_origcolor_int10", ownValues ? 1.0 : 0.0}});
}

bool CSmAttributeDef::GetParam_fc_origcolor(const IAttributePtr& attr, bool* ownValues, ColorData* data) {
    *data = ColorData();
    double v[10] = {};
    if (!readDoubles(attr,
                     {u"fc_origcolor_dbl1", u"fc_origcolor_dbl2", u"fc_origcolor_dbl3", u"fc_origcolor_dbl4",
                      u"fc_origcolor_dbl5", u"fc_origcolor_dbl6", u"fc_origcolor_dbl7", u"fc_origcolor_dbl8",
                      u"fc_origcolor_dbl9", u"fc_origcolor_int10"},
                     v))
        return false;
    *data = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
    *ownValues = v[9] != 0.0;
    return true;
}

// ---- hole face ----

bool CSmAttributeDef::FindAttr_holeface(const IFace2Ptr& face, IAttributePtr* attr) {
    return smkind::Find(face, s_attdef_JXSm_hole, attr);
}

bool CSmAttributeDef::CreateAttr_holeface(const IPartDocPtr& part, const IFace2Ptr& face, WStr name,
                                          IAttributePtr* attr) {
    if (name.empty())
        return false;
    return smkind::Create(
        part, face, s_attdef_JXSm_hole, name, false, [&](IAttributePtr* a) { return FindAttr_holeface(face, a); },
        attr);
}

bool CSmAttributeDef::DeleteAttr_holeface(const IPartDocPtr& part, const IFace2Ptr& face) {
    if (!part || !face)
        return false;
    return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_holeface(face, a); });
}

bool CSmAttributeDef::SetParam_holeface(const IAttributePtr& attr, int kind, CSmPoint3D position, double d, double x,
                                        double y, double a, double r, CSmPoint3D xAxis, CSmPoint3D yAxis, bool flag) {
    return attr && SetParam_double(attr, u"HoleType", TwoWords(kind, flag ? 1 : 0), false) &&
           writePoint(attr, u"PaseBos", position) &&
           writeDoubles(attr, {{u"Dsize", d}, {u"Xsize", x}, {u"Ysize", y}, {u"Asize", a}, {u"Rsize", r}}) &&
           writePoint(attr, u"Xvec", xAxis) && writePoint(attr, u"Yvec", yAxis);
}

bool CSmAttributeDef::GetParam_holeface(const IAttributePtr& attr, int* kind, CSmPoint3D* position, double* d,
                                        double* x, double* y, double* a, double* r, CSmPoint3D* xAxis,
                                        CSmPoint3D* yAxis, bool* flag) {
    if (!attr)
        return false;
    *kind = 0;
    *d = *x = *y = *a = *r = 0;
    double type = 0;
    if (!GetParam_double(attr, u"HoleType", &type))
        return false;
    *kind = LowWord(type);
    *flag = HighWord(type) == 1;
    if (!readPoint(attr, u"PaseBos", position))
        return false;
    double* sizes[] = {d, x, y, a, r};
    const char16_t* names[] = {u"Dsize", u"Xsize", u"Ysize", u"Asize", u"Rsize"};
    for (int i = 0; i < 5; ++i)
        if (!GetParam_double(attr, names[i], sizes[i]))
            return false;
    return readPoint(attr, u"Xvec", xAxis) && readPoint(attr, u"Yvec", yAxis);
}

// ---- pipe shape ----

bool CSmAttributeDef::FindAttr_pipeshapeInfo(const IBody2Ptr& body, IAttributePtr* attr) {
    if (!s_attdef_JXSm_pipeshapeInfo || !body)
        return false;
    // The body's own answer, without asking the entity state.
    const auto found = body->findAttribute(s_attdef_JXSm_pipeshapeInfo, 0);
    if (!found.ok() || !found.value)
        return false;
    *attr = found.value;
    return true;
}

bool CSmAttributeDef::CreateAttr_pipeshapeInfo(const IPartDocPtr& part, const IBody2Ptr& body, WStr name,
                                               IAttributePtr* attr) {
    if (!s_attdef_JXSm_pipeshapeInfo || !body || !part)
        return false;
    IAttributePtr existing;
    if (FindAttr_pipeshapeInfo(body, &existing))
        return false;
    // Made for all configurations.
    const zrl::hostlib::IgnoreEvent features(zrl::hostlib::kIgnoreFeatureChange);
    const zrl::hostlib::IgnoreEvent regeneration(zrl::hostlib::kIgnoreRegeneration);
    auto made = s_attdef_JXSm_pipeshapeInfo->createInstance(part, body, name, 1, zrl::cadhost::kAllConfigurations);
    if (!made.ok()) {
        if (!GenRandomName(name))
            return false;
        made = s_attdef_JXSm_pipeshapeInfo->createInstance(part, body, name, 1, zrl::cadhost::kAllConfigurations);
    }
    if (!made.ok() || !made.value)
        return false;
    *attr = made.value;
    return true;
}

bool CSmAttributeDef::DeleteAttr_pipeshapeInfo(const IPartDocPtr& part, const IBody2Ptr& body) {
    return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_pipeshapeInfo(body, a); });
}

bool CSmAttributeDef::SetParam_pipeshapeInfo(const IAttributePtr& attr, int shapeType, CSmPoint3D axisStart,
                                             CSmPoint3D axisEnd) {
    return SetParam_double(attr, u"PipeShapeType", IntInBits(shapeType), false) &&
           writePoint(attr, u"SeamPipeAxis_st", axisStart) && writePoint(attr, u"SeamPipeAxis_et", axisEnd);
}

bool CSmAttributeDef::GetParam_pipeshapeInfo(const IAttributePtr& attr, int* shapeType, CSmPoint3D* axisStart,
                                             CSmPoint3D* axisEnd) {
    double type = 0;
    if (!GetParam_double(attr, u"PipeShapeType", &type))
        return false;
    *shapeType = LowWord(type);
    return readPoint(attr, u"SeamPipeAxis_st", axisStart) && readPoint(attr, u"SeamPipeAxis_et", axisEnd);
}

// ---- structural steel ----

bool CSmAttributeDef::FindAttr_SteelMaterialData(const IBody2Ptr& body, IAttributePtr* attr) {
    IAttributePtr found;
    if (!s_attdef_JXSm_SteelMaterialData || !FindAttr_body_by_attdef(body, s_attdef_JXSm_SteelMaterialData, &found, 0))
        return false;
    *attr = found;
    return true;
}

bool CSmAttributeDef::CreateAttr_SteelMaterialData(const IPartDocPtr& part, const IBody2Ptr& body, WStr name,
                                                   IAttributePtr* attr) {
    if (!s_attdef_JXSm_SteelMaterialData || !body || !part)
        return false;
    IAttributePtr existing;
    if (FindAttr_SteelMaterialData(body, &existing))
        return false;
    return CreateAttr_to_body(part, body, s_attdef_JXSm_SteelMaterialData, name, false, attr);
}

bool CSmAttributeDef::DeleteAttr_SteelMaterialData(const IPartDocPtr& part, const IBody2Ptr& body) {
    return smkind::Delete(part, [&](IAttributePtr* a) { return FindAttr_SteelMaterialData(body, a); });
}

namespace {

const char16_t* const kSteelSizes[] = {
    u"StPartDim_Length",      u"StPartDim_Width",          u"StPartDim_Height",         u"StMaterialDim_Witdh",
    u"StMaterialDim_Height",  u"StMaterialDim_Thickness1", u"StMaterialDim_Thickness2", u"StMaterialDim_Radius1",
    u"StMaterialDim_Radius2", u"StMaterialDim_TA"};
constexpr std::size_t kAxisValues = 6;

} // namespace

bool CSmAttributeDef::SetParam_SteelMaterialData(const IAttributePtr& attr, short steelType,
                                                 std::vector<double> axisData, double partLength, double partWidth,
                                                 double partHeight, double sectionWidth, double sectionHeight,
                                                 double thickness1, double thickness2, double radius1, double radius2,
                                                 double ta) {
    // Callers pass six axis values; fewer is refused before anything is written.
    if (axisData.size() < kAxisValues)
        return false;
    const double sizes[] = {partLength, partWidth,  partHeight, sectionWidth, sectionHeight,
                            thickness1, thickness2, radius1,    radius2,      ta};
    if (!SetParam_double(attr, u"StMaterial_SteelInfo", IntInBits(static_cast<std::uint16_t>(steelType)), false) ||
        !SetParam_vector(attr, u"StMaterial_AxisInfo", axisData.data(), false) ||
        !SetParam_vector(attr, u"StMaterial_AxisStart", axisData.data() + 3, false))
        return false;
    for (int i = 0; i < 10; ++i)
        if (!SetParam_double(attr, kSteelSizes[i], sizes[i], false))
            return false;
    return true;
}

bool CSmAttributeDef::GetParam_SteelMaterialData(const IAttributePtr& attr, short* steelType,
                                                 std::vector<double>* axisData, double* partLength, double* partWidth,
                                                 double* partHeight, double* sectionWidth, double* sectionHeight,
                                                 double* thickness1, double* thickness2, double* radius1,
                                                 double* radius2, double* ta) {
    double* sizes[] = {partLength, partWidth,  partHeight, sectionWidth, sectionHeight,
                       thickness1, thickness2, radius1,    radius2,      ta};
    *steelType = 0;
    for (double* s : sizes)
        *s = 0;
    axisData->assign(kAxisValues, 0.0);
    double type = 0;
    if (!GetParam_double(attr, u"StMaterial_SteelInfo", &type))
        return false;
    *steelType = Half(type, 0);
    if (!GetParam_vector(attr, u"StMaterial_AxisInfo", axisData->data()) ||
        !GetParam_vector(attr, u"StMaterial_AxisStart", axisData->data() + 3))
        return false;
    for (int i = 0; i < 10; ++i)
        if (!GetParam_double(attr, kSteelSizes[i], sizes[i]))
            return false;
    return true;
}

bool CSmAttributeDef::FindAttr_StThicknessLineData(const IBody2Ptr& body, int index, IAttributePtr* attr) {
    IAttributePtr found;
    if (!s_attdef_JXSm_SteelThicklineData ||
        !FindAttr_body_by_attdef(body, s_attdef_JXSm_SteelThicklineData, &found, index))
        return false;
    *attr = found;
    return true;
}

bool CSmAttributeDef::CreateAttr_StThicknessLineData(const IPartDocPtr& part, const IBody2Ptr& body, WStr name,
                                                     IAttributePtr* attr) {
    if (!s_attdef_JXSm_SteelThicklineData || !body || !part)
        return false;
    // Every create adds one more line.
    return CreateAttr_to_body(part, body, s_attdef_JXSm_SteelThicklineData, name, false, attr);
}

bool CSmAttributeDef::DeleteAttr_StThicknessLineData(const IPartDocPtr& part, const IBody2Ptr& body) {
    IAttributePtr line;
    while (FindAttr_StThicknessLineData(body, 0, &line))
        if (!DeleteAttr(part, line))
            return false;
    return true;
}

bool CSmAttributeDef::SetParam_StThicknessLineData(const IAttributePtr& attr, std::vector<double>& start,
                                                   std::vector<double>& end) {
    if (start.size() < 3 || end.size() < 3)
        return false; // never read beyond the vectors
    return SetParam_vector(attr, u"StThicklineSP", start.data(), false) &&
           SetParam_vector(attr, u"StThicklineEP", end.data(), false);
}

bool CSmAttributeDef::GetParam_StThicknessLineData(const IAttributePtr& attr, std::vector<double>& start,
                                                   std::vector<double>& end) {
    start.resize(3);
    end.resize(3);
    return GetParam_vector(attr, u"StThicklineSP", start.data()) && GetParam_vector(attr, u"StThicklineEP", end.data());
}

// ---- suppressed-forming pattern ----

bool CSmAttributeDef::FindAttr_PatternData(const ISketchPtr& sketch, IAttributePtr* attr) {
    return smkind::Find(sketch, s_attdef_JXSm_SuppressFormingPattern, attr);
}

bool CSmAttributeDef::CreateAttr_PatternData(const IPartDocPtr& part, const ISketchPtr& sketch, WStr name,
                                             IAttributePtr* attr) {
    return smkind::Create(
        part, sketch, s_attdef_JXSm_SuppressFormingPattern, name, false,
        [&](IAttributePtr* a) { return FindAttr_PatternData(sketch, a); }, attr);
}

bool CSmAttributeDef::SetParam_PatternData(const IAttributePtr& attr, int kind,
                                           std::vector<IMathTransformPtr>& transforms) {
    std::vector<WStr> tokens;
    for (const IMathTransformPtr& t : transforms) {
        if (!t)
            return false;
        const auto& values = t->arrayData();
        WStr token;
        SmDoublesToHexText(std::vector<double>(values.begin(), values.end()), token);
        tokens.push_back(std::move(token));
    }
    WStr text;
    SmJoinTokens(tokens, text);
    return SetParam_double(attr, u"PatternFeatData_Info", IntInBits(kind), false) &&
           SetParam_string(attr, u"PatternFeatData_Trans", text, false);
}

bool CSmAttributeDef::GetParam_PatternData(const IAttributePtr& attr, int& kind,
                                           std::vector<IMathTransformPtr>& transforms) {
    double info = 0;
    WStr text;
    if (!GetParam_double(attr, u"PatternFeatData_Info", &info) ||
        !GetParam_string(attr, u"PatternFeatData_Trans", &text))
        return false;
    kind = LowWord(info);
    HostApplication* app = nullptr;
    if (!CSmFeatureHubApp::Instance().GetSldworks(&app) || !app)
        return false;
    const auto math = app->mathUtility();
    if (!math.ok() || !math.value)
        return false;
    constexpr std::size_t kTransformValues = 16;
    std::vector<IMathTransformPtr> read;
    for (const WStr& token : SmSplitTokens(text)) {
        std::vector<double> values;
        // A damaged token (too few values, or no transform from the host) is skipped: never read beyond the
        // decoded values, never append a null transform.
        if (!SmHexTextToDoubles(token, values) || values.size() < kTransformValues)
            continue;
        zrl::cadhost::Xform16 array{};
        std::copy(values.begin(), values.begin() + kTransformValues, array.begin());
        const auto made = math.value->createTransform(array);
        if (made.ok() && made.value)
            read.push_back(made.value);
    }
    transforms.insert(transforms.end(), read.begin(), read.end());
    return true;
}
