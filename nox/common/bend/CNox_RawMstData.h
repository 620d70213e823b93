// The raw-material record of one raw material as the engines read it from the raw-material master: its name
// and its thickness. The thickness is read once, on the first successful request, and answered in metres.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

class ZRL_EXPORT CNox_RawMstData {
public:
    explicit CNox_RawMstData(const zrl::WStr& name);
    // The name is copied, at most 121 characters.
    explicit CNox_RawMstData(const char16_t* name);
    virtual ~CNox_RawMstData();

    // The thickness in metres; 0 while the material cannot be read (a later call tries again).
    double GetThickness();
    // Always true.
    [[nodiscard]] bool GetMaterialName(zrl::WStr& name) const;
    // Loads the bend-deduction tables of the material (`zjx_bd_mat_init`); true when they are ready.
    bool BendNobiMaterialDataInit() const;
    // The bend type of an inner radius and an angle (`zjx_cal_mage`).
    int BendType(double innerRadius, double angle) const;

private:
    bool thicknessKnown = false;
    zrl::WStr materialName;
    double thickness = 0.0;
};
