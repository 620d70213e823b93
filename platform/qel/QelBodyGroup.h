// A body group (entity type 9): an ordered set of bodies of one model, with attributes and dependent frames. A
// body belongs to at most one group; removing it from its group leaves it free in the model.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelList.h"

class QelBody;
class QelEdge;
class QelFace;
class QelFrame;

class ZRL_EXPORT QelBodyGroup : public QelEntity {
public:
    QelBodyGroup() = default;
    explicit QelBodyGroup(int tag) : QelEntity(tag) {}
    explicit QelBodyGroup(const QelEntity& entity) : QelEntity(entity.GetTag()) {}

    bool IsValid() const;
    // The id callers store and find the group by (`QelModel::FindBodyGroup`); 0 for an invalid group.
    int GetId() const;
    bool IsEmpty() const;

    QelReturnStatus GetAllBodies(QelList<QelBody>& bodies) const; // group order
    QelReturnStatus GetAllFaces(QelList<QelFace>& faces) const;   // body by body, in modeller order
    QelReturnStatus GetAllEdges(QelList<QelEdge>& edges) const;
    QelReturnStatus GetAllFrames(QelList<QelFrame>& frames) const; // frames depending on the group

    // Adds a body of the same model, taking it out of any other group; adding a member again changes nothing.
    QelReturnStatus AddBody(const QelBody& body) const;
    QelReturnStatus AddBodies(const QelList<QelBody>& bodies) const;
    // The body stays in the model, free.
    QelReturnStatus RemoveBody(const QelBody& body) const;
    QelReturnStatus ClearAllBodies() const;

    // Copies the body (or every body of this group when `body` is null) into the target group, with named and
    // temporary attributes on the body and on all its faces, loops, edges and vertices. `copies` gets the new
    // bodies in order.
    // Carries the body (a body of the group), or every body of the group and the frames depending on it when the
    // body is null, so that it stands to `to` as it stood to `from`. Tags and attributes stay.
    QelReturnStatus TransformBodies(const QelFrame& from, const QelFrame& to, const QelBody& body) const;
    QelReturnStatus DuplicateBody(const QelBody& body, const QelBodyGroup& target, QelList<QelBody>& copies) const;

    // Tight box of every body, in current-frame coordinates when the mode flag is off (computed on the bodies
    // placed in the frame, not by moving the model box). Fails for an empty group.
    QelReturnStatus GetBoundBox(QelBox& box) const;
};
