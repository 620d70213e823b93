// Symbol export for the shared libraries of the tree. Every library is built with hidden visibility;
// what a library offers to others carries ZRL_EXPORT. On this platform exporting and importing are one
// attribute, so one macro serves every library.
#pragma once

#define ZRL_EXPORT __attribute__((visibility("default")))
#define ZRL_C_EXPORT extern "C" __attribute__((visibility("default")))
