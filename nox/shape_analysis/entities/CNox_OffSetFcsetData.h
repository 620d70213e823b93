// A face set offset at once, with the modeller's correspondence tables between the entities before and after
// the offset, so that an edge of the offset can be traced back. One object offsets one face set once; the offset
// bodies go with the object.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

class ZRL_EXPORT CNox_OffSetFcsetData {
public:
    CNox_OffSetFcsetData() = default;
    // The offset bodies leave the model (none when no offset was made).
    virtual ~CNox_OffSetFcsetData();
    CNox_OffSetFcsetData(const CNox_OffSetFcsetData&) = delete;
    CNox_OffSetFcsetData& operator=(const CNox_OffSetFcsetData&) = delete;

    // Offsets the faces (of one body) by the distance, rounded strips along convex edges, at the modeller's
    // tolerance. False when this object has offset already; else true, whatever the modeller made of it.
    bool Offset(const QelList<QelFace>& faces, double distance);
    // Appends each body holding faces of the offset once; false when the offset made no faces.
    bool GetOffsetBodies(QelList<QelBody>& out) const;
    // The entity the edge of the offset was made from: looked up among the edge images first, then among the
    // face records; false when neither knows the edge.
    bool FindCorrespondingEntity(const QelEdge& edge, QelEntity& out) const;

    double GetDistance() const { return distance; }
    bool IsPositive() const { return isPositive; }
    const QelList<QelList<QelFace>>& GetOffsetFaceSets() const { return offsetFaceSets; }

private:
    double distance = 0.0;
    bool isPositive = true;
    QelList<QelFace> faces;
    QelList<QelList<QelFace>> offsetFaceSets;
    QelList<OffsetEntity> offsetEntities1;
    QelList<OffsetEntity> offsetEntities2;
    bool done = false;
};
