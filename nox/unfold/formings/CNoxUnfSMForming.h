// The formings of the flat: a flat forming drawn on an unfold sheet (`CNoxUnfSMForming`, created and owned by the
// sheet) and the scriber sketch the caller gives before unfolding (`CNoxScriberSketch`, owned by the unfold
// model). Both are forming descriptions; a flat forming adds the numbers of the 3D forming it comes from, a
// sequence number of the unfold model and a list of sketch positions.
#pragma once

#include "nox/common/model/CNoxSMFormInfo.h"
#include "platform/base/Export.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

class CNoxUnfoldModel;
class CNoxUnfoldSheet;

class ZRL_EXPORT CNoxUnfSMForming : public CNoxSMFormInfo {
public:
    // Draws the next sequence number of the current unfold model (0 without one).
    CNoxUnfSMForming(CNoxUnfoldSheet* onSheet, std::int32_t group, std::int32_t serial);
    CNoxUnfSMForming(const CNoxUnfSMForming&) = delete;
    CNoxUnfSMForming& operator=(const CNoxUnfSMForming&) = delete;
    ~CNoxUnfSMForming() override = default;

    CNoxUnfoldSheet* GetUnfoldSheet() const { return sheet; }
    std::int32_t GetFormGroupNumber() const { return groupNumber; }
    std::int32_t GetSeqnum() const { return sequenceNumber; }
    std::int32_t GetOriginalSlNo() const { return originalSerial; }
    QelList<QelPosition>& GetSketchPositionList() { return sketchPositions; }
    // Replaces the list by copies of the positions.
    void SetSketchPositionList(const QelList<QelPosition>& positions) { sketchPositions = positions; }
    // The solid sketch curves are the front table, the dashed ones the back table.
    CurveSeqTable& GetSolidSketchCurvSeqTable() { return GetCvsqtab_f(); }
    CurveSeqTable& GetDashedSketchCurvSeqTable() { return GetCvsqtab_b(); }
    void SetSolidSketchCurvSeqTable(const CurveSeqTable& table) { SetCvsqtab_f(table); }
    void SetDashedSketchCurvSeqTable(const CurveSeqTable& table) { SetCvsqtab_b(table); }
    // Deletes the curves of the sketch table from the modeller and empties it.
    void DeleteCvsqtab_skt();

private:
    CNoxUnfoldSheet* sheet = nullptr;
    std::int32_t groupNumber = 0;
    std::int32_t sequenceNumber = 0;
    std::int32_t originalSerial = 0;
    QelList<QelPosition> sketchPositions;
};

class ZRL_EXPORT CNoxScriberSketch : public CNoxSMFormInfo {
public:
    explicit CNoxScriberSketch(CNoxUnfoldModel* unfoldModel) : model(unfoldModel) {}
    CNoxScriberSketch(const CNoxScriberSketch&) = delete;
    CNoxScriberSketch& operator=(const CNoxScriberSketch&) = delete;

    bool IsScriberSketch() const override { return true; }
    CNoxUnfoldModel* GetUnfoldModel() const { return model; }
    QelList<QelPosition>& GetSketchPositionList() { return sketchPositions; }
    void SetSketchPositionList(const QelList<QelPosition>& positions) { sketchPositions = positions; }

private:
    CNoxUnfoldModel* model = nullptr;
    QelList<QelPosition> sketchPositions;
};
