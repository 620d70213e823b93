#include "nox/unfold/model/CNoxUnfBend.h"

#include "nox/common/param/ZjxTextConvert.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kHighestBendClass = 3;

// A multibyte text of a record into wide text.
template <int N> zrl::WStr Widened(const char (&text)[N]) {
    char narrow[N];
    std::memcpy(narrow, text, N);
    narrow[N - 1] = '\0';
    char16_t wide[N] = {};
    (void)zjx_cnvCHARtoTCHAR(narrow, N, wide); // always 0 for real buffers
    return zrl::WStr(wide);
}

} // namespace

CNoxUnfBend::CNoxUnfBend(CNoxUnfoldSheet* owner, const QelPosition& start, const QelPosition& end,
                         const zf_battribute& attribute)
    : CNoxUnfReferenceLine(owner, start, end), record(attribute) {
    bendType = attribute.bendKind >= 0 && attribute.bendKind <= kHighestBendClass ? attribute.bendKind + 1 : 0;
}

bool CNoxUnfBend::GetBendLineSeg(stNoxLineSeg& segment) const {
    GetStartEndPositions(segment.start, segment.end);
    return true;
}

bool CNoxUnfBend::GetEntityName(zrl::WStr& name) const {
    name = Widened(record.entityName);
    return true;
}

bool CNoxUnfBend::GetComment(zrl::WStr& comment) const {
    comment = Widened(record.comment);
    return true;
}

CNoxUnfZBend::CNoxUnfZBend(CNoxUnfoldSheet* owner, const zf_z_bend& data) : sheet(owner), record(data) {
    zType = data.kind == 1 || data.kind == 2 ? data.kind : 0;
}

bool CNoxUnfZBend::GetComment(zrl::WStr& comment) const {
    comment = Widened(record.comment);
    return true;
}

bool CNoxUnfZBend::AddBend(CNoxUnfBend* bend) {
    if (std::find(bends.begin(), bends.end(), bend) == bends.end()) {
        bends.push_back(bend);
    }
    return true;
}

bool CNoxUnfZBend::GetFrontBends(std::vector<CNoxUnfBend*>& out) const {
    for (CNoxUnfBend* bend : bends) {
        if (bend->IsBendDirectionFront()) {
            out.push_back(bend);
        }
    }
    return true;
}

bool CNoxUnfZBend::GetBackBends(std::vector<CNoxUnfBend*>& out) const {
    for (CNoxUnfBend* bend : bends) {
        if (!bend->IsBendDirectionFront()) {
            out.push_back(bend);
        }
    }
    return true;
}
