// The forming pass of the base analyser. Its four steps sit at fixed points of the base sequence: step 1 marks
// the faces of press regions, curved forming faces, tappings, formings on the sheet boundary and same-surface
// forms; step 2 does the same between the further face pairs of the front/back pass; step 3 checks the faces
// beside bends; step 4 turns the marked and the typed forming faces into forming entities, groups, merges and
// verifies them and reports formings whose bodies interfere.
//
// The shared helpers of the recognisers live here too: the analysis kind of a face ("NoxFormAnalysisType"), the
// marking of curved forming faces, the wall and footprint tests, the absorption of enclosed thickness faces and
// the transfer of an automatic-recognition record to a forming.
//
// The recognisers themselves (press shapes, tappings, bend sides, hand-typed formings, grouping, boundary and
// same-surface forms, verification, merging) are not built yet: each answers what it answers when it finds
// nothing, as its comment says, so the steps run in their order and make entities only of the faces typed as
// formings.
#pragma once

#include "nox/shape_analysis/passes/FormWallRecord.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVector.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CNox_AnalyzeBaseBody;
class CNox_BaseBody;
class CNox_FormBoundOnLoopData;
class CNox_FormingEntity;
class CNox_Loop;
class CNox_Shell;

class ZRL_EXPORT CNox_AnalyzeForming {
public:
    explicit CNox_AnalyzeForming(CNox_AnalyzeBaseBody* owner);
    virtual ~CNox_AnalyzeForming();
    CNox_AnalyzeForming(const CNox_AnalyzeForming&) = delete;
    CNox_AnalyzeForming& operator=(const CNox_AnalyzeForming&) = delete;

    // The steps of the base sequence. Step 1: false at the first recogniser that fails (the later ones do not
    // run; what was marked stays). Step 2: true; with no pair it still runs the same-surface recognition. Step 4:
    // true; a failed grouping is logged ("IDS_NoxERRLOG_254") and the step goes on.
    bool AnalyzeFormFaces();
    bool AnalyzeFormOnFacePairs(std::vector<CNox_Loop*>& shells);
    // Step 3: the faces beside bends are not checked yet; true.
    bool AnalyzeBendSideFace();
    bool CreateFormingEntities();
    // Pairs of bodies of one grouped forming whose boxes (grown by half the thickness) meet and that the pair
    // comparison calls the same shape facing the other way: one "IDS_NoxERRLOG_260" per pair, both bodies passed
    // over afterwards. Only plain formings the grouping made and automatic recognition did not record are
    // looked at. False when the pair comparison fails (nothing reported then).
    bool CheckFormingInterference();
    // The forming is one the interference check looks at: kind 1, made by the grouping, no automatic-recognition
    // record.
    static bool IsInterferenceCandidate(const CNox_FormingEntity& forming);

    // Analysis kinds of faces ("NoxFormAnalysisType", kinds 1 to 8, 0 none). Kinds 7 and 8 are stored as 0 and
    // 7, none as 8; reading maps any other stored value to 0 and writing any other kind to 8.
    static std::int32_t StoredFormAnalysisValue(std::int32_t kind);
    static std::int32_t FormAnalysisKindOfStored(std::int32_t stored);
    bool HasFormAnalysisType(const QelFace& face) const;
    std::int32_t GetFormAnalysisKind(const QelEntity& entity) const;
    // A face moved from a forming kind to tapping (4, 5, 6 -> 3) or from tapping or a curved face to a press
    // region (1, 3 -> 4, 5) gets a fresh reassignment number of the body first. True.
    bool SetFormAnalysisKind(const QelEntity& entity, std::int32_t kind);
    // Every record of the shell with a valid face; count = how many. True.
    bool SetShellFormAnalysisKind(const CNox_Shell& shell, std::int32_t kind, std::int32_t& count);
    // Curved faces (neither plane nor cylinder) without a shape type and outside the thickness faces get kind 2
    // and the forming mark, unless the press-region step classified them. False (no kind written) when the
    // tagging of the body group fails.
    bool MarkCurvedFormFaces();
    // Thickness faces beside `a` whose every neighbour is `a`, `b` (when given), a thickness or a forming face
    // join the forming: forming mark and kind 5. Faces the user typed as thickness stay.
    void AbsorbEnclosedThicknessFaces(CNox_Loop* a, CNox_Loop* b);
    // The value of the group's "rcatfm" becomes the forming's automatic-recognition record when it is present
    // and not 0.
    void ApplyAutoFormingRecord(const QelBodyGroup& group, CNox_FormingEntity* forming);
    // Radians between the planar normals; 0 when a face is not planar.
    static double GetNormalAngle(const QelFace& a, const QelFace& b);
    // The wall W (across edge e from the base face F, across edge d from the far face O) is a step: seen along e,
    // F and O face the same way. False for a face that is not planar, a closed edge or a failed query.
    static bool IsStepWall(const QelFace& base, const QelEdge& e, const QelFace& wall, const QelFace& far,
                           const QelEdge& d);
    // inside = every point lies within r of the middle of the two points farthest apart (an empty list is
    // inside). True.
    static bool IsWithinFootprint(const QelList<QelPosition>& points, double r, bool& inside);

    // Press shapes between a face and its back face, and their boundary walls. Today: nothing projects, pairs
    // or is collected; no press shape.
    bool ProjectsBesideFace(CNox_Loop* a, CNox_Loop* c);
    bool PairBoundaryRings(std::vector<CNox_Loop*>& a, std::vector<CNox_Loop*>& b, std::vector<CNox_Loop*>& seedsA,
                           std::vector<CNox_Loop*>& seedsB, std::vector<std::vector<CNox_Loop*>>& ringsA,
                           std::vector<std::vector<CNox_Loop*>>& ringsB);
    bool CollectRingFaces(CNox_Loop* a, CNox_Loop* b, CNox_Loop* seed, std::vector<CNox_Loop*>& ring);
    bool CollectWallFaces(CNox_Loop* a, CNox_Loop* b, std::vector<CNox_Loop*>& ringA, std::vector<CNox_Loop*>& ringB,
                          std::vector<CNox_Loop*>& wall);
    bool FloodWallFaces(CNox_Loop* x, CNox_Loop* y, std::vector<CNox_Loop*>& lx, std::vector<CNox_Loop*>& ly,
                        std::vector<CNox_Loop*>& wall);
    bool IsPressShape(CNox_Loop* a, CNox_Loop* b, std::vector<CNox_Loop*>& wall);

    // Tappings. Today: true, none found; a chain body gets side code 0.
    bool TappingAnalyze();
    bool ClassifySingleChainBody(const QelBody& body, const QelList<QelEdge>& chain, std::int32_t& sideCode);
    bool AnalyzeFormTapping(const QelBodyGroup& candidates, const QelBodyGroup& result, int& count);
    bool AnalyzeCylSfFormTapping(const QelBodyGroup& candidates, const QelBodyGroup& formFaces,
                                 const QelBodyGroup& result, int& count);
    bool ClassifyTappingBody(const QelBody& body, std::int32_t& code);
    bool ClassifyMultiChainBody(const QelBody& body, const std::vector<QelList<QelEdge>>& chains, std::int32_t& code);

    // Hand-typed formings (the category-2 list). Today: no face attached, nothing merged.
    bool AttachManualFormFaces(std::vector<CNox_Loop*>& shells, std::int32_t id);
    void MergeAdjacentFormings(std::vector<CNox_Loop*>& shells);

    // Grouping and its support. Today the grouping makes no forming and answers true; nothing is separated,
    // transferred or rehomed.
    // Replaceable, as the same-surface recognition: another grouping may stand in.
    virtual bool GroupingForm(std::vector<CNox_Loop*>& candidates);
    bool TransferAttachments(const QelBodyGroup& group, CNox_FormingEntity* forming, bool& tap, bool& half,
                             bool& emboss);
    bool SeparateReassignedFaces(const QelBodyGroup& group);
    bool RehomeSeparatedShells();
    // Appends the distinct analysis kinds of the faces and wire bodies of the body whose originals have a record,
    // in the order first met. True.
    bool GetFormAnalysisKinds(const QelBody& body, std::vector<std::int32_t>& kinds) const;

    // Shells of two formings sharing boundary loops. Today: none merged.
    bool MergeShellsByBoundaryLoops(std::pair<const std::int32_t, CNox_FormingEntity*>& first,
                                    std::pair<const std::int32_t, CNox_FormingEntity*>& second);

    // Queries of the recognisers. Today: no record kept, no hole wall, no thickness face at an edge end, no
    // sheet face beside a copied body; ShellHasKind6 is built (a record of the shell has kind 6).
    void RecordWallPairLoops(const std::vector<FormWallPair>& group);
    void CollectHoleWallFaces(CNox_Loop* a, CNox_Loop* b, std::vector<CNox_Loop*>& out);
    bool HasThicknessFacesAtEdgeEnds(const QelFace& face, const QelEdge& edge);
    CNox_Loop* FindAdjacentSheetFace(const QelBody& body);
    bool ShellHasKind6(const CNox_Shell* shell) const;

    // Formings on the sheet boundary. Today: none; a face pair collects nothing.
    bool AnalyzeFormOnBoundary();
    bool CollectBoundaryFacePairs(CNox_Loop* face, CNox_Loop* back, std::vector<CNox_Loop*>& a,
                                  std::vector<CNox_Loop*>& b);
    bool IsBridgingCylinderFace(CNox_Loop* face);
    bool CreateFormBoundOnLoopData(CNox_Loop* face, CNox_Loop* back, std::vector<CNox_Loop*>& a,
                                   std::vector<CNox_Loop*>& b);

    // Walls around planar faces. Today: no wall found (the list stays as it was), height 0, no neighbour, no
    // coplanar face.
    bool CollectFormWallRecords(const QelFace& face, std::vector<FormWallRecord>& out, int farPlane, bool depthFilter);
    bool CollectAdjacentFaces(const QelFace& face, bool planarSidesOnly, std::vector<EdgeFacePair>& out);
    double GetFormHeight(const FormWallRecord& record, int farPlane);
    bool CollectCoplanarFaces(const QelBodyGroup& group, const QelFace& face, int skipMark, QelList<QelFace>& out);

    // Verification of grouped formings. Today: every group accepted, no cross-section press.
    bool VerifyGroupedFormings();
    bool IsFormingWithinStudyCondition(const QelBodyGroup& group);
    bool IsCrossSectionPress(QelBodyGroup group, bool& press);

    // Press faces in inner loops (draws `pressMarkId`; today classifies none) and the release of faces bound to
    // the sheet (today releases none).
    bool MarkInnerLoopPressFaces();
    bool ReleaseSheetBoundFaces();

    // Edge chains and faces of loops. Today: no chain (cleared), no face made.
    bool ChainEdges(const QelList<QelEdge>& edges, std::vector<std::pair<QelEdge, QelEdge>>& chain);
    bool MakeFaceOfLoop(QelBodyGroup& group, const QelLoop& loop, QelFace& face);

    // Same-surface forms. Today: none; the grouping of walls makes no group but refuses a base face that is not
    // planar.
    virtual bool AnalyzeSameSurfaceForm();
    bool GroupSameSurfaceFormWalls(int visitedMark, std::vector<FormWallRecord>& walls,
                                   std::vector<std::vector<FormWallPair>>& groups);

    // Merging of overlapping formings. Today: nothing merged, no loops matched.
    bool MergeOverlappingFormings();
    bool MergeFormingShells(std::pair<const std::int32_t, CNox_FormingEntity*>& first,
                            std::pair<const std::int32_t, CNox_FormingEntity*>& second);
    bool MatchLoopsAcrossThickness(const QelList<QelLoop>& a, const QelList<QelLoop>& b);

    // What the analysis routines ask of the pass. Today no outline is kept (false), no curve belongs to a
    // forming (true, both outputs empty), no two forming groups compare (result 0, true) and a body has no loop
    // value (false, 0). The type codes of a body are the analysis kinds of `GetFormAnalysisKinds`.
    bool GetKeptOutline(const QelBody& body, int number, const QelBodyGroup& group,
                        QelList<QelList<QelCurve>>& outlines, QelList<QelFace>& faces);
    bool FindFormingOfCurves(QelList<QelCurve>& curves, QelList<QelList<QelCurve>>& first,
                             QelList<QelList<QelCurve>>& second);
    bool CompareFormingGroups(const QelBodyGroup& a, const QelBodyGroup& b, int& result);
    bool GetBodyLoopValue(const QelBody& body, int& value);
    bool GetEntityTypeCodes(const QelBody& body, std::vector<int>& codes) const;

    std::int32_t GetPressMarkId() const { return pressMarkId; }
    const std::map<std::int32_t, CNox_FormingEntity*>& GetFormingByGroup() const { return formingByGroup; }
    const std::vector<QelEntity>& GetClassifiedEntities() const { return classifiedEntities; }

private:
    std::map<std::int32_t, CNox_FormingEntity*> formingByGroup;
    std::vector<std::unique_ptr<CNox_FormBoundOnLoopData>> boundaryLoopData;
    std::vector<QelEntity> classifiedEntities;
    CNox_AnalyzeBaseBody* owner;
    CNox_BaseBody* body;
    std::int32_t pressMarkId = 0;
};
