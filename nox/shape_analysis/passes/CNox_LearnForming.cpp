#include "nox/shape_analysis/passes/CNox_LearnForming.h"

#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"

CNox_LearnForming::CNox_LearnForming(CNox_ShapeProbe* probe) : driver(probe), body(probe->GetBaseBody()) {}

bool CNox_LearnForming::LearnFormings() {
    // The forming pass designates no forming for learning yet, so there is nothing to register.
    return false;
}
