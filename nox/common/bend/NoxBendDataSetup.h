// Installing the bend-deduction data files (`zorlent setup`): the parameter file "k_nobi.par" and the V-die
// width files that an installation ships, copied to the folders the tables read them from.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

// Copies the shipped files of `dataFolder` where they are missing: "szq/bnd/k_nobi.par" and
// "szq/bnd/vtable_.dat" into the bend folder ("BND"), "uzq/para/vtable0.dat" to "vtable2.dat" into the parameter
// folder ("PARA"); creates those folders and the work folder ("WRK"). Existing files are kept. `report` (may be
// null) receives one line per file. False when the installation folder is not set or a step failed.
ZRL_EXPORT bool NoxBendDataSetup(const zrl::WStr& dataFolder, zrl::WStr* report);
