// The flat C interface: the callers' flows written in C (JxdlFlowsTest.c) on the delivered databases, the
// kind numbers, and what the interface does with handles, classes and text buffers it does not serve.
#include "datastore/capi/JxdlInterface.h"
#include "datastore/core/RecordText.h"
#include "datastore/tables/form/SJxFrmBas.h"
#include "datastore/tables/form/SJxFrmStd.h"
#include "datastore/tables/form/SJxFrmTyp.h"
#include "datastore/tables/form/SJxMnfDat.h"
#include "datastore/tables/form/SJxUseStf.h"
#include "datastore/tables/matr/SJxItrRng.h"
#include "datastore/tables/matr/SJxRawMst.h"
#include "datastore/tables/matr/SJxUnfDat.h"
#include "datastore/tables/optn/analysis/SJxSmlSld.h"
#include "datastore/tables/tool/SJxChkTol.h"
#include "datastore/tests/JxdlFlows.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

// A handle that is destroyed with the scope.
class Handle {
public:
    explicit Handle(int32_t kind) { result_ = JxdlCreate(kind, &handle_); }
    ~Handle() {
        if (handle_)
            JxdlDestroy(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    void* get() const { return handle_; }
    int32_t created() const { return result_; }

private:
    void* handle_ = nullptr;
    int32_t result_ = 0;
};

using JxdlInterfaceTest = SeededHomeTest;

TEST(JxdlRecordLayoutTest, TheRecordsOfTheCFlowsHaveTheLayoutOfTheTableClasses) {
    struct Case {
        int kind;
        std::size_t size;
        std::vector<std::size_t> offsets; // in the order JxdlFlowFieldOffset gives them
    };
    const Case cases[] = {
        {4,
         sizeof(tagSJxRawMst),
         {offsetof(tagSJxRawMst, RawName), offsetof(tagSJxRawMst, Material), offsetof(tagSJxRawMst, Thickness),
          offsetof(tagSJxRawMst, SearchRawName)}},
        {12,
         sizeof(tagSJxFrmStd),
         {offsetof(tagSJxFrmStd, FormName), offsetof(tagSJxFrmStd, StudyFile), offsetof(tagSJxFrmStd, Comment),
          offsetof(tagSJxFrmStd, AddLeaderLine), offsetof(tagSJxFrmStd, SearchFormName),
          offsetof(tagSJxFrmStd, SearchAddLeaderLine)}},
        {14,
         sizeof(tagSJxUnfDat),
         {offsetof(tagSJxUnfDat, Material), offsetof(tagSJxUnfDat, RFactor), offsetof(tagSJxUnfDat, FrNeutFact2)}},
        {17,
         sizeof(tagSJxSmlSld),
         {offsetof(tagSJxSmlSld, CommonEdge), offsetof(tagSJxSmlSld, RevInt), offsetof(tagSJxSmlSld, SetBackGapValue),
          offsetof(tagSJxSmlSld, SuffixChar), offsetof(tagSJxSmlSld, OpenAsmDoc)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(JxdlFlowRecordSize(c.kind), c.size);
        for (std::size_t i = 0; i < c.offsets.size(); ++i)
            EXPECT_EQ(JxdlFlowFieldOffset(c.kind, static_cast<int>(i)), c.offsets[i]) << "field " << i;
    }
}

TEST_F(JxdlInterfaceTest, TheSolidBuilderReadsTheSolidOptionsAndARawMaterialFromC) {
    Sql(DbFile::Optn, "UPDATE TB_SMLSLD SET SetBackGapType = 1, SetBackGapValue = 0.35, RevInt = -1");
    JxdlFlowResult out{};
    ASSERT_EQ(JxdlFlowSolidBuilder(u"SUS1.5", &out), 1);
    EXPECT_EQ(out.setBackGapType, 1);
    EXPECT_DOUBLE_EQ(out.setBackGapValue, 0.35);
    EXPECT_EQ(out.revInt, 1);
    EXPECT_EQ(zrl::db::TextOf(out.rawName), u"SUS1.5");
    EXPECT_EQ(out.material, 2);
    EXPECT_DOUBLE_EQ(out.thickness, 1.5);

    EXPECT_EQ(JxdlFlowSolidBuilder(u"SS400", &out), -1) << "a raw material the master lacks stops the flow";
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(JxdlInterfaceTest, TheModelCoreReadsCommonEdgeARawMaterialAndItsUnfoldFactorsFromC) {
    Sql(DbFile::Optn, "UPDATE TB_SMLSLD SET CommonEdge = 2");
    Sql(DbFile::Matr, "UPDATE TB_UNFDAT SET UFDr_factor = 4 + UFDmaterial");
    JxdlFlowResult out{};
    ASSERT_EQ(JxdlFlowModelCoreRead(u"AL2.0", &out), 1);
    EXPECT_EQ(out.commonEdge, 2);
    EXPECT_EQ(out.material, 1);
    EXPECT_DOUBLE_EQ(out.thickness, 2.0);

    struct Case {
        const char16_t* rawName;
        int found;
        std::int16_t material;
        double rFactor;
    };
    const Case cases[] = {
        {u"AL2.0", 1, 1, 5.0},
        {u"SUS1.0", 1, 2, 6.0},
        {u"SS400", 1, 0, 4.0}, // a raw material without a row of its own: the factors of kind 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.rawName));
        JxdlFlowResult factors{};
        ASSERT_EQ(JxdlFlowUnfoldFactors(c.rawName, &factors), 1);
        EXPECT_EQ(factors.unfoldFactorsFound, c.found);
        EXPECT_EQ(factors.factors.Material, c.material);
        EXPECT_DOUBLE_EQ(factors.factors.RFactor, c.rFactor);
        EXPECT_DOUBLE_EQ(factors.factors.FrNeutFact2, 0.5);
    }

    Sql(DbFile::Matr, "DELETE FROM TB_UNFDAT WHERE UFDmaterial = 1");
    JxdlFlowResult none{};
    EXPECT_EQ(JxdlFlowUnfoldFactors(u"AL2.0", &none), 1) << "no row for the material is not a failure";
    EXPECT_EQ(none.unfoldFactorsFound, 0);
}

TEST_F(JxdlInterfaceTest, TheModelCoreRecordsALearnedFormingFromC) {
    {
        SJxFrmStd tools;
        tools.SetCurrentRawName(u"SPCC1.0");
        ASSERT_NE(tools.Open(1, 1), 0);
        tagSJxFrmStd row{};
        zrl::db::CopyText(row.FormName, u"BURRING-3.2");
        zrl::db::CopyText(row.CallName, u"Burring 3.2");
        ASSERT_EQ(tools.AddRecord(row, nullptr), 1);
    }
    ASSERT_EQ(JxdlFlowModelCoreLearn(u"SPCC1.0", u"BURRING-3.2", u"burring.x_t", 12, 3, 45.5, 2.5), 1);

    SJxFrmStd tools;
    tools.SetCurrentRawName(u"SPCC1.0");
    tagSJxFrmStd criteria{};
    zrl::db::CopyText(criteria.FormName, u"BURRING-3.2");
    criteria.SearchFormName = 1;
    ASSERT_EQ(tools.Open(criteria, 1, 1), 1);
    WStr study;
    tools.GetStudyFile(study);
    EXPECT_TRUE(study.ends_with(u"burring.x_t")) << Narrow(study);
    int learned = 0;
    LONG32 edges = 0, loops = 0;
    double area = 0.0, height = 0.0;
    tools.GetLearnPos(learned);
    tools.GetEdgeNum(edges);
    tools.GetLoopNum(loops);
    tools.GetArea(area);
    tools.GetHight(height);
    EXPECT_EQ(learned, 1);
    EXPECT_EQ(edges, 12);
    EXPECT_EQ(loops, 3);
    EXPECT_DOUBLE_EQ(area, 45.5);
    EXPECT_DOUBLE_EQ(height, 2.5);

    EXPECT_EQ(JxdlFlowModelCoreLearn(u"AL1.0", u"BURRING-3.2", u"other.x_t", 1, 1, 1.0, 1.0), -1)
        << "the forming of another raw material is not found";
}

TEST_F(JxdlInterfaceTest, KindNumbersAndTheNumbersThatAreNoKind) {
    struct Case {
        int32_t kind;
        int32_t created;
    };
    const Case cases[] = {
        {1, 1},     {2, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},  {10, 1}, {12, 1},         {14, 1}, {15, 1},
        {17, 1},    {18, 1}, {20, 1}, {21, 1}, {22, 1}, {8, 0},  {9, 0},  {13, 0},         {19, 0}, {23, 0},
        {0, 0},     {-1, 0}, {25, 0}, {3, 1},  {11, 1}, {24, 1}, {16, 1}, {65536 + 17, 1}, // only the low 16 bits count
        {65536, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        void* handle = &handle; // a value the caller left in it
        EXPECT_EQ(JxdlCreate(c.kind, &handle), c.created);
        if (c.created == 1) {
            ASSERT_NE(handle, nullptr);
            EXPECT_EQ(JxdlDestroy(handle), 1);
        } else {
            EXPECT_EQ(handle, nullptr) << "a number that is no kind leaves no handle";
        }
    }
    EXPECT_EQ(JxdlCreate(4, nullptr), 0);
}

TEST_F(JxdlInterfaceTest, FormingTypesBaseShapesAndCheckToolsThroughTheirKinds) {
    RunSql(FileOf(DbFile::Form), "INSERT INTO TB_FRMBAS VALUES ('SPCC1.0', 'Emboss-D12', 'Emboss D12', '', 3, "
                                 "'Zizade', 'c')");
    {
        SCOPED_TRACE("kind 3, forming types");
        Handle types(3);
        tagSJxFrmTyp criteria{};
        zrl::db::CopyText(criteria.FormName, u"Burring");
        criteria.SearchFormName = 1;
        ASSERT_EQ(JxdlOpen(types.get(), &criteria), 1);
        int16_t formType = 0;
        EXPECT_EQ(JxdlGetFormType(types.get(), &formType), 1);
        EXPECT_EQ(formType, 2);
        char16_t comment[129];
        EXPECT_EQ(JxdlGetFormCmnt(types.get(), comment), 1);
        EXPECT_EQ(std::u16string(comment), u"Burring");
        EXPECT_EQ(JxdlEditCheckTool(types.get(), 5), 1);
        EXPECT_EQ(JxdlCommit(types.get()), 1);
        EXPECT_EQ(JxdlIsExistFormName(types.get(), u"Louver"), 1);
        EXPECT_EQ(JxdlIsExistFormName(types.get(), u"Nothing"), 0);
    }
    {
        SCOPED_TRACE("kind 11, forming base shapes");
        Handle shapes(11);
        ASSERT_EQ(JxdlSetCurrentRawName(shapes.get(), u"SPCC1.0"), 1);
        ASSERT_EQ(JxdlOpen(shapes.get(), nullptr), 1);
        char16_t path[260] = u"x";
        EXPECT_EQ(JxdlGet3dShapeFile(shapes.get(), path), -3) << "the row names no file";
        EXPECT_EQ(path[0], u'\0');
        char16_t type[21];
        EXPECT_EQ(JxdlGetFormTypeFromFormName(shapes.get(), u"Emboss D12", type), 1);
        EXPECT_EQ(std::u16string(type), u"Emboss");
        tagSJxFrmBas row{};
        zrl::db::CopyText(row.FormName, u"Emboss-D14");
        EXPECT_EQ(JxdlAddRecord(shapes.get(), &row), 1);
        EXPECT_EQ(JxdlIsExistFormName(shapes.get(), u"Emboss-D14"), 1) << "added for the current raw material";
    }
    {
        SCOPED_TRACE("kind 16, manufacturing data");
        RunSql(FileOf(DbFile::Form), "INSERT INTO TB_MNFDAT (PRCraw_name, PRCform_name, PRCcall_name, PRCapply, PRCno, "
                                     "PRCtype, PRCcreate_place) VALUES ('SPCC1.0', 'PRESS-1', 'Press', 2, 1, 12, "
                                     "'Zizade'), ('SPCC1.0', 'PRESS-1', 'Press', 0, 2, 3, 'Zizade')");
        Handle data(16);
        ASSERT_EQ(JxdlSetCurrentRawName(data.get(), u"SPCC1.0"), 1);
        tagSJxMnfDat criteria{};
        criteria.Apply = 3;
        criteria.SearchApply = 1;
        ASSERT_EQ(JxdlOpen(data.get(), &criteria), 1);
        EXPECT_EQ(JxdlGetRecordCount(data.get()), 2);
        char16_t path[260] = u"x";
        EXPECT_EQ(JxdlGetShapeFile(data.get(), path), 1) << "up only, type 3: the stored name";
        EXPECT_EQ(path[0], u'\0');
        ASSERT_EQ(JxdlMoveNext(data.get()), 1); // both up and down, type 12
        EXPECT_EQ(JxdlGetShapeFile(data.get(), path), -3) << "process type 12 without a file";
        int16_t count = 0;
        EXPECT_EQ(JxdlGetProcCount(data.get(), u"PRESS-1", &count), 1);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(JxdlEditDimX(data.get(), 4.5), 1);
        EXPECT_EQ(JxdlCommit(data.get()), 1);
        double dimX = 0;
        EXPECT_EQ(JxdlGetDimX(data.get(), &dimX), 1);
        EXPECT_EQ(dimX, 4.5);
    }
    {
        SCOPED_TRACE("kind 24, check tools");
        Handle tools(24);
        ASSERT_EQ(JxdlOpen(tools.get(), nullptr), -1);
        tagSJxChkTol tool{};
        tool.Id = -4;
        zrl::db::CopyText(tool.Name, u"Gauge");
        ASSERT_EQ(JxdlAddRecord(tools.get(), &tool), 1);
        int16_t id = 0;
        EXPECT_EQ(JxdlGetId(tools.get(), &id), 1);
        EXPECT_EQ(id, -4);
        char16_t name[129];
        EXPECT_EQ(JxdlGetName(tools.get(), name), 1);
        EXPECT_EQ(std::u16string(name), u"Gauge");
        EXPECT_EQ(JxdlEditAddress(tools.get(), u"A-1"), 1);
        EXPECT_EQ(JxdlCommit(tools.get()), 1);
    }
}

TEST_F(JxdlInterfaceTest, AFunctionAnswersZeroForAClassItDoesNotServe) {
    Handle options(17);
    Handle raw(4);
    ASSERT_EQ(JxdlOpen(options.get(), nullptr), 1);
    tagSJxRawMst criteria{};
    ASSERT_EQ(JxdlOpen(raw.get(), &criteria), 1);

    char16_t buffer[257] = u"untouched";
    EXPECT_EQ(JxdlGetComment(options.get(), buffer), 0);
    EXPECT_EQ(buffer[0], u'\0') << "the empty text";
    double value = 7.5;
    EXPECT_EQ(JxdlGetSetBackGapValue(raw.get(), &value), 0);
    EXPECT_DOUBLE_EQ(value, 7.5);
    EXPECT_EQ(JxdlEditSetBackGapValue(raw.get(), 1.0), 0);
    EXPECT_EQ(JxdlIsExistFormName(options.get(), u"BURRING"), 0) << "not an answer of existence";
    EXPECT_EQ(JxdlIsExistRawName(options.get(), u"SPCC1.0"), 0);
    EXPECT_EQ(JxdlSetSortOrder(raw.get(), 1, 1, 1), 0);
    int32_t refer = 5;
    EXPECT_EQ(JxdlIsReferActualResult(raw.get(), &refer), 0);
    EXPECT_EQ(refer, 5);
    EXPECT_EQ(JxdlGetFormCmnt(raw.get(), buffer), 0) << "a field whose class has no kind yet";

    // The option tables have no search and take no rows: 1, nothing happens.
    tagSJxSmlSld row{};
    EXPECT_EQ(JxdlSerchRecord(options.get(), &row), 1);
    EXPECT_EQ(JxdlAddRecord(options.get(), &row), 1);
    EXPECT_EQ(JxdlGetRecordCount(options.get()), 1);
    Handle unfold(6);
    int garbage = 42;
    EXPECT_EQ(JxdlOpen(unfold.get(), &garbage), 1) << "the parameter is not used";
}

TEST_F(JxdlInterfaceTest, GroupUsageTablesOpenAndSearchByMode) {
    Sql(DbFile::Form, "INSERT INTO TB_USESTF VALUES ('Second', 0);"
                      "INSERT INTO TB_USESTF VALUES ('Third', 0);");
    Handle groups(22);
    struct Case {
        const char* name;
        int32_t (*call)(void*, const void*);
        const int16_t* mode;
        int32_t result;
        int rows;
    };
    const int16_t zero = 0, one = 1, two = 2;
    const Case cases[] = {
        {"open, mode 0: every group", &JxdlOpen, &zero, 1, 3},
        {"open, no mode: every group", &JxdlOpen, nullptr, 1, 3},
        {"search, mode 1: the referenced groups", &JxdlSerchRecord, &one, 1, 1},
        {"search, mode 2: the others", &JxdlSerchRecord, &two, 1, 2},
        {"search, mode 0: every group", &JxdlSerchRecord, &zero, 1, 3},
        {"open, mode 1: refused, the table would stay unopened", &JxdlOpen, &one, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(groups.get(), c.mode), c.result);
        EXPECT_EQ(JxdlGetRecordCount(groups.get()), c.rows);
    }
    char16_t name[129] = {};
    EXPECT_EQ(JxdlGetGrpName(groups.get(), name), 1);
    EXPECT_EQ(WStr(name), u"Zizade");
}

TEST_F(JxdlInterfaceTest, NullForeignAndDestroyedHandlesAnswerZero) {
    SJxRawMst notMade;
    void* destroyed = nullptr;
    ASSERT_EQ(JxdlCreate(4, &destroyed), 1);
    ASSERT_EQ(JxdlDestroy(destroyed), 1);
    int16_t number = 0;
    char16_t buffer[64] = {};
    tagSJxRawMst record{};
    for (void* handle :
         {static_cast<void*>(nullptr), static_cast<void*>(&notMade), destroyed, static_cast<void*>(buffer)}) {
        EXPECT_EQ(JxdlOpen(handle, nullptr), 0);
        EXPECT_EQ(JxdlGetRecord(handle, &record), 0);
        EXPECT_EQ(JxdlMoveNext(handle), 0);
        EXPECT_EQ(JxdlGetRecordCount(handle), 0);
        EXPECT_EQ(JxdlGetMaterialNo(handle, &number), 0);
        EXPECT_EQ(JxdlGetRawName(handle, buffer), 0);
        EXPECT_EQ(JxdlSetCurrentRawName(handle, u"SPCC1.0"), 0);
        EXPECT_EQ(JxdlCommit(handle), 0);
        EXPECT_EQ(JxdlDestroy(handle), 0);
    }
    EXPECT_EQ(notMade.GetCurrentRawName(), u"SPCC1.0") << "an object the interface did not make is not touched";

    Handle raw(4);
    EXPECT_EQ(JxdlSetCurrentRawName(raw.get(), nullptr), 0);
    EXPECT_EQ(JxdlGetRecord(raw.get(), nullptr), 0);
    EXPECT_EQ(JxdlGetThickness(raw.get(), nullptr), 0);
    EXPECT_EQ(JxdlEditRawName(raw.get(), nullptr), 0);
    EXPECT_EQ(JxdlIsExistRawName(raw.get(), nullptr), 0);
}

TEST_F(JxdlInterfaceTest, TextGettersWriteNoMoreThanTheFieldOrTheGivenSize) {
    Handle raw(4);
    tagSJxRawMst criteria{};
    zrl::db::CopyText(criteria.RawName, u"SPCC1.0");
    criteria.SearchRawName = 1;
    ASSERT_EQ(JxdlOpen(raw.get(), &criteria), 1);

    struct Case {
        const char* name;
        int32_t chars; // 0: the unsized getter
        int32_t result;
        const char16_t* text;
    };
    const Case cases[] = {
        {"the field width", 0, 1, u"SPCC1.0"},
        {"exactly the text and its terminator", 8, 1, u"SPCC1.0"},
        {"one unit short: empty, not cut", 7, 0, u""},
        {"no room at all", -3, 0, u"guard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char16_t buffer[80];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        zrl::db::CopyText(buffer, u"guard");
        const int32_t result =
            c.chars == 0 ? JxdlGetRawName(raw.get(), buffer) : JxdlGetRawNameEx(raw.get(), buffer, c.chars);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(WStr(buffer), c.text);
    }

    // A path longer than the field: the unsized getter refuses it, a large enough buffer takes it whole.
    const WStr folder = home_.path(std::string(200, 'd')) + u"/";
    ASSERT_EQ(1, SJxDbBase::SetStudyFolder(folder));
    {
        SJxFrmStd tools;
        ASSERT_NE(tools.Open(1, 1), 0);
        tagSJxFrmStd row{};
        zrl::db::CopyText(row.FormName, u"EMBOSS-10");
        zrl::db::CopyText(row.StudyFile, u"emboss.x_t");
        ASSERT_EQ(tools.AddRecord(row, nullptr), 1);
    }
    Handle tools(12);
    ASSERT_EQ(JxdlOpen(tools.get(), nullptr), 1);
    char16_t field[129];
    EXPECT_EQ(JxdlGetStudyFile(tools.get(), field), 0);
    EXPECT_EQ(field[0], u'\0');
    char16_t path[512];
    EXPECT_EQ(JxdlGetStudyFileEx(tools.get(), path, 512), 1);
    EXPECT_TRUE(WStr(path).starts_with(folder) && WStr(path).ends_with(u"emboss.x_t")) << Narrow(path);
}

TEST_F(JxdlInterfaceTest, RowsAddedThroughTheInterfaceBelongToTheCurrentRawMaterial) {
    Handle ranges(21);
    ASSERT_EQ(JxdlSetCurrentRawName(ranges.get(), u"SUS2.0"), 1);
    ASSERT_EQ(JxdlOpen(ranges.get(), nullptr), 1);
    tagSJxItrRng row{};
    row.IR = 20.0;
    row.PlusRange = 0.5;
    row.MinusRange = 0.5;
    ASSERT_EQ(JxdlAddRecord(ranges.get(), &row), 1);

    double nominal = 0.0;
    EXPECT_EQ(JxdlGetNominalIR(ranges.get(), 19.8, &nominal), 1);
    EXPECT_DOUBLE_EQ(nominal, 20.0);
    EXPECT_EQ(JxdlGetNominalIR(ranges.get(), 6.8, nullptr), 0);
    SJxItrRng check;
    check.SetCurrentRawName(u"AL2.0");
    EXPECT_EQ(check.GetNominalIR(19.8, nominal), -1) << "the range is not one of every material";
}

TEST_F(JxdlInterfaceTest, ARawNameExistsAlikeForTheMasterAndTheTranslationHandles) {
    Handle master(4);
    Handle translation(5);
    struct Case {
        const char16_t* name;
        int32_t exists;
    };
    const Case cases[] = {{u"SPCC1.0", 1}, {u"SPCC-1.0", 1}, {u"SS400", 0}, {u"it's", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.name));
        EXPECT_EQ(JxdlIsExistRawName(master.get(), c.name), c.exists);
        EXPECT_EQ(JxdlIsExistRawName(translation.get(), c.name), c.exists);
    }
    EXPECT_EQ(JxdlIsExistRawNameSrc(translation.get(), u"SPCC-1.0"), 1);
    EXPECT_EQ(JxdlIsExistRawNameSrc(translation.get(), u"SPCC1.0"), 0);
    EXPECT_EQ(JxdlIsExistRawNameSrc(master.get(), u"SPCC-1.0"), 0);
}

} // namespace
