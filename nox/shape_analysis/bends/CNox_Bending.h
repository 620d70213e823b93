// The analysed record of one bend between two flat regions of the sheet. A bend has two sides, one on each
// surface of the sheet: for each side the record keeps a representative entity (the bend face, or the edge where
// the bend is sharp on that side), the list of all entities of that side with their class, and a bend axis. The
// face pairs across the sheet that make up the bend are its contacts (at most two), and the bends that continue
// it are its links. The analysed base body creates, links, prunes and deletes the records; a record owns none of
// the faces, face records or linked bends it names.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelVector.h"

#include <cstdint>
#include <vector>

class CNox_BaseBody;
class CNox_Loop;

namespace nox {
// Written on both side entities of a bend: partner kind (0 face with an edge or edge with a non-edge, 1 two
// faces, 2 two edges), the partner's tag, and a byte that is 1 when this entity's side entry has class 2 (the
// outer side of the bend).
inline constexpr char kAttrBendName[] = "BENDNM";
} // namespace nox

struct zsf_bend_name {
    std::int32_t partnerKind = 0;
    std::int32_t partnerTag = 0;
    std::uint8_t outerSide = 0;
    std::uint8_t reserved[3] = {0, 0, 0};
};
static_assert(sizeof(zsf_bend_name) == 12, "the stored bend-name block is 12 bytes");

class ZRL_EXPORT CNox_Bending {
public:
    // An entity of one side and its class: 0 not classified, 1 the side whose faces grow when they are offset
    // towards the middle of the sheet (the inner side of the bend), 2 the other one.
    struct SideEntry {
        QelEntity entity;
        std::int32_t sideClass = 0;
    };
    // One face pair across the sheet: the entity and analysed face on side 1 and on side 2.
    struct Contact {
        QelEntity entity1;
        CNox_Loop* record1 = nullptr;
        QelEntity entity2;
        CNox_Loop* record2 = nullptr;
    };
    // A bend that continues this one, with the edge that joins the two on side 1 and the one on side 2.
    struct Link {
        QelEntity entity1;
        QelEntity entity2;
        CNox_Bending* bending = nullptr;
    };
    struct Axis {
        QelUnitVector direction;
        QelPosition point;
    };

    CNox_Bending() = default;
    explicit CNox_Bending(CNox_BaseBody* body) : body_(body) {}
    virtual ~CNox_Bending() = default;
    CNox_Bending(const CNox_Bending&) = delete;
    CNox_Bending& operator=(const CNox_Bending&) = delete;

    // Side 1 sets side 1, any other value side 2.
    void SetSideEntity(const QelEntity& entity, int side);
    void SetSideRecord(CNox_Loop* record, int side);
    QelEntity GetSideEntity(int side) const { return side == 1 ? side1Entity_ : side2Entity_; }
    CNox_Loop* GetSideRecord(int side) const { return side == 1 ? side1Record_ : side2Record_; }
    CNox_BaseBody* GetBaseBody() const { return body_; }
    // Appends (e1, class 0) to side 1 and (e2, class 0) to side 2; true.
    bool AddSideEntities(const QelEntity& e1, const QelEntity& e2);
    // A record with no contact takes any contact; one with a contact takes a second one that it does not hold
    // yet and that continues the first on both sides. A third contact is never taken.
    bool AddContact(const QelEntity& e1, CNox_Loop* r1, const QelEntity& e2, CNox_Loop* r2);
    // The name the front/back walk uses for `AddContact`.
    bool AddEdgePair(const QelEntity& e1, CNox_Loop* r1, const QelEntity& e2, CNox_Loop* r2) {
        return AddContact(e1, r1, e2, r2);
    }
    void AddLink(const QelEntity& e1, const QelEntity& e2, CNox_Bending* other);
    // Forgets the links to a record that is about to be deleted.
    void RemoveLinksTo(const CNox_Bending* other);

    // Whether the representative entity of the side (1, else 2) is an edge.
    bool IsSideEdge(int side) const;
    // e1 is among the side-1 entities and e2 among the side-2 ones.
    bool ContainsEntities(const QelEntity& e1, const QelEntity& e2) const;
    // A contact with these entities whose face records stand for the same faces as r1 and r2.
    bool HasContact(const QelEntity& e1, const CNox_Loop* r1, const QelEntity& e2, const CNox_Loop* r2) const;
    int GetContactCount() const { return static_cast<int>(contacts_.size()); }
    // Appends the contacts; true.
    bool GetContacts(std::vector<Contact>& out) const;
    // Replaces `out` with the list of the side (1, else 2); true.
    bool GetSideList(int side, std::vector<SideEntry>& out) const;
    bool HasLinks() const { return !links_.empty(); }
    const std::vector<Link>& GetLinks() const { return links_; }
    // Appends the linked bends in link order; false (nothing appended) without links.
    bool GetLinkedBendings(std::vector<CNox_Bending*>& out) const;
    // 0 when side 1 is the inner side (class 1), 1 when it is the outer one, 2 while undetermined.
    int GetDirectionCode() const { return directionCode_; }
    // Copies the axis of the side (1, else 2); true.
    bool GetAxis(int side, Axis& out) const;

    // Classifies both sides, fixes the direction code and computes both axes; false at the first step that fails.
    bool Analyze();
    // The class of a side from the offset of its faces towards the middle of the sheet: false (result 0) when the
    // side has fewer than two faces or its entries contradict each other.
    bool ClassifySide(int side, int& result);
    bool DetermineDirectionCode(int& out);
    bool ComputeAxis(int side, Axis& out) const;

    // "BENDNM" on both side entities; false when a side entity is neither an edge nor a face (side 1 may then
    // already be written).
    bool WriteBendNames() const;
    static bool HasBendName(const QelEntity& entity);
    // Both side entities end up with one entity name: side 1's when only side 1 has one, else side 2's.
    bool CopyEntityName() const;
    // A straight edge on one side and, on the other, a cylinder of radius t whose axis lies on the edge. `edgeSide`
    // is 1 when side 1 holds the edge, 0 when side 2 does.
    bool IsSharpBend(int& edgeSide) const;
    // The record's face carries the forming-analysis type 4, 5 or 6.
    static bool IsOnFormingFace(const CNox_Loop& record);
    // Some face next to side 1 or some contact face carries the second mark, the thickness mark, or the general
    // mark without being a forming face.
    bool TouchesMarkedFace() const;
    // The second edge continues the first along one line in space (equal edges continue each other).
    static bool IsEdgeContinuation(const QelEntity& e1, const QelEntity& e2);

    // Completion of a bend once the walk is over: nothing is taken as the reference edge of a bend yet.
    bool SetReferenceEdge(int side);

private:
    bool ComputeAxisFromLink(int side, Axis& out) const;
    bool ComputeAxisFromFaces(int side, Axis& out) const;
    std::vector<SideEntry>& SideList(int side) { return side == 1 ? side1List_ : side2List_; }
    const std::vector<SideEntry>& SideList(int side) const { return side == 1 ? side1List_ : side2List_; }

    QelEntity side1Entity_;
    QelEntity side2Entity_;
    CNox_Loop* side1Record_ = nullptr;
    CNox_Loop* side2Record_ = nullptr;
    CNox_BaseBody* body_ = nullptr;
    std::vector<SideEntry> side1List_;
    std::vector<SideEntry> side2List_;
    std::vector<Contact> contacts_;
    std::vector<Link> links_;
    std::int32_t directionCode_ = 2;
    Axis side1Axis_;
    Axis side2Axis_;
};
