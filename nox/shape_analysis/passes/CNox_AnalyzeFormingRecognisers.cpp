// The recognisers of the forming pass that are not built yet: each answers what it answers when it finds
// nothing, so the pass's steps run in their order without marking a face or making a forming. The press-region
// step still draws its mark id, which the curved-face marking tags under.
#include "nox/shape_analysis/entities/CNox_Tapping.h"
#include "nox/shape_analysis/internal/AnalysisSupport.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeForming.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"

// Press shapes between a face and its back face.

bool CNox_AnalyzeForming::ProjectsBesideFace(CNox_Loop* a, CNox_Loop* c) {
    (void)a, (void)c;
    return false;
}

bool CNox_AnalyzeForming::PairBoundaryRings(std::vector<CNox_Loop*>& a, std::vector<CNox_Loop*>& b,
                                            std::vector<CNox_Loop*>& seedsA, std::vector<CNox_Loop*>& seedsB,
                                            std::vector<std::vector<CNox_Loop*>>& ringsA,
                                            std::vector<std::vector<CNox_Loop*>>& ringsB) {
    (void)a, (void)b, (void)seedsA, (void)seedsB, (void)ringsA, (void)ringsB;
    return true;
}

bool CNox_AnalyzeForming::CollectRingFaces(CNox_Loop* a, CNox_Loop* b, CNox_Loop* seed, std::vector<CNox_Loop*>& ring) {
    (void)a, (void)b, (void)seed, (void)ring;
    return true;
}

bool CNox_AnalyzeForming::CollectWallFaces(CNox_Loop* a, CNox_Loop* b, std::vector<CNox_Loop*>& ringA,
                                           std::vector<CNox_Loop*>& ringB, std::vector<CNox_Loop*>& wall) {
    (void)a, (void)b, (void)ringA, (void)ringB, (void)wall;
    return true;
}

bool CNox_AnalyzeForming::FloodWallFaces(CNox_Loop* x, CNox_Loop* y, std::vector<CNox_Loop*>& lx,
                                         std::vector<CNox_Loop*>& ly, std::vector<CNox_Loop*>& wall) {
    (void)x, (void)y, (void)lx, (void)ly, (void)wall;
    return true;
}

bool CNox_AnalyzeForming::IsPressShape(CNox_Loop* a, CNox_Loop* b, std::vector<CNox_Loop*>& wall) {
    (void)a, (void)b, (void)wall;
    return false;
}

// Tappings.

bool CNox_AnalyzeForming::TappingAnalyze() {
    return true;
}

bool CNox_AnalyzeForming::ClassifySingleChainBody(const QelBody& of, const QelList<QelEdge>& chain,
                                                  std::int32_t& sideCode) {
    (void)of, (void)chain;
    sideCode = 0;
    return true;
}

bool CNox_AnalyzeForming::AnalyzeFormTapping(const QelBodyGroup& candidates, const QelBodyGroup& result, int& count) {
    (void)candidates, (void)result, (void)count;
    return true;
}

bool CNox_AnalyzeForming::AnalyzeCylSfFormTapping(const QelBodyGroup& candidates, const QelBodyGroup& formFaces,
                                                  const QelBodyGroup& result, int& count) {
    (void)candidates, (void)formFaces, (void)result, (void)count;
    return true;
}

bool CNox_AnalyzeForming::ClassifyTappingBody(const QelBody& of, std::int32_t& code) {
    (void)of;
    code = 0;
    return true;
}

bool CNox_AnalyzeForming::ClassifyMultiChainBody(const QelBody& of, const std::vector<QelList<QelEdge>>& chains,
                                                 std::int32_t& code) {
    (void)of, (void)chains;
    code = 0;
    return true;
}

// Faces beside bends.

bool CNox_AnalyzeForming::AnalyzeBendSideFace() {
    return true;
}

// Hand-typed formings, grouping and its support.

bool CNox_AnalyzeForming::AttachManualFormFaces(std::vector<CNox_Loop*>& shells, std::int32_t id) {
    (void)shells, (void)id;
    return true;
}

void CNox_AnalyzeForming::MergeAdjacentFormings(std::vector<CNox_Loop*>& shells) {
    (void)shells;
}

bool CNox_AnalyzeForming::GroupingForm(std::vector<CNox_Loop*>& candidates) {
    (void)candidates;
    return true;
}

bool CNox_AnalyzeForming::TransferAttachments(const QelBodyGroup& group, CNox_FormingEntity* forming, bool& tap,
                                              bool& half, bool& emboss) {
    (void)group, (void)forming;
    tap = half = emboss = false;
    return true;
}

bool CNox_AnalyzeForming::SeparateReassignedFaces(const QelBodyGroup& group) {
    (void)group;
    return false;
}

bool CNox_AnalyzeForming::RehomeSeparatedShells() {
    return true;
}

bool CNox_AnalyzeForming::MergeShellsByBoundaryLoops(std::pair<const std::int32_t, CNox_FormingEntity*>& first,
                                                     std::pair<const std::int32_t, CNox_FormingEntity*>& second) {
    (void)first, (void)second;
    return false;
}

// Queries of the recognisers.

void CNox_AnalyzeForming::RecordWallPairLoops(const std::vector<FormWallPair>& group) {
    (void)group;
}

void CNox_AnalyzeForming::CollectHoleWallFaces(CNox_Loop* a, CNox_Loop* b, std::vector<CNox_Loop*>& out) {
    (void)a, (void)b, (void)out;
}

bool CNox_AnalyzeForming::HasThicknessFacesAtEdgeEnds(const QelFace& face, const QelEdge& edge) {
    (void)face, (void)edge;
    return false;
}

CNox_Loop* CNox_AnalyzeForming::FindAdjacentSheetFace(const QelBody& of) {
    (void)of;
    return nullptr;
}

// Formings on the sheet boundary.

bool CNox_AnalyzeForming::AnalyzeFormOnBoundary() {
    return true;
}

bool CNox_AnalyzeForming::CollectBoundaryFacePairs(CNox_Loop* face, CNox_Loop* back, std::vector<CNox_Loop*>& a,
                                                   std::vector<CNox_Loop*>& b) {
    (void)face, (void)back, (void)b;
    return !a.empty();
}

bool CNox_AnalyzeForming::IsBridgingCylinderFace(CNox_Loop* face) {
    (void)face;
    return false;
}

bool CNox_AnalyzeForming::CreateFormBoundOnLoopData(CNox_Loop* face, CNox_Loop* back, std::vector<CNox_Loop*>& a,
                                                    std::vector<CNox_Loop*>& b) {
    (void)face, (void)back, (void)a, (void)b;
    return true;
}

// Walls around planar faces.

bool CNox_AnalyzeForming::CollectFormWallRecords(const QelFace& face, std::vector<FormWallRecord>& out, int farPlane,
                                                 bool depthFilter) {
    (void)face, (void)out, (void)farPlane, (void)depthFilter;
    return true;
}

bool CNox_AnalyzeForming::CollectAdjacentFaces(const QelFace& face, bool planarSidesOnly,
                                               std::vector<EdgeFacePair>& out) {
    (void)face, (void)planarSidesOnly, (void)out;
    return true;
}

double CNox_AnalyzeForming::GetFormHeight(const FormWallRecord& record, int farPlane) {
    (void)record, (void)farPlane;
    return 0.0;
}

bool CNox_AnalyzeForming::CollectCoplanarFaces(const QelBodyGroup& group, const QelFace& face, int skipMark,
                                               QelList<QelFace>& out) {
    (void)group, (void)face, (void)skipMark, (void)out;
    return true;
}

// Verification of grouped formings.

bool CNox_AnalyzeForming::VerifyGroupedFormings() {
    return true;
}

bool CNox_AnalyzeForming::IsFormingWithinStudyCondition(const QelBodyGroup& group) {
    (void)group;
    return true;
}

bool CNox_AnalyzeForming::IsCrossSectionPress(QelBodyGroup group, bool& press) {
    (void)group;
    press = false;
    return true;
}

// Press faces in inner loops, faces bound to the sheet.

bool CNox_AnalyzeForming::MarkInnerLoopPressFaces() {
    pressMarkId = nox::analysis::DrawTempAttributeId();
    return true;
}

bool CNox_AnalyzeForming::ReleaseSheetBoundFaces() {
    return true;
}

// Edge chains and faces of loops.

bool CNox_AnalyzeForming::ChainEdges(const QelList<QelEdge>& edges, std::vector<std::pair<QelEdge, QelEdge>>& chain) {
    (void)edges;
    chain.clear();
    return false;
}

bool CNox_AnalyzeForming::MakeFaceOfLoop(QelBodyGroup& group, const QelLoop& loop, QelFace& face) {
    (void)group, (void)loop, (void)face;
    return false;
}

// Same-surface forms.

bool CNox_AnalyzeForming::AnalyzeSameSurfaceForm() {
    return true;
}

bool CNox_AnalyzeForming::GroupSameSurfaceFormWalls(int visitedMark, std::vector<FormWallRecord>& walls,
                                                    std::vector<std::vector<FormWallPair>>& groups) {
    (void)visitedMark, (void)walls, (void)groups;
    return body->GetBaseFace().IsPlanar();
}

// Merging of overlapping formings.

bool CNox_AnalyzeForming::MergeOverlappingFormings() {
    return true;
}

bool CNox_AnalyzeForming::MergeFormingShells(std::pair<const std::int32_t, CNox_FormingEntity*>& first,
                                             std::pair<const std::int32_t, CNox_FormingEntity*>& second) {
    (void)first, (void)second;
    return false;
}

bool CNox_AnalyzeForming::MatchLoopsAcrossThickness(const QelList<QelLoop>& a, const QelList<QelLoop>& b) {
    (void)a, (void)b;
    return false;
}

// What the analysis routines ask of the pass.

bool CNox_AnalyzeForming::GetKeptOutline(const QelBody& of, int number, const QelBodyGroup& group,
                                         QelList<QelList<QelCurve>>& outlines, QelList<QelFace>& faces) {
    (void)of, (void)number, (void)group, (void)outlines, (void)faces;
    return false;
}

bool CNox_AnalyzeForming::FindFormingOfCurves(QelList<QelCurve>& curves, QelList<QelList<QelCurve>>& first,
                                              QelList<QelList<QelCurve>>& second) {
    (void)curves;
    first.clear();
    second.clear();
    return true;
}

bool CNox_AnalyzeForming::CompareFormingGroups(const QelBodyGroup& a, const QelBodyGroup& b, int& result) {
    (void)a, (void)b;
    result = 0;
    return true;
}

bool CNox_AnalyzeForming::GetBodyLoopValue(const QelBody& of, int& value) {
    (void)of;
    value = 0;
    return false;
}
