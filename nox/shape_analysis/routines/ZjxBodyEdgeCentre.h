// The centre of a body taken from its edges: the mean of the distinct points that divide each edge into ten.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelVector.h"

// 0 with the centre (the origin when the body has no edge); -1 for an invalid body or edge or a failed division.
[[nodiscard]] ZRL_EXPORT int zjx_GetBodyEdgeCentre(const QelBody& body, QelPosition& centre);
