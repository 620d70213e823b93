// The two stages of a sheet-metal unfold. Stage 1 prepares the offset faces of the fold body, recognises the
// bend faces and leaves one argument record per bend in the unfold data; stage 2 unbends the faces by those
// records and builds the flat sheets with their bend lines. Each logs its own errors and answers 0, or a
// negative code on failure.
#pragma once

#include "platform/base/Export.h"

class CNoxUnfoldData;

[[nodiscard]] ZRL_EXPORT int ExecuteUnfoldStage1(CNoxUnfoldData* data);
[[nodiscard]] ZRL_EXPORT int ExecuteUnfoldStage2(CNoxUnfoldData* data);
// The scribe-line faces of the folded part, at the end of the first stage. 0, or -1 when the part has faces that
// need scribe lines, which are not made yet.
ZRL_EXPORT int zf_ufrkgki_calc_mdlfcdata_first(CNoxUnfoldData& data);
