// The front and back faces of the analysed sheet. Starting at the base face, every face gets the face that lies
// opposite it across the sheet (its back side), the edges of the two are paired, and the walk goes on across the
// edges where the sheet continues: the faces of one sheet side get the side-B (front) mark, their partners the
// side-A (back) mark, and where two flanges meet in a bend the bend is recorded in the analysed body. At the end
// the marked faces become the front and the back entity of the body.
//
// The base analyser makes one object per run and calls its three entries (`AnalyzeFrontBack`,
// `AnalyzeAddFrontBack`, `CreateFrontBackEntity`) at fixed points of its pass sequence; the forming pass asks the
// back-side search, the distance tolerance and the loop comparison. The implementation is split by concern:
// entries and order (CNox_AnalyzeFrontBack.cpp), thickness and offset tests (...Predicates.cpp), the back-side
// search (...BackSide.cpp), the pairing of edges (...EdgeRelation.cpp, ...PartnerEdge.cpp) and the walk across
// edges with its bend records (...Walk.cpp).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"

#include <map>
#include <memory>
#include <vector>

class CNox_AnalyzeBaseBody;
class CNox_BaseBody;
class CNox_Loop;
class CNox_ShapeStudyData;
class CZSF_SHAPE_TYPE_ATT;

class ZRL_EXPORT CNox_AnalyzeFrontBack {
public:
    // The body is taken from the owner, which outlives this object.
    explicit CNox_AnalyzeFrontBack(CNox_AnalyzeBaseBody* owner);
    virtual ~CNox_AnalyzeFrontBack();
    CNox_AnalyzeFrontBack(const CNox_AnalyzeFrontBack&) = delete;
    CNox_AnalyzeFrontBack& operator=(const CNox_AnalyzeFrontBack&) = delete;

    // Entries of the base-body pass. The first marks the hand-typed faces, then walks from the base face in waves
    // (false when the base face has no record or no back side); the second pairs the faces left unanalysed next to
    // the front side and appends them to `paired`; the third makes the front (kind 0) and back (kind 3) entities.
    bool AnalyzeFrontBack();
    bool AnalyzeAddFrontBack(std::vector<CNox_Loop*>& paired);
    bool CreateFrontBackEntity();

    // One face: its back side found and related, the faces across its edges appended to `next`; the temporary
    // offset face is gone afterwards.
    bool AnalyzeFace(CNox_Loop* shell, std::vector<CNox_Loop*>& next);
    // Depth first over the faces next to the front side.
    bool AnalyzeRemainingFaces(const std::vector<CNox_Loop*>& shells, std::vector<CNox_Loop*>& paired);

    // Thickness and offset tests. The thickness is the body's; with the bend-permit check of the shape-study data
    // on, thickness deviations are relative and allowed up to the permit value.
    static double GetThicknessPermit();
    static double GetDistanceTolerance();
    double GetThicknessGap(double a, double b) const;
    double GetThicknessGapRatio(double a, double b) const;
    bool IsThicknessApart(double a, double b) const;
    bool IsWithinThicknessPermit(double deviation) const;
    bool IsTinyEdge(const QelEdge& edge) const;
    // The two face-edge pairs run along each other (either way).
    bool IsEdgeSideParallel(const QelFace& fa, const QelEdge& ea, const QelFace& fb, const QelEdge& eb) const;
    // The edge lies across the sheet from the face.
    bool IsEdgeAtThicknessFromFace(const QelEdge& edge, const QelFace& face) const;
    // The edge is the sharp inner edge of a bend whose outer face is the cylinder of radius t.
    bool IsSharpBendEdge(const QelEdge& edge, const QelFace& face) const;
    // f2 is the face of the other sheet side opposite f1.
    bool IsOffsetFacePair(const QelFace& f1, const QelFace& f2) const;

    // The back-side search: the face offset by -t, and the face of the body it lies on (for the outer cylinder of
    // a sharp bend, the inner edge). True when the shell has a back side afterwards; the offset face stays in
    // the shell's slot for the caller to delete.
    bool FindBackSide(CNox_Loop* shell);
    bool FindBackSideLoopAtOffsetLoop(CNox_Loop* shell, const QelFace& offset);
    bool IsOuterLoopOnFace(const QelFace& offset, const QelFace& face) const;
    // Invalid when no edge of the body qualifies.
    QelEdge FindSharpBendEdge(const QelFace& face) const;

    // Pairing of the face's edges with those of its back side, recorded in both shells' edge maps; on success the
    // face gets the side-B mark and its back face the side-A mark.
    bool RelateBackSide(CNox_Loop* shell);
    bool RelateEdge2BackSideLoop(CNox_Loop* shell, const QelEntity& backFace);
    // `inner` 0 for the outer loops, 1 for hole loops.
    bool RelateLoopEdges(CNox_Loop* shell, const QelLoop& offsetLoop, const QelLoop& backLoop, int inner);
    // 2 when each loop lies within the other's face, 4 when neither does, 3 otherwise.
    int CompareLoops(const QelLoop& first, const QelLoop& second) const;
    bool IsEdgeAlongEdge(const QelEdge& first, const QelEdge& second) const;
    // The edge of the shell's face that the offset edge was made from; invalid when none.
    QelEdge FindOriginalEdge(CNox_Loop* shell, const QelLoop& offsetLoop, const QelEdge& offsetEdge, int inner) const;
    bool RelateEdgesToSharpEdge(CNox_Loop* shell, const QelEdge& sharpEdge);
    // The edge of fb that runs alongside `a` (an edge of the offset face fa) at a constant distance; invalid when
    // none.
    QelEdge FindPartnerEdge(const QelFace& fa, const QelEdge& a, const QelFace& fb) const;

    // The walk: the not yet analysed shells across whose edges the sheet continues are appended to `next`.
    void CollectNeighbourFaces(CNox_Loop* shell, std::vector<CNox_Loop*>& next);
    // The faces across `edge` (from the front shell) and `backEdge` (from the back shell): bends recorded, back
    // sides and marks set. `flag` is cleared.
    bool RelateNeighboursAcrossEdge(CNox_Loop* front, const QelEdge& edge, CNox_Loop* back, const QelEdge& backEdge,
                                    bool* flag);
    // The outer cylinders of sharp bends between two back faces among the given shells.
    void AnalyzeRemainingBendFaces(const std::vector<CNox_Loop*>& shells);

    CNox_BaseBody* GetBaseBody() const { return body; }

private:
    double Thickness() const;
    // The shape-study data of the running driver; null outside a run.
    CNox_ShapeStudyData* StudyData() const;
    bool IsCheckingBendPermit(double& permit) const;
    // The face records of the body, in the body's order.
    std::vector<CNox_Loop*> FaceRecords() const;
    CNox_Loop* RecordOf(const QelEntity& entity) const;

    // Bend records of the body.
    bool HasBendRecord(const QelEntity& front, const QelEntity& back) const;
    void AddBendRecord(const QelEntity& front, const QelEntity& frontEdge, CNox_Loop* frontShell, const QelEntity& back,
                       const QelEntity& backEdge, CNox_Loop* backShell);
    void AddOrMergeBendRecord(const QelEntity& front, const QelEntity& frontEdge, CNox_Loop* frontShell,
                              const QelEntity& back, const QelEntity& backEdge, CNox_Loop* backShell);

    // The loops of a face with their boxes. While the edges of one face are paired they are kept (the faces do not
    // change meanwhile); otherwise they are read afresh.
    struct LoopBoxes {
        QelList<QelLoop> loops;
        std::vector<QelBox> boxes;
        std::vector<bool> boxed;
    };
    const LoopBoxes& LoopsOf(const QelFace& face) const;
    class LoopCacheScope;

    // Copies of the shape-type records of formings the walk handled; owned.
    std::vector<std::unique_ptr<CZSF_SHAPE_TYPE_ATT>> handledFormings;
    CNox_AnalyzeBaseBody* owner;
    CNox_BaseBody* body;
    mutable std::map<int, LoopBoxes> loopBoxes;
    mutable LoopBoxes freshLoops;
    bool keepLoops = false;
};
