// The bend groups and Z-bend groups of a flat sheet.
#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <cmath>
#include <cstring>
#include <set>

namespace {

bool Near(double a, double b) {
    return std::fabs(a - b) <= FR_KERN_RESABS;
}

// The infinite lines through the two bend lines coincide.
bool OnOneLine(const CNoxUnfBend& first, const CNoxUnfBend& second) {
    stNoxLineSeg a;
    stNoxLineSeg b;
    if (!first.GetBendLineSeg(a) || !second.GetBendLineSeg(b)) {
        return false;
    }
    const QelVector da = a.end - a.start;
    const QelVector db = b.end - b.start;
    if (da.IsZero() || db.IsZero()) {
        return false;
    }
    return NoxclSameLine(stNoxLine{QelUnitVector(da), a.start}, stNoxLine{QelUnitVector(db), b.start});
}

bool SameBendData(const zf_battribute& p, const zf_battribute& q) {
    return Near(p.deduction, q.deduction) && Near(p.innerRadius, q.innerRadius) && Near(p.bendAngle, q.bendAngle) &&
           Near(p.vWidth, q.vWidth) && p.bendKind == q.bendKind && p.bendCount == q.bendCount &&
           p.bendDirection == q.bendDirection && std::strncmp(p.entityName, q.entityName, sizeof(p.entityName)) == 0;
}

bool LineOf(const CNoxUnfBend& bend, stNoxLine& line) {
    stNoxLineSeg segment;
    if (!bend.GetBendLineSeg(segment) || (segment.end - segment.start).IsZero()) {
        return false;
    }
    line = stNoxLine{QelUnitVector(segment.end - segment.start), segment.start};
    return true;
}

struct ZBendKey {
    NoxZBendType type = 0;
    stNoxLine back;
    stNoxLine front;
    double backRadius = 0.0;
    double frontRadius = 0.0;
    double backAngle = 0.0;
    double frontAngle = 0.0;
};

// The values a Z-bend is grouped by; false without front or back bends.
bool KeyOf(const CNoxUnfZBend& zBend, ZBendKey& key) {
    std::vector<CNoxUnfBend*> back;
    std::vector<CNoxUnfBend*> front;
    (void)zBend.GetBackBends(back);   // always true
    (void)zBend.GetFrontBends(front); // always true
    if (back.empty() || front.empty()) {
        return false;
    }
    key.type = zBend.GetZBendType();
    key.backRadius = back.front()->GetInnerRadius();
    key.frontRadius = front.front()->GetInnerRadius();
    key.backAngle = back.front()->GetBendAngle();
    key.frontAngle = front.front()->GetBendAngle();
    // A bend line of no length gives the default line, which matches no real one.
    (void)LineOf(*back.front(), key.back);
    (void)LineOf(*front.front(), key.front);
    return true;
}

bool SameGroup(const ZBendKey& p, const ZBendKey& q) {
    return p.type == q.type && NoxclSameLine(p.back, q.back) && NoxclSameLine(p.front, q.front) &&
           Near(p.backRadius, q.backRadius) && Near(p.frontRadius, q.frontRadius) && Near(p.backAngle, q.backAngle) &&
           Near(p.frontAngle, q.frontAngle);
}

} // namespace

int CNoxUnfoldSheet::SetBendGroups() {
    std::set<long> grouped;
    for (std::size_t i = 0; i < bends.size(); ++i) {
        CNoxUnfBend& p = *bends[i];
        if (grouped.contains(p.GetIdentify())) {
            continue;
        }
        for (std::size_t j = i + 1; j < bends.size(); ++j) {
            CNoxUnfBend& q = *bends[j];
            if (grouped.contains(q.GetIdentify()) || !OnOneLine(p, q) ||
                !SameBendData(p.GetBendInformation(), q.GetBendInformation())) {
                continue;
            }
            q.SetBendGroupIdentify(p.GetBendGroupIdentify());
            grouped.insert(q.GetIdentify());
        }
    }
    return 0;
}

int CNoxUnfoldSheet::SetZBendGroups() {
    if (zBends.size() < 2) {
        return 0;
    }
    for (const auto& zBend : zBends) {
        zBend->SetZBendGroupIdentify(-1);
    }
    std::int32_t group = 0;
    for (std::size_t i = 0; i < zBends.size(); ++i) {
        CNoxUnfZBend& p = *zBends[i];
        if (p.GetZBendGroupIdentify() > 0) {
            continue;
        }
        p.SetZBendGroupIdentify(++group);
        ZBendKey reference;
        if (!KeyOf(p, reference)) {
            return -1;
        }
        for (std::size_t j = i + 1; j < zBends.size(); ++j) {
            CNoxUnfZBend& q = *zBends[j];
            if (q.GetZBendGroupIdentify() > 0) {
                continue;
            }
            ZBendKey key;
            if (!KeyOf(q, key)) {
                return -1;
            }
            if (SameGroup(reference, key)) {
                q.SetZBendGroupIdentify(group);
            }
        }
    }
    return 0;
}
