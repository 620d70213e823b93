// The entry object of the unfolding engine: a sheet-metal model extended by what one unfold run needs (the
// unfold kind, the cut edges and the unfold direction the caller gives) and the unfold data that holds the run's
// working data and results. One unfold model is current at a time (`Instance`): building one makes it current,
// destroying any clears it. The engine's own code reaches the model and its data through `Instance`.
//
// A caller builds the model over a modeller model (then `SetBaseFace`) or from an analysed model, selects the
// kind, runs `Unfold` (or `Unfold1st`, edits the bend list, then `Unfold2nd`), checks the result together with
// the error log and reads `GetUnfoldData`.
#pragma once

#include "nox/common/model/CNoxSMModel.h"
#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

#include <cstdint>
#include <memory>
#include <vector>

class CNoxScriberSketch;
class CNoxUnfChamferInfo;
class CNoxUnfoldData;
struct NoxChamferValues;

// How the caller gave the unfold direction; 0 until set.
using direct_type = std::int32_t;

struct stUnfoldCutEdge {
    QelEdge edge;
    std::int32_t mode = 0; // 1: the cut edge that starts the division
    bool flag = false;
};

struct zf_unfold_direct {
    QelUnitVector direction;
    QelPosition start;
    QelPosition end;
    direct_type type = 0;
};

// The direction frame of the unfold, built and read by the stages; the model only keeps it.
struct zf_unfold_directfrm_inf {
    std::int32_t kind = 0;
    bool set = false;
    QelFace face;
    QelPosition origin;
    QelUnitVector x;
    QelUnitVector y;
    QelPosition flatOrigin;
    QelUnitVector flatX;
    QelUnitVector flatY;
    QelVertex vertex1;
    QelVertex vertex2;
    QelPosition position;
    QelUnitVector vector;
};

namespace nox {

inline constexpr char kAttrUserCut[] = "!ShUCut";

// The unfold kinds.
inline constexpr std::int32_t kUnfoldNone = 0;
inline constexpr std::int32_t kUnfoldSheetMetal = 1;
inline constexpr std::int32_t kUnfoldSurface = 2;
inline constexpr std::int32_t kUnfoldTube = 3;
inline constexpr std::int32_t kUnfoldSteelStructure = 4;

} // namespace nox

class ZRL_EXPORT CNoxUnfoldModel : public CNoxSMModel {
public:
    // No unfold data.
    CNoxUnfoldModel();
    // Over the modeller model, with its own unfold data.
    explicit CNoxUnfoldModel(const QelModel& modellerModel);
    // From an analysed model: a deep copy of it, its base body group as the fold body and its material; the
    // sketch curves of its formings are taken into the current frame.
    explicit CNoxUnfoldModel(CNoxSMModel* analysed);
    ~CNoxUnfoldModel() override;
    CNoxUnfoldModel(const CNoxUnfoldModel&) = delete;
    CNoxUnfoldModel& operator=(const CNoxUnfoldModel&) = delete;

    // The current unfold model, or null.
    static CNoxUnfoldModel* Instance();
    CNoxUnfoldData* GetUnfoldData() const { return unfoldData.get(); }

    // Selected once per model: true when the kind was still none.
    bool SetUnfoldType_SheetMetal() { return SelectKind(nox::kUnfoldSheetMetal); }
    bool SetUnfoldType_Surface() { return SelectKind(nox::kUnfoldSurface); }
    bool SetUnfoldType_Tube() { return SelectKind(nox::kUnfoldTube); }
    bool SetUnfoldType_SteelStructure() { return SelectKind(nox::kUnfoldSteelStructure); }
    bool IsSheetMetalUnfold() const { return kind == nox::kUnfoldSheetMetal; }
    bool IsSurfaceUnfold() const { return kind == nox::kUnfoldSurface; }
    bool IsTubeUnfold() const { return kind == nox::kUnfoldTube; }
    bool IsSteelStructureUnfold() const { return kind == nox::kUnfoldSteelStructure; }

    // The whole sheet-metal unfold: conditions, stage 1, bend list, argument records from the bends, stage 2.
    // The model is dumped as "Unfold-Out" after the run, whatever its result (not when the conditions could not
    // be loaded). True when every step succeeded.
    bool Unfold();
    // Conditions, stage 1 and the bend list, for the caller to show and edit the bends.
    bool Unfold1st();
    // The argument records from the bend list, then stage 2, with the conditions loaded by `Unfold1st`.
    bool Unfold2nd();

    void SetUnfoldDirection(direct_type type, const QelUnitVector& direction, const QelPosition& start,
                            const QelPosition& end);
    // Copies the direction out; false while no direction was given (type 0), so that the stages choose one.
    bool GetUnfoldDirection(zf_unfold_direct& out) const;
    void SetUnfoldDirectionFrameInfo(const zf_unfold_directfrm_inf& in) { directionFrame = in; }
    void GetUnfoldDirectionFrameInfo(zf_unfold_directfrm_inf& out) const { out = directionFrame; }

    // Marks the edge "!ShUCut" (its own tag) and lists it, also a second time.
    void AddCutEdge(const QelEdge& edge, std::int32_t mode, bool flag);
    // False (output unchanged) without cut edges; else the output becomes the list.
    bool GetCutEdges(std::vector<stUnfoldCutEdge>& out) const;
    // The first cut edge of mode 1.
    bool GetFirstCutEdge(stUnfoldCutEdge& out) const;
    bool IsDivideFoldBody() const { return !cutEdges.empty(); }

    void SetIsUnfold1(bool flag) { firstStage = flag; }
    bool IsUnfold1() const { return firstStage; }

    // Chamfer information kept for the flat (owned by the model, in creation order): the name, face, base position,
    // flags, a copy of the sketch table and the chamfer's values.
    CNoxUnfChamferInfo* SetUnfChamferInfo(const zrl::WStr& name, const QelFace& face, const QelPosition& base,
                                          const QelUnitVector& x, const QelUnitVector& y,
                                          const NoxChamferValues& values, std::int32_t upDown,
                                          const QelList<QelList<QelCurve>>& sketch, std::int32_t lineType, bool solid);
    void GetUnfChamferInfo(std::vector<CNoxUnfChamferInfo*>& out) const;
    // Takes over the scriber sketch; the getter copies the list of pointers.
    void AddScriberSketch(CNoxScriberSketch* sketch);
    void GetScriberSketchs(std::vector<CNoxScriberSketch*>& out) const;

    // Opens the progress display with the texts and points of the stage about to run.
    bool ProgMgrStart() override;
    // Marks the base face and hands its body group (as the fold body) and the material to the unfold data.
    void SetBaseFace(const QelFace& face, const zrl::WStr& materialName) override;

private:
    void Init();
    bool SelectKind(std::int32_t value);
    // The sketch, front and back curves of the press-less formings put into the current frame.
    void RebaseFormingSketches();
    // Stage 1, the bend list, the argument records, stage 2; 0 or -1.
    int RunAllStages();

    static CNoxUnfoldModel* s_pUnfoldModel;

    std::vector<stUnfoldCutEdge> cutEdges;
    std::vector<std::unique_ptr<CNoxUnfChamferInfo>> chamferInfos;
    std::vector<std::unique_ptr<CNoxScriberSketch>> scriberSketches;
    std::unique_ptr<CNoxUnfoldData> unfoldData;
    QelUnitVector direction;
    QelPosition directionStart;
    QelPosition directionEnd;
    direct_type directionType = 0;
    zf_unfold_directfrm_inf directionFrame;
    std::int32_t kind = nox::kUnfoldNone;
    bool firstStage = true;
};
