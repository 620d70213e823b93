// The base analyser of one run: it owns the five passes of the analysed body (front and back faces, thickness
// faces, formings, chamfers, projection holes) and runs them in one fixed, interleaved order, then completes the
// body's bend records. The pass driver builds it at the start of a run and destroys it at the run's end; the
// passes reach the body, the driver and their sibling passes through it.
#pragma once

#include "platform/base/Export.h"

#include <memory>
#include <vector>

class CNox_AnalyzeChamfer;
class CNox_AnalyzeForming;
class CNox_AnalyzeFrontBack;
class CNox_AnalyzeProjectionHole;
class CNox_AnalyzeThickness;
class CNox_BaseBody;
class CNox_Loop;
class CNox_ShapeProbe;

class ZRL_EXPORT CNox_AnalyzeBaseBody {
public:
    // Creates the passes in the order front/back, thickness, forming, chamfer, projection holes.
    explicit CNox_AnalyzeBaseBody(CNox_ShapeProbe* driver);
    virtual ~CNox_AnalyzeBaseBody();
    CNox_AnalyzeBaseBody(const CNox_AnalyzeBaseBody&) = delete;
    CNox_AnalyzeBaseBody& operator=(const CNox_AnalyzeBaseBody&) = delete;

    CNox_BaseBody* GetBaseBody() const { return body; }
    CNox_ShapeProbe* GetShapeProbe() const { return driver; }
    CNox_AnalyzeThickness* GetAnalyzeThickness() const { return thickness.get(); }
    CNox_AnalyzeForming* GetAnalyzeForming() const { return forming.get(); }
    CNox_AnalyzeFrontBack* GetAnalyzeFrontBack() const { return frontBack.get(); }
    CNox_AnalyzeChamfer* GetAnalyzeChamfer() const { return chamfer.get(); }
    CNox_AnalyzeProjectionHole* GetAnalyzeProjectionHole() const { return projectionHole.get(); }

    // The pass sequence; always true. The passes' answers are not looked at; an exception of a pass leaves the
    // sequence at once.
    bool AnalyzeBaseBody();
    // The last step: the bend list pruned, then every bend record given its sides, one entity name for both sides
    // and its reference edge. False when the pruning fails.
    bool FinishBendings();
    // In debug mode one annotation "IDS_NoxERRLOG_159" per connected group of the given faces, at a face of the
    // group next to a front or back face when there is one; otherwise nothing. Always true.
    bool MarkUnanalyzedFaces(const std::vector<CNox_Loop*>& shells);

private:
    // Moves the face records of `pool` that border `shell` (over its outer edges) into `group`, depth first.
    void CollectConnectedFaces(CNox_Loop* shell, std::vector<CNox_Loop*>& pool, std::vector<CNox_Loop*>& group);
    // The record opposite the base face: only the side-A mark of the sheet's back.
    void SettleBaseBackShell();

    std::unique_ptr<CNox_AnalyzeThickness> thickness;
    std::unique_ptr<CNox_AnalyzeFrontBack> frontBack;
    std::unique_ptr<CNox_AnalyzeForming> forming;
    std::unique_ptr<CNox_AnalyzeChamfer> chamfer;
    std::unique_ptr<CNox_AnalyzeProjectionHole> projectionHole;
    CNox_ShapeProbe* driver;
    CNox_BaseBody* body;
};
