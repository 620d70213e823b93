// The working data and results of one unfold run, owned by its unfold model: the inputs the stages read (fold
// body, material, unfold conditions, offset value, offset and bend faces, argument records), what they build on
// the way (hem records, the bend list) and what the caller reads (the flat sheets, the bend list).
//
// Units: the modeller's metres and radians; the bends hold millimetres and degrees; the thickness read with the
// conditions is in metres.
#pragma once

#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "nox/common/param/CNox_UnfoldCondition.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/ZjxUnfoldArgument.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVertex.h"
#include "platform/text/WStr.h"

#include <list>
#include <memory>
#include <vector>

class CNoxBend;
class CNoxSMFormInfo;
class CNoxUnfBend;
class CNoxUnfoldSheet;
class QelEdgeVertex;
struct zf_bendface_inf;
struct zf_surf_result;
struct zf_uface_flat;
struct zf_uunb_inf;
struct zf_ucrpf_edge_pair;
class CNox_UnfoldMap;
class QelTransf;
struct zf_direction_frame;

// Frees an unfold map; defined with the map, so that the data need not see the map's definition.
struct ZRL_EXPORT CNox_UnfoldMapDeleter {
    void operator()(CNox_UnfoldMap* map) const;
};

// The pipe measured by a tube unfold: a shape code (2 selects the projection-hole frame) and three sizes; all
// -1 when the pipe could not be measured.
struct zf_tube_pipesize_data {
    std::int32_t shape = 0;
    double size1 = 0.0;
    double size2 = 0.0;
    double size3 = 0.0;
};

// The section of a steel structure: a type code (0 while none was given) and twelve dimensions, handed through.
struct stSteelMaterialData {
    std::int32_t type = 0;
    double dimensions[12] = {};
};

class ZRL_EXPORT CNoxUnfoldData {
public:
    explicit CNoxUnfoldData(CNoxUnfoldModel* model);
    virtual ~CNoxUnfoldData();
    CNoxUnfoldData(const CNoxUnfoldData&) = delete;
    CNoxUnfoldData& operator=(const CNoxUnfoldData&) = delete;

    bool IsSheetMetalUnfold() const { return owner != nullptr && owner->IsSheetMetalUnfold(); }
    bool IsSurfaceUnfold() const { return owner != nullptr && owner->IsSurfaceUnfold(); }
    bool IsTubeUnfold() const { return owner != nullptr && owner->IsTubeUnfold(); }
    bool IsSteelUnfolding() const { return owner != nullptr && owner->IsSteelStructureUnfold(); }
    CNoxUnfoldModel* GetNoxUnfModel() const { return owner; }

    // Reads the unfold conditions, the thickness (metres) and the inner-radius parameters of the material, once.
    // False, logged, when the material is empty or unknown or a record cannot be read; a later call tries again.
    bool LoadUnfoldCondition();
    CNox_UnfoldCondition* GetUnfoldCondition() const { return condition.get(); }
    // Null until the conditions are loaded.
    CNox_MDCInnerRParam* GetMDCInnerRParam() const { return innerRParam.get(); }
    // CreateRelHole of the conditions: `on` set only when the column is not 0. 0, or -1 when the conditions
    // cannot be read.
    int GetCreateRelHoleFlag(bool* on) const;
    // SplineCorrectType of the conditions; 0 when they cannot be read.
    int GetSplineCorrectType() const;

    void SetFoldBodyID(const QelBodyGroup& group) { foldBody = group; }
    QelBodyGroup GetFoldBody() const { return foldBody; }
    QelBodyGroup* GetFoldBody2() { return &foldBody; }
    void SetUnfoldBody(const QelBodyGroup& group) { unfoldBody = group; }
    QelBodyGroup GetUnfoldBody() const { return unfoldBody; }
    QelFace GetBaseFace() const;
    void SetMaterialName(const zrl::WStr& name) { materialName = name; }
    void GetMaterialName(zrl::WStr& name) const { name = materialName; }
    const zrl::WStr& GetMaterialName() const { return materialName; }
    void SetThickness(double value) { thickness = value; }
    double GetThickness() const { return thickness; }
    void SetOffsetValue(double value) { offsetValue = value; }
    double GetOffsetValue() const { return offsetValue; }
    void SetMinimumZ(double value) { minimumZ = value; }
    double GetMinimunZ() const { return minimumZ; }
    int GetDispDeductionSide() const { return dispSide; }
    int GetDispDeducionSize() const { return dispKind; }
    // Only 0 to 3 (3: a tube with a main and a sub seam line); other values are ignored.
    void SetPipeShapeType(int type);
    int GetPipeShapeType() const { return pipeShapeType; }
    void SetPipeSizeData(const zf_tube_pipesize_data& data) { pipeSize = data; }
    bool GetPipeSizeData(zf_tube_pipesize_data& data) const;
    void SetSteelMaterial(const stSteelMaterialData& data) { steelMaterial = data; }
    // False (output unchanged) until a steel material of a non-zero type was given.
    bool GetSteelMaterial(stSteelMaterialData& data) const;
    // The two frames of the result saved as a solid file; the getter copies them and answers false.
    void SetCoordinateForSaveAsSat(const QelFrame& first, const QelFrame& second);
    bool GetCoordinateForSaveAsSat(QelFrame& first, QelFrame& second) const;
    void SetFixedUnfoldSketchWithBaseFace(bool flag) { fixedSketch = flag; }
    bool GetFixedUnfoldSketchWithBaseFace() const { return fixedSketch; }
    // Forwarded to the owner; true (false without an owner).
    bool GetUnfoldDirection(zf_unfold_direct& out) const;
    bool SetUnfoldDirection(const zf_unfold_direct& in);
    bool GetUnfoldDirectionInfo(zf_unfold_directfrm_inf& out) const;
    bool SetUnfoldDirectionInfo(const zf_unfold_directfrm_inf& in);

    // Appends (the list is not cleared first); the getter appends and answers false when there is none.
    void SetBendFaces(const QelList<QelFace>& faces);
    bool GetBendFaces(QelList<QelFace>& faces) const;
    // The offset faces become the given ones; their bodies join the fold body group, and the group holding the
    // first of them replaces the fold body group when it holds more bodies. The getter replaces the caller's list
    // and answers false when there is none.
    void SetOffsetFaces(const QelList<QelFace>& faces);
    bool GetOffsetFaces(QelList<QelFace>& faces) const;
    bool GetHmgInf(std::vector<_zf_bhmg>& out) const;
    void SetHmgInf(const std::vector<_zf_bhmg>& in) { hemRecords = in; }
    // The first hem record holding the face as its face or partner.
    bool GetHmgInf(const QelFace& face, _zf_bhmg& out) const;

    int GetNumUnfoldArgSub() const { return static_cast<int>(arguments.size()); }
    std::vector<ZJX_UNFOLD_ARGUMENT_SUB_S>& GetUnfoldArgSub() { return arguments; }
    void AddUnfoldArgSub(const ZJX_UNFOLD_ARGUMENT_SUB_S& record) { arguments.push_back(record); }
    // Rebuilds the argument records from the bend list (deduction in the display convention, metres, radians);
    // a record whose face gave no bend stays as it was.
    bool ResetUnfoldArgSub();
    // The deductions of all argument records from the stored convention to that of the unfold conditions (seven
    // decimals of metres), and back. 0.
    int ConvertUnfArgDeductionToCalcKind();
    int ConvertUnfArgDeductionToStorage();

    // Builds the bend list from the argument records with the display convention of the unfold conditions,
    // pairs the Z-bends and rounds the displayed deductions. False when the conditions' stretch side is not 0,
    // 1 or 2.
    bool CreateBendListByLoop();
    bool RoundOffBendDeduction();
    // Takes ownership.
    void AddBend(CNoxBend* bend);
    void ClearBendList();
    int GetBendNum() const { return static_cast<int>(bends.size()); }
    void GetAllBend(std::list<CNoxBend*>& out) const;
    bool GetBends(std::vector<CNoxBend*>& out) const;
    // The bends less reference lines and less the second member of a Z-bend pair.
    void GetBendList(std::list<CNoxBend*>& out) const;

    // The first stage, each step in the file of its concern (map/, offset/, bendfaces/, args/).
    // The first step of the first stage: with the flat sketch fixed to the base face, its frame is prepared on
    // the planar base face. 0, or -1 when the option is on and the base face is not a valid planar face.
    int FixSketchToBaseFace();
    int PrepareFixedSketchFrame();
    // A new unfold map over the fold body group, replacing the one before.
    void InitUnfoldMap();
    CNox_UnfoldMap* GetNoxUnfoldMap() const { return unfoldMap.get(); }
    // The faces of the base side of the base body group (the connected set of marked faces that holds the base
    // face) and the other faces, after the thickness-face check has marked them with `tempId`. 0 or -1.
    int GetBaseSideFaceSets(int tempId, QelList<QelFace>& base, QelList<QelFace>& others);
    // The offset faces of a solid base body, its bend faces and records, and the unfold body group. 0 or -1.
    int PrepareSolidOffsetFaces();
    int MakeOffsetFacesOfSolid();
    int OffsetFrontFaces(const QelList<QelFace>& faces, double distance, QelList<QelFace>& out);
    // The offset faces of a sheet base body (its faces half a thickness against their normals), its bend faces and
    // records with the nominal inner radius of the conditions, and the unfold body group. 0 or -1.
    int PrepareSheetOffsetFaces();
    int MakeOffsetFacesOfSheet();
    // While the conditions prescribe one inner radius for all bends: every bend face's record computed again for
    // that radius (metres), with its own angle, thickness and name. 0, or -1 when a lookup or a write fails.
    int ApplyNominalInnerRadius(double radius);
    // The searches of the unfold direction frame (offset/ZfDirectionFrame.cpp). A face under the position that
    // the request kind allows (1: a base-loop face, 6: any), planar, with the direction not along its normal: the
    // face and its frame; `face` left invalid when there is none. 0, or -1 when a search fails.
    int FindDirectionFaceOnSheet(const QelVector& direction, const QelPosition& position, int kind, QelFace& face,
                                 zf_direction_frame& frame);
    int FindDirectionFaceOnSolid(const QelList<QelFace>& front, const QelVector& direction, const QelPosition& position,
                                 int kind, QelFace& face, zf_direction_frame& frame);
    // The vertices of the base body at the two positions; `found` true when both are. 0.
    int FindDirectionVerticesOnSheet(const QelPosition& first, const QelPosition& second, QelVertex& vertex1,
                                     QelVertex& vertex2, bool& found);
    // The vertices of the offset faces under the solid's vertices at the two positions. 0, or -1 when the base body
    // has no faces or a vertex cannot be carried.
    int FindDirectionVerticesOnSolid(const QelList<QelFace>& offset, double sheetThickness, const QelPosition& first,
                                     const QelPosition& second, QelVertex& vertex1, QelVertex& vertex2, bool& found);
    // The base face's frame when its normal lies along an axis: class 1 (X or Z) or 2 (Y) with the face and frame;
    // class 3 and no face otherwise. -1 without a base face.
    int FindAxisDirectionFrame(int& cls, QelFace& face, zf_direction_frame& frame);
    // The flat position and directions of the stored info become those of `info` moved by the transform (not for
    // an info of kind 3). 0.
    int TransformDirectionFrameToFlat(const zf_unfold_directfrm_inf& info, const QelTransf& transform);
    // The height of the base body group seen from its lowest face (type 1 solid, with the faces marked `tempId`
    // left out; type 2 sheet), rounded to 5 decimals. 0 or -1.
    int CalcMinimumZ(int type, int tempId, double& z);
    // The bend names of the named cylinder faces and edges of the face set go to the entities they were made
    // from. 0.
    int TransferEntityNamesToSources(const QelList<QelFace>& faces);
    // The inner-radius check levels of the faces (not cylinders) and of their edges go to the faces they are
    // linked with ("ZSORGLP"), and each one carried sets the all-bends flag of the inner-radius parameters. 0.
    int SetInnerRCheckLevelToOrgFaces(const QelList<QelFace>& faces);
    // Cuts the sheet body of the faces at the user's cut edges ("!ShUCut"), starting at the model's first one; the
    // list becomes the faces of the cut body. -1 for an empty list; 0 when no cut is wanted.
    int CutSheetBodyAtUserCutEdge(QelList<QelFace>& faces);
    // Recognises the bend faces among the offset faces and writes their records ("zf_bend", hem records). 0/-1.
    int RecognizeBendFaces();
    int AnalyzeBendFaces();
    // `excluded` set for a closed hem the material's unfold data leaves unbent. 0, or -1 when that data cannot
    // be read.
    int IsExcludedHemBend(const zf_battribute& record, bool& excluded);
    // Merges bend faces lying on one surface and drops the bend faces that do not meet their flanges smoothly.
    int MergeBendFaces(QelList<QelFace>& faces);
    // One argument record per bend face, in the order of the bend-face list and numbered from 1 for display (a face
    // without a bend record, and the later face of a merged hem, get none), with their axis points, bend groups and
    // Z-bend groups.
    int CollectBendArgs();
    // At the start of the second stage: the records back to the stored convention, zero-angle folds split in two
    // halves and the records of kinds 5 and -5 dropped. 0 or -1 (records unchanged).
    int SplitFoldBackArgs();
    // The reference position of every argument record: the point of its bend axis nearest the face centre.
    int SetUnfoldArgSubAxisPoints();
    // Numbers the argument records by bend group: records of one axis line and equal bend data share a number.
    int AssignBendGroupsToUnfoldArgs();
    // Numbers the Z-bend groups of the faces that carry Z-bend data. 0 or -1.
    int NumberZBendGroups();

    // The second stage's development of one face, each in develop/.
    // The faces half a thickness across the face and its unbend value (0 for a planar face, -1 for a curved face
    // without a bend record). 0, or -1 on a failed query (the faces found so far stay set).
    int GetUnbendInfo(const QelFace& face, zf_uunb_inf& record);
    // Lays a planar face into its flat frame (origin at the join edge's start in the outer loop's order, x along
    // it, z the face normal): its loops as curve lists in flat coordinates (held in the model frame) and the model
    // points on it. The frame is made in the current model for the caller, who deletes it; the current frame is
    // left as it was. 0 or -1.
    int DevelopPlanarFace(const QelFace& face, const QelEdgeVertex& join, zf_uface_flat& flat, int mode,
                          const zf_uunb_inf& record, QelFrame& frame);
    // Develops a curved face into the plane (cylinders and cones; the other kinds answer -1): the developed loops
    // placed with the bend edge's first vertex at the origin and the edge along +x, stretched across the edge to
    // the input's target length. 0 or -1.
    int zf_surf_main(const QelFace& face, const QelEdge& edge, const zf_bendface_inf& input, zf_surf_result& result);
    // `zf_surf_main` for the bend step: the record's unbend value as the target, its faces across as the bend
    // faces; the developed loops go into the developed-face record (inner loops of kind 2) and `frame` gets a new
    // frame of the current model in which the curves are held (the model's axes), for the caller to delete.
    int UnfoldCurvedFace(const QelFace& face, const QelEdgeVertex& join, zf_uunb_inf& record, zf_uface_flat& flat,
                         QelFrame& frame);
    // The second stage (groups/): the offset faces sorted into the face-group tables that the bend/unbend step
    // walks. 0; -1 without a fold body or when the inner groups cannot be ordered; 5 when a join edge lies on holes
    // of both its faces.
    int BuildFaceGroups(const QelList<QelFace>& faces);

    // The second stage's unbending (glue/): the offset faces visited in face-group order, each developed into the
    // plane and turned into a flat face of an unfold sheet (the first face of a sheet starts it, every later one is
    // glued at the flat partner of its connecting edge), the bend record of every bend face carried onto its flat
    // face with the face's unbend value ("zf_bend", "zf_unb"). 0, or -1 on failure (nothing made so far is undone).
    int UnbendFaces();
    // The first face of a sheet: its developed loops placed at the origin (mode true: loop by loop, recording the
    // 3D -> flat maps; false: each curve list as it stands), built into a flat body facing +z in the unfold body
    // group and a new unfold sheet. `placement` gets the frame, `sheet` the sheet, `flatFace` its face. 0 or -1.
    int AddFlatFaceUnfoldSheet(bool mode, zf_uface_flat& record, const QelFrame& development, QelFrame& placement,
                               CNoxUnfoldSheet*& sheet, QelFace& flatFace);
    // The edge and vertex pairs the gluing recorded go into the unfold map (flat -> 3D). 0.
    int StoreGluePairsInMap();
    // The flat faces and edges of the hem records (flanges, joining flange), found through the 3D -> flat edge
    // pairs. 0.
    int UpdateMergeRecordsToFlat(const QelList<zf_ucrpf_edge_pair>& edgePairs);
    // The flat extras of the second stage (bodies in formings/, chamfers/, reliefs/).
    // Center-punch points along the bend lines when the conditions ask for them. 0; failures are thrown as -1 to -7.
    int GenerateCenterPunchPoints();
    // The ends of the bend line where it crosses the edges of the unfold bodies (its own ends where it does not).
    // 1 found, 0 not.
    int GetBendLineOnUnfoldBody(const CNoxUnfBend& bend, QelPosition& start, QelPosition& end) const;
    // The reference lines and points of the sketch formings of every sheet. Always 0.
    int GenerateSketchFormings();
    // The reference lines of the press formings, then the press formings removed from the sheets. 0 or -1.
    int GeneratePressFormings();
    // The sketch curves of the formings read from their symbol DXF files. 0, or -1 without sheets.
    int zjx_getformdxfcv();
    // The form infos of the model's formings (scriber sketches of the unfold model) lying on the face, appended. 0.
    int GetFormInfosOnFace(const QelFace& face, std::vector<CNoxSMFormInfo*>& out) const;
    int GetScriberSketchsOnFace(const QelFace& face, std::vector<CNoxSMFormInfo*>& out) const;
    // Every chamfer information of the face becomes a flat chamfer of the sheet, its curves carried by `first`
    // and then `second` (the transforms that place the face on the sheet). Always 0.
    int PlaceChamfersOnSheet(const QelFace& face, const QelTransf& first, const QelTransf& second,
                             CNoxUnfoldSheet& sheet);
    // CreateRelHole of the conditions.
    bool IsCreateReliefHole() const;
    // The bend relief holes of every sheet, when the conditions ask for them. 0, or -1.
    int CreateBendReliefHoles();

    // A new sheet for the flat body, owned by the data.
    CNoxUnfoldSheet* GenerateUnfoldSheet(const QelBody& flatBody);
    bool GetUnfoldSheets(std::vector<CNoxUnfoldSheet*>& out) const;
    bool FindUnfoldSheet(const QelBody& body, CNoxUnfoldSheet*& out) const;

    // The finishing of the flat sheets (sheetbuild/).
    // The longest straight edge over the bodies of the unfold body group (a later edge wins only when longer by
    // more than the resolution), else the longest edge of any kind, with its first valid loop. 0 (the edge may
    // stay null when there is no edge), or -1 for an edge without a valid loop.
    int GetLongestUnfoldEdge(QelEdge& edge, QelLoop& loop) const;
    int FindLongestEdge(QelEdge& edge, QelLoop& loop) const { return GetLongestUnfoldEdge(edge, loop); }
    // The turn about +z through `position` that brings the unfold direction onto +X. The angle is 0 on entry;
    // a degenerate direction answers 0 with the other outputs untouched. -1 when there is no usable direction.
    int GetUnfoldDirectionRotation(QelPosition& position, QelUnitVector& axis, double& angle) const;
    // A direction given by two folded vertices (kind 4) follows them onto the flat: from the flat counterpart of
    // the first towards that of the second. 0 (also for other kinds), or -1 when a vertex has no valid flat
    // counterpart (the direction is then left as it was).
    int UpdateVertexUnfoldDirection();
    // The projection holes of the run take their projected shape. The data holds no projection hole yet, so
    // nothing changes; always true.
    bool ConvertHoleShapeToProjectionShape();
    // Logs the regions where a sheet lies on itself (the curves its self-intersection check kept) and the bends
    // whose inside extension is negative: "IDS_NoxERRLOG_027" once (level 3 with regions, else 4), then one
    // annotation per region ("IDS_NoxERRLOG_240") and per bend ("IDS_NoxERRLOG_241"). 0, or -1 when a region
    // cannot be examined (what was logged stays).
    int ReportSelfIntersections();

private:
    void PairingZBending();
    void SetUnfArgAub(ZJX_UNFOLD_ARGUMENT_SUB_S& record, CNoxBend* bend) const;

    double minimumZ = 0.0;
    double offsetValue = 0.0;
    std::unique_ptr<CNox_MDCInnerRParam> innerRParam;
    CNoxUnfoldModel* owner = nullptr;
    std::unique_ptr<CNox_UnfoldCondition> condition;
    std::vector<std::unique_ptr<CNoxUnfoldSheet>> sheets;
    bool conditionLoaded = false;
    int dispSide = 0;
    int dispKind = 0;
    std::vector<std::unique_ptr<CNoxBend>> bends;
    zrl::WStr materialName;
    double thickness = 0.0;
    QelList<QelFace> offsetFaces;
    QelList<QelFace> bendFaces;
    std::vector<_zf_bhmg> hemRecords;
    int pipeShapeType = 0;
    zf_tube_pipesize_data pipeSize;
    stSteelMaterialData steelMaterial;
    bool fixedSketch = false;
    std::vector<ZJX_UNFOLD_ARGUMENT_SUB_S> arguments;
    QelBodyGroup unfoldBody;
    QelBodyGroup foldBody;
    std::unique_ptr<CNox_UnfoldMap, CNox_UnfoldMapDeleter> unfoldMap;
    QelFrame saveFrames[2];
};
