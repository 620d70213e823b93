// The report of a checked ring face to the thickness analysis of the running shape analysis.
#pragma once

#include "platform/qel/QelFace.h"

namespace nox::thickness {

// Hands the face to the running analysis' thickness analyser; false when no analysis runs (the check then runs
// on its own, for the unfolding) or the analyser does not know the face.
bool MarkCheckedFaceInRunningAnalysis(const QelFace& face);

} // namespace nox::thickness
