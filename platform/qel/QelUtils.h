// The value half of the modelling wrapper, as the engines include it in one line: results and their codes,
// positions, vectors and unit vectors, planes, boxes, transforms, matrices, parameter intervals, ordered lists, and
// the resolutions and tolerance conventions (`FR_KERN_RESABS` read afresh at each comparison, so that a raised
// modeller tolerance widens every position equality and parallel test made under it).
#pragma once

#include "platform/qel/FRInterval.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelMatrix.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelReturn.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVector.h"
