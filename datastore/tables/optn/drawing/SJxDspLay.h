// SJxDspLay: TB_DSPLAY (options database), the display layers of the drawings the system makes: one row per
// layer category (which kind of drawing entity goes on the layer) with its line style, line width, colour,
// description and layer name. An empty layer name stands for the category's default name.
#pragma once

#include "datastore/core/SJxSearchTable.h"
#include "datastore/core/TableColumns.h"

#define ZRL_DSPLAY_COLUMNS(X)                                                                                          \
    X(Category, Int16, "DPLcategory", 0, Plain)                                                                        \
    X(LineStyle, Int16, "DPLline_style", 0, Plain)                                                                     \
    X(LineWidth, Int16, "DPLline_width", 0, Plain)                                                                     \
    X(LineColor, Int32, "DPLline_color", 0, Plain)                                                                     \
    X(LayerNote, Text, "DPLlayer_note", 257, Plain)                                                                    \
    X(LayerName, Text, "DPLlayer_name", 257, Own)

struct tagSJxDspLay {
    ZRL_DSPLAY_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_DSPLAY_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxDspLay : public SJxSearchTable<tagSJxDspLay> {
public:
    SJxDspLay();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxDspLay(LONG32& result, const tagSJxDspLay* criteria);
    ~SJxDspLay() override;

    // Every column of the current row; the layer name is the effective one (`GetLayerName`); 1.
    LONG32 GetRecord(tagSJxDspLay& record) const;

    ZRL_DSPLAY_COLUMNS(ZRL_COLUMN_DECLARE)
    // The stored name, or the category's default name when it is empty or one of the two old names of the
    // bend-line layers ("JXLayer_Bendline_Front" in category 6, "JXLayer_Bendline_Back" in category 7); 1.
    LONG32 GetLayerName(zrl::WStr& value) const;
    // Writes the name as given: an empty name stays empty in the table.
    LONG32 EditLayerName(const zrl::WStr& value);

    // The default layer name of a category; the empty text for category 12 and any outside 1 to 22.
    static zrl::WStr GetLayerDefaultName(const std::int16_t& category);
    // 1 when the table holds a row of the category, else 0 (also when it cannot be read); `this` untouched.
    int IsExistLayerCategory(int category) const;
    // 1 when no two rows have the same effective name (letter case ignored), also when the table cannot be
    // read; else 0. `this` untouched.
    int IsUniqueLayerName() const;

    static const zrl::db::TableDef& Table();
};
