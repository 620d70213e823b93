#include "nox/common/runtime/CNox_ResourceMgr.h"

#include "featurehub/facade/CSmErrLog.h"
#include "platform/text/Utf.h"
#include "platform/ui/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zrl::WStr;
using zrl::ui::ScriptedMessageBoxes;

// Texts of the shipped message resource used below.
const WStr kCancelled = u"The command was cancelled.";
const WStr kNoOutline = u"Forming %1 has no outline curve sequence.";

// Each test reports into a fresh error log, current for the test, and answers boxes from a strict script.
class CNox_ResourceMgrTest : public ::testing::Test {
protected:
    CNox_ResourceMgrTest() {
        boxes_.OnProblem([](const std::string& problem) { ADD_FAILURE() << problem; });
    }
    void TearDown() override { EXPECT_EQ(boxes_.PendingExpectations(), 0u); }

    std::vector<const errData*> Records() const {
        std::vector<const errData*> records;
        for (int i = 0; log_.Get(i) != nullptr; ++i)
            records.push_back(log_.Get(i));
        return records;
    }

    ScriptedMessageBoxes boxes_;
    zrl::ui::MessageBoxHandlerScope scope_{boxes_};
    CSmErrLog log_{new CSmErrLogPrivate(), true};
    CNox_ResourceMgr resource_;
};

TEST_F(CNox_ResourceMgrTest, TextsComeFromTheMessageResource) {
    EXPECT_EQ(resource_.GetWrnKeys(), (std::vector<WStr>{u"IDS_ZJX_DLGTN001", u"IDS_ZJX_DLGTN002"}));
    struct Case {
        const char* label;
        CNoxMessage message;
        WStr text;
    };
    const Case cases[] = {
        {"plain text", CNoxMessage(u"IDS_NoxERRLOG_092"), kCancelled},
        {"insert word", CNoxMessage(u"IDS_NoxERRLOG_182", NoxLevelWarning, u"Emboss-1"),
         u"Forming Emboss-1 has no outline curve sequence."},
        {"no insert word keeps %1", CNoxMessage(u"IDS_NoxERRLOG_182", NoxLevelWarning, u""), kNoOutline},
        {"unknown key", CNoxMessage(u"IDS_NoxERRLOG_999"), u"IDS_NoxERRLOG_999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CNoxMessage message = c.message;
        EXPECT_EQ(resource_.Set(message), NoxDlgValueOk);
        const std::vector<const errData*> records = Records();
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(*records.back()->m_message, c.text);
    }
}

TEST_F(CNox_ResourceMgrTest, RecordsCarryLevelTitleAndTheEngineTag) {
    resource_.SetTitle(u"Unfold");
    CNoxAnnotateEntity message(u"IDS_NoxERRLOG_193", NoxLevelWarning, QelPosition(0.001, -0.002, 0.5), true);
    EXPECT_EQ(resource_.Set(message), NoxDlgValueOk);
    CNoxMessage plain(u"IDS_NoxERRLOG_201", NoxLevelError, u"");
    EXPECT_EQ(resource_.Set(plain), NoxDlgValueOk);

    const std::vector<const errData*> records = Records();
    ASSERT_EQ(records.size(), 2u);
    const errData& annotated = *records[0];
    EXPECT_EQ(annotated.m_level, NoxLevelWarning);
    EXPECT_EQ(*annotated.m_subText, u"Unfold");
    EXPECT_EQ(annotated.m_category, 0);
    EXPECT_EQ(annotated.m_showNow, 0);
    EXPECT_EQ(annotated.m_style, 0);
    EXPECT_EQ(annotated.m_hasPos, 1);
    EXPECT_EQ(annotated.m_x, 0.001);
    EXPECT_EQ(annotated.m_y, -0.002);
    EXPECT_EQ(annotated.m_z, 0.5);
    EXPECT_EQ(annotated.m_useSubDoc, 1);
    EXPECT_EQ(records[1]->m_level, NoxLevelError);
    EXPECT_EQ(records[1]->m_hasPos, 0);
    EXPECT_EQ(records[1]->m_useSubDoc, 0);
    EXPECT_EQ(records[1]->m_answerId, 0u);
}

TEST_F(CNox_ResourceMgrTest, ATextIsReportedOnceAtTheLevelOfItsFirstReport) {
    boxes_.Expect({kCancelled, zrl::ui::MB_ICONWARNING, zrl::ui::MB_OK, 0});
    CNoxMessage first(u"IDS_NoxERRLOG_092", NoxLevelWarning, u"");
    first.SetDialogStyle(NoxDlgStyleOk);
    EXPECT_EQ(resource_.Set(first), NoxDlgValueOk);
    CNoxMessage again(u"IDS_NoxERRLOG_092", NoxLevelFatal, u"");
    again.SetDialogStyle(NoxDlgStyleYesNo);
    EXPECT_EQ(resource_.Set(again), NoxDlgValueOk);
    // The same key with other insert words gives other texts.
    CNoxMessage a(u"IDS_NoxERRLOG_182", NoxLevelWarning, u"A");
    CNoxMessage b(u"IDS_NoxERRLOG_182", NoxLevelWarning, u"B");
    resource_.Set(a);
    resource_.Set(b);

    EXPECT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(Records().size(), 3u);
    std::vector<stOutputLog> logs;
    EXPECT_TRUE(resource_.GetLogs(logs));
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0].text, kCancelled);
    EXPECT_EQ(logs[0].level, NoxLevelWarning);
    EXPECT_EQ(logs[1].text, u"Forming A has no outline curve sequence.");
    EXPECT_EQ(logs[2].text, u"Forming B has no outline curve sequence.");

    resource_.ResetOutPutLogs();
    EXPECT_TRUE(resource_.GetLogs(logs));
    EXPECT_TRUE(logs.empty());
    resource_.Set(a);
    EXPECT_EQ(Records().size(), 4u);
}

TEST_F(CNox_ResourceMgrTest, AnnotatedRepeatsWriteOnlyTheirNewPositions) {
    const QelPosition pa(0.01, 0, 0), pb(0.02, 0, 0), pc(0.03, 0, 0);
    const auto annotated = [](const QelList<QelPosition>& positions) {
        CNoxAnnotateEntity message(u"IDS_NoxERRLOG_200");
        message.SetLevel(NoxLevelError);
        message.Set(positions);
        return message;
    };
    struct Step {
        const char* label;
        QelList<QelPosition> positions;
        std::vector<double> writtenX; // x of each record written; -1 for a record without position
    };
    const Step steps[] = {
        {"first report, A and B", {pa, pb}, {0.01, 0.02}},
        {"B again and C", {pb, pc}, {0.03}},
        {"all known", {pa, pc}, {-1}},
        {"a repeat inside the message counts once", {QelPosition(0.04, 0, 0), QelPosition(0.04, 0, 0)}, {0.04}},
        {"no position at all", {}, {-1}},
    };
    std::size_t seen = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        CNoxAnnotateEntity message = annotated(s.positions);
        EXPECT_EQ(resource_.Set(message), NoxDlgValueOk);
        const std::vector<const errData*> records = Records();
        ASSERT_EQ(records.size(), seen + s.writtenX.size());
        for (std::size_t i = 0; i < s.writtenX.size(); ++i) {
            const errData& r = *records[seen + i];
            EXPECT_EQ(r.m_hasPos == 1 ? r.m_x : -1.0, s.writtenX[i]);
        }
        seen = records.size();
    }
    std::vector<stOutputLog> logs;
    resource_.GetLogs(logs);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].positions, (QelList<QelPosition>{pa, pb, pc, QelPosition(0.04, 0, 0)}));
}

TEST_F(CNox_ResourceMgrTest, ADialogRecordComesFirstThenOneRecordPerPosition) {
    boxes_.Expect({u"No face of the body", zrl::ui::MB_ICONWARNING, zrl::ui::MB_YESNO, zrl::ui::IDNO});
    CNoxAnnotateEntity message(u"IDS_NoxERRLOG_200");
    message.SetLevel(NoxLevelError);
    message.Set(QelList<QelPosition>{QelPosition(1, 2, 3), QelPosition(4, 5, 6)});
    message.SetDialogStyle(NoxDlgStyleYesNo);
    EXPECT_EQ(resource_.Set(message), NoxDlgValueNo);

    const std::vector<const errData*> records = Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->m_showNow, 1);
    EXPECT_EQ(records[0]->m_style, 1);
    EXPECT_EQ(records[0]->m_hasPos, 0);
    for (int i : {1, 2}) {
        EXPECT_EQ(records[i]->m_showNow, 0);
        EXPECT_EQ(records[i]->m_style, 0);
        EXPECT_EQ(records[i]->m_hasPos, 1);
    }
    EXPECT_EQ(records[1]->m_x, 1.0);
    EXPECT_EQ(records[2]->m_x, 4.0);
}

TEST_F(CNox_ResourceMgrTest, DialogAnswersTranslate) {
    struct Case {
        const char* label;
        int user;
        bool hidden;
        bool batch;
        emNoxDialogValue answer;
    };
    const Case cases[] = {
        {"yes", zrl::ui::IDYES, false, false, NoxDlgValueYes},
        {"no", zrl::ui::IDNO, false, false, NoxDlgValueNo},
        {"hidden: neither yes nor no", 0, true, false, NoxDlgValueOk},
        {"batch: neither yes nor no", 0, false, true, NoxDlgValueOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CSmErrLog log(new CSmErrLogPrivate(), true);
        log.SetHideDialog(c.hidden);
        if (c.batch)
            log.GetPrivateData()->SetBatchMode();
        if (c.user != 0)
            boxes_.Expect({u"", zrl::ui::MB_ICONINFORMATION, zrl::ui::MB_YESNO, c.user});
        CNox_ResourceMgr resource;
        CNoxMessage message(u"IDS_NoxERRLOG_092", NoxLevelInfo, u"");
        message.SetDialogStyle(NoxDlgStyleYesNo);
        EXPECT_EQ(resource.Set(message), c.answer);
        ASSERT_NE(log.Get(0), nullptr);
    }
}

// Every message key the engines and the program name in their sources has a text in the shipped message resource:
// a key without one would reach the user as the bare key.
TEST_F(CNox_ResourceMgrTest, EveryKeyOfTheSourcesHasAText) {
    namespace fs = std::filesystem;
    const std::regex key(R"re(u?"(IDS_[A-Za-z0-9_]+)")re");
    std::set<std::string> keys;
    std::size_t files = 0;
    for (const char* root : {"nox", "apps"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(ZRL_SOURCE_DIR) / root)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
                continue;
            bool test = false;
            for (const fs::path& part : path.lexically_relative(ZRL_SOURCE_DIR))
                test = test || part == "tests" || part == "testkit";
            if (test)
                continue;
            ++files;
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (auto it = std::sregex_iterator(source.begin(), source.end(), key); it != std::sregex_iterator(); ++it)
                keys.insert((*it)[1].str());
        }
    }
    ASSERT_GT(files, 100u);
    // Keys from both engines and from the messages the comments name (a narrow literal) are among them.
    ASSERT_TRUE(keys.count("IDS_SHPANA_PROG_001"));
    ASSERT_TRUE(keys.count("IDS_ZSF_UNFPRGTN001"));
    ASSERT_TRUE(keys.count("IDS_NoxERRLOG_226"));
    for (const std::string& k : keys) {
        SCOPED_TRACE(k);
        const WStr wide = zrl::text::FromUtf8(k);
        const WStr text = resource_.GetMessage(wide);
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text, wide);
    }
}

} // namespace
