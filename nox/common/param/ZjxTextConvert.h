// Text helpers of the engines: conversion of NUL-terminated texts between the system's ANSI code page and wide
// text, backslashes doubled in a path, and the folder of a study file's path.
#pragma once

#include "platform/base/Export.h"

// Convert a NUL-terminated text. A positive length is the destination's size in characters (bytes for the narrow
// side), terminator included: the text is cut at a character boundary to fit and always terminated. With 0 the
// destination must hold the whole converted text and its terminator. 0 (-1 for a null text or destination).
ZRL_EXPORT int zjx_cnvCHARtoTCHAR(const char* text, int length, char16_t* out);
ZRL_EXPORT int zjx_cnvTCHARtoCHAR(const char16_t* text, int length, char* out);
// Doubles every backslash of the path in place, within the buffer size (a path that would not fit is cut at a
// whole character). 0.
ZRL_EXPORT int zjx_cnvPath(char* path, int size);
// `flag` becomes 0. A path of a drive letter ("C:...") ending in ".study" loses its last backslash and what
// follows it (all of it when it has no backslash); any other path is left as it is. 0.
ZRL_EXPORT int zjx_delfnameformpath(char* path, int& flag);
