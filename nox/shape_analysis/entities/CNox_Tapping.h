// Two small helpers of the forming analysis: the face records on either boundary of a forming found between two
// boundary loops (CNox_FormBoundOnLoopData), and the tapping operations on the base body group (CNox_Tapping).
#pragma once

#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModel.h"

#include <vector>

class ZRL_EXPORT CNox_FormBoundOnLoopData {
public:
    CNox_FormBoundOnLoopData() = default;
    virtual ~CNox_FormBoundOnLoopData() = default;

    // Side 1 is the first boundary; any other value the second (side 0).
    void SetSideLoops(int side, const std::vector<CNox_Loop*>& loops) { (side == 1 ? side1Loops : side0Loops) = loops; }
    // False (out unchanged) when that side holds no record.
    bool GetSideLoops(int side, std::vector<CNox_Loop*>& out) const;
    void SetInnerLoops(const std::vector<CNox_Loop*>& loops) { innerLoops = loops; }
    // Which boundaries lie wholly inside the records (by face): 3 both, 1 side 1 only, 2 side 0 only, 0 neither.
    // An empty boundary never counts.
    int GetContainedSides(const std::vector<CNox_Loop*>& loops) const;

private:
    std::vector<CNox_Loop*> side1Loops;
    std::vector<CNox_Loop*> side0Loops;
    std::vector<CNox_Loop*> innerLoops;
};

// The tapping bodies of a body group. The finder of thread bodies comes with the forming passes; until then it
// finds none.
ZRL_EXPORT int zjx_FindTappingBodies(const QelBodyGroup& group, const QelBodyGroup& reference,
                                     QelList<QelBody>& bodies);

class ZRL_EXPORT CNox_Tapping {
public:
    CNox_Tapping() = default;
    virtual ~CNox_Tapping() = default;
    // The tapping bodies leave the running analysis model's base body group (they stay in the model). False
    // without a running model or base body group.
    bool RemoveTappingBodies(const QelModel& model) const;
    // The hole of the group the edges (a circle of a thread) stand in or around; false (loop null) when none.
    bool MakeLoop(const QelList<QelEdge>& edges, const QelBodyGroup& group, QelLoop& loop) const;
};
