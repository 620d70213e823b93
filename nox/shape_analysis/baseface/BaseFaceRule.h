// The base face of a part whose user names none (a host without a selection, such as the command line): the
// largest planar face that has a parallel, opposite planar face of the body at a constant distance d overlapping
// it; d is the sheet thickness. Equal areas go to the face on the convex (outer) side of its adjoining bends, else
// to the face listed first. A body without such a planar pair takes the outer of two coaxial cylinders at a
// constant distance (a tube). A pair counts only while d is at most a fifth of the face's smaller extent: a block
// or a turned part is no sheet.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelFace.h"

#include <cstddef>

namespace nox {

struct BaseFaceChoice {
    QelFace face;
    std::size_t index = 0;  // 1-based, in the order of the body's faces
    double thickness = 0.0; // the distance d to the opposite face, metres
};

// False (the choice untouched) when the body has no such face.
ZRL_EXPORT bool ChooseBaseFace(const QelBody& body, BaseFaceChoice& choice);

// The distance to the nearest parallel, opposite face of the body that overlaps the given face (planar faces),
// or to a coaxial cylinder inside it (cylinders); 0 when there is none.
ZRL_EXPORT double OppositeFaceDistance(const QelBody& body, const QelFace& face);

// The sheet thickness at a face the user names, by the test the choice puts every face to: the distance to its
// opposite face as OppositeFaceDistance measures it, when that is at most a fifth of the face's smaller extent;
// 0 when the face is no side of a sheet (a face across the sheet, a bend face, a face of a block).
ZRL_EXPORT double SheetThicknessAtFace(const QelBody& body, const QelFace& face);

} // namespace nox
