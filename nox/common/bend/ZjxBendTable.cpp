#include "nox/common/bend/ZjxBendTable.h"

#include "nox/common/bend/internal/ZjxBendInternal.h"
#include "nox/common/bend/internal/ZjxBendReport.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <cstdio>
#include <cstring>

using zjx::bd::CopyText;

namespace {

// The tables: static, zero at load time, replaced by every load.
PC_MATE_TABLE g_table;
PC_ANGLE_INDEX_S g_index[kBdAngleIndexSize];
PC_BD_CURRENT_S g_current;

const char* ClassName(int material) {
    switch (material) {
    case 1:
        return "AL";
    case 2:
        return "SUS";
    default:
        return "SPCC";
    }
}

bool IsEmptyEntry(const PC_BENDPT_S& pt) {
    return pt.angle == kBdEmptyAngle && pt.stretch == kBdEmptyStretch && pt.autoCalc == 1;
}

bool EndsRecords(const PC_BEND_S& record) {
    return record.vSize <= FR_KERN_RESABS && record.vSize >= -FR_KERN_RESABS;
}

double AngularTolerance() {
    const QelModeler* modeler = QelModeler::Instance();
    return modeler != nullptr ? modeler->GetAngleTolerance() : qel::kDefaultAngularTolerance;
}

// What loading the current material found.
enum class MaterialLoad { Loaded, Absent, Failed };

// Loads the current material into block 0. A name the raw-material table does not hold, or a material without
// bend rows of its own, leaves the tables empty; a table that cannot be read, or rows that do not fit the
// records, fail the load.
MaterialLoad LoadMaterial() {
    PC_MATE_S& block = g_table.mate[0];
    std::memset(&block, 0, sizeof block);
    g_table.count = 0;
    char rawName[kBdNameBytes] = {};
    int material = 0;
    double thickness = 0.0;
    const zjx::bd::RecordRead record = zjx::bd::ReadMaterialRecord(g_current.name, rawName, material, thickness);
    if (record == zjx::bd::RecordRead::Absent)
        return MaterialLoad::Absent;
    if (record == zjx::bd::RecordRead::Failed)
        return MaterialLoad::Failed;
    CopyText(block.name, rawName, sizeof block.name);
    // The database finds names whatever their case; from here on the record's own spelling is the current
    // name, so that the index and the selection, which compare bytes, find the block just loaded.
    CopyText(g_current.name, rawName, sizeof g_current.name);
    block.thickness = thickness;
    block.material = material;
    CopyText(block.className, ClassName(material), sizeof block.className);
    if (zjx_getmaterialRdat(g_current.name, &block) != 0)
        return MaterialLoad::Failed;
    g_table.count = 1;
    return MaterialLoad::Loaded;
}

// Removes the entries to be calculated from the current material's records and lists the kept ones.
void zjx_bd_build_angle_index() {
    std::memset(g_index, 0, sizeof g_index);
    if (g_current.name[0] == '\0')
        return;
    const double angleTolerance = AngularTolerance() + FR_KERN_RESNOR;
    int filled = 0;
    bool matched = false;
    for (int b = 0; b < g_table.count && filled < kBdAngleIndexSize; ++b) {
        PC_MATE_S& block = g_table.mate[b];
        if (std::strcmp(block.name, g_current.name) != 0)
            continue;
        matched = true;
        for (int r = 0; r < kBdMaxBends && filled < kBdAngleIndexSize && !EndsRecords(block.bend[r]); ++r) {
            PC_BEND_S& record = block.bend[r];
            int i = 0;
            while (i < kBdMaxAngles && filled < kBdAngleIndexSize && !IsEmptyEntry(record.pt[i])) {
                if (record.pt[i].angle > angleTolerance && record.pt[i].autoCalc == 1) {
                    std::memmove(&record.pt[i], &record.pt[i + 1], (kBdMaxAngles - 1 - i) * sizeof record.pt[0]);
                    record.pt[kBdMaxAngles - 1] = {kBdEmptyAngle, kBdEmptyStretch, 1};
                    continue;
                }
                PC_ANGLE_INDEX_S& entry = g_index[filled++];
                entry.ir = record.ir;
                entry.angle = record.pt[i].angle;
                CopyText(entry.entity, record.entity, sizeof entry.entity);
                ++i;
            }
        }
    }
    if (!matched)
        return;
    for (int i = filled; i < kBdAngleIndexSize; ++i)
        g_index[i].angle = kBdEmptyAngle;
}

// Makes the block of the current name current and writes "v_ir.dat"; without such a block the file goes and
// the answer is false.
bool zjx_bd_select_material() {
    const std::string path = zjx::bd::WorkFilePath();
    g_current.rowCount = 0;
    int found = -1;
    for (int b = 0; b < g_table.count && g_current.name[0] != '\0'; ++b) {
        if (std::strcmp(g_table.mate[b].name, g_current.name) == 0) {
            found = b;
            break;
        }
    }
    if (found < 0) {
        zjx::bd::RemoveFile(path);
        return false;
    }
    const PC_MATE_S& block = g_table.mate[found];
    g_current.block = found;
    g_current.thickness = block.thickness;
    CopyText(g_current.className, block.className, sizeof g_current.className);
    g_current.material = block.material;
    g_current.third = 0.0;

    std::FILE* file = zjx::bd::OpenFile(path, "wt");
    if (file == nullptr) {
        zjx::bd::RemoveFile(path);
        return true;
    }
    int records = 0;
    int lines = 0;
    bool ok = true;
    for (int r = 0; r < kBdMaxBends && ok && !EndsRecords(block.bend[r]); ++r) {
        ++records;
        // A name that would not read back as it is (blanks at its ends, a line break) gets no line: its
        // record could never be matched, and a trimmed name would match a record of another name.
        if (!zjx::bd::VirNameReadsBack(block.bend[r].entity))
            continue;
        ok = zjx::bd::WriteVirLine(file, block.bend[r], r);
        lines += ok ? 1 : 0;
    }
    ok = std::fclose(file) == 0 && ok;
    if (!ok || lines == 0) {
        zjx::bd::RemoveFile(path);
        return true;
    }
    // The lines name record indices below this count.
    g_current.rowCount = records;
    return true;
}

// Reads the factors of the state's class and thickness: "k_nobi.par", the unfold factors, the V-die widths.
// The state is the caller's copy: a failure leaves the current state as it was.
bool zjx_bd_load_factors(PC_BD_CURRENT_S& state) {
    if (!zjx::bd::ReadKNobi(state))
        return false;
    double f[16] = {};
    if (zjx_getautounfdt(state.name, state.material, f) != 0)
        return false;
    // Column order of the unfold-factor table into the order of the state.
    state.unf = {f[0], f[1], f[2], f[3], f[9], f[10], f[4], f[5], f[11], f[12], f[13], f[14], f[6], f[7], f[8]};
    return zjx::bd::ReadVWidths(state);
}

// A failed load leaves nothing loaded: no material, no index, no factors, no work file pointing into records
// that are gone. (Keeping the previous material instead would need a second set of the tables.)
int FailLoad(const char16_t* key) {
    std::memset(&g_table, 0, sizeof g_table);
    std::memset(g_index, 0, sizeof g_index);
    std::memset(&g_current, 0, sizeof g_current);
    zjx::bd::ClearLoadedRecord();
    zjx::bd::RemoveFile(zjx::bd::WorkFilePath());
    zjx::bd::ReportBendMessage(key);
    return -1;
}

void TrimTrailing(char* text) {
    std::size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\n' || text[n - 1] == '\r'))
        text[--n] = '\0';
}

} // namespace

namespace zjx::bd {

PC_MATE_TABLE& MaterialTable() {
    return g_table;
}
PC_ANGLE_INDEX_S* AngleIndex() {
    return g_index;
}
PC_BD_CURRENT_S& Current() {
    return g_current;
}

} // namespace zjx::bd

const PC_MATE_TABLE& zjx_bd_material_table() {
    return g_table;
}
const PC_ANGLE_INDEX_S* zjx_bd_angle_index() {
    return g_index;
}
const PC_BD_CURRENT_S& zjx_bd_current() {
    return g_current;
}

int zjx_bd_mat_init(bd_material* request) {
    zjx::bd::ClearLoadedRecord();
    std::memset(&g_table, 0, sizeof g_table);
    std::memset(g_index, 0, sizeof g_index);

    CopyText(g_current.name, request->name, sizeof g_current.name);
    TrimTrailing(g_current.name);
    g_current.className[0] = '\0';
    g_current.material = request->material;
    g_current.thickness = request->thickness;
    g_current.third = request->third;

    const MaterialLoad loaded = LoadMaterial();
    if (loaded == MaterialLoad::Failed)
        return FailLoad(u"IDS_ZJX_EMSG080");
    if (loaded == MaterialLoad::Loaded) {
        zjx_bd_build_angle_index();
        // A material that was loaded but cannot be selected would leave the lookups without its class and
        // thickness: never a success.
        if (!zjx_bd_select_material())
            return FailLoad(u"IDS_ZJX_EMSG080");
    } else {
        // Without a material the records are gone, and so must be the index file that points into them.
        g_current.rowCount = 0;
        zjx::bd::RemoveFile(zjx::bd::WorkFilePath());
    }

    PC_BD_CURRENT_S state = g_current;
    if (!zjx_bd_load_factors(state))
        return FailLoad(u"IDS_NoxERRLOG_226");
    g_current = state;
    if (loaded == MaterialLoad::Loaded) {
        request->material = g_current.material;
        request->thickness = g_current.thickness;
        request->third = g_current.third;
    }
    return 0;
}
