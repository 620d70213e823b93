// The older layouts of TB_FRMSTD, read by the database migrator (and written the same way): version 11 (the
// current columns 1 to 30), version 12 (columns 1 to 32, three text columns and a number column it never reads,
// and one column of packed flags: 10 when the process suppress is on, plus 1 when the up/down direction is
// flipped) and version 13 (columns 1 to 34). Each offers the operations of the current class over its own
// columns (SJxFrmStdRows), with these differences:
// - the file paths, and the folder names, lie below the object's creation place as it is (not trimmed),
//   not below each row's own;
// - version 11 reads `GetSpecial` from the form type (2: special), not from the special column; a form
//   name found is a forming when it is not special;
// - version 12 reads and writes `ProcessSuppress` and `FlipUpDownDirection` in its packed column; a single
//   flag's editor keeps the other flag's digit;
// - none has `IsCrossSectionPress` or the one-argument `GetFormTypeFromFormName`.
#pragma once

#include "datastore/tables/form/SJxFrmStd.h"

struct ZRL_EXPORT tagSJxFrmStd_v11 {
    ZRL_FRMSTD_VALUES_1_30
    ZRL_FRMSTD_FLAGS_1_30
};

struct ZRL_EXPORT tagSJxFrmStd_v12 {
    ZRL_FRMSTD_VALUES_1_30
    ZRL_FRMSTD_VALUES_31_32
    int ProcessSuppress;     // the packed column
    int FlipUpDownDirection; // the packed column
    ZRL_FRMSTD_FLAGS_1_30
    ZRL_FRMSTD_FLAGS_31_32
};

struct ZRL_EXPORT tagSJxFrmStd_v13 {
    ZRL_FRMSTD_VALUES_1_30
    ZRL_FRMSTD_VALUES_31_32
    ZRL_FRMSTD_VALUES_33_34
    ZRL_FRMSTD_FLAGS_1_30
    ZRL_FRMSTD_FLAGS_31_32
    ZRL_FRMSTD_FLAGS_33_34
};

template <> struct zrl::db::FrmStdLayout<tagSJxFrmStd_v11> {
    static constexpr bool placeOfObject = true;
    static constexpr bool specialByFormType = true;
    static constexpr bool packedFlags = false;
};
template <> struct zrl::db::FrmStdLayout<tagSJxFrmStd_v12> {
    static constexpr bool placeOfObject = true;
    static constexpr bool specialByFormType = false;
    static constexpr bool packedFlags = true;
};

#define ZRL_FRMSTD_OLD_LAYOUT(Class)                                                                                   \
    class ZRL_EXPORT Class : public SJxFrmStdRows<tag##Class, Class> {                                                 \
    public:                                                                                                            \
        Class();                                                                                                       \
        /* Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`. */       \
        Class(LONG32& result, const tag##Class* criteria);                                                             \
        ~Class() override;                                                                                             \
        static const zrl::db::TableDef& Table();                                                                       \
    };

ZRL_FRMSTD_OLD_LAYOUT(SJxFrmStd_v11)
ZRL_FRMSTD_OLD_LAYOUT(SJxFrmStd_v12)
ZRL_FRMSTD_OLD_LAYOUT(SJxFrmStd_v13)

extern template class SJxFrmStdRows<tagSJxFrmStd_v11, SJxFrmStd_v11>;
extern template class SJxFrmStdRows<tagSJxFrmStd_v12, SJxFrmStd_v12>;
extern template class SJxFrmStdRows<tagSJxFrmStd_v13, SJxFrmStd_v13>;
