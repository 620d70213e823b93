// SJxCrtImg: the one row of TB_CRTIMG (options database), the settings of the viewer-image command: for the
// unfold DXF, the solid model, unfold and cross-section viewer images, the forming information and the
// image of a selected view an output folder and a switch, and where the kind has them the image size, the
// height of dimension characters and a file-name suffix. The layout of version 14, which packs the
// selected-view settings into five columns, is SJxCrtImg_v14.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

// The columns 1 to 21 of both layouts, the four selected-view columns of the current layout, and the same
// four fields as the layout of version 14 carries them (packed into five columns of its own).
#define ZRL_CRTIMG_COLUMNS_COMMON(X)                                                                                   \
    X(UnfoldFldName, Text, "CIGunfold_fld_name", 511, Plain)                                                           \
    X(UnfoldCheck, YesNo, "CIGunfold_check", 0, Plain)                                                                 \
    X(PartFldName, Text, "CIGpart_fld_name", 511, Plain)                                                               \
    X(PartCheck, YesNo, "CIGpart_check", 0, Plain)                                                                     \
    X(PartWidth, Double, "CIGpart_width", 0, Plain)                                                                    \
    X(PartHeight, Double, "CIGpart_height", 0, Plain)                                                                  \
    X(PartSuffix, Text, "CIGpart_suffix", 33, Plain)                                                                   \
    X(FlatFldName, Text, "CIGflat_fld_name", 511, Plain)                                                               \
    X(FlatCheck, YesNo, "CIGflat_check", 0, Plain)                                                                     \
    X(FlatWidth, Double, "CIGflat_width", 0, Plain)                                                                    \
    X(FlatHeight, Double, "CIGflat_height", 0, Plain)                                                                  \
    X(FlatChrHeight, Double, "CIGflat_chr_height", 0, Plain)                                                           \
    X(FlatSuffix, Text, "CIGflat_suffix", 33, Plain)                                                                   \
    X(CrossFldName, Text, "CIGcross_fld_name", 511, Plain)                                                             \
    X(CrossCheck, YesNo, "CIGcross_check", 0, Plain)                                                                   \
    X(CrossWidth, Double, "CIGcross_width", 0, Plain)                                                                  \
    X(CrossHeight, Double, "CIGcross_height", 0, Plain)                                                                \
    X(CrossChrHeight, Double, "CIGcross_chr_height", 0, Plain)                                                         \
    X(CrossSuffix, Text, "CIGcross_suffix", 33, Plain)                                                                 \
    X(FormingFldName, Text, "CIGforming_fld_name", 511, Plain)                                                         \
    X(FormingCheck, YesNo, "CIGforming_check", 0, Plain)

#define ZRL_CRTIMG_COLUMNS_SELECT(X)                                                                                   \
    X(SelectFldName, Text, "CIGselect_fld_name", 511, Plain)                                                           \
    X(SelectWidth, Double, "CIGselect_width", 0, Plain)                                                                \
    X(SelectHeight, Double, "CIGselect_height", 0, Plain)                                                              \
    X(SelectCheck, YesNo, "CIGselect_check", 0, Plain)

#define ZRL_CRTIMG_FIELDS_SELECT_V14(X)                                                                                \
    X(SelectFldName, Text, "SelectFldName", 511, Own)                                                                  \
    X(SelectWidth, Double, "SelectWidth", 0, Own)                                                                      \
    X(SelectHeight, Double, "SelectHeight", 0, Own)                                                                    \
    X(SelectCheck, YesNo, "SelectCheck", 0, Own)

namespace zrl::db {
// The folder a fresh row and the version-14 layout give when none is set.
inline constexpr char16_t kImageTempFolder[] = u"C:\\Program Files\\Zorlent\\temp";
} // namespace zrl::db

struct tagSJxCrtImg {
    ZRL_CRTIMG_COLUMNS_COMMON(ZRL_COLUMN_MEMBER)
    ZRL_CRTIMG_COLUMNS_SELECT(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxCrtImg : public SJxOptionRow<tagSJxCrtImg> {
public:
    SJxCrtImg();
    ~SJxCrtImg() override;

    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const tagSJxCrtImg& record);

    ZRL_CRTIMG_COLUMNS_COMMON(ZRL_COLUMN_DECLARE)
    ZRL_CRTIMG_COLUMNS_SELECT(ZRL_COLUMN_DECLARE)

    // 1 when the database file of the object holds a table named exactly "TB_CRTIMG" (a view or another
    // letter case does not count), else 0, also when the file cannot be read. Needs no `Open`.
    int IsExistTable() const;

    static const zrl::db::TableDef& Table();
};
