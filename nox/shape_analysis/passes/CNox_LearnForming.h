// Forming learning: formings the user designated for learning are registered in the shape-study data. For now
// nothing is learned.
#pragma once

#include "platform/base/Export.h"

class CNox_BaseBody;
class CNox_ShapeProbe;

class ZRL_EXPORT CNox_LearnForming {
public:
    explicit CNox_LearnForming(CNox_ShapeProbe* driver);
    virtual ~CNox_LearnForming() = default;
    CNox_LearnForming(const CNox_LearnForming&) = delete;
    CNox_LearnForming& operator=(const CNox_LearnForming&) = delete;

    // The run: false, as the learning run always answers; nothing is learned yet (no forming is designated).
    bool LearnFormings();

private:
    CNox_ShapeProbe* driver;
    CNox_BaseBody* body;
};
