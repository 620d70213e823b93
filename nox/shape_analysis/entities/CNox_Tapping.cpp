#include "nox/shape_analysis/entities/CNox_Tapping.h"

#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/services/ZsPaperBodies.h"
#include "platform/qel/QelBody.h"

bool CNox_FormBoundOnLoopData::GetSideLoops(int side, std::vector<CNox_Loop*>& out) const {
    const std::vector<CNox_Loop*>& loops = side == 1 ? side1Loops : side0Loops;
    if (loops.empty()) {
        return false;
    }
    out = loops;
    return true;
}

namespace {

bool Contains(const std::vector<CNox_Loop*>& boundary, const std::vector<CNox_Loop*>& loops) {
    if (boundary.empty()) {
        return false;
    }
    for (const CNox_Loop* wanted : boundary) {
        bool found = false;
        for (const CNox_Loop* loop : loops) {
            if (CNox_Loop::IsSameEntity(*wanted, *loop)) {
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

} // namespace

int CNox_FormBoundOnLoopData::GetContainedSides(const std::vector<CNox_Loop*>& loops) const {
    const bool side1 = Contains(side1Loops, loops);
    const bool side0 = Contains(side0Loops, loops);
    return side1 && side0 ? 3 : (side1 ? 1 : (side0 ? 2 : 0));
}

int zjx_FindTappingBodies(const QelBodyGroup& group, const QelBodyGroup& reference, QelList<QelBody>& bodies) {
    (void)group;
    (void)reference;
    (void)bodies;
    return 0;
}

bool CNox_Tapping::RemoveTappingBodies(const QelModel& model) const {
    (void)model;
    CNoxAnalyzeShapeModel* running = CNoxAnalyzeShapeModel::Instance();
    QelBodyGroup group;
    if (running == nullptr || !running->GetBaseBodyGroup(group) || !group.IsValid()) {
        return false;
    }
    QelList<QelBody> tapping;
    if (zjx_FindTappingBodies(group, group, tapping) != 0) {
        return false;
    }
    bool removed = true;
    for (const QelBody& body : tapping) {
        removed = group.RemoveBody(body).Ok() && removed;
    }
    return removed;
}

bool CNox_Tapping::MakeLoop(const QelList<QelEdge>& edges, const QelBodyGroup& group, QelLoop& loop) const {
    loop = QelLoop();
    return zs_paper_MatchLoopByEdges(edges, group, loop) == 0 && loop.IsValid();
}
