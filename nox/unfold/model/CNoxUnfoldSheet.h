// One flat sheet of an unfold result: the developed sheet body with the flat entities the stages place on it
// (bend lines, Z-bends, reference lines and points, sketch points), the correspondence between the offset model
// and the flat (3D edge -> flat curve, 3D vertex -> flat position, as recorded before any move) and the history of
// the rigid moves of the sheet. The unfold data creates and owns it.
// Metres and radians.
#pragma once

#include "nox/unfold/chamfers/CNoxUnfChamfer.h"
#include "nox/unfold/formings/CNoxUnfSMForming.h"
#include "nox/unfold/joints/CNoxJoint.h"
#include "nox/unfold/model/CNoxUnfBend.h"
#include "nox/unfold/model/CNoxUnfReferenceLine.h"
#include "nox/unfold/reliefs/CNoxBendReliefHole.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CNoxPoint;
class CNoxUnfoldData;

namespace nox {

inline constexpr char kAttrSheetLoop[] = "Nox_UnfSheet_Loop";
inline constexpr char kAttrConnectEdge[] = "ZSFCONNECTEDGE";
// On a flat bend face: its unbend value (double, the flat width of the bend zone, metres).
inline constexpr char kAttrUnbend[] = "zf_unb";

} // namespace nox

// A hole of a sheet held as a body of its own (the outline of a hole cut in two by a seam, put back together),
// with the vector it was moved by. The hole deletes its body.
class ZRL_EXPORT CNoxUnfMergedHole {
public:
    CNoxUnfMergedHole(CNoxUnfoldSheet* sheet, const QelBody& hole) : owner(sheet), holeBody(hole) {}
    ~CNoxUnfMergedHole();
    CNoxUnfMergedHole(const CNoxUnfMergedHole&) = delete;
    CNoxUnfMergedHole& operator=(const CNoxUnfMergedHole&) = delete;

    CNoxUnfoldSheet* GetSheet() const { return owner; }
    const QelBody& GetUnfMergedHole() const { return holeBody; }
    const QelVector& GetMoveVector() const { return moveVector; }
    void SetMoveVector(const QelVector& vector) { moveVector = vector; }

private:
    CNoxUnfoldSheet* owner = nullptr;
    QelBody holeBody;
    QelVector moveVector;
};

// How a reference line made from sketch curves is drawn: side (1 front, 2 back), solid or dashed, line type.
struct zf_ureflinesetting {
    std::int32_t upDown = 0;
    bool solid = false;
    std::int32_t lineType = 0;
};

class ZRL_EXPORT CNoxUnfoldSheet {
public:
    using CurveSeqTable = QelList<QelList<QelCurve>>;

    CNoxUnfoldSheet(CNoxUnfoldData* data, const QelBody& body);
    // Deletes the entities, the curves of the edge map; the body and the sketch points
    // stay.
    ~CNoxUnfoldSheet();
    // A sheet owns its entities and curves: it is never copied.
    CNoxUnfoldSheet(const CNoxUnfoldSheet&) = delete;
    CNoxUnfoldSheet& operator=(const CNoxUnfoldSheet&) = delete;

    CNoxUnfoldData* GetUnfoldData() const { return unfoldData; }
    QelBody GetSheetBody() const { return body; }

    // A new bend line from start to end with the bend attribute; `out` gets it.
    void SetBendLine(const QelPosition& start, const QelPosition& end, const zf_battribute& record, CNoxUnfBend*& out);
    void SetZBend(const zf_z_bend& record, CNoxUnfZBend*& out);
    // A bend line from a raw bend record (the caller's record is not changed): type code -100 becomes 0 with the
    // angle 180 degrees, -1000 becomes -99, other codes stay. 0; `out` gets the bend.
    int SetBendLineByAttribute(const QelPosition& start, const QelPosition& end, const zf_battribute& record,
                               CNoxUnfBend*& out);
    // For a face of a zero-angle fold (bend kind 3) whose hem record is in use: `merged` set to 1. 0 (also for
    // every other face, `merged` untouched), or -1 when the sheet has no unfold data, the lookup fails or the
    // record's merge kind is neither 1 nor 2.
    int MakeMergedBendOfFace(const QelFace& face, char& merged);
    // Adds the bend to the Z-bend of the face's "ZFPAIR" (found on the sheet by its identifier or made from the
    // "ZFZBINF" of the sheet face with that identifier) and, for a face carrying "ZFZBINF" itself, to that one;
    // the bend keeps the link. 0 (also for a face with neither), -1 when a record cannot be read, the sheet body
    // is not valid or no Z-bend can be found or made.
    int LinkZBendOfFace(const QelFace& face, CNoxUnfBend* bend);
    // Turns the sheet upside down: half a turn about +Y through the origin. 0.
    int TurnOver();
    // Takes over the curves of the table.
    CNoxUnfReferenceLine* SetReferenceLine(std::int32_t upDown, const CurveSeqTable& table, std::int32_t lineType,
                                           bool solid);
    CNoxUnfReferencePoint* SetReferencePoint(std::int32_t upDown, const QelPosition& position);
    CNoxUnfReferencePoint* SetUnfoldReferencePoint(std::int32_t upDown, const QelPosition& position) {
        return SetReferencePoint(upDown, position);
    }
    // A dashed line of type 1, up/down flag 1, from start to end.
    CNoxUnfReferenceLine* SetReferenceLineForKegaki(const QelPosition& start, const QelPosition& end);
    // Listed, not owned.
    void SetUnfoldSketchPoint(CNoxPoint* point) { sketchPoints.push_back(point); }

    // Each replaces the content of the vector; true.
    bool GetBends(std::vector<CNoxUnfBend*>& out) const;
    bool GetZBends(std::vector<CNoxUnfZBend*>& out) const;
    bool GetReferenceLines(std::vector<CNoxUnfReferenceLine*>& out) const;
    bool GetReferencePoints(std::vector<CNoxUnfReferencePoint*>& out) const;
    void GetUnfoldSketchPoint(std::vector<CNoxPoint*>& out) const { out = sketchPoints; }
    // A merged hole of the sheet over the body (the sheet owns it); the list replaces the vector's content.
    CNoxUnfMergedHole* SetUnfMergedHoles(const QelBody& hole);
    void GetUnfMergedHoles(std::vector<CNoxUnfMergedHole*>& out) const;
    // The first Z-bend with the identifier, or null.
    CNoxUnfZBend* GetUnfZBend(std::int32_t identifier) const;
    // Deletes every reference point at the position.
    void DeleteReferencePoint(const QelPosition& position);

    // Marks every loop of the flat body inner (1) or outer (0); false for an invalid body.
    bool SetAttributeOfBoundaryLoops() const;
    // Appends the marked loops to the outer or inner list; false for an invalid body.
    bool GetBoundaryLoops(QelList<QelLoop>& outer, QelList<QelLoop>& inner) const;
    // Sews the one-face body onto the flat body at the listed edges (all open edges when none are listed) and
    // marks the sewn edges "ZSFCONNECTEDGE"; `face` gets the piece's face. False when the piece is not one face,
    // the sewing fails, or it joined no edge and left the piece outside the flat body.
    bool GlueFace(const QelBody& faceBody, const QelList<QelEdge>& edges, QelFace& face);

    // Append the pairs (curves copied); pairs recorded before stay.
    void SetMap3DEdgeToUnfCv(const std::map<QelEdge, QelCurve>& map);
    void SetMap3DVertexToUnfPos(const std::map<QelVertex, QelPosition>& map);
    // The current flat positions of the 3D vertex, each once, appended; false when the vertex is not mapped.
    bool GetUnfoldPositionByOffsetVertex(const QelVertex& vertex, QelList<QelPosition>& out) const;
    // The 3D vertices (or else edges) that became the flat vertex or edge, appended; false when none.
    bool GetOffsetEntityByUnfoldEntity(const QelEntity& flat, QelList<QelEntity>& out) const;

    // Compares every pair of loops of the sheet body for faces lying on one another and keeps the curves of all
    // regions found as one sequence (a later call replaces them). False when the body is not valid.
    bool CheckSelfIntersection();
    // Copies (new curves, the caller's) of the kept regions' curves: one sequence, or none. True.
    bool GetCurvesOfSelfIntersection(CurveSeqTable& table) const;
    // The flat extras of the second stage (their bodies in formings/, chamfers/, bendgroups/, reliefs/, joints/).
    // Reference points at copies of the positions. 0, or -1 for an empty list or no flag.
    int AddReferencePoints(const QelList<QelPosition>& positions, const std::int32_t* upDown);
    // One reference line over copies of the table's curves. 0, or -1 for an empty table or no setting.
    int AddReferenceLineTable(const CurveSeqTable& table, const zf_ureflinesetting* setting);
    // The reference lines and points a sketch forming or a press forming leaves on the flat. 0 or -1.
    int AddSketchFormingReferences(CNoxUnfSMForming& forming);
    int AddPressFormingReferences(CNoxUnfSMForming& forming);
    // A new flat forming: name and base position, its frame at the base position made current while the three
    // tables (taken over; their curves placed from forming-frame coordinates into the model) are stored, then the
    // flags. Null when the forming frame cannot be made or a curve cannot be placed (the forming stays listed).
    CNoxUnfSMForming* SetUnfoldFormInfo(std::int32_t groupNumber, const zrl::WStr& name, const QelPosition& origin,
                                        const QelUnitVector& x, const QelUnitVector& y, CurveSeqTable& sketch,
                                        CurveSeqTable& front, CurveSeqTable& back, std::int32_t formingType,
                                        std::int32_t upDown, emBaseCalcResult baseCalc, emPressFlag press,
                                        eAfterBendFlag afterBend, bool sketchFlag, std::int32_t originalSerial);
    bool GetFormings(std::vector<CNoxUnfSMForming*>& out) const;
    // Destroys the press formings (press flag 1, 2, 3, 6, 7); `removed` gets their number. True.
    bool DeletePressFormings(int& removed);
    // A flat chamfer over the table (taken over) with the chamfer's data.
    CNoxUnfChamfer* SetUnfChamfer(const zrl::WStr& name, const QelFace& face, const NoxChamferValues& values,
                                  std::int32_t upDown, const CurveSeqTable& table, std::int32_t lineType, bool solid);
    bool GetChamfers(std::vector<CNoxUnfChamfer*>& out) const;
    // Bend lines on one line with equal bend data share the group identifier of the first of them. 0.
    int SetBendGroups();
    // Z-bends of equal type with front and back bends on the same lines and of equal data share a group
    // identifier 1, 2, ...; 0, or -1 at a Z-bend without front or without back bends.
    int SetZBendGroups();
    CNoxBendReliefHole* SetReliefHole(const QelPosition& centre, const QelUnitVector& axis, double radius);
    bool GetBendReliefHoles(std::vector<CNoxBendReliefHole*>& out) const;
    // Takes over the joint.
    void SetJointData(CNoxJoint* joint);
    bool GetJoints(std::vector<CNoxJoint*>& out) const;
    // The small-edge revision of the outer loop of the sheet's single face (`revise/`): runs of short edges that
    // touch a bend (faces and edges carrying the temporary attribute `bendMark`) are removed so that their straight
    // neighbours meet; the second form then also removes small arcs and short free-form edges. Thickness in
    // metres. 0, or -1 (a body without exactly one valid face or outer loop, a failed pass, a cancel).
    int ReviseOuterLoopShortEdges(double thickness, int bendMark);
    int ReviseOuterLoopShortEdgesAndCurves(double thickness, int bendMark);

    // Move the body and everything on it, and keep the move in the history; true.
    bool Rotate(double angle, const QelPosition& axisPoint, const QelUnitVector& axis);
    bool Translate(const QelVector& vector);
    // Move the entities on the sheet only; true.
    bool RotateMacro(double angle, const QelPosition& axisPoint, const QelUnitVector& axis);
    bool TranslateMacro(const QelVector& vector);
    bool TransformMacro(const QelTransf& transform);
    // Appends the moves, oldest first.
    void GetTransformationHistory(std::vector<QelTransf>& out) const;

private:
    // Each makes one entity of the sheet and lists it.
    CNoxUnfBend* GenerateBend(const QelPosition& start, const QelPosition& end, const zf_battribute& record);
    CNoxUnfZBend* GenerateZBend(const zf_z_bend& record);
    CNoxUnfReferenceLine* GenerateReferenceLine(std::int32_t upDown, const CurveSeqTable& table, std::int32_t lineType,
                                                bool solid);
    CNoxUnfReferencePoint* GenerateReferencePoint(std::int32_t upDown, const QelPosition& position);
    // Keep a move in the history.
    void SetRotateTransfor(double angle, const QelPosition& axisPoint, const QelUnitVector& axis);
    void SetMoveTransfor(const QelVector& vector);

    CNoxUnfoldData* unfoldData = nullptr;
    QelBody body;
    std::vector<std::unique_ptr<CNoxUnfBend>> bends;
    std::vector<std::unique_ptr<CNoxUnfZBend>> zBends;
    std::vector<std::unique_ptr<CNoxUnfReferenceLine>> referenceLines;
    std::vector<std::unique_ptr<CNoxUnfReferencePoint>> referencePoints;
    std::vector<CNoxPoint*> sketchPoints;
    std::vector<std::unique_ptr<CNoxUnfMergedHole>> mergedHoles;
    CurveSeqTable selfIntersections;
    std::vector<std::unique_ptr<CNoxUnfSMForming>> formings;
    std::vector<std::unique_ptr<CNoxUnfChamfer>> chamfers;
    std::vector<std::unique_ptr<CNoxBendReliefHole>> reliefHoles;
    std::vector<std::unique_ptr<CNoxJoint>> joints;
    std::vector<std::pair<QelEdge, QelCurve>> edgeMap;
    std::vector<std::pair<QelVertex, QelPosition>> vertexMap;
    std::vector<QelTransf> history;
};
