#include "nox/shape_analysis/routines/ZjxLoopCopy.h"

#include "nox/common/geometry/ZjxFaceSets.h"
#include "nox/shape_analysis/services/CNox_DuplicateBody.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

namespace {

// The bodies of the copy group go to the target; the emptied copy group is deleted. Answers how many moved.
int MoveAll(const QelBodyGroup& copy, const QelBodyGroup& target) {
    QelList<QelBody> bodies;
    (void)copy.GetAllBodies(bodies); // an unreadable group moves nothing
    for (const QelBody& body : bodies) {
        (void)copy.RemoveBody(body); // members of the group: removal does not fail
    }
    (void)QelModeler::Instance()->GetCurrentModel().DeleteBodyGroup(copy); // empty now
    (void)target.AddBodies(bodies);                                        // bodies of the current model
    return static_cast<int>(bodies.size());
}

} // namespace

int zjx_copy_loops(const QelBodyGroup& source, int id, const QelBodyGroup& target, QelList<QelFace>& faces) {
    QelBodyGroup from = source; // handles are values; the services take them as they come
    QelBodyGroup copy;
    if (!CNox_DuplicateBody().CreateDBBody2(from, id, copy)) {
        return -1;
    }
    (void)copy.GetAllFaces(faces); // a copy without faces lists none
    (void)MoveAll(copy, target);
    return 0;
}

int zjx_copy_loops_count(const QelBodyGroup& source, int id, const QelBodyGroup& target, int& count) {
    count = 0;
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    const QelReturn<QelBodyGroup> made = modeler->GetCurrentModel().CreateBodyGroup();
    if (!made.Ok()) {
        return -1;
    }
    QelBodyGroup copy = made.Value();
    QelBodyGroup from = source;
    QelList<QelBody> copies;
    int deleted = 0;
    if (!source.DuplicateBody(QelBody(), copy, copies).Ok() || zs_paper_delatSetLoop(copy, id, false, deleted) != 0) {
        (void)modeler->GetCurrentModel().DeleteBodyGroup(copy); // the source was not touched
        return -1;
    }
    if (zs_paper_delatSetLoop(from, id, true, deleted) != 0) {
        // What went from the source is in the copy; hand it over rather than lose it.
        count = MoveAll(copy, target);
        return -1;
    }
    count = MoveAll(copy, target);
    return 0;
}
