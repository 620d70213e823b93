// The attribute store: the one gateway to what the system keeps in a host document as host attributes. It
// binds to the running host (and makes the system's 40 attribute definitions once per load), creates, finds,
// deletes, writes and reads attribute instances on entities, bodies, features and the document, hands metal
// data to the element-manager library, offers the per-kind operations of every attribute kind, and converts
// the attributes of older documents. Every operation returns bool and reports nothing; interface results come
// back through out-arguments that are set to null first.
#pragma once

#include <vector>

#include "featurehub/facade/common/CSmPoint3D.h"
#include "featurehub/facade/host/SmHostTypes.h"
#include "platform/base/Export.h"
#include "platform/text/WStr.h"

struct CSmElmFace;

// Unfold-direction marks of features and vertices.
enum ESmFeatureInfoType : int { SmFeatureInfo_None = 0, SmFeatureInfo_UnfoldDirection = 1 };
enum ESmVertexInfoInfoType : int { SmVertexInfo_None = 0, SmVertexInfo_UnfoldDirection = 1 };

// The solid-maker data of one edge (bend, set-back or cut-line edge).
struct SolidMakerData {
    bool valid = false;
    int type = 0;
    int side = 0;
    double value1 = 0.0;
    double value2 = 0.0;
    int mode1 = 0;
    int mode2 = 0;
    double value3 = 0.0;
    bool operator==(const SolidMakerData&) const = default;
};

// A face's nine material property values.
struct ColorData {
    double red = 0.0, green = 0.0, blue = 0.0;
    double ambient = 0.0, diffuse = 0.0, specular = 0.0;
    double shininess = 0.0, transparency = 0.0, emission = 0.0;
    bool operator==(const ColorData&) const = default;
};

class ZRL_EXPORT CSmAttributeDef {
public:
    explicit CSmAttributeDef(const IModelDoc2Ptr& document);
    virtual ~CSmAttributeDef();
    CSmAttributeDef(const CSmAttributeDef&) = delete;
    CSmAttributeDef& operator=(const CSmAttributeDef&) = delete;

    // ---- binding to the host (20.101, 20.110) ----
    static void SetSldWorks(HostApplication* app);
    static void DefineAttdef();
    static bool SetModel(const IModelDoc2Ptr& document);
    static IAttributeDefPtr GetJXPart() { return s_attdef_JXPart; }
    static IAttributeDefPtr GetJXPart_qmvt5102() { return s_attdef_JXPart_qmvt5102; }
    static IAttributeDefPtr GetJXBaseFace() { return s_attdef_JXBaseFace; }
    static IAttributeDefPtr GetJXAnalyzer() { return s_attdef_JXAnalyzer; }
    static IAttributeDefPtr GetJXSmFaceID() { return s_attdef_JXSm_faceid; }
    static IAttributeDefPtr GetJXSmFace() { return s_attdef_JXSm_face; }
    // Drops the definitions and the host application (the library unloads); for tests that start over.
    static void ResetForUnload();

    // ---- unique names ----
    bool GenUniqName(zrl::WStr* name);
    static bool GenUniqName(const IModelDoc2Ptr& document, zrl::WStr* name);
    static bool GenRandomName(zrl::WStr& name);

    // ---- creating, finding, deleting ----
    static bool CreateAttr(const IModelDoc2Ptr& document, const SWEntityPtr& entity, const IAttributeDefPtr& def,
                           zrl::WStr name, bool flag, IAttributePtr* attr);
    static bool CreateAttr_to_body(const IModelDoc2Ptr& document, const IBody2Ptr& body, const IAttributeDefPtr& def,
                                   zrl::WStr name, bool flag, IAttributePtr* attr);
    static bool FindAttr_entity_by_attdef(const SWEntityPtr& entity, const IAttributeDefPtr& def, IAttributePtr* attr);
    static bool FindAttr_entity_by_attdef(const SWEntityPtr& entity, const IAttributeDefPtr& def, int index,
                                          IAttributePtr* attr);
    static bool FindAttr_body_by_attdef(const IBody2Ptr& body, const IAttributeDefPtr& def, IAttributePtr* attr,
                                        long index);
    static bool FindAttr_feature_by_attdef(const IFeaturePtr& feature, const IAttributeDefPtr& def,
                                           IAttributePtr* attr);
    static bool FindAttr_part_by_attdef(const IPartDocPtr& part, const IAttributeDefPtr& def, IAttributePtr* attr);
    static bool FindAttr_by_name(const IModelDoc2Ptr& document, const zrl::WStr& name, IAttributePtr* attr);
    static bool DeleteAttr(const IPartDocPtr& part, const IAttributePtr& attr);

    // ---- parameter primitives ----
    static bool SetParam_double(const IAttributePtr& attr, const zrl::WStr& name, double value, bool allConfigs);
    static bool GetParam_double(const IAttributePtr& attr, const zrl::WStr& name, double* value);
    static bool SetParam_string(const IAttributePtr& attr, const zrl::WStr& name, const zrl::WStr& value,
                                bool allConfigs);
    static bool GetParam_string(const IAttributePtr& attr, const zrl::WStr& name, zrl::WStr* value);
    static bool SetParam_vector(const IAttributePtr& attr, const zrl::WStr& name, const double* xyz, bool allConfigs);
    static bool GetParam_vector(const IAttributePtr& attr, const zrl::WStr& name, double* xyz);

    // ---- element-manager bridge (20.103) ----
    static bool SetMetalData(const IModelDoc2Ptr& document, const zrl::WStr& partAttrName);
    static bool SetMetalData(const IModelDoc2Ptr& document, const SWEntityPtr& baseFace);
    static bool IsElmPtr(const IFace2Ptr& face);

    // ---- conversion of older documents (20.104) ----
    static void ConvertSketch(const IModelDoc2Ptr& document);
    static void ConvertBaseFace(const IModelDoc2Ptr& document);
    static bool ConvertBaseFace(const IModelDoc2Ptr& document, const IAttributePtr& old, const IFeaturePtr& feature);
    static bool ConvertID(const IModelDoc2Ptr& document);
    static bool ConvertAttr_face(const IFace2Ptr& face, const IAttributePtr& old, const IModelDoc2Ptr& document,
                                 CSmElmFace** element);
    static bool ConvertAttr_feature(const IPartDocPtr& part, const IFeaturePtr& feature, const IAttributePtr& old,
                                    IAttributePtr* attr);

    // ---- part, sketch and feature kinds (20.116) ----
    static bool FindAttr_part(const IPartDocPtr& part, IAttributePtr* attr);
    static bool CreateAttr_part(const IPartDocPtr& part, zrl::WStr name, IAttributePtr* attr);
    static bool DeleteAttr_part(const IPartDocPtr& part);
    static bool SetParam_part(const IAttributePtr& attr, const zrl::WStr& s1, const zrl::WStr& s2, const zrl::WStr& s3,
                              const zrl::WStr& s4);
    static bool GetParam_part(const IAttributePtr& attr, zrl::WStr* s1, zrl::WStr* s2, zrl::WStr* s3, zrl::WStr* s4);
    static bool SetParam_part_name(const IAttributePtr& attr, const zrl::WStr& name);
    static bool GetParam_part_name(const IAttributePtr& attr, zrl::WStr* name);

    static bool FindAttr_sketch(const ISketchPtr& sketch, IAttributePtr* attr);
    static bool CreateAttr_sketch(const IPartDocPtr& part, const ISketchPtr& sketch, zrl::WStr name,
                                  IAttributePtr* attr);
    static bool DeleteAttr_sketch(const IPartDocPtr& part, const ISketchPtr& sketch);
    static bool SetParam_sketch(const IAttributePtr& attr, const zrl::WStr& formName, int formType, int upDown,
                                int seqno, int formGroup, int baseCalc, int press, const zrl::WStr& cvstabF,
                                const zrl::WStr& cvstabB, int resultFlag, double resultValue, bool further,
                                int afterBend, bool autoAnalysis, bool solidMaker, int patternCount, short furtherHalf,
                                int furtherInt, const zrl::WStr& work3, const zrl::WStr& work4, const zrl::WStr& work5,
                                const zrl::WStr& work6);
    static bool GetParam_sketch(const IAttributePtr& attr, zrl::WStr* formName, int* formType, int* upDown, int* seqno,
                                int* formGroup, int* baseCalc, int* press, zrl::WStr* cvstabF, zrl::WStr* cvstabB,
                                int* resultFlag, double* resultValue, bool* further, int* afterBend, bool* autoAnalysis,
                                bool* solidMaker, int* patternCount, short* furtherHalf, int* furtherInt,
                                zrl::WStr* work3, zrl::WStr* work4, zrl::WStr* work5, zrl::WStr* work6);
    static bool GetParam_sketch_Formname(const IAttributePtr& attr, zrl::WStr* formName);
    static bool GetParam_sketch_SeqnoFormgrp(const IAttributePtr& attr, int* seqno, int* formGroup);
    static bool SetParam_sketch_Formgrp(const IAttributePtr& attr, int formGroup);
    static bool SetParam_sketch_AfterBendFlg(const IAttributePtr& attr, int afterBend);

    static bool FindAttr_sktcv(const ISketchPtr& sketch, IAttributePtr* attr);
    static bool CreateAttr_sktcv(const IPartDocPtr& part, const ISketchPtr& sketch, zrl::WStr name,
                                 IAttributePtr* attr);
    static bool SetParam_sktcv(const IAttributePtr& attr, const zrl::WStr& cvstab);
    static bool GetParam_sktcv(const IAttributePtr& attr, zrl::WStr* cvstab);

    static bool FindAttr_feature(const IFeaturePtr& feature, IAttributePtr* attr);
    static bool CreateAttr_feature(const IPartDocPtr& part, const IFeaturePtr& feature, zrl::WStr name,
                                   IAttributePtr* attr);
    static bool DeleteAttr_feature(const IPartDocPtr& part, const IFeaturePtr& feature);
    static bool SetParam_feature(const IAttributePtr& attr, const zrl::WStr& formName, int low, int high, int flag2,
                                 bool allConfigs);
    static bool GetParam_feature(const IAttributePtr& attr, zrl::WStr* formName, int* low, int* high, int* flag2);
    static bool SetParam_feature(const IAttributePtr& attr, const zrl::WStr& formName, int low, int high,
                                 bool allConfigs);
    static bool GetParam_feature(const IAttributePtr& attr, zrl::WStr* formName, int* low, int* high);

    static bool FindAttr_featureInfo(const IFeaturePtr& feature, IAttributePtr* attr);
    static bool CreateAttr_featureInfo(const IPartDocPtr& part, const IFeaturePtr& feature, zrl::WStr name,
                                       IAttributePtr* attr);
    static bool DeleteAttr_featureInfo(const IPartDocPtr& part, const IFeaturePtr& feature);
    static bool SetParam_featureInfo(const IAttributePtr& attr, ESmFeatureInfoType type);
    static bool GetParam_featureInfo(const IAttributePtr& attr, ESmFeatureInfoType* type);
    static bool FindAttr_vertexInfo(const SWEntityPtr& vertex, IAttributePtr* attr);
    static bool CreateAttr_vertexInfo(const IPartDocPtr& part, const SWEntityPtr& vertex, zrl::WStr name,
                                      IAttributePtr* attr);
    static bool DeleteAttr_vertexInfo(const IPartDocPtr& part, const SWEntityPtr& vertex);
    static bool SetParam_vertexInfo(const IAttributePtr& attr, ESmVertexInfoInfoType type);
    static bool GetParam_vertexInfo(const IAttributePtr& attr, ESmVertexInfoInfoType* type);

    // ---- face and edge kinds (20.117) ----
    static bool FindAttr_face(const IFace2Ptr& face, IAttributePtr* attr);
    static bool CreateAttr_face(const IPartDocPtr& part, const IFace2Ptr& face, zrl::WStr name, IAttributePtr* attr);
    static bool DeleteAttr_face(const IPartDocPtr& part, const IFace2Ptr& face);
    static bool SetParam_face(const IAttributePtr& attr, int v1, int v2, int v3, int v4, int v5, int v6, int v7,
                              int v8);
    static bool GetParam_face(const IAttributePtr& attr, int* v1, int* v2, int* v3, int* v4, int* v5, int* v6, int* v7,
                              int* v8);
    static bool SetParam_face_Formgrp(const IAttributePtr& attr, int group);
    static bool FindAttr_face(const IFace2Ptr& face, IAttributePtr* attr, CSmElmFace** element,
                              const IModelDoc2Ptr& document);
    static bool CreateAttr_face(const IPartDocPtr& part, const IFace2Ptr& face, zrl::WStr name, IAttributePtr* attr,
                                CSmElmFace** element);
    static bool SetParam_face(const IAttributePtr& attr, CSmElmFace* element, int v1, int v2, int v3, int v4, int v5,
                              int v6, int v7, int v8);
    static bool GetParam_face(const IAttributePtr& attr, CSmElmFace* element, int* v1, int* v2, int* v3, int* v4,
                              int* v5, int* v6, int* v7, int* v8);
    static bool DeleteAttr_face_id(const IPartDocPtr& part, const IFace2Ptr& face);

#define ZRL_SIMPLE_KIND(kind, Entity)                                                                                  \
    static bool FindAttr_##kind(const Entity& entity, IAttributePtr* attr);                                            \
    static bool CreateAttr_##kind(const IPartDocPtr& part, const Entity& entity, zrl::WStr name, IAttributePtr* attr);
    ZRL_SIMPLE_KIND(delface, IFace2Ptr)
    ZRL_SIMPLE_KIND(edge, IEdgePtr)
    ZRL_SIMPLE_KIND(refface, IFace2Ptr)
    ZRL_SIMPLE_KIND(bendinr, SWEntityPtr)
    ZRL_SIMPLE_KIND(preview, IFace2Ptr)
    ZRL_SIMPLE_KIND(surface, IFace2Ptr)
    ZRL_SIMPLE_KIND(projectionhole, IFace2Ptr)
    ZRL_SIMPLE_KIND(seamline, IFace2Ptr)
    ZRL_SIMPLE_KIND(solidmaker_PartName, IFace2Ptr)
    ZRL_SIMPLE_KIND(ColoredFace, IFace2Ptr)
    ZRL_SIMPLE_KIND(chamfer, IFace2Ptr)
#undef ZRL_SIMPLE_KIND
    static bool DeleteAttr_delface(const IPartDocPtr& part, const IFace2Ptr& face);
    static bool DeleteAttr_edge(const IPartDocPtr& part, const IEdgePtr& edge);
    static bool DeleteAttr_refface(const IPartDocPtr& part, const IFace2Ptr& face);
    static bool DeleteAttr_chamfer(const IPartDocPtr& part, const IFace2Ptr& face);
    static bool DeleteAttr_projectionhole(const IPartDocPtr& part, const IFace2Ptr& face);
    static bool DeleteAttr_seamline(const IPartDocPtr& part, const IFace2Ptr& face);
    static bool DeleteAttr_solidmaker_PartName(const IPartDocPtr& part, const IFace2Ptr& face);
    static bool DeleteAttr_ColoredFace(const IPartDocPtr& part, const IFace2Ptr& face);
    static bool FindAttr_chamfer(const IFace2Ptr& face, IAttributePtr* first, IAttributePtr* second);

    static bool SetParam_delface(const IAttributePtr& attr, int value);
    static bool GetParam_delface(const IAttributePtr& attr, int* value);
    static bool SetParam_edge(const IAttributePtr& attr, int v1, int v2);
    static bool GetParam_edge(const IAttributePtr& attr, int* v1, int* v2);
    static bool SetParam_refface(const IAttributePtr& attr, int refId);
    static bool GetParam_refface(const IAttributePtr& attr, int* refId);
    static bool SetParam_bendinr(const IAttributePtr& attr, int valid);
    static bool GetParam_bendinr(const IAttributePtr& attr, int* valid);
    static bool SetParam_preview(const IAttributePtr& attr, int shellKey, const zrl::WStr& material, bool flag);
    static bool GetParam_preview(const IAttributePtr& attr, int* shellKey, zrl::WStr* material, bool* flag);
    static bool SetParam_surface(const IAttributePtr& attr, bool thickDirection, double neutralAxis);
    static bool GetParam_surface(const IAttributePtr& attr, bool* thickDirection, double* neutralAxis);
    static bool SetParam_chamfer(const IAttributePtr& attr, double vdist, double ldist, double angle, int type,
                                 int direction);
    static bool GetParam_chamfer(const IAttributePtr& attr, double* vdist, double* ldist, double* angle, int* type,
                                 int* direction);
    static bool SetParam_chamfer(const IAttributePtr& attr, double vdist, double ldist, double angle, int type,
                                 int direction, short further1, short further2);
    static bool GetParam_chamfer(const IAttributePtr& attr, double* vdist, double* ldist, double* angle, int* type,
                                 int* direction, short* further1, short* further2);
    static bool SetParam_projectionhole(const IAttributePtr& attr, CSmPoint3D point);
    static bool GetParam_projectionhole(const IAttributePtr& attr, CSmPoint3D* point);
    static bool SetParam_seamline(const IAttributePtr& attr, int type);
    static bool GetParam_seamline(const IAttributePtr& attr, int* type);
    static bool SetParam_solidmaker_PartName(const IAttributePtr& attr, const zrl::WStr& name);
    static bool GetParam_solidmaker_PartName(const IAttributePtr& attr, zrl::WStr* name);
    static bool SetParam_ColoredFace(const IAttributePtr& attr, double value);
    static bool GetParam_ColoredFace(const IAttributePtr& attr, double* value);

    // ---- base face and material (20.118) ----
    static bool FindAttr_base(const IFeaturePtr& feature, IAttributePtr* attr);
    static bool FindAttr_base(const IFace2Ptr& face, IAttributePtr* attr, bool analyzer);
    static bool FindAttr_material(const IFeaturePtr& feature, IAttributePtr* attr);
    static bool SetParam_baseface(const IAttributePtr& attr, int flag, short inOut, short stamp, const double* normal,
                                  short analyzeThick, double thickness, short byXY, short attrType);
    static bool GetParam_baseface(const IAttributePtr& attr, int* flag, short* inOut, short* stamp, double* normal,
                                  short* analyzeThick, double* thickness, short* byXY, short* attrType);

    // ---- version-3 kinds (20.125) ----
    static bool FindAttr_analyzer(const SWEntityPtr& entity, IAttributePtr* attr);
    static bool FindAttr_formpicker_v3(const SWEntityPtr& entity, IAttributePtr* attr);
    static bool FindAttr_delface_v3(const SWEntityPtr& entity, IAttributePtr* attr);
    static bool FindAttr_edgeinfo_v3(const SWEntityPtr& entity, IAttributePtr* attr);
    static bool GetParam_analyzer(const IAttributePtr& attr, long* shapeType, long* detectType, int* groupId,
                                  int* seqNumber, zrl::WStr* formingName, CSmPoint3D* xAxis, CSmPoint3D* yAxis,
                                  CSmPoint3D* origin, int* posAttributeFill, int* upDownFlag, int* holeType,
                                  int* isHoleSpl);
    static bool GetParam_formpicker_v3(const IAttributePtr& attr, long* pickCount, long* shapeType, long* detectType,
                                       int* groupId, int* seqNumber, zrl::WStr* formingName, int* posAttributeFill,
                                       CSmPoint3D* xAxis, CSmPoint3D* yAxis, CSmPoint3D* origin, int* upDownFlag,
                                       int* holeType, int* isHoleSpl);
    static bool GetParam_delface_v3(const IAttributePtr& attr, double* thickness, long* deleted, long* direction);
    static bool GetParam_edgeinfo_v3(const IAttributePtr& attr, long* kind, double* value, long* kind1, long* kind2,
                                     double* value2);

    // ---- solid-maker edge data (20.126) ----
    static bool FindAttr_ed_solidmakerdata(const IEdgePtr& edge, IAttributePtr* attr);
    static bool CreateAttr_ed_solidmakerdata(const IPartDocPtr& part, const IEdgePtr& edge, zrl::WStr name,
                                             IAttributePtr* attr);
    static bool DeleteAttr_ed_solidmakerdata(const IPartDocPtr& part, const IEdgePtr& edge);
    static bool SetParam_ed_solidmakerdata(const IAttributePtr& attr, const SolidMakerData* data);
    static bool GetParam_ed_solidmakerdata(const IAttributePtr& attr, SolidMakerData* data);

    // ---- saved face colour (20.127) ----
    static bool FindAttr_fc_origcolor(const IFace2Ptr& face, IAttributePtr* attr);
    static bool CreateAttr_fc_origcolor(const IPartDocPtr& part, const IFace2Ptr& face, zrl::WStr name,
                                        IAttributePtr* attr);
    static bool DeleteAttr_fc_origcolor(const IPartDocPtr& part, const IFace2Ptr& face);
    static bool SetParam_fc_origcolor(const IAttributePtr& attr, bool ownValues, const ColorData* data);
    static bool GetParam_fc_origcolor(const IAttributePtr& attr, bool* ownValues, ColorData* data);

    // ---- hole face and pipe shape (20.128) ----
    static bool FindAttr_holeface(const IFace2Ptr& face, IAttributePtr* attr);
    static bool CreateAttr_holeface(const IPartDocPtr& part, const IFace2Ptr& face, zrl::WStr name,
                                    IAttributePtr* attr);
    static bool DeleteAttr_holeface(const IPartDocPtr& part, const IFace2Ptr& face);
    static bool SetParam_holeface(const IAttributePtr& attr, int kind, CSmPoint3D position, double d, double x,
                                  double y, double a, double r, CSmPoint3D xAxis, CSmPoint3D yAxis, bool flag);
    static bool GetParam_holeface(const IAttributePtr& attr, int* kind, CSmPoint3D* position, double* d, double* x,
                                  double* y, double* a, double* r, CSmPoint3D* xAxis, CSmPoint3D* yAxis, bool* flag);
    static bool FindAttr_pipeshapeInfo(const IBody2Ptr& body, IAttributePtr* attr);
    static bool CreateAttr_pipeshapeInfo(const IPartDocPtr& part, const IBody2Ptr& body, zrl::WStr name,
                                         IAttributePtr* attr);
    static bool DeleteAttr_pipeshapeInfo(const IPartDocPtr& part, const IBody2Ptr& body);
    static bool SetParam_pipeshapeInfo(const IAttributePtr& attr, int shapeType, CSmPoint3D axisStart,
                                       CSmPoint3D axisEnd);
    static bool GetParam_pipeshapeInfo(const IAttributePtr& attr, int* shapeType, CSmPoint3D* axisStart,
                                       CSmPoint3D* axisEnd);

    // ---- structural steel (20.129) ----
    static bool FindAttr_SteelMaterialData(const IBody2Ptr& body, IAttributePtr* attr);
    static bool CreateAttr_SteelMaterialData(const IPartDocPtr& part, const IBody2Ptr& body, zrl::WStr name,
                                             IAttributePtr* attr);
    static bool DeleteAttr_SteelMaterialData(const IPartDocPtr& part, const IBody2Ptr& body);
    static bool SetParam_SteelMaterialData(const IAttributePtr& attr, short steelType, std::vector<double> axisData,
                                           double partLength, double partWidth, double partHeight, double sectionWidth,
                                           double sectionHeight, double thickness1, double thickness2, double radius1,
                                           double radius2, double ta);
    static bool GetParam_SteelMaterialData(const IAttributePtr& attr, short* steelType, std::vector<double>* axisData,
                                           double* partLength, double* partWidth, double* partHeight,
                                           double* sectionWidth, double* sectionHeight, double* thickness1,
                                           double* thickness2, double* radius1, double* radius2, double* ta);
    static bool FindAttr_StThicknessLineData(const IBody2Ptr& body, int index, IAttributePtr* attr);
    static bool CreateAttr_StThicknessLineData(const IPartDocPtr& part, const IBody2Ptr& body, zrl::WStr name,
                                               IAttributePtr* attr);
    static bool DeleteAttr_StThicknessLineData(const IPartDocPtr& part, const IBody2Ptr& body);
    static bool SetParam_StThicknessLineData(const IAttributePtr& attr, std::vector<double>& start,
                                             std::vector<double>& end);
    static bool GetParam_StThicknessLineData(const IAttributePtr& attr, std::vector<double>& start,
                                             std::vector<double>& end);

    // ---- suppressed-forming pattern (20.130) ----
    static bool FindAttr_PatternData(const ISketchPtr& sketch, IAttributePtr* attr);
    static bool CreateAttr_PatternData(const IPartDocPtr& part, const ISketchPtr& sketch, zrl::WStr name,
                                       IAttributePtr* attr);
    static bool SetParam_PatternData(const IAttributePtr& attr, int kind, std::vector<IMathTransformPtr>& transforms);
    static bool GetParam_PatternData(const IAttributePtr& attr, int& kind, std::vector<IMathTransformPtr>& transforms);

    // ---- the 40 definitions (20.110) ----
    static IAttributeDefPtr s_attdef_JXSm_face;
    static IAttributeDefPtr s_attdef_JXSm_feature;
    static IAttributeDefPtr s_attdef_JXSm_feature2;
    static IAttributeDefPtr s_attdef_JXPart;
    static IAttributeDefPtr s_attdef_JXPart_qmvt5102;
    static IAttributeDefPtr s_attdef_JXBaseFace;
    static IAttributeDefPtr s_attdef_JXBaseFace_V8;
    static IAttributeDefPtr s_attdef_JXAnalyzer;
    static IAttributeDefPtr s_attdef_JXSm_delface_v3;
    static IAttributeDefPtr s_attdef_JXSm_edgeinfo_v3;
    static IAttributeDefPtr s_attdef_JXSm_faceid;
    static IAttributeDefPtr s_attdef_JXSm_formpicker_v3;
    static IAttributeDefPtr s_attdef_JXSm_refface;
    static IAttributeDefPtr s_attdef_JXSm_sktcv;
    static IAttributeDefPtr s_attdef_JXSm_bendinr_face;
    static IAttributeDefPtr s_attdef_JXSm_bendinr_edge;
    static IAttributeDefPtr s_attdef_JXFeatureInfo;
    static IAttributeDefPtr s_attdef_JXVertexInfo;
    static IAttributeDefPtr s_attdef_JXSm_hole;
    static IAttributeDefPtr s_attdef_JXSm_prjhole;
    static IAttributeDefPtr s_attdef_JXSm_pipeshapeInfo;
    static IAttributeDefPtr s_attdef_JXSm_seamLine;
    static IAttributeDefPtr s_attdef_JXSm_TempSheetMetalDef;
    static IAttributeDefPtr s_attdef_JXSm_SuppressFormingPattern;
    static IAttributeDefPtr s_attdef_JXSm_UserAttr;
    static IAttributeDefPtr s_attdef_JXSm_SteelMaterialData;
    static IAttributeDefPtr s_attdef_JXSm_SteelThicklineData;
    static IAttributeDefPtr s_attdef_JXSm_ColoredFace;

protected:
    static bool FindOrCreateSeqnoAttr(const IModelDoc2Ptr& document, const IAttributeDefPtr& def, IAttributePtr* attr);
    static bool GenUniqNameFromCounter(const IAttributePtr& counter, zrl::WStr* name);

    static HostApplication* s_sldworks;
    static IAttributeDefPtr s_attdef_JXSm_seqno;
    static IAttributeDefPtr s_attdef_JXSm_part;
    static IAttributeDefPtr s_attdef_JXSm_sketch;
    static IAttributeDefPtr s_attdef_JXSm_sketch_V8;
    static IAttributeDefPtr s_attdef_JXSm_delface;
    static IAttributeDefPtr s_attdef_JXSm_edge;
    static IAttributeDefPtr s_attdef_JXSm_ed_solidmakerdata;
    static IAttributeDefPtr s_attdef_JXSm_fc_origcolor;
    static IAttributeDefPtr s_attdef_JXSm_preview;
    static IAttributeDefPtr s_attdef_JXSm_surface;
    static IAttributeDefPtr s_attdef_JXSm_chamfer;
    static IAttributeDefPtr s_attdef_JXSm_SolidMakeName;

    IAttributePtr m_attr_seqno; // the document's name counter; null when it was not found or made
};
