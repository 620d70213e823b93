// The automatic recognition of formings that the driver runs after the base analyser: burrings, half-punches,
// countersinks and tappings found by the forming pass are named and recorded for the forming database. For now
// the recognition records nothing; the "recautfm" mark of a body group is read and written as it will be.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"

class CNox_ShapeProbe;

namespace nox {
// On a body group that automatic recognition made: 4-byte integer 1.
inline constexpr char kAttrRecognizedAutoForming[] = "recautfm";
} // namespace nox

class ZRL_EXPORT CNox_RecogAutoForming {
public:
    explicit CNox_RecogAutoForming(CNox_ShapeProbe* probe) : driver(probe) {}
    virtual ~CNox_RecogAutoForming() = default;
    CNox_RecogAutoForming(const CNox_RecogAutoForming&) = delete;
    CNox_RecogAutoForming& operator=(const CNox_RecogAutoForming&) = delete;

    // The run: true. No forming is recorded yet (the forming pass makes none to record).
    bool RecognizeAutoForming();
    // The recognition of one group of forming bodies: 0 with nothing recognised (the group is left as it is);
    // nothing is recognised yet.
    int RecogAutoFormingOfGroup(QelBodyGroup& group);
    void SetRecAutFmAttribute(QelBodyGroup& group) const;
    bool HasRecAutFmAttribute(QelBodyGroup& group) const;

private:
    CNox_ShapeProbe* driver;
};
