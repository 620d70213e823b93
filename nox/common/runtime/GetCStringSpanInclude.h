// Cutting a trailing run of characters off a narrow text, such as the step number at the end of an entity
// name ("FLANGE12" gives "FLANGE").
#pragma once

#include "platform/base/Export.h"

// Writes into `out` the text `text` without its trailing run of characters that belong to `set`; the work is
// done on wide text and converted back with the ANSI code page. `out` may be `text` itself and must hold as
// many bytes as `text`. Answers 0.
ZRL_EXPORT int GetCStringSpanInclude(const char* text, const char* set, char* out);
