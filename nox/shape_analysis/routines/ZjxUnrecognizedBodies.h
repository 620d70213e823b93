// Bodies an analysis pass did not place are reported on the body and moved into the group "UNRECGBDY", so that
// the rest of the analysis ignores them; the colour formings were recognised by is kept on a forming's body group
// ("NoxAnalyzeFormFaceColor").
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelList.h"

#include <cstdint>

namespace nox {
inline constexpr char kAttrFormFaceColor[] = "NoxAnalyzeFormFaceColor";
inline constexpr char kUnrecognizedGroupName[] = "UNRECGBDY";
} // namespace nox

// Reports and moves the unrecognised bodies of the list: sheets typed front, back or thickness, wire bodies of any
// type but 4 and 6, bodies of any other kind. 0.
ZRL_EXPORT int zjx_CheckUnrecognizedBodies(const QelBodyGroup& source, const QelList<QelBody>& bodies);
// The analysis model's "UNRECGBDY" group, made and registered when there is none. 0.
ZRL_EXPORT int zjx_GetUnrecognizedBodyGroup(QelBodyGroup& group);
ZRL_EXPORT bool zjx_atset_NoxAnalyzeFormFaceColor(const QelBodyGroup& group, std::int32_t colour);
// False (colour untouched) for an invalid group or one without the attribute.
ZRL_EXPORT bool zjx_atget_NoxAnalyzeFormFaceColor(const QelBodyGroup& group, std::int32_t& colour);
