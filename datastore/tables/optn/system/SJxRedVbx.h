// SJxRedVbx: the one row of TB_REDVBX (options database), the options for reading parts from the maker's
// part database into the host: how the inner radius is referred to and entered, with a value; whether
// bend-line forms are not restored and changed parts are saved; the folder for parts; whether mate
// relationships are kept; whether the part comment goes into a document property, and its name.
//
// The older layouts of the table, read by the database migrator: SJxRedVbx_v12 (databases of version 12:
// the first six columns) and SJxRedVbx_v13 (version 13: columns 1 to 8, then a whole number and a real that
// nothing reads or writes, then `PropertyName`).
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_REDVBX_V12_COLUMNS(X)                                                                                      \
    X(IRReferType, Int16, "IRReferType", 0, Plain)                                                                     \
    X(IRInputType, Int16, "IRInputType", 0, Plain)                                                                     \
    X(IRValue, Double, "IRValue", 0, Plain)                                                                            \
    X(NotRestoreBendLineForm, YesNo, "NotRestoreBendLineForm", 0, Plain)                                               \
    X(SaveChangedPart, YesNo, "SaveChangedPart", 0, Plain)                                                             \
    X(PartFolderName, Text, "PartFolderName", 511, Plain)
#define ZRL_REDVBX_MATE_COLUMNS(X)                                                                                     \
    X(KeepMateRelationship, YesNo, "KeepMateRelationship", 0, Plain)                                                   \
    X(CommentToProperty, YesNo, "CommentToProperty", 0, Plain)
#define ZRL_REDVBX_PROPERTY_COLUMNS(X) X(PropertyName, Text, "PropertyName", 101, Plain)
#define ZRL_REDVBX_COLUMNS(X) ZRL_REDVBX_V12_COLUMNS(X) ZRL_REDVBX_MATE_COLUMNS(X) ZRL_REDVBX_PROPERTY_COLUMNS(X)

struct tagSJxRedVbx {
    ZRL_REDVBX_COLUMNS(ZRL_COLUMN_MEMBER)
};

struct tagSJxRedVbx_v12 {
    ZRL_REDVBX_V12_COLUMNS(ZRL_COLUMN_MEMBER)
};

struct tagSJxRedVbx_v13 {
    ZRL_REDVBX_V12_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_REDVBX_MATE_COLUMNS(ZRL_COLUMN_MEMBER)
    // Room for columns 9 and 10, which are neither read nor written.
    LONG32 Unused9;
    double Unused10;
    ZRL_REDVBX_PROPERTY_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxRedVbx : public SJxOptionRow<tagSJxRedVbx> {
public:
    SJxRedVbx();
    ~SJxRedVbx() override;

    ZRL_REDVBX_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxRedVbx_v12 : public SJxOptionRow<tagSJxRedVbx_v12> {
public:
    SJxRedVbx_v12();
    ~SJxRedVbx_v12() override;

    ZRL_REDVBX_V12_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxRedVbx_v13 : public SJxOptionRow<tagSJxRedVbx_v13> {
public:
    SJxRedVbx_v13();
    ~SJxRedVbx_v13() override;

    ZRL_REDVBX_V12_COLUMNS(ZRL_COLUMN_DECLARE)
    ZRL_REDVBX_MATE_COLUMNS(ZRL_COLUMN_DECLARE)
    ZRL_REDVBX_PROPERTY_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};
