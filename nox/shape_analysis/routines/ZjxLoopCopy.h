// Copies of chosen faces of a body group as bodies of their own. The caller marks the faces (a wire body: the body
// itself) with a temporary id; `zjx_copy_loops` copies them into new bodies of a target group and leaves the
// source as it was, `zjx_copy_loops_count` moves them: the source loses them. The target may be the source group.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

// 0 with `faces` = the faces of the new bodies; -1 when the copy group cannot be made (nothing changed).
[[nodiscard]] ZRL_EXPORT int zjx_copy_loops(const QelBodyGroup& source, int id, const QelBodyGroup& target,
                                            QelList<QelFace>& faces);
// 0 with `count` = the bodies added to the target. -1, with the source untouched, when the copy group cannot be
// made or the source cannot be copied or trimmed: the marked faces leave the source only once their copies exist.
[[nodiscard]] ZRL_EXPORT int zjx_copy_loops_count(const QelBodyGroup& source, int id, const QelBodyGroup& target,
                                                  int& count);
