// The flat progress-window functions. A caller opens a window, gives it a title, a status line, an integer
// range and a position, may show a Cancel button and polls it, and closes the window. The windows live in a
// registry of progress states; what a person sees of them is the business of the installed progress sink
// (ProgressSink.h): a bar on the terminal for the command line, a record of the calls for tests.
//
// Results follow the platform's progress control: the position setters answer the previous position,
// `JxdlProgSetStep` the previous step; the other functions answer non-zero on success. A handle that is
// not (or no longer) an open window makes every function answer 0 and change nothing.
#pragma once

#include "platform/base/Export.h"

#include <cstdint>

// Opaque: a window's number in the registry, never dereferenced.
typedef struct JxdlProgWindow* JxdlProgHandle;

// Opens a window (range 0 to 100, step 10, position 0, no Cancel button) and hands out its handle.
ZRL_C_EXPORT std::int32_t JxdlProgCreate(JxdlProgHandle* handle);
ZRL_C_EXPORT std::int32_t JxdlProgDestroy(JxdlProgHandle handle);

// Texts are zero-terminated UTF-16; a null pointer stands for the empty text.
ZRL_C_EXPORT std::int32_t JxdlProgSetTitle(JxdlProgHandle handle, const char16_t* title);
ZRL_C_EXPORT std::int32_t JxdlProgSetStatus(JxdlProgHandle handle, const char16_t* status);

// 1 shows the Cancel button, 0 hides it.
ZRL_C_EXPORT std::int32_t JxdlProgSetShowCancelBtn(JxdlProgHandle handle, std::int32_t show);

// Non-zero once the user cancelled; it stays so for the life of the window.
ZRL_C_EXPORT std::int32_t JxdlProgCheckCancelButton(JxdlProgHandle handle);

// The position is kept inside the range: setting the range, the position or an offset clamps it. A step
// that passes the upper end starts over from the lower end, as the platform's control does.
ZRL_C_EXPORT std::int32_t JxdlProgSetRange(JxdlProgHandle handle, std::int32_t lower, std::int32_t upper);
ZRL_C_EXPORT std::int32_t JxdlProgSetStep(JxdlProgHandle handle, std::int32_t step);
ZRL_C_EXPORT std::int32_t JxdlProgSetPos(JxdlProgHandle handle, std::int32_t position);
ZRL_C_EXPORT std::int32_t JxdlProgOffsetPos(JxdlProgHandle handle, std::int32_t offset);
ZRL_C_EXPORT std::int32_t JxdlProgStepIt(JxdlProgHandle handle);
