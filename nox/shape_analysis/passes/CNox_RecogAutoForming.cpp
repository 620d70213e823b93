#include "nox/shape_analysis/passes/CNox_RecogAutoForming.h"

#include <cstdint>

bool CNox_RecogAutoForming::RecognizeAutoForming() {
    // Naming and recording of the recognised burrings, half-punches, countersinks and tappings come with the
    // forming pass that finds them; until then there is nothing to record.
    (void)driver;
    return true;
}

void CNox_RecogAutoForming::SetRecAutFmAttribute(QelBodyGroup& group) const {
    const std::int32_t value = 1;
    // The mark is a hint for later runs; a group that refuses it is simply not marked.
    (void)group.SetAttribute(nox::kAttrRecognizedAutoForming, sizeof value, &value);
}

bool CNox_RecogAutoForming::HasRecAutFmAttribute(QelBodyGroup& group) const {
    return group.IsAttributeExist(nox::kAttrRecognizedAutoForming);
}

int CNox_RecogAutoForming::RecogAutoFormingOfGroup(QelBodyGroup& group) {
    (void)group; // no forming type is recognised yet
    return 0;
}
