// A model of the modeller: body groups, bodies (in a group or free), frames with the model frame and the current
// frame, free curves and surfaces. A model handle is a small value naming the model by its tag.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelReturn.h"
#include "platform/qel/QelVector.h"

#include <string>

class QelBody;
class QelBodyGroup;
class QelFrame;

// A mark of a model (`QelModel::SetMark`): the model can be returned to it. Marks nest; rolling back to one drops
// the newer ones and keeps this one.
class ZRL_EXPORT QelModelMark {
public:
    QelModelMark() = default;
    QelModelMark(int modelTag, int id) : modelTag_(modelTag), id_(id) {}

    int GetModelTag() const { return modelTag_; }
    int GetId() const { return id_; }
    // True while the model holds the mark.
    bool IsValid() const;
    // Forgets the mark and keeps every change made since.
    QelReturnStatus Delete() const;

private:
    int modelTag_ = 0;
    int id_ = 0;
};

class ZRL_EXPORT QelModel {
public:
    QelModel() = default;
    explicit QelModel(int tag) : tag_(tag) {}

    int GetTag() const { return tag_; }
    bool IsValid() const;

    // A new empty group; its id (`QelBodyGroup::GetId`) is its tag.
    QelReturn<QelBodyGroup> CreateBodyGroup() const;
    // Deletes the group with the bodies still in it and the frames depending on it; bodies removed from the
    // group before survive.
    QelReturnStatus DeleteBodyGroup(const QelBodyGroup& group) const;
    QelReturnStatus GetAllBodyGroups(QelList<QelBodyGroup>& groups) const;
    // The group of that id, or the null group.
    QelBodyGroup FindBodyGroup(int id) const;
    // Every body of the model in model order (creation order); with `freeOnly`, only bodies in no group.
    QelReturnStatus GetAllBodies(QelList<QelBody>& bodies, bool freeOnly = false) const;

    // A frame with local x along `xAxis` and local y along `yAxis` made perpendicular to it (z = x cross y).
    // Positions and vectors follow the mode flag. Fails with code 53 when an axis is zero or they are parallel.
    QelReturn<QelFrame> CreateFrame(const QelPosition& origin, const QelVector& xAxis, const QelVector& yAxis) const;
    // Deletes a frame; the model frame cannot be deleted. When the frame was current, the model frame becomes
    // current.
    QelReturnStatus DeleteFrame(const QelFrame& frame) const;
    QelReturnStatus GetAllFrames(QelList<QelFrame>& frames) const;
    QelFrame GetModelFrame() const;
    QelFrame GetCurrentFrame() const;
    // Makes the frame current and answers the frame current before (the null frame when this frame is not a
    // valid frame of the model; nothing changes then).
    QelFrame SetCurrentFrame(const QelFrame& frame) const;

    // Bodies read from a STEP (.step, .stp) or BREP (.brep) file, one per solid (or per free shell, face set or
    // wire set when the file has no solid), free in this model. Lengths of STEP files are read in metres.
    QelReturnStatus ImportFile(const std::string& path, QelList<QelBody>& bodies) const;
    // Writes every body of the model into one BREP file (a compound), for debug dumps.
    QelReturnStatus Save(const std::string& path) const;

    // Marks and rollback. A rollback returns the model to the mark exactly: bodies, their geometry and topology,
    // tags, named and temporary attributes, groups, frames and free geometry; entities made since are gone, and
    // handles to entities of the mark name them again. `RollBackToMark` is the same call.
    QelReturn<QelModelMark> SetMark() const;
    QelReturnStatus RollbackToMark(const QelModelMark& mark) const;
    QelReturnStatus RollBackToMark(const QelModelMark& mark) const { return RollbackToMark(mark); }
    // Forgets every mark of the model, keeping the changes.
    QelReturnStatus DeleteAllMarks() const;

    bool operator==(const QelModel& other) const { return tag_ == other.tag_; }
    bool operator!=(const QelModel& other) const { return tag_ != other.tag_; }

private:
    int tag_ = 0;
};
