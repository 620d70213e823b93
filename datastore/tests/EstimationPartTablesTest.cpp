// The estimation tables of products and parts: part registration (material data, one row per name, the
// registration date, deletions), the product tables and their deletions, the tables that refuse a record
// without a required column, the user property tables, and the weld and Z-bend rows.
#include "datastore/core/RecordText.h"
#include "datastore/tables/estm/parts/SJxPrtInf.h"
#include "datastore/tables/estm/processes/SJxAsyPrc.h"
#include "datastore/tables/estm/processes/SJxAsyPrc_v12.h"
#include "datastore/tables/estm/processes/SJxProc.h"
#include "datastore/tables/estm/products/SJxProAsy.h"
#include "datastore/tables/estm/products/SJxProCmt.h"
#include "datastore/tables/estm/products/SJxProInf.h"
#include "datastore/tables/estm/products/SJxProInf_v12.h"
#include "datastore/tables/estm/products/SJxProPrt.h"
#include "datastore/tables/estm/products/SJxProWed.h"
#include "datastore/tables/estm/properties/SJxOutUsr.h"
#include "datastore/tables/estm/properties/SJxRgtFld.h"
#include "datastore/tables/estm/properties/SJxRgtUsr.h"
#include "datastore/tables/estm/unfolded/SJxUnfInf.h"
#include "datastore/tables/estm/unfolded/SJxZBend.h"
#include "datastore/tables/estm/welding/SJxWedDif.h"
#include "datastore/tables/estm/welding/SJxWedPrc.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

using zrl::WStr;
using zrl::db::CopyText;
using zrl::db::DbFile;
using zrl::db::TextOf;
using namespace zrl::db::testing;

namespace {

using EstimationPartTablesTest = SeededHomeTest;

clSJxPrtInf Part(const WStr& name, const WStr& material, LONG32 unitType = 0) {
    clSJxPrtInf p;
    EXPECT_TRUE(CopyText(p.PartName, name));
    EXPECT_TRUE(CopyText(p.Material, material));
    p.UnitType = unitType;
    p.LotNum = 7;
    p.Cost = 99.0;
    return p;
}

TEST_F(EstimationPartTablesTest, RegisteringAPartTakesItsMaterialDataAndKeepsOneRowPerName) {
    SJxPrtInf parts;
    ASSERT_EQ(parts.Open(), -1);
    struct Case {
        const char* what;
        clSJxPrtInf part;
        const char* stored; // Material|Thickness|Density|MaterialName|LotNum|Cost|UnitType
    };
    const Case cases[] = {
        {"a raw material the master has", Part(u"Bracket", u"SPCC1.0", 1), "SPCC1.0|1.0|0.0078|SPCC|1|0.0|1"},
        {"a raw material the master lacks, unit 0", Part(u"Cover", u"XYZ9.9"), "XYZ9.9|1.0|0.0078|SPC|1|0.0|1"},
        {"the same in inch units", Part(u"Lid", u"XYZ9.9", 2), "XYZ9.9|0.0393700787401575|0.28179294|SPC|1|0.0|2"},
        {"no material", Part(u"Frame", u""), " |0.0|0.0| |1|0.0|1"},
    };
    LONG32 key = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(parts.AddRecord(c.part), 1);
        LONG32 id = 0;
        parts.GetPartID(id);
        EXPECT_EQ(id, ++key) << "the object stands on the new row";
        const std::string name = zrl::text::ToUtf8(TextOf(c.part.PartName));
        EXPECT_EQ(QueryRows(FileOf(DbFile::Estm),
                            "SELECT Material, round(Thickness, 16), round(Density, 12), MaterialName, LotNum, Cost, "
                            "UnitType FROM PartInfo WHERE PartName = '" +
                                name + "'"),
                  std::string(c.stored) + "\n");
        const std::string date =
            QueryRows(FileOf(DbFile::Estm), "SELECT CreateDate FROM PartInfo WHERE PartName = '" + name + "'");
        EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}\n)"))) << date;
    }

    // A name already present: its row is updated and keeps its key; the cursor stands on it.
    clSJxPrtInf again = Part(u"Cover", u"SPCC1.0", 1);
    CopyText(again.PartComment, u"second registration");
    ASSERT_EQ(parts.Open(), 1);
    ASSERT_EQ(parts.AddRecord(again, u"2009/11/30 08:15"), 1);
    LONG32 id = 0;
    parts.GetPartID(id);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm),
                        "SELECT count(*), max(PartComment), max(MaterialName) FROM PartInfo WHERE "
                        "PartName = 'Cover'"),
              "1|second registration|SPCC\n");

    // A given date is stored as it is; in convert mode the record's key and material data are kept.
    parts.SetConvertMode(1);
    clSJxPrtInf copied = Part(u"Cover", u"", 1);
    copied.PartID = 40;
    copied.Thickness = 2.5;
    CopyText(copied.MaterialName, u"AL");
    ASSERT_EQ(parts.AddRecord(copied, u"2009/11/30 08:15"), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT Thickness, MaterialName, CreateDate, LotNum FROM PartInfo WHERE "
                                              "PartID = 40"),
              "2.5|AL|2009/11/30 08:15|1\n");
}

TEST_F(EstimationPartTablesTest, ARecordWithoutARequiredColumnIsRefusedAndNothingChanges) {
    SJxPrtInf parts;
    ASSERT_EQ(parts.Open(), -1);
    ASSERT_EQ(parts.AddRecord(Part(u"Bracket", u"SPCC1.0")), 1);
    const std::string before = QueryRows(FileOf(DbFile::Estm), "SELECT * FROM PartInfo");

    SJxOutUsr output;
    SJxRgtUsr registered;
    ASSERT_EQ(output.Open(), -1);
    ASSERT_EQ(registered.Open(), -1);
    struct Case {
        const char* what;
        std::function<LONG32()> write;
    };
    const Case cases[] = {
        {"a part without a name", [&] { return parts.AddRecord(Part(u"", u"SPCC1.0")); }},
        {"an edit without a material", [&] { return parts.EditRecord(Part(u"Bracket", u"")); }},
        {"an edit without a name", [&] { return parts.EditRecord(Part(u"", u"SPCC1.0")); }},
        {"an existing part registered without a material", [&] { return parts.AddRecord(Part(u"Bracket", u"")); }},
        {"an output property without a name", [&] { return output.AddRecord(clSJxOutUsr()); }},
        {"a registered property without a name", [&] { return registered.AddRecord(clSJxRgtUsr()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(parts.Open(), 1);
        EXPECT_EQ(c.write(), 0);
        EXPECT_EQ(parts.Commit(), 1);
        EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT * FROM PartInfo"), before);
        EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT count(*) FROM OutputUserProperty"), "0\n");
        EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT count(*) FROM RegistUserProperty"), "0\n");
    }

    // The edit of a complete record stamps the current date, whatever the record holds.
    clSJxPrtInf edited = Part(u"Bracket", u"SPCC1.0");
    CopyText(edited.CreateDate, u"2001/01/01 00:00");
    edited.PartID = 77;
    ASSERT_EQ(parts.Open(), 1);
    EXPECT_EQ(parts.EditRecord(edited), 1);
    EXPECT_EQ(parts.Commit(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT PartID, CreateDate <> '2001/01/01 00:00' FROM PartInfo"),
              "1|1\n");
}

TEST_F(EstimationPartTablesTest, PartDeletionsRemoveWhatTheySayAndNothingElse) {
    Sql(DbFile::Estm,
        "INSERT INTO PartInfo (PartID, PartName, PartType, UnitType) VALUES (1, 'a', 0, 1), (2, 'b', 1, 2), "
        "(3, 'c', NULL, 7);"
        "INSERT INTO UnfoldDrawingInfo (UnfoldID, PartID) VALUES (5, 2), (4, 2), (6, 3);");
    SJxPrtInf parts;
    ASSERT_EQ(parts.Open(), 1);
    WStr unit;
    EXPECT_EQ(parts.GetUnitName(unit), 1);
    EXPECT_EQ(unit, u"mm");
    parts.MoveLast();
    EXPECT_LT(parts.GetUnitName(unit), 0) << "unit 7 is not in the unit master";
    EXPECT_EQ(unit, u"");
    EXPECT_EQ(parts.EditUnitName(u"inch"), 1);
    EXPECT_EQ(parts.Commit(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT UnitType FROM PartInfo WHERE PartID = 3"), "2\n");

    EXPECT_EQ(parts.DeletePart(2), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT UnfoldID FROM UnfoldDrawingInfo ORDER BY UnfoldID"), "5\n6\n")
        << "the part's first flat pattern";
    EXPECT_EQ(parts.DeletePart(9), 1) << "nothing to delete";
    EXPECT_EQ(parts.DeleteAllParts(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT PartID FROM PartInfo"), "2\n") << "kinds 0 and NULL go";
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT count(*) FROM UnfoldDrawingInfo"), "2\n");
}

TEST_F(EstimationPartTablesTest, ProductsStartWithLotSizeOneAndAreDeletedWithTheirComposition) {
    SJxProInf products;
    ASSERT_EQ(products.Open(), -1);
    clSJxProInf p;
    EXPECT_EQ(p.LotNum, 1);
    p.LotNum = 12;
    CopyText(p.ProductName, u"Tom's frame");
    ASSERT_EQ(products.AddRecord(p), 1);
    ASSERT_EQ(products.AddRecord(p), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT ProductID, LotNum FROM ProductInfo"), "1|1\n2|1\n");

    SJxProPrt composition;
    ASSERT_EQ(composition.Open(), -1);
    for (LONG32 product : {1, 2, 1}) {
        clSJxProPrt row;
        row.ProductID = product;
        row.PartID = 10 + product;
        ASSERT_EQ(composition.AddRecord(row), 1);
    }
    EXPECT_EQ(composition.ClearComposition(1), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT ProductID, PartID FROM ProductPartInfo"), "2|12\n");
    EXPECT_EQ(composition.ClearComposition(5), 1) << "a product without parts";

    // The assembly rows keep their product on editing.
    SJxProAsy assembly;
    ASSERT_EQ(assembly.Open(), -1);
    clSJxProAsy a;
    a.ProductID = 2;
    CopyText(a.AssyProcName, u"Spot");
    ASSERT_EQ(assembly.AddRecord(a), 1);
    a.ProductID = 9;
    a.AssyProcNum = 4;
    EXPECT_EQ(assembly.EditRecord(a), 1);
    EXPECT_EQ(assembly.Commit(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT ProductID, AssyProcNum FROM ProductAssyInfo"), "2|4\n");

    // Conditions are joined in column order and texts quoted.
    SJxProCmt comments;
    clSJxProCmt criteria;
    criteria.TitleID = 2;
    criteria.CondTitleID = 1;
    criteria.ProductID = 3;
    criteria.CondProductID = 1;
    SqlLog log;
    EXPECT_EQ(comments.Open(criteria), -1);
    EXPECT_EQ(log.LastOn(u"ProductComment"),
              u"SELECT * FROM ProductComment WHERE ProductID = 3 AND TitleID = 2 ORDER BY ProductID, TitleID ASC");
    clSJxProInf byName;
    CopyText(byName.ProductName, u"Tom's frame");
    byName.CondProductName = 1;
    ASSERT_EQ(products.Open(byName), 1);
    EXPECT_EQ(products.GetRecordCount(), 2);

    EXPECT_EQ(products.DeleteAllProducts(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT count(*) FROM ProductInfo"), "0\n");
    EXPECT_EQ(products.DeleteAllProducts(), 1) << "an empty table";
}

TEST_F(EstimationPartTablesTest, RegisteredPropertiesStoreTheValueTheirTypeSelects) {
    SJxRgtUsr properties;
    ASSERT_EQ(properties.Open(), -1);
    struct Case {
        LONG32 type;
        const char* stored; // ValueOfText|ValueOfDate|ValueOfNumeric|ValueOfYesNo
    };
    const Case cases[] = {{0, "t||0.0|0"}, {1, "|d|0.0|0"}, {2, "||2.5|0"}, {3, "||0.0|-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        clSJxRgtUsr r;
        CopyText(r.Name, u"Weight");
        r.PartID = 4;
        r.Type = c.type;
        CopyText(r.ValueOfText, u"t");
        CopyText(r.ValueOfDate, u"d");
        r.ValueOfNumeric = 2.5;
        r.ValueOfYesNo = 1;
        ASSERT_EQ(properties.AddRecord(r), 1);
        LONG32 id = 0;
        properties.GetPropertyID(id);
        EXPECT_EQ(QueryRows(FileOf(DbFile::Estm),
                            "SELECT ValueOfText, ValueOfDate, ValueOfNumeric, ValueOfYesNo FROM RegistUserProperty "
                            "WHERE PropertyID = " +
                                std::to_string(id)),
                  std::string(c.stored) + "\n");
    }
    clSJxRgtUsr yes;
    yes.ValueOfYesNo = 1;
    yes.CondValueOfYesNo = 1;
    ASSERT_EQ(properties.Open(yes), 1);
    EXPECT_EQ(properties.GetRecordCount(), 1) << "a yes/no condition finds the rows stored as true";

    SJxRgtFld fields;
    ASSERT_EQ(fields.Open(), -1);
    for (LONG32 type : {3, 1, 2}) {
        clSJxRgtFld f;
        f.RegistFieldType = type;
        ASSERT_EQ(fields.AddRecord(f), 1);
    }
    ASSERT_EQ(fields.Open(), 1);
    std::vector<LONG32> order;
    for (; !fields.IsEOF(); fields.MoveNext()) {
        LONG32 type = 0;
        fields.GetRgtFldType(type);
        order.push_back(type);
    }
    EXPECT_EQ(order, (std::vector<LONG32>{1, 2, 3}));
}

TEST_F(EstimationPartTablesTest, APartsRegisteredPropertiesComeFromItsRowAndItsFlatPattern) {
    Sql(DbFile::Prop, "INSERT INTO TB_UDPRGT VALUES (1, 0, 'Part Name'), (2, 0, 'Unit'), (6, 2, 'Unfold Width'), "
                      "(11, 2, 'Weight'), (13, 0, 'Other');");
    Sql(DbFile::Estm, "INSERT INTO PartInfo (PartID, PartName, UnitType) VALUES (3, 'Bracket', 2);"
                      "INSERT INTO UnfoldDrawingInfo (UnfoldID, PartID, PosOfBottomLeftX, PosOfUpperRightX, WeightAll) "
                      "VALUES (1, 3, 10.0, 250.5, 0.75);");
    SJxRgtUsr properties;
    EXPECT_EQ(properties.CreateRecord(9), -1) << "no such part";
    EXPECT_EQ(properties.CreateRecord(3), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT PropertyID, PartID, RegistFieldType, Name, Type, ValueOfText, "
                                              "ValueOfNumeric FROM RegistUserProperty ORDER BY PropertyID"),
              "1|3|1|Part Name|0|Bracket|0.0\n"
              "2|3|2|Unit|0|inch|0.0\n"
              "3|3|6|Unfold Width|2||240.5\n"
              "4|3|11|Weight|2||0.75\n"
              "5|3|13|Other|0|inch|0.0\n");
}

TEST_F(EstimationPartTablesTest, AnOlderDatabaseIsReadThroughTheOlderLayoutsAndCopiedWithItsKeys) {
    const std::filesystem::path old = std::filesystem::path(SJxDbBase::GetEstmDbFolder()) / "v12_estm.mdb";
    RunSql(old, "CREATE TABLE ProductInfo (ProductID INTEGER, ProductName TEXT, Customer TEXT, Comment TEXT);"
                "INSERT INTO ProductInfo VALUES (7, 'Frame', 'ACME', NULL), (3, 'Tom''s rack', '', '');"
                "CREATE TABLE AssyProcMaster (AssyProcName TEXT, ProcNumTakt REAL, ProcLengthTakt REAL);"
                "INSERT INTO AssyProcMaster VALUES ('Spot ''A''', 1.5, 0.25);");
    SJxProInf_v12 oldProducts;
    oldProducts.SetChangeDB(1);
    oldProducts.SetEstmDbName(old.u16string());
    SJxProInf current;
    current.ReflectChangeDB(&oldProducts);
    EXPECT_EQ(current.Open(), 0) << "the current layout does not bind the older table";

    // The copy of the migration: into the current database, in convert mode, keys kept, lot size 1.
    SJxProInf products;
    ASSERT_EQ(products.Open(), -1);
    products.SetConvertMode(1);
    ASSERT_EQ(oldProducts.Open(), 1);
    for (; !oldProducts.IsEOF(); oldProducts.MoveNext()) {
        clSJxProInf_v12 o;
        ASSERT_EQ(oldProducts.GetRecord(o), 1);
        clSJxProInf n;
        n.ProductID = o.ProductID;
        CopyText(n.ProductName, TextOf(o.ProductName));
        CopyText(n.Customer, TextOf(o.Customer));
        CopyText(n.Comment, TextOf(o.Comment));
        ASSERT_EQ(products.AddRecord(n), 1);
    }
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT * FROM ProductInfo ORDER BY ProductID"),
              "3|Tom's rack|||1\n7|Frame|ACME||1\n");

    SJxAsyPrc_v12 oldProcesses;
    oldProcesses.ReflectChangeDB(&oldProducts);
    clSJxAsyPrc_v12 byName;
    CopyText(byName.AssyProcName, u"Spot 'A'");
    byName.SearchAssyProcName = 1;
    SqlLog log;
    ASSERT_EQ(oldProcesses.Open(byName), 1);
    EXPECT_EQ(log.LastOn(u"AssyProcMaster"),
              u"SELECT * FROM AssyProcMaster WHERE AssyProcName = 'Spot ''A''' ORDER BY AssyProcName ASC");
    clSJxAsyPrc_v12 process;
    ASSERT_EQ(oldProcesses.GetRecord(process), 1);
    EXPECT_EQ(process.ProcNumTakt, 1.5F);
    EXPECT_EQ(process.ProcLengthTakt, 0.25F);
    SJxAsyPrc currentProcesses;
    ASSERT_EQ(currentProcesses.Open(), -1);
    clSJxAsyPrc copied;
    CopyText(copied.AssyProcName, TextOf(process.AssyProcName));
    copied.ProcNumTakt = process.ProcNumTakt;
    copied.ProcLengthTakt = process.ProcLengthTakt;
    copied.Charge = 4000.0F;
    ASSERT_EQ(currentProcesses.AddRecord(copied), 1);
    clSJxAsyPrc search;
    search.ProcNumTakt = 1.5F;
    search.SearchProcNumTakt = 1;
    search.Charge = 4000.0F;
    search.SearchCharge = 1;
    ASSERT_EQ(currentProcesses.Open(search), 1);
    EXPECT_EQ(log.LastOn(u"AssyProcMaster"), u"SELECT * FROM AssyProcMaster WHERE ProcNumTakt = 1.500000 AND Charge = "
                                             u"4000.000000 ORDER BY AssyProcName ASC");
}

TEST_F(EstimationPartTablesTest, WeldSettingsAndZBendsKeepTheirParticularRules) {
    SJxWedPrc weld;
    ASSERT_EQ(weld.Open(), 1) << "delivered with its row";
    clSJxWedPrc w;
    ASSERT_EQ(weld.GetRecord(w), 1);
    CopyText(w.SpotWeldCalc, u"a*b + 'c'");
    w.SpotWeldCharge = 4000.0F;
    EXPECT_EQ(weld.EditRecord(w), 1);
    EXPECT_EQ(weld.Commit(), 1);
    EXPECT_EQ(weld.EditNutProjectWeldCalcD(WStr(511, u'x')), 0) << "longer than the column";
    SJxWedPrc again;
    ASSERT_EQ(again.Open(), 1);
    WStr text;
    again.GetSpotWeldCalc(text);
    EXPECT_EQ(text, u"a*b + 'c'");

    clSJxWedDif difficulty;
    EXPECT_EQ(difficulty.WeldDifficultyID, 0);
    SJxWedDif difficulties;
    ASSERT_EQ(difficulties.Open(), -1);
    ASSERT_EQ(difficulties.AddRecord(difficulty), 1);
    LONG32 id = 0;
    difficulties.GetWeldDifficultyID(id);
    EXPECT_EQ(id, 1);

    // Only the product, weld type and difficulty are conditions of the weld rows.
    SJxProWed welds;
    clSJxProWed criteria;
    criteria.SpotFlag = 1;
    criteria.CondSpotFlag = 1;
    criteria.WeldTypeID = 4;
    criteria.CondWeldTypeID = 1;
    SqlLog log;
    EXPECT_EQ(welds.Open(criteria), -1);
    EXPECT_EQ(log.LastOn(u"ProductWeldInfo"),
              u"SELECT * FROM ProductWeldInfo WHERE WeldTypeID = 4 ORDER BY ProductID ASC");

    SJxZBend zbends;
    ASSERT_EQ(zbends.Open(), -1);
    for (LONG32 special : {0, 1, 5}) {
        clSJxZBend z;
        z.ZBendType = special;
        ASSERT_EQ(zbends.AddRecord(z), 1);
    }
    EXPECT_EQ(QueryRows(FileOf(DbFile::Estm), "SELECT ZBendID, ZBendType FROM ZBends"), "1|8\n2|9\n3|9\n");
}

std::string ProcessColumns(const std::filesystem::path& file, LONG32 id, const std::string& columns) {
    return QueryRows(file, "SELECT " + columns + " FROM Processes WHERE ProcessID = " + std::to_string(id));
}

TEST_F(EstimationPartTablesTest, ProcessValuesArePackedByTheHoleAndPatternType) {
    SJxProc processes;
    ASSERT_EQ(processes.Open(), -1);
    const std::string stampColumns = "Param5, Param6, Param7, Param8, Param9, Param10";
    const std::string patternColumns =
        "Param17, Param18, Param19, Param20, Param21, Param22, Param23, Param24, Param25, Param26, Param27";
    struct Case {
        const char* what;
        LONG32 holeType;
        std::vector<double> hole;
        LONG32 patternType;
        std::vector<double> pattern;
        const char* stamps;       // columns 5 to 10
        std::vector<double> back; // GetStampParam
        const char* patterns;     // columns 17 to 27
        std::vector<double> patternBack;
    };
    const Case cases[] = {
        {"stamp 10",
         10,
         {1, 2, 3, 4, 5},
         0,
         {},
         "1.0|2.0|0.0|3.0|4.0|5.0",
         {1, 2, 3, 4, 5},
         "0.0|0.0|0.0|0.0|0.0|0.0|0.0|0|0|0|0",
         {0, 0, 0, 0, 0}},
        {"stamp 11",
         11,
         {1, 2, 3, 4, 5},
         6,
         {1, 2, 3, 4, 5},
         "1.0|2.0|3.0|0.0|4.0|5.0",
         {1, 2, 3, 4, 5},
         "0.0|0.0|0.0|0.0|0.0|0.0|0.0|0|0|0|0",
         {0, 0, 0, 0, 0}},
        {"stamp 12",
         12,
         {1, 2, 3, 4, 5},
         0,
         {},
         "1.0|0.0|3.0|0.0|0.0|0.0",
         {1, 0, 3, 0, 0},
         "0.0|0.0|0.0|0.0|0.0|0.0|0.0|0|0|0|0",
         {0, 0, 0, 0, 0}},
        {"hole 1, pattern 4 with counts cut",
         1,
         {8, 8, 0, 45},
         4,
         {20, 30, 90, 3.7, -2.9},
         "8.0|8.0|0.0|45.0|0.0|0.0",
         {0, 0, 0, 0, 0},
         "0.0|0.0|20.0|30.0|90.0|0.0|0.0|0|3|-2|0",
         {20, 30, 90, 3, -2}},
        {"pattern 2 flag over the tolerance",
         1,
         {},
         2,
         {1, 2, 3, 4, 0.0011},
         "0.0|0.0|0.0|0.0|0.0|0.0",
         {0, 0, 0, 0, 0},
         "1.0|0.0|0.0|0.0|0.0|2.0|3.0|4|0|0|-1",
         {1, 2, 3, 4, 1}},
        {"pattern 2 flag at the tolerance",
         1,
         {},
         2,
         {1, 2, 3, 4, 0.001},
         "0.0|0.0|0.0|0.0|0.0|0.0",
         {0, 0, 0, 0, 0},
         "1.0|0.0|0.0|0.0|0.0|2.0|3.0|4|0|0|0",
         {1, 2, 3, 4, 0}},
        {"pattern 1 stores values 1, 2 and 4",
         1,
         {},
         1,
         {10, 45, 99, 4, 1},
         "0.0|0.0|0.0|0.0|0.0|0.0",
         {0, 0, 0, 0, 0},
         "0.0|10.0|0.0|0.0|45.0|0.0|0.0|4|0|0|0",
         {10, 45, 0, 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clSJxProc p;
        p.HoleType = c.holeType;
        p.PatternType = c.patternType;
        std::copy(c.hole.begin(), c.hole.end(), p.HoleParam);
        std::copy(c.pattern.begin(), c.pattern.end(), p.PatternParam);
        ASSERT_EQ(processes.AddRecord(p), 1);
        LONG32 id = 0;
        processes.GetProcessID(id);
        EXPECT_EQ(ProcessColumns(FileOf(DbFile::Estm), id, stampColumns), std::string(c.stamps) + "\n");
        EXPECT_EQ(ProcessColumns(FileOf(DbFile::Estm), id, patternColumns), std::string(c.patterns) + "\n");
        double values[5] = {9, 9, 9, 9, 9};
        processes.GetStampParam(values);
        EXPECT_EQ(std::vector<double>(values, values + 5), c.back);
        processes.GetPatternParam(values);
        EXPECT_EQ(std::vector<double>(values, values + 5), c.patternBack);
    }

    // Editing: the record's new types pack its values; the key stays.
    clSJxProc criteria;
    criteria.ProcessID = 4;
    criteria.CondProcessID = 1;
    criteria.CondHoleParam = 1; // never a condition
    SqlLog log;
    ASSERT_EQ(processes.Open(criteria), 1);
    EXPECT_EQ(log.LastOn(u"Processes"), u"SELECT * FROM Processes WHERE ProcessID = 4 ORDER BY ProcessID ASC");
    clSJxProc changed;
    ASSERT_EQ(processes.GetRecord(changed), 1);
    EXPECT_EQ(changed.HoleParam[3], 45.0);
    EXPECT_EQ(changed.PatternParam[4], -2.0);
    changed.ProcessID = 99;
    changed.HoleType = 10;
    const double stamp[5] = {1, 2, 3, 4, 5};
    std::copy(stamp, stamp + 5, changed.HoleParam);
    changed.PatternType = 3;
    const double pattern[5] = {1, 2, 3, 4, 5};
    std::copy(pattern, pattern + 5, changed.PatternParam);
    EXPECT_EQ(processes.EditRecord(changed), 1);
    EXPECT_EQ(processes.Commit(), 1);
    EXPECT_EQ(ProcessColumns(FileOf(DbFile::Estm), 4, "ProcessID, HoleType, " + stampColumns),
              "4|10|1.0|2.0|0.0|3.0|4.0|5.0\n");
    EXPECT_EQ(ProcessColumns(FileOf(DbFile::Estm), 4, patternColumns), "1.0|0.0|0.0|0.0|0.0|2.0|0.0|4|0|0|-1\n");
}

} // namespace
