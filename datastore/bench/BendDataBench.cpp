// Opening the bend data of one material and group and walking its rows, as the sheet-metal model core
// reads them: construct, SetCurrentRawName, Open(1, 1), GetRecord on every row until IsEOF.
#include "datastore/core/DataStoreSetup.h"
#include "datastore/tables/matr/SJxBndDat.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 10000;
constexpr const char16_t* kRawName = u"BENCH1.0";

// A home of its own with seeded databases and kRows bend-data rows of one material in the current group.
class BenchHome {
public:
    BenchHome() : root_(fs::temp_directory_path() / ("zrl_db_bench_" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "registry");
        ::setenv("ZRL_REGISTRY_DIR", (root_ / "registry").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        ::setenv("ZRL_REGISTRY_MACHINE_READONLY", "1", 1);
        zrl::WStr report;
        ok_ = DataStoreSetup(&report);

        // One row through the table class (its group and raw name as the class writes them), copied in one
        // transaction to kRows rows of rising inner radius.
        SJxBndDat table;
        table.SetCurrentRawName(kRawName);
        table.Open(1, 1);
        tagSJxBndDat rec{};
        rec.IR = 1.0;
        rec.VSize = 8.0;
        rec.BndAngle = 90.0;
        ok_ = ok_ && table.AddRecord(rec, kRawName) == 1;
        table.Close();
        const fs::path file = root_ / "data" / "zorlent" / "Database" / "Zorlent_matr.mdb";
        sqlite3* db = nullptr;
        ok_ = ok_ && sqlite3_open(file.c_str(), &db) == SQLITE_OK;
        const std::string copy =
            "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kRows - 1) +
            ") INSERT INTO TB_BNDDAT SELECT b.* FROM TB_BNDDAT b, n WHERE b.BNDraw_name = 'BENCH1.0';"
            "UPDATE TB_BNDDAT SET BNDir = rowid * 0.01 WHERE BNDraw_name = 'BENCH1.0'; COMMIT;";
        ok_ = ok_ && sqlite3_exec(db, copy.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
    }
    ~BenchHome() { fs::remove_all(root_); }
    bool ok() const { return ok_; }

private:
    fs::path root_;
    bool ok_ = false;
};

void BM_OpenAndWalkBendData(benchmark::State& state) {
    static BenchHome home;
    if (!home.ok()) {
        state.SkipWithError("the bench databases could not be made");
        return;
    }
    for (auto _ : state) {
        SJxBndDat table;
        table.SetCurrentRawName(kRawName);
        if (table.Open(1, 1) != 1) {
            state.SkipWithError("Open(1, 1) did not find the rows");
            return;
        }
        tagSJxBndDat rec{};
        int rows = 0;
        for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
            table.GetRecord(rec);
            ++rows;
        }
        benchmark::DoNotOptimize(rec);
        if (rows != kRows) {
            state.SkipWithError("wrong number of rows");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenAndWalkBendData)->Unit(benchmark::kMillisecond);

} // namespace
