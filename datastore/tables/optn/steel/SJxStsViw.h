// SJxStsViw: TB_STSVIW (options database), one row per output view of the steel analysis (view numbers 0
// to 11): its name, whether it is output by default, the flips of the view and of its dimensions, inner punch,
// Y offset, the steel type it belongs to (0 flat bar, 1 angle, 2 channel, 3 rip channel) and the face it looks
// at (0 base, 1 to 3 flanges, 4 to 7 the same of the pair).
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_STSVIW_COLUMNS(X)                                                                                          \
    X(ViewNo, Int16, "STVview_no", 0, Plain)                                                                           \
    X(ViewName, Text, "STVview_name", 511, Plain)                                                                      \
    X(DefaultOutput, YesNo, "STVdefault_output", 0, Plain)                                                             \
    X(FlipAxisX, YesNo, "STVflip_axis_x", 0, Plain)                                                                    \
    X(FlipAxisY, YesNo, "STVflip_axis_y", 0, Plain)                                                                    \
    X(FlipDimensionX, YesNo, "STVflip_dimension_x", 0, Plain)                                                          \
    X(FlipDimensionY, YesNo, "STVflip_dimension_y", 0, Plain)                                                          \
    X(Inner, YesNo, "STVinner", 0, Plain)                                                                              \
    X(OffsetY, Double, "STVoffset_y", 0, Plain)                                                                        \
    X(StSteelType, Int16, "STVst_steel_type", 0, Plain)                                                                \
    X(BaseFaceType, Int16, "STVbase_face_type", 0, Plain)

struct tagSJxStsViw {
    ZRL_STSVIW_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxStsViw : public SJxOptionRow<tagSJxStsViw> {
public:
    SJxStsViw();
    ~SJxStsViw() override;

    ZRL_STSVIW_COLUMNS(ZRL_COLUMN_DECLARE)

    using SJxOptionRow<tagSJxStsViw>::Open;
    // The row of one view number, "SELECT * FROM TB_STSVIW WHERE STVview_no = n"; -1 or -2 when there is none.
    LONG32 Open(const std::int16_t& viewNo);
    LONG32 SerchRecord();
    LONG32 SerchRecord(const std::int16_t& viewNo);
    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const tagSJxStsViw& record);

    static const zrl::db::TableDef& Table();
};
