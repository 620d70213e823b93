// The tables of the estimation database: the row-table pattern (search texts, key allocation, the convert
// mode, two writers), the one-row tables (version row and its registration lock, options, machine masters
// with bracketed names, older layouts), and the upgrade of an estimation database made before these tables.
#include "datastore/core/RecordText.h"
#include "datastore/core/Schema.h"
#include "datastore/tables/estm/costs/SJxBlkMst.h"
#include "datastore/tables/estm/costs/SJxLotMst.h"
#include "datastore/tables/estm/costs/SJxMatCst.h"
#include "datastore/tables/estm/costs/SJxMatCst_v12.h"
#include "datastore/tables/estm/masters/SJxCmpMst.h"
#include "datastore/tables/estm/masters/SJxLasMst.h"
#include "datastore/tables/estm/masters/SJxLasMst_v12.h"
#include "datastore/tables/estm/masters/SJxNctMst.h"
#include "datastore/tables/estm/masters/SJxNctMst_v12.h"
#include "datastore/tables/estm/system/SJxEstOpt.h"
#include "datastore/tables/estm/system/SJxEstSys.h"
#include "datastore/tables/estm/unfolded/SJxBend.h"
#include "datastore/tables/estm/unfolded/SJxFrmSpl.h"
#include "datastore/tables/estm/unfolded/SJxNoch.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using zrl::WStr;
using zrl::db::CopyText;
using zrl::db::DbFile;
using zrl::db::FormatReal;
using namespace zrl::db::testing;

namespace {

using EstimationTablesTest = SeededHomeTest;

clSJxBend Bend(LONG32 unfold, double angle, const WStr& comment = u"") {
    clSJxBend b;
    b.UnfoldID = unfold;
    b.Angle = angle;
    b.Group1ID = 0;
    b.Group2ID = 0;
    b.ZBendID = 0;
    EXPECT_TRUE(CopyText(b.Comment, comment));
    return b;
}

std::vector<LONG32> BendIds(SJxBend& bends) {
    std::vector<LONG32> ids;
    for (; !bends.IsEOF(); bends.MoveNext()) {
        LONG32 id = 0;
        bends.GetBendID(id);
        ids.push_back(id);
    }
    return ids;
}

TEST_F(EstimationTablesTest, ARecordAfterInitHasItsKeyAndLinksAtMinusOneAndCopiesKeepTheFlags) {
    clSJxBend b;
    EXPECT_EQ(b.BendID, -1);
    EXPECT_EQ(b.UnfoldID, -1);
    EXPECT_EQ(b.Group1ID, -1);
    EXPECT_EQ(b.Group2ID, -1);
    EXPECT_EQ(b.ZBendID, -1);
    EXPECT_EQ(b.BendType, 0);
    EXPECT_EQ(b.Comment[0], u'\0');
    EXPECT_EQ(b.SearchComment, 0);
    b.SearchAngle = 1;
    const clSJxBend copy = b;
    EXPECT_EQ(copy.SearchAngle, 1);
    clSJxLotMst lot;
    EXPECT_EQ(lot.MaxLotNum, 0) << "a table without key allocation starts at 0";
}

TEST_F(EstimationTablesTest, SearchTextsJoinTheFlaggedFieldsInFieldOrder) {
    SJxBend bends;
    ASSERT_EQ(bends.Open(), -1);
    ASSERT_EQ(bends.AddRecord(Bend(12, 90.0, u"A")), 1);
    ASSERT_EQ(bends.AddRecord(Bend(12, 0.1, u"Tom's")), 1);
    ASSERT_EQ(bends.AddRecord(Bend(13, 0.1000004)), 1);

    struct Case {
        const char* what;
        void (*set)(clSJxBend&);
        const char16_t* text;
        int rows;
    };
    const Case cases[] = {
        {"no flag", [](clSJxBend&) {}, u"SELECT * FROM Bends ORDER BY BendID ASC", 3},
        {"comment before unfold, flags set in the other order",
         [](clSJxBend& c) {
             CopyText(c.Comment, u"A");
             c.SearchComment = 1;
             c.UnfoldID = 12;
             c.SearchUnfoldID = 1;
         },
         u"SELECT * FROM Bends WHERE UnfoldID = 12 AND Comment = 'A' ORDER BY BendID ASC", 1},
        {"double with six decimals",
         [](clSJxBend& c) {
             c.Angle = 90;
             c.SearchAngle = 1;
         },
         u"SELECT * FROM Bends WHERE Angle = 90.000000 ORDER BY BendID ASC", 1},
        {"a value beyond the sixth decimal is another value",
         [](clSJxBend& c) {
             c.Angle = 0.1;
             c.SearchAngle = 1;
         },
         u"SELECT * FROM Bends WHERE Angle = 0.100000 ORDER BY BendID ASC", 1},
        {"quote doubled",
         [](clSJxBend& c) {
             CopyText(c.Comment, u"Tom's");
             c.SearchComment = 1;
         },
         u"SELECT * FROM Bends WHERE Comment = 'Tom''s' ORDER BY BendID ASC", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clSJxBend criteria;
        c.set(criteria);
        SqlLog log;
        ASSERT_EQ(bends.Open(criteria), 1);
        EXPECT_EQ(log.LastOn(u"Bends"), c.text);
        EXPECT_EQ(bends.GetRecordCount(), c.rows);
    }
}

TEST_F(EstimationTablesTest, KeysAreTheLargestKeyPlusOneAndTheConvertModeKeepsTheRecordsKey) {
    struct Case {
        const char* what;
        std::vector<LONG32> stored; // written in convert mode
        LONG32 next;
    };
    const Case cases[] = {
        {"empty table", {}, 1},
        {"keys 3, 7, 5", {3, 7, 5}, 8},
        {"only negative keys", {-4, -1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sql(DbFile::Estm, "DELETE FROM Bends");
        SJxBend bends;
        EXPECT_EQ(bends.Open(), -1) << "an empty table";
        bends.SetConvertMode(1);
        for (LONG32 key : c.stored) {
            clSJxBend b = Bend(1, 0.0);
            b.BendID = key;
            ASSERT_EQ(bends.AddRecord(b), 1);
            LONG32 id = 0;
            bends.GetBendID(id);
            EXPECT_EQ(id, key) << "stored unchanged";
        }
        bends.SetConvertMode(0);
        ASSERT_EQ(bends.AddRecord(Bend(1, 0.0)), 1);
        LONG32 id = 0;
        bends.GetBendID(id);
        EXPECT_EQ(id, c.next) << "the appended row stays current";
    }
}

TEST_F(EstimationTablesTest, TwoWritersHandedTheSameKeyCannotBothStoreIt) {
    SJxBend first;
    SJxBend second;
    ASSERT_EQ(first.Open(), -1);
    ASSERT_EQ(second.Open(), -1);
    ASSERT_EQ(first.AddRecord(Bend(1, 90.0, u"first")), 1);

    // The second writer scanned before the first appended: it comes with key 1 too.
    second.SetConvertMode(1);
    clSJxBend late = Bend(2, 45.0, u"second");
    late.BendID = 1;
    const std::size_t boxes = Boxes();
    EXPECT_EQ(second.AddRecord(late), 0);
    EXPECT_GT(Boxes(), boxes) << "reported";
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT BendID, UnfoldID, Comment FROM Bends"), "1|1|first\n")
        << "nothing of the second row was written";

    // Without the convert mode the second writer scans again and gets the next key.
    second.SetConvertMode(0);
    EXPECT_EQ(second.AddRecord(late), 1);
    ASSERT_EQ(first.Open(), 1);
    EXPECT_EQ(BendIds(first), (std::vector<LONG32>{1, 2}));
}

TEST_F(EstimationTablesTest, EditRecordNeverChangesTheKeyAndRefusesWhatDoesNotFit) {
    SJxBend bends;
    ASSERT_EQ(bends.Open(), -1);
    ASSERT_EQ(bends.AddRecord(Bend(5, 30.0, u"old")), 1);
    ASSERT_EQ(bends.AddRecord(Bend(5, 60.0, u"other")), 1);
    clSJxBend criteria;
    criteria.Angle = 30.0;
    criteria.SearchAngle = 1;
    ASSERT_EQ(bends.Open(criteria), 1);
    clSJxBend changed = Bend(6, 35.0, u"new");
    changed.BendID = 2; // would collide with the other row
    EXPECT_EQ(bends.EditRecord(changed), 1);
    EXPECT_EQ(bends.Commit(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT BendID, UnfoldID, Angle, Comment FROM Bends ORDER BY BendID"),
              "1|6|35.0|new\n2|5|60.0|other\n");

    // A text too long for its column: refused with 0 by the editor, the record and the append.
    const WStr tooLong(257, u'x');
    EXPECT_EQ(bends.EditComment(tooLong), 0);
    EXPECT_EQ(bends.EditComment(WStr(256, u'y')), 1) << "the full width fits";
    EXPECT_EQ(bends.Commit(), 1);
    SJxFrmSpl formings;
    ASSERT_EQ(formings.Open(), -1);
    clSJxFrmSpl f;
    const WStr name(101, u'n');
    std::copy(name.begin(), name.begin() + 100, f.FormSpclName);
    f.FormSpclName[100] = 0;
    EXPECT_EQ(formings.AddRecord(f), 1) << "100 characters fit";
    SJxEstOpt options;
    ASSERT_EQ(options.Open(), 1);
    EXPECT_EQ(options.EditPriceString(WStr(17, u'p')), 0);
    EXPECT_EQ(options.EditCsvFilePath(WStr(511, u'c')), 0);
    EXPECT_EQ(options.EditCsvFilePath(WStr(510, u'c')), 1);
    EXPECT_EQ(options.Commit(), 1);
    const std::string before = QueryRows(FileOf(DbFile::Estm), "SELECT * FROM Bends");
    clSJxBend bad = Bend(9, 1.0);
    bad.Comment[0] = 0xD800; // a lone surrogate
    bad.Comment[1] = 0;
    EXPECT_EQ(bends.AddRecord(bad), 0);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT * FROM Bends"), before) << "nothing half-written";
}

TEST_F(EstimationTablesTest, NullColumnsReadAsZeroOrEmptyAndAYesNoKeepsTheFieldsValue) {
    Sql(DbFile::Estm, "INSERT INTO FormingSpecial VALUES (4, NULL, NULL, 'T', NULL, NULL, 1.5, NULL, NULL, NULL, NULL);"
                      "INSERT INTO FormingSpecial VALUES (5, 1, 'n', 'T', 0, 0, 0, 0, 0, -1, 'c');"
                      "DELETE FROM MaterialCostMaster;"
                      "INSERT INTO MaterialCostMaster VALUES ('Steel ''B''', 0.5, NULL);");
    SJxFrmSpl formings;
    ASSERT_EQ(formings.Open(), 1);
    clSJxFrmSpl r;
    r.ExtProcess = 1;
    EXPECT_EQ(formings.GetRecord(r), 1);
    EXPECT_EQ(r.FormSpclID, 4);
    EXPECT_EQ(r.UnfoldID, 0);
    EXPECT_EQ(r.FormSpclName[0], u'\0');
    EXPECT_DOUBLE_EQ(r.BaseY, 1.5);
    EXPECT_EQ(r.ExtProcess, 1) << "a NULL Yes/No leaves the field";
    formings.MoveNext();
    EXPECT_EQ(formings.GetRecord(r), 1);
    EXPECT_EQ(r.ExtProcess, 1) << "a stored -1 reads 1";

    // Written back, the NULLs become values.
    ASSERT_EQ(formings.MoveFirst(), 1);
    clSJxFrmSpl back;
    ASSERT_EQ(formings.GetRecord(back), 1);
    back.ExtProcess = 0;
    EXPECT_EQ(formings.EditRecord(back), 1);
    EXPECT_EQ(formings.Commit(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT * FROM FormingSpecial WHERE FormSpclID = 4"),
              "4|0||T|0|0.0|1.5|0.0|0|0|\n");

    SJxMatCst costs;
    clSJxMatCst criteria;
    CopyText(criteria.MaterialName, u"Steel 'B'");
    criteria.SearchMaterialName = 1;
    SqlLog log;
    ASSERT_EQ(costs.Open(criteria), 1);
    EXPECT_EQ(log.LastOn(u"MaterialCostMaster"),
              u"SELECT * FROM MaterialCostMaster WHERE MaterialName = 'Steel ''B''' ORDER BY MaterialName ASC");
    clSJxMatCst m;
    m.Density = 9;
    ASSERT_EQ(costs.GetRecord(m), 1);
    EXPECT_FLOAT_EQ(m.UnitCost, 0.5F);
    EXPECT_EQ(m.Density, 0.0);
    SJxMatCst_v12 old;
    clSJxMatCst_v12 oldCriteria;
    CopyText(oldCriteria.MaterialName, u"Steel 'B'");
    oldCriteria.SearchMaterialName = 1;
    EXPECT_EQ(old.Open(oldCriteria), 0) << "the older layout does not bind the current table";
    EXPECT_EQ(log.LastOn(u"MaterialCostMaster"),
              u"SELECT * FROM MaterialCostMaster WHERE MaterialName = 'Steel ''B''' ORDER BY MaterialName ASC");
}

TEST_F(EstimationTablesTest, FloatsOfTheMastersAreFoundByTheValueTheyWereStoredWith) {
    SJxLotMst lots;
    ASSERT_EQ(lots.Open(), -1);
    struct Lot {
        LONG32 max;
        float factor;
    };
    for (const Lot& l : {Lot{100, 0.9F}, Lot{10, 1.1F}, Lot{50, 0.1F}, Lot{50, 0.3F}}) {
        clSJxLotMst r;
        r.MaxLotNum = l.max;
        r.LotFactor = l.factor;
        ASSERT_EQ(lots.AddRecord(r), 1) << "the same lot size may come twice";
    }
    ASSERT_EQ(lots.Open(), 1);
    std::vector<LONG32> order;
    for (; !lots.IsEOF(); lots.MoveNext()) {
        LONG32 max = 0;
        lots.GetMaxLotNum(max);
        order.push_back(max);
    }
    EXPECT_EQ(order, (std::vector<LONG32>{10, 50, 50, 100}));

    struct Case {
        const char* what;
        float factor;
        const char16_t* text;
        int rows;
    };
    const Case cases[] = {
        {"0.1 as a float", 0.1F, u"SELECT * FROM LotFactorMaster WHERE LotFactor = 0.100000 ORDER BY MaxLotNum ASC", 1},
        {"1.1 as a float", 1.1F, u"SELECT * FROM LotFactorMaster WHERE LotFactor = 1.100000 ORDER BY MaxLotNum ASC", 1},
        {"a float that prints as a stored one", 0.3F + 1e-7F,
         u"SELECT * FROM LotFactorMaster WHERE LotFactor = 0.300000 ORDER BY MaxLotNum ASC", 1},
        {"a float that differs in the sixth decimal", 0.300001F,
         u"SELECT * FROM LotFactorMaster WHERE LotFactor = 0.300001 ORDER BY MaxLotNum ASC", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clSJxLotMst criteria;
        criteria.LotFactor = c.factor;
        criteria.SearchLotFactor = 1;
        SqlLog log;
        const LONG32 opened = lots.Open(criteria);
        EXPECT_EQ(opened, c.rows ? 1 : -1);
        EXPECT_EQ(log.LastOn(u"LotFactorMaster"), c.text);
        if (c.rows) {
            float read = 0;
            lots.GetLotFactor(read);
            EXPECT_EQ(FormatReal(read), FormatReal(c.factor));
        }
    }

    clSJxMatCst criteria;
    criteria.Density = 0.0078;
    criteria.SearchDensity = 1;
    SJxMatCst costs;
    SqlLog log;
    ASSERT_EQ(costs.Open(criteria), 1) << "the delivered material";
    EXPECT_EQ(log.LastOn(u"MaterialCostMaster"),
              u"SELECT * FROM MaterialCostMaster WHERE Density = 0.007800 ORDER BY MaterialName ASC");
    float unitCost = 0;
    costs.GetUnitCost(unitCost);
    EXPECT_FLOAT_EQ(unitCost, 0.12F);
}

TEST_F(EstimationTablesTest, MachineMastersWithBracketedNamesReadAndWriteTheirRow) {
    SJxLasMst laser;
    SqlLog log;
    ASSERT_EQ(laser.Open(), 1);
    EXPECT_EQ(log.LastOn(u"[LASER-Master]"), u"SELECT * FROM [LASER-Master]");
    clSJxLasMst l;
    ASSERT_EQ(laser.GetRecord(l), 1);
    EXPECT_EQ(l.OuterShapeJointNum, 3);
    l.Coefficient = 1.25F;
    l.OuterShapeJointNum = 4;
    EXPECT_EQ(laser.EditRecord(l), 1);
    EXPECT_EQ(laser.Commit(), 1);
    SJxLasMst again;
    ASSERT_EQ(again.Open(), 1);
    float coefficient = 0;
    LONG32 joints = 0;
    again.GetCoefficient(coefficient);
    again.GetOuterShapeJointNum(joints);
    EXPECT_EQ(coefficient, 1.25F);
    EXPECT_EQ(joints, 4);

    SJxNctMst punch;
    SJxCmpMst combination;
    SJxBlkMst blank;
    ASSERT_EQ(punch.Open(), 1);
    ASSERT_EQ(combination.Open(), 1);
    ASSERT_EQ(blank.Open(), 1);
    EXPECT_EQ(log.LastOn(u"[NCT-Master]"), u"SELECT * FROM [NCT-Master]");
    EXPECT_EQ(log.LastOn(u"[CMP-Master]"), u"SELECT * FROM [CMP-Master]");
    EXPECT_EQ(log.LastOn(u"BlankChargeMaster"), u"SELECT * FROM BlankChargeMaster");
    Sql(DbFile::Estm, "UPDATE BlankChargeMaster SET LASERcharge = NULL");
    ASSERT_EQ(blank.Open(), 1);
    clSJxBlkMst b;
    b.LASERcharge = 7;
    ASSERT_EQ(blank.GetRecord(b), 1);
    EXPECT_EQ(b.LASERcharge, 0.0F);
    EXPECT_GT(b.NCTcharge, 0.0F);

    // The older layouts read only a table of their own layout, also under a bracketed name.
    SJxLasMst_v12 oldLaser;
    EXPECT_EQ(oldLaser.Open(), 0) << "the current table has seven columns";
    const fs::path oldFile = fs::path(SJxDbBase::GetEstmDbFolder()) / "old_estm.mdb";
    RunSql(oldFile, "CREATE TABLE [LASER-Master] (A REAL, B REAL, C REAL, D REAL);"
                    "INSERT INTO [LASER-Master] VALUES (1, 2, 3, 4);"
                    "CREATE TABLE [NCT-Master] (A REAL, B REAL, C REAL, D REAL);"
                    "INSERT INTO [NCT-Master] VALUES (5, 6, 7, 8);");
    oldLaser.SetChangeDB(1);
    oldLaser.SetEstmDbName(oldFile.u16string());
    ASSERT_EQ(oldLaser.Open(), 1);
    clSJxLasMst_v12 ol;
    ASSERT_EQ(oldLaser.GetRecord(ol), 1);
    EXPECT_EQ(ol.ArrangeTime, 1.0F);
    EXPECT_EQ(ol.PiasTime, 4.0F);
    SJxNctMst_v12 oldPunch;
    oldPunch.ReflectChangeDB(&oldLaser);
    ASSERT_EQ(oldPunch.Open(), 1);
    float workChange = 0;
    oldPunch.GetWorkChangeTime(workChange);
    EXPECT_EQ(workChange, 8.0F) << "the fourth column of the older layout";
}

TEST_F(EstimationTablesTest, NotchValuesAreSpreadOverTheParameterColumnsByTheNotchType) {
    SJxNoch notches;
    ASSERT_EQ(notches.Open(), -1);
    struct Case {
        LONG32 type;
        const char* stored;       // P1 to P6
        std::vector<double> back; // GetParam
    };
    const Case cases[] = {
        {1, "0.0|0.0|1.0|2.0|3.0|0.0", {1, 2, 3, 0, 0}}, {2, "1.0|2.0|3.0|4.0|0.0|0.0", {1, 2, 3, 4, 0}},
        {3, "1.0|0.0|2.0|3.0|4.0|5.0", {1, 2, 3, 4, 5}}, {4, "1.0|2.0|0.0|0.0|0.0|0.0", {1, 2, 0, 0, 0}},
        {7, "0.0|0.0|0.0|0.0|1.0|0.0", {1, 0, 0, 0, 0}}, {9, "0.0|0.0|0.0|0.0|0.0|0.0", {0, 0, 0, 0, 0}},
        {0, "0.0|0.0|0.0|0.0|0.0|0.0", {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        clSJxNoch n;
        n.NochType = c.type;
        const double values[5] = {1, 2, 3, 4, 5};
        std::copy(values, values + 5, n.Param);
        ASSERT_EQ(notches.AddRecord(n), 1);
        LONG32 id = 0;
        notches.GetNochID(id);
        EXPECT_EQ(QueryRows(FileOf(DbFile::Estm),
                            "SELECT P1, P2, P3, P4, P5, P6 FROM Noches WHERE NochID = " + std::to_string(id)),
                  std::string(c.stored) + "\n");
        double back[5] = {9, 9, 9, 9, 9};
        notches.GetParam(back);
        EXPECT_EQ(std::vector<double>(back, back + 5), c.back);
    }

    // The edit packs by the record's new type; a row of another type leaves the record's values.
    clSJxNoch criteria;
    criteria.NochID = 2;
    criteria.SearchNochID = 1;
    ASSERT_EQ(notches.Open(criteria), 1);
    clSJxNoch edited;
    ASSERT_EQ(notches.GetRecord(edited), 1);
    edited.NochType = 2;
    const double values[5] = {9, 8, 7, 6, 5};
    std::copy(values, values + 5, edited.Param);
    EXPECT_EQ(notches.EditRecord(edited), 1);
    EXPECT_EQ(notches.Commit(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT NochID, P1, P2, P3, P4, P5, P6 FROM Noches WHERE NochID = 2"),
              "2|9.0|8.0|7.0|6.0|0.0|0.0\n");
    criteria.NochID = 6;
    ASSERT_EQ(notches.Open(criteria), 1);
    clSJxNoch kept;
    kept.Param[0] = 42;
    ASSERT_EQ(notches.GetRecord(kept), 1);
    EXPECT_EQ(kept.Param[0], 42.0) << "type 9 has no map";
}

TEST_F(EstimationTablesTest, TheRegistrationLockKeepsASecondWriterOut) {
    SJxEstSys first;
    SJxEstSys second;
    const fs::path lockFile = fs::path(SJxDbBase::GetEstmDbFolder()) / "sw_estm.lok";
    ASSERT_FALSE(fs::exists(lockFile));
    EXPECT_EQ(first.StartRegistEstimation(), 1) << "never opened";
    EXPECT_TRUE(fs::exists(lockFile));
    EXPECT_EQ(first.StartRegistEstimation(), -8) << "already held by this object";
    EXPECT_EQ(second.StartRegistEstimation(), -8);
    EXPECT_EQ(first.EndRegistEstimation(), 1);
    EXPECT_EQ(first.EndRegistEstimation(), 1) << "nothing held";
    EXPECT_TRUE(fs::exists(lockFile)) << "the file stays and locks nothing";
    EXPECT_EQ(second.StartRegistEstimation(), 1);
    {
        SJxEstSys forgotten;
        second.EndRegistEstimation();
        EXPECT_EQ(forgotten.StartRegistEstimation(), 1);
    }
    EXPECT_EQ(first.StartRegistEstimation(), 1) << "a destroyed holder holds nothing";
    first.EndRegistEstimation();

    ASSERT_EQ(first.Open(), 1);
    WStr version;
    first.GetDBVersion(version);
    EXPECT_EQ(version, u"16.0.0.1");
    Sql(DbFile::Estm, "UPDATE System SET SYSdb_version = NULL");
    ASSERT_EQ(first.Open(), 1);
    first.GetDBVersion(version);
    EXPECT_EQ(version, u"");
}

TEST_F(EstimationTablesTest, AnEstimationDatabaseMadeBeforeTheseTablesGainsThemAndKeepsItsRows) {
    const fs::path file = FileOf(DbFile::Estm);
    fs::remove(file);
    // The estimation database as the schema used to make it: the version row alone.
    RunSql(file, "CREATE TABLE System (SYSdb_version TEXT COLLATE NOCASE);"
                 "INSERT INTO System VALUES ('15.0.0.3');");
    const DataStoreSetupResult result = RunDataStoreSetup();
    EXPECT_FALSE(result.damaged || result.failed) << Narrow(result.problems);
    EXPECT_NE(result.report.find(u"table [LASER-Master]"), WStr::npos) << Narrow(result.report);
    EXPECT_EQ(QueryRows(file, "SELECT * FROM System"), "15.0.0.3\n") << "kept, not seeded again";
    SJxLasMst laser;
    EXPECT_EQ(laser.Open(), 1) << "created with its delivered row";
    SJxBend bends;
    ASSERT_EQ(bends.Open(), -1);
    ASSERT_EQ(bends.AddRecord(Bend(1, 90.0)), 1);

    const std::string stamp = FileStamp(file);
    const DataStoreSetupResult again = RunDataStoreSetup();
    EXPECT_FALSE(again.damaged || again.failed) << Narrow(again.problems);
    EXPECT_NE(again.report.find(u"Kept " + file.u16string() + u": up to date"), WStr::npos) << Narrow(again.report);
    EXPECT_EQ(FileStamp(file), stamp) << "the bracketed tables are found again";
}

} // namespace
