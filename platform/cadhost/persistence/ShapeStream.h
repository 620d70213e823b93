// Reading a body's shape back from the bytes a document file keeps for it. The kernel's reader trusts its
// input: an orientation byte out of range, a sub-shape index past the shapes read so far, a missing curve or
// surface, or a NaN in the geometry make later kernel calls read wild memory or loop forever. These are
// refused here, before anything else sees the shape; a shape that passes is also checked by the kernel's
// topology analyser.
#pragma once

#include <TopoDS_Shape.hxx>

#include <string>

namespace zrl::cadhost {

// True with the shape; false with why the bytes were refused. Kernel exceptions propagate: callers run this
// guarded (RunGuarded).
bool ReadShapeStream(const std::string& bytes, TopoDS_Shape& shape, std::string& reason);

} // namespace zrl::cadhost
