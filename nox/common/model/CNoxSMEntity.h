// Sheet-metal entities: groups of faces of one kind that the recognition puts on a solid (front faces, back faces,
// thickness faces, chamfers, projection holes, deleted fillets; formings are in CNoxSMForming.h). Every entity
// has a sequence number drawn from its model and a shape-type record, and writes both on its faces as the
// attributes "NoxSMEntitySeqnum" and "NoxSHAPETYPE", so that a later pass, or another library reading the same
// solid, finds the entity from a face alone. The model (CNoxSMModel) creates, owns and deletes the entities.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <utility>

class CNoxSMModel;

// The answer of `GetType`: 0 plain entity, 1 front, 2 back, 3 thick, 4 forming, 5 chamfer, 6 projection hole,
// 7 deleted fillet.
using emSMEntyType = std::int32_t;
// Form type of a forming: 0 none, 1, 2 to 6 the press kinds "PRESS" to "PRESS5", 7, 8 named forming.
using emFormType = std::int32_t;
// Recognition type of a forming: 0 by default; 1 and 2 change what the model writes in the shape-type record.
using emFormRecogType = std::int32_t;

// The shape-type record, stored whole as "NoxSHAPETYPE" (272 bytes: four int32, then the name).
struct zsf_shape_type {
    std::int32_t kind = 0;    // shape kind code (1 front, 2 back, 3 thick, 4 forming, 9 chamfer, ...)
    std::int32_t subKind = 0; // 0 by default, 2 press kinds and form type 7, 3 form type 1, 4 recognition type 1
    std::int32_t group = 0;   // 1 front, 2 back, 3 thick, 4 chamfer, 5 projection hole, 6 deleted fillet, 7 + n
    std::int32_t seqnum = 0;  // the entity's sequence number (negative for recognition type 2)
    char name[256] = {};      // zero-terminated, in the ANSI code page
};

// A chamfer's values for one of its faces.
struct zsf_chamfer_data {
    double distance1 = 0.0;
    double distance2 = 0.0;
    double angle = 0.0;
    std::int32_t type = 0;
    std::int32_t direction = 0;
};

namespace nox {

inline constexpr char kAttrShapeType[] = "NoxSHAPETYPE";
inline constexpr char kAttrEntitySeqnum[] = "NoxSMEntitySeqnum";
inline constexpr int kShapeTypeBlockSize = 272;

// The record as the attribute's 272 bytes, and back. Reading answers false (record unchanged) when the entity
// carries no such block; the name read is always terminated (its last byte zero).
ZRL_EXPORT void WriteShapeTypeAttribute(const QelEntity& entity, const zsf_shape_type& record);
[[nodiscard]] ZRL_EXPORT bool ReadShapeTypeAttribute(const QelEntity& entity, zsf_shape_type& record);

// Copies the record; the name as a zero-terminated string of at most 255 bytes, the rest of the field zero.
ZRL_EXPORT void CopyShapeType(zsf_shape_type& target, const zsf_shape_type& source);
// The name converted to the ANSI code page, cut to 255 bytes (at a character boundary) and terminated.
ZRL_EXPORT void SetShapeTypeName(zsf_shape_type& record, const zrl::WStr& name);

} // namespace nox

// A plain entity. Its faces belong to the solid; the entity holds their handles.
class ZRL_EXPORT CNoxSMEntity {
public:
    // A new entity of the model: the next sequence number, "NoxSMEntitySeqnum" written on every face.
    CNoxSMEntity(const QelList<QelFace>& faceList, CNoxSMModel* owner);
    // A copy of the source into the model: its faces and shape-type record, a new sequence number.
    CNoxSMEntity(const CNoxSMEntity* source, CNoxSMModel* owner);
    // Value copies copy every field and write no attribute.
    CNoxSMEntity(const CNoxSMEntity&) = default;
    CNoxSMEntity& operator=(const CNoxSMEntity&) = default;
    // The attributes written on the faces stay.
    virtual ~CNoxSMEntity();

    virtual emSMEntyType GetType() const;
    // A face is numbered and appended (no test for a face already present); anything else is ignored.
    virtual void AddFace(const QelEntity& entity);
    // A face of this entity loses its number attribute and leaves the list; anything else is ignored.
    virtual void DeleteFace(const QelEntity& entity);
    // Writes "NoxSHAPETYPE" on every face; true.
    virtual bool SetShapeTypeAttributeToAllFaces();

    std::int32_t GetSeqnum() const { return seqnum; }
    bool IsRenwed() const { return renewed; }
    void SetRenewedFlg(bool flag) { renewed = flag; }
    bool IsEmpty() const { return faces.empty(); }
    // Appends the faces in order; the list is not cleared first.
    void GetFaces(QelList<QelFace>& list) const;
    void GetZSF_SHAPE_TYPE(zsf_shape_type& record) const;
    // Stores the record and marks the entity renewed; writes no attribute.
    void SetZSF_SHAPE_TYPE(const zsf_shape_type& record);

protected:
    // True when the face is among the entity's faces.
    bool HasFace(const QelFace& face) const;

    CNoxSMModel* model = nullptr;
    zsf_shape_type shapeType;
    QelList<QelFace> faces;
    std::int32_t seqnum = 0;
    bool renewed = false;
};

class ZRL_EXPORT CNoxSMFront : public CNoxSMEntity {
public:
    using CNoxSMEntity::CNoxSMEntity;
    emSMEntyType GetType() const override;
};

class ZRL_EXPORT CNoxSMBack : public CNoxSMEntity {
public:
    using CNoxSMEntity::CNoxSMEntity;
    emSMEntyType GetType() const override;
};

class ZRL_EXPORT CNoxSMThick : public CNoxSMEntity {
public:
    using CNoxSMEntity::CNoxSMEntity;
    emSMEntyType GetType() const override;
};

// A chamfer holds one record of values per face (at most one).
class ZRL_EXPORT CNoxSMChamfer : public CNoxSMEntity {
public:
    CNoxSMChamfer(const QelList<QelFace>& faceList, CNoxSMModel* owner);
    // The entity copy, then the source's records in order.
    CNoxSMChamfer(const CNoxSMChamfer* source, CNoxSMModel* owner);

    emSMEntyType GetType() const override;
    virtual bool IsDeleteFilletFace() const;

    // False when the face is not one of the chamfer's or has no record.
    [[nodiscard]] bool GetChamferData(const QelFace& face, zsf_chamfer_data& data) const;
    // False (nothing changes) when the face is not one of the chamfer's; replaces or appends the record.
    [[nodiscard]] bool SetChamferData(const QelFace& face, const zsf_chamfer_data& data);

private:
    QelList<std::pair<QelFace, zsf_chamfer_data>> chamferData;
};

class ZRL_EXPORT CNoxSMDelFillet : public CNoxSMChamfer {
public:
    using CNoxSMChamfer::CNoxSMChamfer;
    emSMEntyType GetType() const override;
    bool IsDeleteFilletFace() const override;
};

class ZRL_EXPORT CNoxSMProjectionHole : public CNoxSMEntity {
public:
    CNoxSMProjectionHole(const QelList<QelFace>& faceList, CNoxSMModel* owner);
    // The entity copy and the source's direction.
    CNoxSMProjectionHole(const CNoxSMProjectionHole* source, CNoxSMModel* owner);

    emSMEntyType GetType() const override;
    const QelUnitVector& GetProjectDirection() const { return projectDirection; }
    void SetProjectDirection(const QelUnitVector& direction) { projectDirection = direction; }

private:
    QelUnitVector projectDirection;
};
