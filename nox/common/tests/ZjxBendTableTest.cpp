#include "nox/common/bend/ZjxBendTable.h"
#include "nox/common/bend/CNox_RawMstData.h"
#include "nox/common/bend/ZjxBendLookup.h"

#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/tests/BendTestSupport.h"
#include "platform/os/Env.h"
#include "platform/os/RegistryStore.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

using nox::testing::BendRowValues;
using nox::testing::BendTest;
using nox::testing::KNobiClass;

constexpr double kTol = 1e-9;

// The whole-bend deduction of the K-factor model that the seeded bend rows hold.
double SeededDeduction(double t, double r, double k, double included) {
    const double phi = (180.0 - included) * std::numbers::pi / 180.0;
    return 2.0 * (r + t) * std::tan(phi / 2.0) - phi * (r + k * t);
}

std::vector<double> Angles(const PC_BEND_S& record) {
    std::vector<double> out;
    for (const PC_BENDPT_S& pt : record.pt) {
        if (pt.angle == kBdEmptyAngle && pt.stretch == kBdEmptyStretch && pt.autoCalc == 1)
            break;
        out.push_back(pt.angle);
    }
    return out;
}

int RecordCount(const PC_MATE_S& block) {
    int n = 0;
    while (n < kBdMaxBends && block.bend[n].vSize != 0.0)
        ++n;
    return n;
}

std::vector<double> IndexAngles() {
    std::vector<double> out;
    const PC_ANGLE_INDEX_S* index = zjx_bd_angle_index();
    for (int i = 0; i < kBdAngleIndexSize && index[i].angle != kBdEmptyAngle; ++i)
        out.push_back(index[i].angle);
    return out;
}

std::vector<int> VList() {
    const PC_BD_CURRENT_S& cur = zjx_bd_current();
    return std::vector<int>(cur.vList, cur.vList + kBdVListSize);
}

TEST_F(BendTest, SeededSteelLoadsIntoTheTablesAndTheWorkFile) {
    ASSERT_EQ(Load("SPCC1.0  \n"), 0);
    EXPECT_EQ(request_.material, 0);
    EXPECT_DOUBLE_EQ(request_.thickness, 1.0);
    EXPECT_EQ(request_.third, 0.0);

    const PC_MATE_TABLE& table = zjx_bd_material_table();
    ASSERT_EQ(table.count, 1);
    const PC_MATE_S& block = table.mate[0];
    EXPECT_STREQ(block.name, "SPCC1.0");
    EXPECT_STREQ(block.className, "SPCC");
    ASSERT_EQ(RecordCount(block), 1);

    // One record at the radius of the 8 mm die: the closed hem at 0 degrees, then the air bend from 30 to 175.
    const PC_BEND_S& bend = block.bend[0];
    EXPECT_NEAR(bend.ir, 1.3, kTol);
    EXPECT_EQ(bend.vSize, 8.0);
    EXPECT_STREQ(bend.entity, "");
    EXPECT_STREQ(bend.comment, "K-factor model, K 0.43, hem K 0.38");
    const std::vector<double> angles = Angles(bend);
    ASSERT_EQ(angles.size(), 46u);
    EXPECT_EQ(angles[0], 0.0);
    EXPECT_EQ(angles[1], 30.0);
    EXPECT_EQ(angles.back(), 175.0);
    // The hem folded flat: 2 t - pi K t with K 0.38 = 2 - 1.193805 = 0.806195 (whole bend).
    EXPECT_NEAR(bend.pt[0].stretch, 0.806195, 1e-6);
    for (std::size_t i = 1; i < angles.size(); ++i) {
        SCOPED_TRACE(bend.pt[i].angle);
        EXPECT_NEAR(bend.pt[i].stretch, SeededDeduction(1.0, 1.3, 0.43, bend.pt[i].angle), 1e-6);
        EXPECT_EQ(bend.pt[i].autoCalc, 0);
    }
    // At 90 degrees by hand: 2 (1.3 + 1) - (pi / 2)(1.3 + 0.43) = 4.6 - 2.717478 = 1.882522.
    const auto right = std::find(angles.begin(), angles.end(), 90.0);
    ASSERT_NE(right, angles.end());
    EXPECT_NEAR(bend.pt[right - angles.begin()].stretch, 1.882522, 1e-6);

    EXPECT_EQ(WorkFileText(), "  8  1.300 NULL 0\n");
    EXPECT_EQ(IndexAngles(), angles);

    const PC_BD_CURRENT_S& cur = zjx_bd_current();
    EXPECT_STREQ(cur.name, "SPCC1.0");
    EXPECT_STREQ(cur.className, "SPCC");
    EXPECT_EQ(cur.rowCount, 1);
    EXPECT_EQ(VList(), (std::vector<int>{8, 6, 10, 12, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(cur.c0 * 90.0 + cur.c1, 0.43);
    EXPECT_DOUBLE_EQ(cur.k, 6.25);
}

// The database finds a name whatever its case; the tables then carry the record's own spelling, so the
// material is selected with its class, thickness and records, as under its stored name.
TEST_F(BendTest, NameInAnotherCaseSelectsTheStoredMaterial) {
    const char* names[] = {"spcc1.0", "Spcc1.0  ", "SPCC1.0"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Load(name), 0);
        EXPECT_DOUBLE_EQ(request_.thickness, 1.0);
        const PC_BD_CURRENT_S& cur = zjx_bd_current();
        EXPECT_STREQ(cur.name, "SPCC1.0");
        EXPECT_STREQ(cur.className, "SPCC");
        EXPECT_DOUBLE_EQ(cur.thickness, 1.0);
        EXPECT_EQ(cur.rowCount, 1);
        EXPECT_EQ(IndexAngles().size(), 46u);
        EXPECT_EQ(WorkFileText(), "  8  1.300 NULL 0\n");
    }
}

// An options database that cannot be read leaves the bend group and the part-database switch unknown: the
// tables answer a failure (never "no rows"), and the load fails instead of answering an empty material.
TEST_F(BendTest, DamagedOptionsDatabaseFailsTheLoad) {
    const std::filesystem::path options =
        std::filesystem::path(zrl::text::ToUtf8(zrl::os::UserDataFolder())) / "Database" / "Zorlent_optn.mdb";
    ASSERT_TRUE(std::filesystem::exists(options));
    std::filesystem::resize_file(options, 3000);
    {
        SJxBndDat bends;
        bends.SetCurrentRawName(u"SPCC1.0");
        EXPECT_EQ(bends.Open(1, 1), 0);
        SJxRawMst raw;
        EXPECT_EQ(raw.Open(), 0);
    }
    EXPECT_EQ(Load("SPCC1.0"), -1);
    EXPECT_EQ(zjx_bd_material_table().count, 0);
    EXPECT_EQ(zjx_bd_current().rowCount, 0);
    EXPECT_FALSE(std::filesystem::exists(WorkFile()));
}

// The K-factor of the seeded model by the ratio of inner radius to thickness and the material class (0 steel
// medium, 1 aluminium soft, 2 stainless hard).
double SeedKFactor(double r, double t, int material) {
    const int hardness = material == 1 ? 0 : (material == 2 ? 2 : 1);
    constexpr double kBelowOne[3] = {0.33, 0.38, 0.40};
    constexpr double kOneToThree[3] = {0.40, 0.43, 0.45};
    return r / t < 1.0 ? kBelowOne[hardness] : (r / t <= 3.0 ? kOneToThree[hardness] : 0.50);
}

// Every seeded raw material: every record's die is in the material's V list, and a linear interpolation
// between two neighbouring measured angles, as the lookup makes it, stays within 0.02 mm per side of the model.
TEST_F(BendTest, SeededTablesInterpolateWithinTheBoundOfTheModel) {
    constexpr double kPerSideBound = 0.02;
    constexpr int kSamples = 20;
    std::vector<std::string> names;
    {
        SJxRawMst table;
        ASSERT_EQ(table.Open(), 1);
        for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
            tagSJxRawMst record{};
            ASSERT_EQ(table.GetRecord(record), 1);
            names.push_back(zrl::text::ToUtf8(zrl::db::TextOf(record.RawName)));
        }
    }
    ASSERT_EQ(names.size(), 23u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Load(name.c_str()), 0);
        const PC_MATE_S& block = zjx_bd_material_table().mate[0];
        const std::vector<int> vList = VList();
        ASSERT_EQ(RecordCount(block), 1);
        const PC_BEND_S& record = block.bend[0];
        EXPECT_NE(std::find(vList.begin(), vList.end(), static_cast<int>(record.vSize)), vList.end())
            << "die " << record.vSize;
        EXPECT_EQ(vList[0], static_cast<int>(record.vSize));
        const double t = block.thickness;
        const double r = record.ir;
        const double k = SeedKFactor(r, t, block.material);
        double worst = 0.0;
        int segments = 0;
        for (int i = 1; i + 1 < kBdMaxAngles && Angles(record).size() > static_cast<std::size_t>(i + 1); ++i) {
            const PC_BENDPT_S& below = record.pt[i];
            const PC_BENDPT_S& above = record.pt[i + 1];
            ++segments;
            for (int j = 0; j <= kSamples; ++j) {
                const double angle = below.angle + (above.angle - below.angle) * j / kSamples;
                const double interpolated = below.stretch + (above.stretch - below.stretch) /
                                                                (above.angle - below.angle) * (angle - below.angle);
                worst = std::max(worst, std::fabs(interpolated - SeededDeduction(t, r, k, angle)) / 2.0);
            }
        }
        EXPECT_EQ(segments, 44);
        EXPECT_LE(worst, kPerSideBound);
    }
}

TEST_F(BendTest, RowsAreSortedAndGroupedByRadiusAndEntity) {
    AddMaterial(u"TEST-GROUP", 2.0,
                {
                    {2.0, 120, 1.2, u"B"},
                    {2.0, 90, 0.9, u"A"},
                    {1.0, 90, 0.5, u"", 0, 12.0, 0, 1, 1, 0},
                    {2.0, 60, 0.6, u"B"},
                    {0.004, 0, 0.1, u"", 0, 10.0, 1, 0, 2, 3},
                    {2.0, 90, 1.0, u"B", 0, 20.0},
                    {2.0, 30, 0.3, u"LEFT FLANGE"},
                });
    ASSERT_EQ(Load("TEST-GROUP"), 0);
    const PC_MATE_S& block = zjx_bd_material_table().mate[0];
    ASSERT_EQ(RecordCount(block), 5);

    struct Expected {
        double ir;
        const char* entity;
        std::vector<double> angles;
        double vSize;
        int inOut, strchSide, bndType, bndNum;
    };
    const Expected expected[] = {
        {0.0, "", {0}, 10.0, 1, 0, 1, 3},  // 0.004 mm is stored as 0; bend type 2 becomes the stepped type 1
        {1.0, "", {90}, 12.0, 0, 1, 2, 0}, // and type 1 becomes 2
        {2.0, "A", {90}, 16.0, 0, 1, 0, 0},
        {2.0, "B", {60, 90, 120}, 16.0, 0, 1, 0, 0}, // the first row of the group gives the V-die width
        {2.0, "LEFT FLANGE", {30}, 16.0, 0, 1, 0, 0},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const PC_BEND_S& rec = block.bend[i];
        const Expected& e = expected[i];
        EXPECT_EQ(rec.ir, e.ir);
        EXPECT_STREQ(rec.entity, e.entity);
        EXPECT_EQ(Angles(rec), e.angles);
        EXPECT_EQ(rec.vSize, e.vSize);
        EXPECT_EQ(rec.inOut, e.inOut);
        EXPECT_EQ(rec.strchSide, e.strchSide);
        EXPECT_EQ(rec.bndType, e.bndType);
        EXPECT_EQ(rec.bndNum, e.bndNum);
    }
    EXPECT_EQ(block.bend[3].pt[1].stretch, 1.0);
    EXPECT_EQ(WorkFileText(), " 10  0.000 NULL 0\n"
                              " 12  1.000 NULL 1\n"
                              " 16  2.000 A 2\n"
                              " 16  2.000 B 3\n"
                              " 16  2.000 LEFT FLANGE 4\n");
}

TEST_F(BendTest, EntityNamesThatWouldNotReadBackGetNoWorkFileLine) {
    AddMaterial(u"TEST-BLANKS", 2.0,
                {{2.0, 90, 1.0, u" A"}, {2.0, 90, 2.0, u"B C"}, {2.0, 90, 3.0, u"D "}, {2.0, 90, 4.0, u"E"}});
    ASSERT_EQ(Load("TEST-BLANKS"), 0);
    // " A" and "D " would read back as "A" and "D": they get no line; the others keep their record indices.
    EXPECT_EQ(WorkFileText(), " 16  2.000 B C 1\n 16  2.000 E 3\n");
    EXPECT_EQ(zjx_bd_current().rowCount, 4);
    struct Case {
        const char* entity;
        const char* found; // the entity name after the lookup
    };
    // "A" and "D" match no line of their name and fall to the first named line of the radius.
    const Case cases[] = {{"A", "B C"}, {"D", "B C"}, {"B C", "B C"}, {"E", "E"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entity);
        bd_nobi_cond q;
        q.mode = 4;
        q.angle = 90;
        q.ir = 2.0;
        q.vSize = 16;
        std::strncpy(q.entity, c.entity, sizeof q.entity - 1);
        zjx_bd_get_nobi(&q);
        EXPECT_STREQ(q.entity, c.found);
    }
}

TEST_F(BendTest, SmallInnerRadiiAreStoredAsZero) {
    struct Case {
        double ir;
        double stored;
    };
    const Case cases[] = {{0.004, 0.0}, {0.0099, 0.0}, {0.01, 0.01}, {0.5, 0.5}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ir);
        const std::string name = "TEST-IR" + std::to_string(n++);
        AddMaterial(zrl::text::FromUtf8(name), 1.0, {{c.ir, 90, 1.0}});
        ASSERT_EQ(Load(name.c_str()), 0);
        EXPECT_EQ(zjx_bd_material_table().mate[0].bend[0].ir, c.stored);
    }
}

TEST_F(BendTest, TheRadiusTestLeavesTheModellerToleranceAsItWas) {
    ASSERT_TRUE(QelModeler::Init().Ok());
    QelModeler* modeler = QelModeler::Instance();
    const double before = 3.0 * qel::kDefaultLinearTolerance;
    ASSERT_TRUE(modeler->SetTolerance(before).Ok());
    AddMaterial(u"TEST-TOL", 1.0, {{0.004, 0, 0.2}, {1.0, 90, 1.0}});
    EXPECT_EQ(Load("TEST-TOL"), 0);
    EXPECT_EQ(zjx_bd_material_table().mate[0].bend[0].ir, 0.0);
    EXPECT_EQ(zjx_bd_material_table().mate[0].bend[1].ir, 1.0);
    EXPECT_EQ(modeler->GetTolerance(), before);
    (void)QelModeler::Terminate(); // clean-up
}

TEST_F(BendTest, SeventyTwoAnglesPerRecordAreTheLimit) {
    struct Case {
        const char* name;
        int rows;
        bool loads;
    };
    const Case cases[] = {{"TEST-72", 72, true}, {"TEST-73", 73, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BendRowValues> rows;
        for (int i = 0; i < c.rows; ++i)
            rows.push_back({1.0, 1.0 + 2.0 * i, 0.01 * i});
        AddMaterial(zrl::text::FromUtf8(c.name), 1.5, rows, 2);
        zrl::os::test::WriteTextFile(WorkFile(), "stale\n");

        // Rows that do not fit the records fail the load: nothing is left loaded, the request is as it was.
        ASSERT_EQ(Load(c.name, 1, 2.0), c.loads ? 0 : -1);
        const PC_MATE_TABLE& table = zjx_bd_material_table();
        EXPECT_EQ(table.count, c.loads ? 1 : 0);
        EXPECT_EQ(table.mate[0].bend[0].vSize, c.loads ? 16.0 : 0.0);
        EXPECT_EQ(std::filesystem::exists(WorkFile()), c.loads);
        EXPECT_EQ(request_.material, c.loads ? 2 : 1);
        EXPECT_EQ(request_.thickness, c.loads ? 1.5 : 2.0);
        if (c.loads) {
            EXPECT_EQ(Angles(table.mate[0].bend[0]).size(), 72u);
        }
        EXPECT_EQ(VList()[0], c.loads ? 12 : 0);
    }
}

TEST_F(BendTest, AnUnreadableMaterialDatabaseFailsTheLoad) {
    ASSERT_EQ(Load("SPCC1.0"), 0);
    log_.GetPrivateData()->Clear();
    const std::filesystem::path database =
        std::filesystem::path(zrl::text::ToUtf8(SJxDbBase::GetSharedDbFolder())) / "Zorlent_matr.mdb";
    ASSERT_TRUE(std::filesystem::is_regular_file(database));
    zrl::os::test::WriteTextFile(database, std::string(4096, 'x'));

    EXPECT_EQ(Load("SPCC2.0", 0, 2.0), -1);
    EXPECT_EQ(zjx_bd_material_table().count, 0);
    EXPECT_STREQ(zjx_bd_current().name, "");
    EXPECT_FALSE(std::filesystem::exists(WorkFile()));
    EXPECT_EQ(request_.thickness, 2.0);
    ASSERT_GE(log_.GetPrivateData()->GetCount(), 1);
    EXPECT_EQ(log_.GetPrivateData()->Get(0)->m_message,
              zrl::WStr(u"An error occurred while reading the material data from the database."));
}

TEST_F(BendTest, AutomaticEntriesWithAnAngleLeaveRecordsAndIndex) {
    AddMaterial(u"TEST-AUTO", 1.0,
                {
                    {1.0, 0, 0.0, u"", 1}, // to be calculated, but at angle 0: kept
                    {1.0, 60, 0.6, u"", 0},
                    {1.0, 90, 0.0, u"", 1}, // to be calculated: removed
                    {1.0, 120, 1.2, u"", 0},
                    {1.0, 150, 0.0, u"", 1}, // removed
                });
    ASSERT_EQ(Load("TEST-AUTO"), 0);
    const PC_BEND_S& rec = zjx_bd_material_table().mate[0].bend[0];
    EXPECT_EQ(Angles(rec), (std::vector<double>{0, 60, 120}));
    EXPECT_EQ(rec.pt[0].autoCalc, 1);
    EXPECT_EQ(rec.pt[2].stretch, 1.2);
    EXPECT_EQ(IndexAngles(), (std::vector<double>{0, 60, 120}));
}

TEST_F(BendTest, MaterialsWithoutRecordsLeaveNoWorkFile) {
    AddRawMaterial(u"TEST-EMPTY", 2, 1.2);
    struct Case {
        const char* name;
        int count;
        int material;
        double thickness;
        std::vector<int> vList;
    };
    const Case cases[] = {
        {"TEST-EMPTY", 1, 2, 1.2, {10, 7, 12, 14, 0, 0, 0, 0}}, // known, no bend rows
        {"NO-SUCH-MATERIAL", 0, 1, 2.0, {16, 12, 20, 24, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zrl::os::test::WriteTextFile(WorkFile(), "stale\n");
        ASSERT_EQ(Load(c.name, 1, 2.0), 0);
        EXPECT_EQ(zjx_bd_material_table().count, c.count);
        EXPECT_EQ(zjx_bd_material_table().mate[0].bend[0].vSize, 0.0);
        EXPECT_FALSE(std::filesystem::exists(WorkFile()));
        EXPECT_EQ(zjx_bd_current().rowCount, 0);
        EXPECT_EQ(request_.material, c.material);
        EXPECT_EQ(request_.thickness, c.thickness);
        EXPECT_EQ(VList(), c.vList);
    }
}

TEST_F(BendTest, AnUnsetInstallationFolderTouchesNoFileOfTheWorkingFolder) {
    // The working folder holds files of the same names, complete enough for a load that would use them.
    zrl::os::test::TempFolder cwd;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(cwd.Path());
    for (const char* name : {"k_nobi.par", "vtable_.dat", "vtable0.dat"})
        std::filesystem::copy_file(Bnd() / "k_nobi.par", cwd.Path() / name);
    zrl::os::test::WriteTextFile(cwd.Path() / "vtable_.dat", "heading\n1.0 8\n");
    zrl::os::test::WriteTextFile(cwd.Path() / "vtable0.dat", "heading\n1.0 8\n");
    const std::string mine = "my own v_ir.dat\n";
    struct Case {
        const char* label;
        bool emptyValue; // else the value is missing
        const char* material;
    };
    const Case cases[] = {{"empty value, known material", true, "SPCC1.0"},
                          {"missing value, unknown material", false, "NO-SUCH-MATERIAL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        zrl::os::RegKey key;
        ASSERT_EQ(key.Create(zrl::os::HKEY_CURRENT_USER, zrl::envprobe::kSetupKey), zrl::os::ERROR_SUCCESS);
        ASSERT_EQ(c.emptyValue ? key.SetString(u"Path", u"") : key.DeleteValue(u"Path"), zrl::os::ERROR_SUCCESS);
        zrl::envprobe::ResetProcessState();
        zrl::os::test::WriteTextFile(cwd.Path() / "v_ir.dat", mine);
        log_.GetPrivateData()->Clear();
        EXPECT_EQ(Load(c.material), -1);
        EXPECT_EQ(log_.GetPrivateData()->GetCount(), 1);
        EXPECT_EQ(zrl::os::test::ReadTextFile(cwd.Path() / "v_ir.dat"), mine);
    }
    std::filesystem::current_path(previous);
}

TEST_F(BendTest, ThicknessBandsSelectTheFactorsOfKNobi) {
    // Class m, band b: c0 = m / 1000, c1 = b / 100, k = 10 m + b; the first angle-band row of class m has slope m.
    KNobiClass classes[3];
    for (int m = 0; m < 3; ++m) {
        for (int b = 0; b < 14; ++b) {
            classes[m].triple[b][0] = m / 1000.0;
            classes[m].triple[b][1] = (b + 1) / 100.0;
            classes[m].triple[b][2] = 10.0 * m + b + 1;
        }
        classes[m].bands[0][0] = m;
    }
    WriteKNobi(classes);
    struct Case {
        double thickness;
        int material;
        int band;
        int classRead;
    };
    const Case cases[] = {
        {0.5, 0, 1, 0},  {0.55, 0, 2, 0}, {0.6, 1, 2, 1}, {1.0, 2, 5, 2},  {3.0, 0, 13, 0},
        {3.1, 0, 14, 0}, {6.0, 0, 14, 0}, {1.0, 7, 5, 0}, {1.0, -1, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thickness << " mm, class " << c.material);
        ASSERT_EQ(Load("NO-SUCH-MATERIAL", c.material, c.thickness), 0);
        const PC_BD_CURRENT_S& cur = zjx_bd_current();
        EXPECT_EQ(cur.material, c.classRead);
        EXPECT_EQ(cur.c0, c.classRead / 1000.0);
        EXPECT_EQ(cur.c1, c.band / 100.0);
        EXPECT_EQ(cur.k, 10.0 * c.classRead + c.band);
        EXPECT_EQ(cur.band[0].slope, c.classRead);
        EXPECT_EQ(cur.band[0].start, 150.0);
    }
}

TEST_F(BendTest, VWidthLinesChooseTheFirstThicknessNotBelow) {
    WriteVTables("0.8 6 8\n"
                 "not a line\n"
                 "1.0 -8 -10\n"
                 "2.0 0 12 -3 16\n"
                 "3.0 18 24 30 36 42 48 54 60 66\n");
    struct Case {
        double thickness;
        std::vector<int> vList;
    };
    const Case cases[] = {
        {0.5, {6, 8, 0, 0, 0, 0, 0, 0}},         {0.8, {6, 8, 0, 0, 0, 0, 0, 0}},
        {0.9, {8, 10, 0, 0, 0, 0, 0, 0}},        // no positive width: all of them as absolute values
        {1.5, {12, 16, 0, 0, 0, 0, 0, 0}},       // the positive ones in order
        {2.5, {18, 24, 30, 36, 42, 48, 54, 60}}, // at most eight
        {9.0, {18, 24, 30, 36, 42, 48, 54, 60}}, // beyond the last line: the last line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thickness);
        ASSERT_EQ(Load("NO-SUCH-MATERIAL", 0, c.thickness), 0);
        EXPECT_EQ(VList(), c.vList);
    }
}

TEST_F(BendTest, TheCommonVWidthFileStandsInForAMissingClassFile) {
    std::filesystem::remove(Para() / "vtable1.dat");
    zrl::os::test::WriteTextFile(Bnd() / "vtable_.dat", "heading\n1.0 7 9\n");
    ASSERT_EQ(Load("NO-SUCH-MATERIAL", 1, 1.0), 0);
    EXPECT_EQ(VList(), (std::vector<int>{7, 9, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(Load("NO-SUCH-MATERIAL", 0, 1.0), 0);
    EXPECT_EQ(VList(), (std::vector<int>{8, 6, 10, 12, 0, 0, 0, 0}));
}

TEST_F(BendTest, UnfoldFactorsLandInTheirNamedPlaces) {
    const double columns[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    SetUnfoldFactors(columns);

    double raw[16];
    std::fill(std::begin(raw), std::end(raw), 99.0);
    ASSERT_EQ(zjx_getautounfdt("SPCC1.0", 0, raw), 0);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(raw[i], columns[i]) << i;
    EXPECT_EQ(raw[15], 0.0);

    ASSERT_EQ(Load("SPCC1.0"), 0);
    const PC_UNFOLD_FACTORS_S& u = zjx_bd_current().unf;
    const double named[15] = {u.RFactor,  u.RrFrFactor,  u.RrRange1,    u.RrRange2,    u.RrPunch1,
                              u.RrPunch2, u.RrNeutFact1, u.RrNeutFact2, u.RrNeutFact3, u.FrRange1,
                              u.FrRange2, u.FrPunch1,    u.FrPunch2,    u.FrNeutFact1, u.FrNeutFact2};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(named[i], columns[i]) << i;
}

// Writes `text` as the steel V-width file and as the common one.
void SpoilVWidths(const BendTest& t, const std::string& text) {
    zrl::os::test::WriteTextFile(t.Para() / "vtable0.dat", text);
    zrl::os::test::WriteTextFile(t.Bnd() / "vtable_.dat", text);
}

// Writes a "k_nobi.par" whose steel class holds `value` in every band as c0, c1, k (which 0, 1, 2) or as the
// first angle-band slope (which 3).
void SpoilKNobi(const BendTest& t, int which, double value) {
    KNobiClass classes[3];
    for (auto& triple : classes[0].triple) {
        if (which < 3)
            triple[which] = value;
    }
    if (which == 3)
        classes[0].bands[0][0] = value;
    t.WriteKNobi(classes);
}

TEST_F(BendTest, MissingFactorFilesFailTheLoadWithAMessage) {
    struct Case {
        const char* label;
        void (*spoil)(const BendTest&);
    };
    const Case cases[] = {
        {"no k_nobi.par", [](const BendTest& t) { std::filesystem::remove(t.Bnd() / "k_nobi.par"); }},
        {"short k_nobi.par",
         [](const BendTest& t) { zrl::os::test::WriteTextFile(t.Bnd() / "k_nobi.par", std::string(1000, '\0')); }},
        {"no V-width file",
         [](const BendTest& t) {
             std::filesystem::remove(t.Para() / "vtable0.dat");
             std::filesystem::remove(t.Bnd() / "vtable_.dat");
         }},
        // A V-width file without a width is no better than a missing one.
        {"empty V-width files", [](const BendTest& t) { SpoilVWidths(t, ""); }},
        {"heading-only V-width files", [](const BendTest& t) { SpoilVWidths(t, "thickness V1 V2\n"); }},
        {"all-zero V-width files", [](const BendTest& t) { SpoilVWidths(t, "thickness V1 V2\n0.5 0 0\n1.0 0 0\n"); }},
        // Coefficients that would make every deduction NaN or absurd.
        {"NaN K-factor", [](const BendTest& t) { SpoilKNobi(t, 0, std::nan("")); }},
        {"infinite K-factor", [](const BendTest& t) { SpoilKNobi(t, 1, HUGE_VAL); }},
        {"huge V factor", [](const BendTest& t) { SpoilKNobi(t, 2, 1e308); }},
        {"negative V factor", [](const BendTest& t) { SpoilKNobi(t, 2, -6.0); }},
        {"K-factor above 1", [](const BendTest& t) { SpoilKNobi(t, 1, 1.5); }},
        {"NaN angle band", [](const BendTest& t) { SpoilKNobi(t, 3, std::nan("")); }},
        {"text k_nobi.par",
         [](const BendTest& t) {
             std::string text;
             while (text.size() < 1440)
                 text += "0.43 6.25 0.0 ";
             zrl::os::test::WriteTextFile(t.Bnd() / "k_nobi.par", text);
         }},
    };
    const auto restore = [this] {
        for (const auto& file : {Bnd() / "k_nobi.par", Bnd() / "vtable_.dat", Para() / "vtable0.dat"})
            std::filesystem::remove(file);
        zrl::WStr report;
        ASSERT_TRUE(NoxBendDataSetup(zrl::text::FromUtf8(ZRL_DATA_DIR), &report));
        log_.GetPrivateData()->Clear();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        restore();
        ASSERT_EQ(Load("SPCC2.0"), 0);
        log_.GetPrivateData()->Clear();
        c.spoil(*this);
        EXPECT_EQ(Load("SPCC1.0", 1, 1.5), -1);
        // Nothing is left loaded: neither the new material's tables nor the previous material's factors.
        EXPECT_EQ(zjx_bd_material_table().count, 0);
        EXPECT_EQ(zjx_bd_material_table().mate[0].bend[0].vSize, 0.0);
        const PC_BD_CURRENT_S& cur = zjx_bd_current();
        EXPECT_STREQ(cur.name, "");
        EXPECT_EQ(cur.thickness, 0.0);
        EXPECT_EQ(cur.k, 0.0);
        EXPECT_EQ(cur.c1, 0.0);
        EXPECT_EQ(cur.rowCount, 0);
        EXPECT_EQ(VList(), (std::vector<int>(kBdVListSize, 0)));
        EXPECT_FALSE(std::filesystem::exists(WorkFile()));
        EXPECT_EQ(request_.material, 1);
        EXPECT_EQ(request_.thickness, 1.5);
        ASSERT_EQ(log_.GetPrivateData()->GetCount(), 1);
        EXPECT_EQ(log_.GetPrivateData()->Get(0)->m_message,
                  zrl::WStr(u"The bend-deduction factors of the material could not be loaded."));
    }
    restore();
    EXPECT_EQ(Load("SPCC1.0"), 0);
    EXPECT_EQ(log_.GetPrivateData()->GetCount(), 0);
}

TEST_F(BendTest, MessagesGoToTheCurrentModel) {
    std::filesystem::remove(Bnd() / "k_nobi.par");
    {
        // The model's message service reports a text once.
        CNoxSMModel model;
        EXPECT_EQ(Load("SPCC1.0"), -1);
        EXPECT_EQ(Load("SPCC1.0"), -1);
        EXPECT_EQ(log_.GetPrivateData()->GetCount(), 1);
    }
    // Without a model every failed load writes its record.
    log_.GetPrivateData()->Clear();
    EXPECT_EQ(Load("SPCC1.0"), -1);
    EXPECT_EQ(Load("SPCC1.0"), -1);
    EXPECT_EQ(log_.GetPrivateData()->GetCount(), 2);
}

TEST_F(BendTest, MaterialRecordAnswersNameClassAndThickness) {
    AddRawMaterial(u"TEST-SUS", 2, 1.5);
    struct Case {
        const char* name;
        int result;
        const char* rawName;
        int material;
        double thickness;
    };
    const Case cases[] = {
        {"TEST-SUS", 0, "TEST-SUS", 2, 1.5},
        {"AL1.0", 0, "AL1.0", 1, 1.0},
        {"NO-SUCH-MATERIAL", -1, "", -5, -5.0},
        {"A-NAME-LONGER-THAN-SIXTY-CHARACTERS-CANNOT-BE-A-RAW-MATERIAL-NAME", -1, "", -5, -5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char rawName[kBdNameBytes] = {};
        int material = -5;
        double thickness = -5.0;
        EXPECT_EQ(zjx_getmaterialinf(c.name, rawName, material, thickness), c.result);
        EXPECT_STREQ(rawName, c.rawName);
        EXPECT_EQ(material, c.material);
        EXPECT_EQ(thickness, c.thickness);
        double only = -5.0;
        EXPECT_EQ(zjx_getthickness(c.name, only), c.result);
        EXPECT_EQ(only, c.thickness);
    }
}

} // namespace

namespace {

// The raw-material record's own entry to the tables: the seeded material loads, and the thickness answers in
// metres; a name of no record loads no rows.
TEST_F(BendTest, RawMaterialRecordLoadsTheTablesOfItsMaterial) {
    CNox_RawMstData steel(u"SPCC1.0");
    ASSERT_TRUE(steel.BendNobiMaterialDataInit());
    EXPECT_STREQ(zjx_bd_current().name, "SPCC1.0");
    EXPECT_EQ(zjx_bd_current().rowCount, 1);
    EXPECT_DOUBLE_EQ(steel.GetThickness(), 0.001);

    CNox_RawMstData unknown(u"NOSUCH9.9");
    ASSERT_TRUE(unknown.BendNobiMaterialDataInit());
    EXPECT_EQ(zjx_bd_current().rowCount, 0);
    EXPECT_EQ(unknown.GetThickness(), 0.0);
}

} // namespace

// Rows set to stand in for a material are loaded in place of its database rows (its name in any case), sorted and
// grouped as database rows are; other materials load their own rows; once cleared the material is back on its own.
TEST_F(BendTest, RowsSetForAMaterialStandInForItsDatabaseRows) {
    AddMaterial(u"TEST-OWN", 2.0, {{2.0, 90, 0.9}});
    AddMaterial(u"TEST-OTHER", 2.0, {{1.0, 90, 0.5}});
    const auto row = [](double ir, double angle, double stretch) {
        tagSJxBndDat record{};
        record.IR = ir;
        record.VSize = 16.0;
        record.StrchSide = 1;
        record.BndAngle = angle;
        record.StrchSize = stretch;
        return record;
    };
    const struct ClearAtEnd {
        ~ClearAtEnd() { zjx_bd_set_rows_override("", {}); }
    } clearAtEnd;
    zjx_bd_set_rows_override("test-own", {row(3.0, 90, 1.3), row(3.0, 45, 0.4), row(2.0, 90, 1.1)});
    struct Case {
        const char* material;
        std::vector<double> radii;
        double firstStretch;
    };
    const Case cases[] = {{"TEST-OWN", {2.0, 3.0}, 1.1}, {"TEST-OTHER", {1.0}, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        ASSERT_EQ(Load(c.material), 0);
        const PC_MATE_S& block = zjx_bd_material_table().mate[0];
        ASSERT_EQ(RecordCount(block), static_cast<int>(c.radii.size()));
        for (std::size_t i = 0; i < c.radii.size(); ++i) {
            EXPECT_EQ(block.bend[i].ir, c.radii[i]);
        }
        EXPECT_EQ(block.bend[0].pt[0].stretch, c.firstStretch);
    }
    EXPECT_EQ(Angles(zjx_bd_material_table().mate[0].bend[0]), std::vector<double>{90});
    ASSERT_EQ(Load("TEST-OWN"), 0);
    EXPECT_EQ(Angles(zjx_bd_material_table().mate[0].bend[1]), (std::vector<double>{45, 90}));

    zjx_bd_set_rows_override("", {});
    ASSERT_EQ(Load("TEST-OWN"), 0);
    const PC_MATE_S& own = zjx_bd_material_table().mate[0];
    ASSERT_EQ(RecordCount(own), 1);
    EXPECT_EQ(own.bend[0].pt[0].stretch, 0.9);
}
