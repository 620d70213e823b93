// Records hung on frames by key: a key of another process or of a released record reads as absent, and a record
// shared by copied frames is freed once.
#include "nox/common/model/ZjxRecordRegistry.h"

#include "nox/common/model/ZjxFormFrameInfo.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <cstdint>

namespace {

using namespace qel::testing;

class RecordRegistryTest : public ModellerTest {
protected:
    QelFrame NewFrame() const {
        return Made(modeler->GetCurrentModel().CreateFrame(kOrigin, QelVector(1, 0, 0), QelVector(0, 1, 0)));
    }
};

TEST_F(RecordRegistryTest, KeysOfAnotherProcessOrOfReleasedRecordsReadAsAbsent) {
    const QelFrame frame = NewFrame();
    auto* record = new zsf_press_outline_inf;
    ASSERT_EQ(zjx_atSet_PRESSOUTLINE(frame, record), 0);
    std::uint64_t key = 0;
    ASSERT_TRUE(frame.GetAttribute(nox::kAttrPressOutline, 8, &key).Ok());
    EXPECT_EQ(nox::FindPressOutlineRecord(key), record);
    EXPECT_EQ(nox::RegisterPressOutlineRecord(record), key) << "a record registered again keeps its key";

    // What a model saved by an earlier session holds: a key this process never handed out.
    struct Case {
        const char* what;
        std::uint64_t stored;
    };
    const Case cases[] = {
        {"a key of an earlier process", key ^ (std::uint64_t{1} << 40)},
        {"an address of an earlier process", 0x00007f12345678a0u},
        {"a neighbouring key", key + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QelFrame stale = NewFrame();
        ASSERT_TRUE(stale.SetAttribute(nox::kAttrPressOutline, 8, &c.stored).Ok());
        zsf_press_outline_inf* read = record;
        EXPECT_FALSE(zjx_atGet_PRESSOUTLINE(stale, &read));
        EXPECT_EQ(read, record) << "untouched";
        EXPECT_TRUE(zjx_atDel_PRESSOUTLINE(stale));
        EXPECT_FALSE(zjx_atIsName_PRESSOUTLINE(stale));
    }

    // A copy of the frame shares the key; the record goes once, and the copy then reads it as absent.
    const QelFrame copy = NewFrame();
    ASSERT_TRUE(copy.SetAttribute(nox::kAttrPressOutline, 8, &key).Ok());
    EXPECT_TRUE(zjx_atDel_PRESSOUTLINE(frame));
    zsf_press_outline_inf* read = nullptr;
    EXPECT_FALSE(zjx_atGet_PRESSOUTLINE(copy, &read));
    EXPECT_TRUE(zjx_atDel_PRESSOUTLINE(copy));
    EXPECT_EQ(nox::FindPressOutlineRecord(key), nullptr);
}

TEST_F(RecordRegistryTest, FormingRecordsAreHeldTheSameWay) {
    auto* record = new zsf_formframe_inf;
    const std::uint64_t key = nox::RegisterFormFrameRecord(record);
    EXPECT_NE(key, 0u);
    EXPECT_EQ(nox::FindFormFrameRecord(key), record);
    EXPECT_EQ(nox::RegisterFormFrameRecord(nullptr), 0u);
    EXPECT_EQ(nox::FindFormFrameRecord(0), nullptr);
    EXPECT_TRUE(nox::ReleaseFormFrameRecord(key));
    EXPECT_FALSE(nox::ReleaseFormFrameRecord(key));
    EXPECT_EQ(nox::FindFormFrameRecord(key), nullptr);
}

} // namespace
