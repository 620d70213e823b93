// For tests of the bend-deduction tables: a fresh home per test (temporary registry, user data folder with the
// seeded databases, installation folder with the shipped bend files installed by the set-up), a current error
// log, message boxes answered, and helpers that add raw materials and bend rows and write the data files.
#pragma once

#include "datastore/core/DataStoreSetup.h"
#include "datastore/core/RecordText.h"
#include "datastore/tables/matr/SJxBndDat.h"
#include "datastore/tables/matr/SJxRawMst.h"
#include "datastore/tables/matr/SJxUnfDat.h"
#include "featurehub/facade/CSmErrLog.h"
#include "nox/common/bend/NoxBendDataSetup.h"
#include "nox/common/bend/ZjxBendTable.h"
#include "platform/envprobe/EnvProbe.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"
#include "platform/ui/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace nox::testing {

// One row of the bend-data table.
struct BendRowValues {
    double ir;
    double angle;
    double stretch;
    const char16_t* entity = u"";
    int autoCalc = 0;
    double vSize = 16.0;
    std::int16_t inOut = 0;
    std::int16_t strchSide = 1;
    std::int16_t bndType = 0;
    LONG32 bndNum = 0;
};

// One class of "k_nobi.par": c0, c1 and k of each of the 14 thickness bands, and the six angle-band rows
// (slope, start, intercept). By default K = 0.4 and k = 6 in every band, and the angle factor is 1 everywhere.
struct KNobiClass {
    double triple[14][3];
    double bands[6][3] = {{0, 150, 1}, {0, 120, 1}, {0, 90, 1}, {0, 60, 1}, {0, 30, 1}, {0, 0, 1}};

    explicit KNobiClass(double c0 = 0.0, double c1 = 0.4, double k = 6.0) {
        for (auto& t : triple) {
            t[0] = c0;
            t[1] = c1;
            t[2] = k;
        }
    }
};

class BendTest : public ::testing::Test {
public:
    // The bend folder, the parameter folder and the work file of the installation.
    std::filesystem::path Bnd() const { return install_.Path() / "szq" / "bnd"; }
    std::filesystem::path Para() const { return install_.Path() / "uzq" / "para"; }
    std::filesystem::path WorkFile() const { return install_.Path() / "uzq" / "wrk" / "v_ir.dat"; }

    // Writes "k_nobi.par" (classes 0, 1, 2).
    void WriteKNobi(const KNobiClass (&classes)[3]) const {
        std::string bytes;
        const auto put = [&bytes](double value) {
            const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
            for (int i = 0; i < 8; ++i)
                bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        };
        for (const KNobiClass& c : classes)
            for (const auto& t : c.triple)
                for (const double v : t)
                    put(v);
        for (const KNobiClass& c : classes)
            for (const auto& row : c.bands)
                for (const double v : row)
                    put(v);
        zrl::os::test::WriteTextFile(Bnd() / "k_nobi.par", bytes);
    }

    // Writes the V-die width file of every class (the heading line first).
    void WriteVTables(const std::string& lines) const {
        for (const char* name : {"vtable0.dat", "vtable1.dat", "vtable2.dat"})
            zrl::os::test::WriteTextFile(Para() / name, "thickness widths\n" + lines);
    }

protected:
    void SetUp() override {
        zrl::envprobe::ResetProcessState();
        ASSERT_TRUE(zrl::envprobe::WriteUserSetup(zrl::text::FromUtf8(install_.Path().string())));
        zrl::WStr report;
        ASSERT_TRUE(DataStoreSetup(&report)) << zrl::text::ToUtf8(report);
        ASSERT_TRUE(NoxBendDataSetup(zrl::text::FromUtf8(ZRL_DATA_DIR), &report)) << zrl::text::ToUtf8(report);
    }
    void TearDown() override { zrl::envprobe::ResetProcessState(); }

    void AddRawMaterial(const std::u16string& name, std::int16_t material, double thickness) {
        tagSJxRawMst record{};
        ASSERT_TRUE(zrl::db::CopyText(record.RawName, name));
        ASSERT_TRUE(zrl::db::CopyText(record.MaterialName, material == 1 ? u"AL" : (material == 2 ? u"SUS" : u"SPCC")));
        record.Material = material;
        record.Thickness = thickness;
        record.Density = 0.0078;
        SJxRawMst table;
        table.Open();
        ASSERT_EQ(table.AddRecord(record), 1);
        table.Close();
    }

    void AddBendRows(const std::u16string& rawName, const std::vector<BendRowValues>& rows) {
        SJxBndDat table;
        table.SetCurrentRawName(rawName);
        table.Open(1, 1);
        for (const BendRowValues& row : rows) {
            tagSJxBndDat record{};
            record.IR = row.ir;
            record.VSize = row.vSize;
            record.InOut = row.inOut;
            record.StrchSide = row.strchSide;
            record.BndType = row.bndType;
            record.BndNum = row.bndNum;
            record.BndAngle = row.angle;
            record.AutoCalc = row.autoCalc;
            record.StrchSize = row.stretch;
            ASSERT_TRUE(zrl::db::CopyText(record.Entity, row.entity));
            ASSERT_EQ(table.AddRecord(record, rawName.c_str()), 1);
        }
        table.Close();
    }

    // A raw material of its own with the given rows.
    void AddMaterial(const std::u16string& name, double thickness, const std::vector<BendRowValues>& rows,
                     std::int16_t material = 0) {
        AddRawMaterial(name, material, thickness);
        AddBendRows(name, rows);
    }

    // Writes the 15 unfold factors, in column order, into the row of material kind 0.
    void SetUnfoldFactors(const double (&factors)[15]) {
        SJxUnfDat table;
        table.SetCurrentRawName(u"SPCC1.0");
        ASSERT_EQ(table.Open(1, 1), 1);
        tagSJxUnfDat record{};
        ASSERT_EQ(table.GetRecord(record), 1);
        double* fields[15] = {&record.RFactor,     &record.RrFrFactor,  &record.RrRange1,    &record.RrRange2,
                              &record.RrPunch1,    &record.RrPunch2,    &record.RrNeutFact1, &record.RrNeutFact2,
                              &record.RrNeutFact3, &record.FrRange1,    &record.FrRange2,    &record.FrPunch1,
                              &record.FrPunch2,    &record.FrNeutFact1, &record.FrNeutFact2};
        for (int i = 0; i < 15; ++i)
            *fields[i] = factors[i];
        ASSERT_EQ(table.EditRecord(record), 1);
        ASSERT_EQ(table.Commit(), 1);
        table.Close();
    }

    // Loads a raw material; the request is left in `request_`.
    int Load(const char* name, int material = 0, double thickness = 0.0) {
        request_ = bd_material{};
        request_.material = material;
        request_.thickness = thickness;
        std::strncpy(request_.name, name, sizeof request_.name - 1);
        return zjx_bd_mat_init(&request_);
    }

    std::string WorkFileText() const { return zrl::os::test::ReadTextFile(WorkFile()); }

    zrl::os::test::TempRegistry registry_;
    zrl::os::test::TempFolder home_;
    zrl::os::test::ScopedEnvVar dataHome_{"XDG_DATA_HOME", home_.Path().string()};
    zrl::os::test::TempFolder install_;
    zrl::ui::ScriptedMessageBoxes boxes_{zrl::ui::ScriptedMessageBoxes::Mode::Lenient};
    zrl::ui::MessageBoxHandlerScope boxScope_{boxes_};
    CSmErrLog log_{new CSmErrLogPrivate(), true};
    bd_material request_{};
};

} // namespace nox::testing
