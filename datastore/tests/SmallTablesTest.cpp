// The small tables of the tool, user, property and system databases: check tools, restricted users and the
// version rows of the databases.
#include "datastore/core/RecordText.h"
#include "datastore/tables/form/SJxJxlSys.h"
#include "datastore/tables/matr/SJxGrpMng.h"
#include "datastore/tables/matr/SJxMatSys.h"
#include "datastore/tables/mchk/SJxMckSys.h"
#include "datastore/tables/prop/SJxPrpSys.h"
#include "datastore/tables/prop/SJxUdpOut.h"
#include "datastore/tables/prop/SJxUdpRgt.h"
#include "datastore/tables/tool/SJxChkTol.h"
#include "datastore/tables/tool/SJxCtlSys.h"
#include "datastore/tables/user/SJxUsrMng.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using zrl::WStr;
using zrl::db::CopyText;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

using SmallTablesTest = SeededHomeTest;

tagSJxChkTol Tool(std::int16_t id, const WStr& name) {
    tagSJxChkTol r{};
    r.Id = id;
    CopyText(r.Type, u"Gauge");
    CopyText(r.Name, name);
    CopyText(r.Address, u"A1");
    CopyText(r.ChkAddress, u"B2");
    CopyText(r.AngAddress, u"C3");
    return r;
}

TEST_F(SmallTablesTest, CheckToolsComeInIdentifierOrderAndSearchByTheirFlags) {
    SJxChkTol tools;
    EXPECT_EQ(tools.Open(), -1) << "delivered empty";
    ASSERT_EQ(tools.AddRecord(Tool(7, u"Seven")), 1);
    ASSERT_EQ(tools.AddRecord(Tool(-3, u"Tom's")), 1);
    ASSERT_EQ(tools.AddRecord(Tool(2, u"Two")), 1);

    SqlLog log;
    ASSERT_EQ(tools.Open(), 1);
    std::vector<std::int16_t> ids;
    for (; !tools.IsEOF(); tools.MoveNext()) {
        std::int16_t id = 0;
        tools.GetId(id);
        ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<std::int16_t>{-3, 2, 7})) << "a negative identifier reads back unchanged";

    tagSJxChkTol criteria{};
    CopyText(criteria.Name, u"Tom's");
    criteria.SearchName = 1;
    ASSERT_EQ(tools.Open(criteria), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_CHKTOL WHERE CTLname = 'Tom''s' ORDER BY CTLid ASC");
    tagSJxChkTol row{};
    ASSERT_EQ(tools.GetRecord(row), 1);
    EXPECT_EQ(row.Id, -3);
    EXPECT_EQ(WStr(row.AngAddress), u"C3");

    criteria = {};
    criteria.Id = 2;
    criteria.SearchId = 1;
    CopyText(criteria.Type, u"Gauge");
    criteria.SearchType = 1;
    ASSERT_EQ(tools.SerchRecord(criteria), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_CHKTOL WHERE CTLid = 2 AND CTLtype = 'Gauge' ORDER BY CTLid ASC");
    EXPECT_EQ(tools.EditId(-32768), 1);
    EXPECT_EQ(tools.EditChkAddress(u"Z9"), 1);
    EXPECT_EQ(tools.Commit(), 1);
    ASSERT_EQ(tools.Open(), 1);
    std::int16_t id = 0;
    WStr address;
    tools.GetId(id);
    tools.GetChkAddress(address);
    EXPECT_EQ(id, -32768);
    EXPECT_EQ(address, u"Z9");
}

TEST_F(SmallTablesTest, UsersAreListedByNameAndTheExistenceTestTellsAnUnreadableTableApart) {
    SJxUsrMng users;
    EXPECT_EQ(users.IsExistUserName(u"anyone"), 0) << "empty table";
    ASSERT_EQ(users.Open(), -1);
    for (const WStr& name : {WStr(u"o'brien"), WStr(u"Alice"), WStr(u"bob")}) {
        tagSJxUsrMng r{};
        CopyText(r.UserName, name);
        r.AccessPermission = 3;
        ASSERT_EQ(users.AddRecord(r), 1);
    }
    ASSERT_EQ(users.Open(), 1);
    std::vector<WStr> names;
    for (; !users.IsEOF(); users.MoveNext()) {
        WStr name;
        users.GetUserNameW(name);
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<WStr>{u"Alice", u"bob", u"o'brien"}));

    SqlLog log;
    EXPECT_EQ(users.IsExistUserName(u"o'brien"), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_USRMNG WHERE USRuser_name = 'o''brien' ORDER BY USRuser_name ASC");
    EXPECT_EQ(users.IsExistUserName(u"carol"), 0);
    EXPECT_EQ(users.IsEOF(), 1) << "the calling object is not moved";

    // A user file that cannot be read is not the same as a user who is not listed.
    std::filesystem::remove(FileOf(DbFile::User));
    const std::size_t before = Boxes();
    EXPECT_EQ(users.IsExistUserName(u"Alice"), -1);
    EXPECT_EQ(Boxes(), before + 1) << "the missing file is reported";
}

template <class T> struct VersionCase {
    static WStr Read() {
        T t;
        EXPECT_EQ(t.Open(), 1);
        WStr v = u"x";
        t.GetDBVersion(v);
        return v;
    }
};

TEST_F(SmallTablesTest, EveryDatabaseHasItsVersionRowAndANullVersionReadsEmpty) {
    struct Case {
        const char* what;
        DbFile file;
        std::string clearVersion;
        std::function<WStr()> read;
    };
    const Case cases[] = {
        {"forming tools", DbFile::Form, "UPDATE TB_JXLSYS SET JXSdb_version = NULL", &VersionCase<SJxJxlSys>::Read},
        {"materials", DbFile::Matr, "UPDATE TB_MATSYS SET MTSdb_version = NULL", &VersionCase<SJxMatSys>::Read},
        {"check rules", DbFile::Mchk, "UPDATE TB_MCKSYS SET MCSdb_version = NULL", &VersionCase<SJxMckSys>::Read},
        {"properties", DbFile::Prop, "UPDATE TB_PRPSYS SET PRSdb_version = NULL", &VersionCase<SJxPrpSys>::Read},
        {"tools", DbFile::Tool, "UPDATE TB_CTLSYS SET CTSdb_version = NULL", &VersionCase<SJxCtlSys>::Read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(), u"16.0.0.1");
        Sql(c.file, c.clearVersion);
        EXPECT_EQ(c.read(), u"");
    }

    // Written through the class and committed.
    SJxMatSys matr;
    ASSERT_EQ(matr.Open(), 1);
    EXPECT_EQ(matr.EditDBVersion(u"15.0.0.3"), 1);
    EXPECT_EQ(matr.EditDBVersion(u"123456789012345678901"), 0) << "longer than 20 characters";
    ASSERT_EQ(matr.Commit(), 1);
    EXPECT_EQ(VersionCase<SJxMatSys>::Read(), u"15.0.0.3");
}

TEST_F(SmallTablesTest, TheApiVersionNeedsNoDatabase) {
    Sql(DbFile::Form, "UPDATE TB_JXLSYS SET JXSdb_version = '15.0.0.1'");
    SJxJxlSys never;
    EXPECT_EQ(never.GetDBApiVersion(), u"16.0.0.1") << "whatever the file holds";
    Sql(DbFile::Form, "DELETE FROM TB_JXLSYS");
    SJxJxlSys empty;
    EXPECT_EQ(empty.Open(), -1);
    WStr version = u"kept";
    EXPECT_EQ(empty.GetDBVersion(version), 1);
    EXPECT_EQ(empty.GetDBApiVersion(), u"16.0.0.1");
}

} // namespace

namespace {

TEST_F(SmallTablesTest, MaterialGroupsAreFoundByNameAndType) {
    SJxGrpMng groups;
    ASSERT_EQ(groups.Open(), 1);
    EXPECT_EQ(groups.GetRecordCount(), 2) << "the delivered group, as bend-data and Z-bend group";
    tagSJxGrpMng r{};
    CopyText(r.GroupName, u"O'Hara bends");
    r.GroupType = 0;
    ASSERT_EQ(groups.AddRecord(r), 1);
    CopyText(r.GroupName, u"Aluminium");
    r.GroupType = 1;
    ASSERT_EQ(groups.AddRecord(r), 1);

    struct Case {
        WStr name;
        std::int16_t type;
        LONG32 exists;
    };
    const Case cases[] = {
        {u"O'Hara bends", 0, 1}, {u"O'Hara bends", 1, 0}, {u"Zizade", 1, 1}, {u"zizade", 0, 1}, {u"Nothing", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.name) + " " + std::to_string(c.type));
        EXPECT_EQ(groups.IsExistGroupName(c.name, c.type), c.exists);
    }

    SqlLog log;
    tagSJxGrpMng criteria{};
    CopyText(criteria.GroupName, u"O'Hara bends");
    criteria.SearchGroupName = 1;
    ASSERT_EQ(groups.Open(criteria), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_GRPMNG WHERE GPMgroup_name = 'O''Hara bends' ORDER BY GPMgroup_name ASC");

    ASSERT_EQ(groups.Open(), 1);
    std::vector<std::string> rows;
    for (; !groups.IsEOF(); groups.MoveNext()) {
        ASSERT_EQ(groups.GetRecord(r), 1);
        rows.push_back(Narrow(r.GroupName) + "/" + std::to_string(r.GroupType));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Aluminium/1", "O'Hara bends/0", "Zizade/0", "Zizade/1"}));
}

} // namespace

namespace {

TEST_F(SmallTablesTest, PropertyListsSearchByTheirFlagsInFieldOrder) {
    SJxUdpRgt registered;
    ASSERT_EQ(registered.Open(), -1);
    for (const auto& [item, name] : {std::pair<std::int16_t, WStr>{3, u"x"}, {1, u"Mass"}, {2, u"it's"}}) {
        tagSJxUdpRgt r{};
        r.Item = item;
        r.Type = 30;
        CopyText(r.Name, name);
        ASSERT_EQ(registered.AddRecord(r), 1);
    }
    SqlLog log;
    tagSJxUdpRgt criteria{};
    criteria.Item = 3;
    criteria.SearchItem = 1;
    CopyText(criteria.Name, u"x");
    criteria.SearchName = 1;
    EXPECT_EQ(registered.Open(criteria), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_UDPRGT WHERE USRitem = 3 AND USRname = 'x' ORDER BY USRitem ASC");
    const tagSJxUdpRgt none{};
    EXPECT_EQ(registered.Open(none), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_UDPRGT ORDER BY USRitem ASC");
    std::int16_t item = 0;
    registered.GetItem(item);
    EXPECT_EQ(item, 1);

    SJxUdpOut output;
    tagSJxUdpOut out{};
    CopyText(out.Name, u"it's");
    out.Type = 2;
    CopyText(out.Comment, u"a note");
    ASSERT_EQ(output.Open(), -1);
    ASSERT_EQ(output.AddRecord(out), 1);
    tagSJxUdpOut find{};
    CopyText(find.Name, u"it's");
    find.SearchName = 1;
    ASSERT_EQ(output.Open(find), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_UDPOUT WHERE USOname = 'it''s' ORDER BY USOname ASC");
    WStr comment;
    output.GetComment(comment);
    EXPECT_EQ(comment, u"a note");
}

TEST_F(SmallTablesTest, ConfigurationSpecificRegistrationFollowsTheParameterRow) {
    SJxUdpRgt registered;
    LONG32 specific = 7;
    Sql(DbFile::Optn, "UPDATE TB_PARAM SET UserDefType = 2");
    EXPECT_EQ(registered.GetConfigurationSpecific(specific), 1);
    EXPECT_EQ(specific, 1);
    Sql(DbFile::Optn, "UPDATE TB_PARAM SET UserDefType = 0");
    EXPECT_EQ(registered.GetConfigurationSpecific(specific), 1);
    EXPECT_EQ(specific, 0);
    Sql(DbFile::Optn, "DELETE FROM TB_PARAM");
    specific = 7;
    EXPECT_EQ(registered.GetConfigurationSpecific(specific), -1);
    EXPECT_EQ(specific, 7) << "left as it was";
}

} // namespace
