// The catalogue of the system's 40 attribute definitions, made once per load in a fixed order, and their
// publication into the static members. The names are a persisted format and are kept exactly.
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "featurehub/facade/attributes/CSmAttributeDef.h"
#include "featurehub/facade/attributes/SmAttrNames.h"
#include "platform/cadhost/application/Application.h"

using zrl::WStr;
namespace cadhost = zrl::cadhost;

IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_seqno;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_part;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_sketch;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_sketch_V8;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_face;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_delface;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_edge;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_ed_solidmakerdata;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_fc_origcolor;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_feature;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_feature2;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXPart;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXPart_qmvt5102;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXBaseFace;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXBaseFace_V8;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXAnalyzer;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_delface_v3;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_edgeinfo_v3;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_faceid;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_formpicker_v3;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_refface;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_sktcv;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_bendinr_face;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_bendinr_edge;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_preview;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_surface;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_chamfer;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXFeatureInfo;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXVertexInfo;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_hole;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_prjhole;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_pipeshapeInfo;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_seamLine;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_TempSheetMetalDef;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_SuppressFormingPattern;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_UserAttr;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_SteelMaterialData;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_SteelThicklineData;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_SolidMakeName;
IAttributeDefPtr CSmAttributeDef::s_attdef_JXSm_ColoredFace;

namespace {

constexpr auto D = cadhost::ParameterType::Double;
constexpr auto T = cadhost::ParameterType::Text;
constexpr auto V = cadhost::ParameterType::Vector;
// The default of "feature_flag2": low word 0, high word -1.
constexpr std::uint64_t kFeatureFlag2Default = 0xFFFFFFFF00000000ULL;

struct Param {
    WStr name;
    cadhost::ParameterType type;
};

struct Definition {
    WStr name;
    IAttributeDefPtr* member;
    std::vector<Param> params;
};

// The catalogue in the order of definition (#1 to #40).
std::vector<Definition> catalogue() {
    using A = CSmAttributeDef;
    struct Access : A {
        using A::s_attdef_JXSm_chamfer;
        using A::s_attdef_JXSm_delface;
        using A::s_attdef_JXSm_ed_solidmakerdata;
        using A::s_attdef_JXSm_edge;
        using A::s_attdef_JXSm_fc_origcolor;
        using A::s_attdef_JXSm_part;
        using A::s_attdef_JXSm_preview;
        using A::s_attdef_JXSm_seqno;
        using A::s_attdef_JXSm_sketch;
        using A::s_attdef_JXSm_sketch_V8;
        using A::s_attdef_JXSm_SolidMakeName;
        using A::s_attdef_JXSm_surface;
    };
    const std::vector<Param> sketchV8 = {{u"sketch_str1", T},         {u"sketch_int2", D}, {u"sketch_int3", D},
                                         {u"sketch_int4", D},         {u"sketch_int5", D}, {u"sketch_str6_cvstab_f", T},
                                         {u"sketch_str7_cvstab_b", T}};
    std::vector<Param> sketch2 = sketchV8;
    sketch2.insert(sketch2.end(), {{u"sketch_int8", D},
                                   {u"sketch_str9_work3", T},
                                   {u"sketch_str10_work4", T},
                                   {u"sketch_str11_work5", T},
                                   {u"sketch_str12_work6", T}});
    const std::vector<Param> analyzerTail = {{u"VectorXComp1", D}, {u"VectorXComp2", D}, {u"VectorXComp3", D},
                                             {u"VectorYComp1", D}, {u"VectorYComp2", D}, {u"VectorYComp3", D},
                                             {u"OriginComp1", D},  {u"OriginComp2", D},  {u"OriginComp3", D},
                                             {u"UpDownFlag", D},   {u"HoleType", D},     {u"IsHoleSpl", D}};
    std::vector<Param> analyzer = {{u"ShapeType", D}, {u"DetectType", D},  {u"GroupID", D},
                                   {u"SeqNumber", D}, {u"FormingName", T}, {u"PosAttributeFill", D}};
    analyzer.insert(analyzer.end(), analyzerTail.begin(), analyzerTail.end());
    std::vector<Param> formPicker = {{u"FormPickCount", D},   {u"ShapeType", D}, {u"DetectType", D},
                                     {u"GroupID", D},         {u"SeqNumber", D}, {u"FormingName", D},
                                     {u"PosAttributeFill", D}};
    formPicker.insert(formPicker.end(), analyzerTail.begin(), analyzerTail.end());
    std::vector<Param> origColor;
    for (int i = 1; i <= 9; ++i)
        origColor.push_back({u"fc_origcolor_dbl" + WStr(1, static_cast<char16_t>(u'0' + i)), D});
    origColor.push_back({u"fc_origcolor_int10", D});

    return {
        {u"JXSm_seqno", &Access::s_attdef_JXSm_seqno, {{u"part_seqno", D}}},
        {u"JXSm_part",
         &Access::s_attdef_JXSm_part,
         {{u"part_str1", T}, {u"part_str2", T}, {u"part_str3", T}, {u"part_str4", T}, {u"part_str5_name", T}}},
        {u"JXSm_sketch2", &Access::s_attdef_JXSm_sketch, sketch2},
        {u"JXSm_sketch", &Access::s_attdef_JXSm_sketch_V8, sketchV8},
        {u"JXSm_face",
         &A::s_attdef_JXSm_face,
         {{u"face_int1", D}, {u"face_int2", D}, {u"face_int3", D}, {u"face_int4", D}}},
        {u"JXSm_delface", &Access::s_attdef_JXSm_delface, {{u"delface_int1", D}}},
        {u"JXSm_edge", &Access::s_attdef_JXSm_edge, {{u"edge_int1", D}, {u"edge_int2", D}}},
        {u"JXSm_edsldmk",
         &Access::s_attdef_JXSm_ed_solidmakerdata,
         {{u"edsldmk_int1", D},
          {u"edsldmk_int2", D},
          {u"edsldmk_dbl3", D},
          {u"edsldmk_dbl4", D},
          {u"edsldmk_dbl5", D},
          {u"edsldmk_dbl6", D}}},
        {u"JXSm_fc_origcolor", &Access::s_attdef_JXSm_fc_origcolor, origColor},
        {u"JXSm_feature", &A::s_attdef_JXSm_feature, {{u"feature_str1", T}, {u"feature_flag1", D}}},
        {u"JXSm_feature2",
         &A::s_attdef_JXSm_feature2,
         {{u"feature_str1", T}, {u"feature_flag1", D}, {u"feature_flag2", D}}},
        {ATTRNAME_PART,
         &A::s_attdef_JXPart,
         {{ATTRNAME_MATERIAL_NAME, T},
          {ATTRNAME_ANALYZER_MAX_ID, D},
          {ATTRNAME_SHELLINFO_MAX_ID, D},
          {ATTRNAME_PICKEDGEINFO_MAX_ID, D},
          {ATTRNAME_MAX_GROUPINFO_ID, D}}},
        {ATTRNAME_PART2, &A::s_attdef_JXPart_qmvt5102, {}},
        {ATTRNAME_BASEFACE2,
         &A::s_attdef_JXBaseFace,
         {{ATTRNAME_SHAPE_TYPE, D}, {u"baseface_vec", V}, {u"IsAnalyzeThick", D}, {u"AnalyzeThickVal", D}}},
        {ATTRNAME_BASEFACE, &A::s_attdef_JXBaseFace_V8, {{ATTRNAME_SHAPE_TYPE, D}, {u"baseface_vec", V}}},
        {u"JXAnalyzer", &A::s_attdef_JXAnalyzer, analyzer},
        {u"JXShellInfo", &A::s_attdef_JXSm_delface_v3, {{u"MaterialThk", D}, {u"Delete", D}, {u"ThickDir", D}}},
        {u"JXPickEdgeInfo",
         &A::s_attdef_JXSm_edgeinfo_v3,
         {{u"EdgeInfoType", D},
          {u"EdgeInfoValue", D},
          {u"EdgeInfoKind1", D},
          {u"EdgeInfoKind2", D},
          {u"EdgeInfoValue2", D}}},
        {u"JXFaceID", &A::s_attdef_JXSm_faceid, {{u"FaceID", D}, {u"ElmID", D}}},
        {u"JXFormPicker", &A::s_attdef_JXSm_formpicker_v3, formPicker},
        {u"RefFace", &A::s_attdef_JXSm_refface, {{u"RefID", D}}},
        {u"SktechDisp", &A::s_attdef_JXSm_sktcv, {{u"SktechDisp_cvstab", T}}},
        {u"BendINRFace", &A::s_attdef_JXSm_bendinr_face, {{u"valid", D}}},
        {u"BendINREdge", &A::s_attdef_JXSm_bendinr_edge, {{u"valid", D}}},
        {u"JXPreview", &Access::s_attdef_JXSm_preview, {{u"ShellInfo", D}, {u"Material", T}}},
        {u"Surface", &Access::s_attdef_JXSm_surface, {{u"ThickDirection", D}, {u"NeutralAxis", D}}},
        {u"Chamfer", &Access::s_attdef_JXSm_chamfer, {{u"Vdist", D}, {u"Ldist", D}, {u"Angle", D}, {u"Type_Direc", D}}},
        {u"JXFeatureInfo", &A::s_attdef_JXFeatureInfo, {{u"featureInfo_dbl1", D}}},
        {u"JXVertexInfo", &A::s_attdef_JXVertexInfo, {{u"vertexInfo_dbl1", D}}},
        {u"HoleInfo",
         &A::s_attdef_JXSm_hole,
         {{u"HoleType", D},
          {u"PaseBos", V},
          {u"Dsize", D},
          {u"Xsize", D},
          {u"Ysize", D},
          {u"Asize", D},
          {u"Rsize", D},
          {u"Xvec", V},
          {u"Yvec", V}}},
        {u"PrjHole", &A::s_attdef_JXSm_prjhole, {{u"PrjPos", V}}},
        {u"PipeShapeInfo",
         &A::s_attdef_JXSm_pipeshapeInfo,
         {{u"PipeShapeType", D}, {u"SeamPipeAxis_st", V}, {u"SeamPipeAxis_et", V}}},
        {u"SeamLineInfo", &A::s_attdef_JXSm_seamLine, {{u"SeamFaceType", D}}},
        {u"JXTempSheetMetalDef", &A::s_attdef_JXSm_TempSheetMetalDef, {{u"JXTempMaterialName", T}}},
        {u"JXSuppressFormingPattern",
         &A::s_attdef_JXSm_SuppressFormingPattern,
         {{u"PatternFeatData_Info", D}, {u"PatternFeatData_Trans", T}}},
        {u"Ulmq_USER_ATTRIBUTE", &A::s_attdef_JXSm_UserAttr, {{u"KEY", T}, {u"VALUE", T}}},
        {u"JXSteelMaterialData",
         &A::s_attdef_JXSm_SteelMaterialData,
         {{u"StMaterial_SteelInfo", D},
          {u"StMaterial_AxisInfo", V},
          {u"StMaterial_AxisStart", V},
          {u"StPartDim_Length", D},
          {u"StPartDim_Width", D},
          {u"StPartDim_Height", D},
          {u"StMaterialDim_Witdh", D},
          {u"StMaterialDim_Height", D},
          {u"StMaterialDim_Thickness1", D},
          {u"StMaterialDim_Thickness2", D},
          {u"StMaterialDim_Radius1", D},
          {u"StMaterialDim_Radius2", D},
          {u"StMaterialDim_TA", D}}},
        {u"JXSteelThicknessLineData",
         &A::s_attdef_JXSm_SteelThicklineData,
         {{u"StThicklineSP", V}, {u"StThicklineEP", V}}},
        {u"SolidMakeName", &Access::s_attdef_JXSm_SolidMakeName, {{u"SolidPartName", T}}},
        {u"JXColoredFace", &A::s_attdef_JXSm_ColoredFace, {{u"ColoredFaceInfo_dbl1", D}}},
    };
}

// Which definitions (by number, 1-based) are published right after definition n is registered.
std::vector<int> publishedAfter(int n) {
    switch (n) {
    case 34:
        return {34};
    case 35: {
        std::vector<int> out = {35};
        for (int i = 1; i <= 31; ++i)
            out.push_back(i);
        return out;
    }
    case 36:
        return {36, 32, 33};
    case 37:
    case 38:
    case 39:
    case 40:
        return {n};
    default:
        return {};
    }
}

IAttributeDefPtr make(HostApplication* app, const Definition& d) {
    const auto defined = app->defineAttribute(d.name);
    if (!defined.ok() || !defined.value)
        return nullptr;
    for (const Param& p : d.params) {
        const double def = p.name == u"feature_flag2" ? std::bit_cast<double>(kFeatureFlag2Default) : 0.0;
        const auto added = defined.value->addParameter(p.name, p.type, def, 0);
        if (!added.ok() || !added.value)
            return nullptr;
    }
    const auto registered = defined.value->registerDefinition();
    if (!registered.ok() || !registered.value)
        return nullptr;
    return defined.value;
}

} // namespace

void CSmAttributeDef::DefineAttdef() {
    if (!s_sldworks)
        return;
    // A run that got as far as #34 made the definitions for this load; a later call does nothing.
    for (const IAttributeDefPtr* member : {&s_attdef_JXSm_seqno,
                                           &s_attdef_JXSm_part,
                                           &s_attdef_JXSm_sketch,
                                           &s_attdef_JXSm_sketch_V8,
                                           &s_attdef_JXSm_face,
                                           &s_attdef_JXSm_delface,
                                           &s_attdef_JXSm_edge,
                                           &s_attdef_JXSm_ed_solidmakerdata,
                                           &s_attdef_JXSm_fc_origcolor,
                                           &s_attdef_JXSm_feature,
                                           &s_attdef_JXPart,
                                           &s_attdef_JXPart_qmvt5102,
                                           &s_attdef_JXBaseFace,
                                           &s_attdef_JXBaseFace_V8,
                                           &s_attdef_JXSm_delface_v3,
                                           &s_attdef_JXSm_edgeinfo_v3,
                                           &s_attdef_JXSm_formpicker_v3,
                                           &s_attdef_JXFeatureInfo,
                                           &s_attdef_JXVertexInfo,
                                           &s_attdef_JXSm_hole,
                                           &s_attdef_JXSm_TempSheetMetalDef,
                                           &s_attdef_JXSm_SuppressFormingPattern})
        if (*member)
            return;
    const std::vector<Definition> all = catalogue();
    std::vector<IAttributeDefPtr> made(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        made[i] = make(s_sldworks, all[i]);
        if (!made[i])
            return; // a refusal ends the run; what is not published yet is dropped
        for (const int n : publishedAfter(static_cast<int>(i) + 1))
            *all[n - 1].member = made[n - 1];
    }
}

void CSmAttributeDef::ResetForUnload() {
    for (const Definition& d : catalogue())
        d.member->reset();
    s_sldworks = nullptr;
}
