// Names of host attribute definitions and parameters kept as named text constants: the catalogue of
// definitions, the base-face operations and the sheet-metal definition feature read them from here.
#pragma once

#include "platform/text/WStr.h"

// Constants local to each source file that includes this header.
static const zrl::WStr ATTRNAME_PART = u"JXPart";
static const zrl::WStr ATTRNAME_PART2 = u"JXPart2";
static const zrl::WStr ATTRNAME_MATERIAL_NAME = u"MaterialName";
static const zrl::WStr ATTRNAME_ANALYZER_MAX_ID = u"JXAnalyzerMaxID";
static const zrl::WStr ATTRNAME_SHELLINFO_MAX_ID = u"JXShellInfoMaxID";
static const zrl::WStr ATTRNAME_PICKEDGEINFO_MAX_ID = u"JXPickEdgeInfoMaxID";
static const zrl::WStr ATTRNAME_MAX_GROUPINFO_ID = u"JXMaxGroupInfoID";
static const zrl::WStr ATTRNAME_BASEFACE2 = u"JXBaseFace2";
static const zrl::WStr ATTRNAME_BASEFACE = u"JXBaseFace";
static const zrl::WStr ATTRNAME_ANALYZER = u"JXAnalyzer";
static const zrl::WStr ATTRNAME_SHAPE_TYPE = u"ShapeType";
