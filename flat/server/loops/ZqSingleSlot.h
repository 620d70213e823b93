// ZqSingleSlot: a slot of the sheet model, an open chain of owned links that remembers which of its ends
// touches the loop it hangs from (0 its start, 1 its end, 2 not attached).
#pragma once

#include "flat/server/loops/PolyLink.h"

namespace flat {

class ZRL_EXPORT ZqSingleSlot : public PolyLink {
public:
    enum Attachment : int { AT_START = 0, AT_END = 1, AT_NONE = 2 };

    // A slot of the link, which it takes over (the members of a chain are taken over and the chain deleted).
    explicit ZqSingleSlot(Link* link);
    ZqSingleSlot(const ZqSingleSlot&) = default;
    ZqSingleSlot& operator=(const ZqSingleSlot&) = delete;

    ZqObject* Copy_ZqObject() const override { return new ZqSingleSlot(*this); }
    void LogOut(std::ostream& os) const override;
    // Reverses the chain; the attachment keeps pointing at the same geometric end.
    void Flip() override;

    int GetAttachment() const { return attachment_; }
    void SetAttachment(int attachment) { attachment_ = attachment; }
    // 1 and the end that lies on the loop when exactly one end does and the free end lies on the material side
    // (not outside a counter-clockwise loop, not inside a clockwise one); else 0.
    int GetAttachPointOnLoop(const CLoop* loop, Point2D& point) const;
    // 1 when a member meets the line more than the parametric tolerance inside both of its ends.
    int DoesLineGetIntersectInMiddle(const ZqLine& line) const;
    int DoesSOLinkGetIntersectInMiddle(const SOLink* link) const;
    // Breaks every member at the parameters inside its range, in place.
    void BreakItself(const std::vector<double>& params);

private:
    int attachment_ = AT_NONE;
};

} // namespace flat
