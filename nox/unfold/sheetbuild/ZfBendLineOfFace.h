// The bend line of one flat bend face of a sheet: parallel to the face's bend reference edge (the flat edge whose
// own tag the face's bend record names) at half the face's unbend value, running across the face from outline
// to outline. The sheet builder makes it for every face carrying "zf_bend" before the faces are merged.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"

class CNoxUnfBend;
class CNoxUnfoldSheet;

// `bend` is set to null, then to the new bend of the sheet. 0 (a bend made, or the face is one of a merged fold
// pair and gets no bend of its own: `bend` stays null), or -1 when the face's outer loop has no edge carrying the
// record's reference-edge tag, the merged-fold step fails, the frame of the face cannot be made, or the bend or
// its Z-bend link cannot be made, or the face carries no unbend value. Nothing is logged.
[[nodiscard]] ZRL_EXPORT int zf_u_makeBendLineOfFace(CNoxUnfoldSheet& sheet, const QelFace& face, CNoxUnfBend*& bend);
