#include "nox/shape_analysis/services/ZjxFormFrameKeys.h"

#include "nox/common/model/ZjxRecordRegistry.h"

#include <cstdint>

namespace {

constexpr int kKeySize = 8;

bool ReadKey(const QelFrame& frame, std::uint64_t& key) {
    unsigned char block[kKeySize];
    if (frame.GetAttributeLength(nox::kAttrFormFrame) != kKeySize ||
        !frame.GetAttribute(nox::kAttrFormFrame, kKeySize, block).Ok()) {
        return false;
    }
    key = 0;
    for (int i = kKeySize - 1; i >= 0; --i) {
        key = (key << 8) | block[i];
    }
    return true;
}

} // namespace

bool nox::SetFormFrameRecord(const QelFrame& frame, zsf_formframe_inf* record) {
    if (!frame.IsValid() || record == nullptr) {
        return false;
    }
    const std::uint64_t key = nox::RegisterFormFrameRecord(record);
    unsigned char block[kKeySize];
    for (int i = 0; i < kKeySize; ++i) {
        block[i] = static_cast<unsigned char>(key >> (8 * i));
    }
    if (!frame.SetAttribute(nox::kAttrFormFrame, kKeySize, block).Ok()) {
        return false;
    }
    const std::int32_t one = 1;
    return frame.SetAttribute(nox::kAttrChangedFrame, 4, &one).Ok();
}

zsf_formframe_inf* nox::GetFormFrameRecord(const QelFrame& frame) {
    std::uint64_t key = 0;
    return ReadKey(frame, key) ? nox::FindFormFrameRecord(key) : nullptr;
}

void nox::DeleteFormFrameRecord(const QelFrame& frame) {
    std::uint64_t key = 0;
    if (!ReadKey(frame, key)) {
        return;
    }
    (void)nox::ReleaseFormFrameRecord(key);           // a key the registry does not know has nothing to release
    (void)frame.DeleteAttribute(nox::kAttrFormFrame); // present: read just now
}

bool nox::IsChangedFrame(const QelFrame& frame) {
    return frame.IsAttributeExist(nox::kAttrChangedFrame);
}

void nox::ClearChangedFrame(const QelFrame& frame) {
    if (IsChangedFrame(frame)) {
        (void)frame.DeleteAttribute(nox::kAttrChangedFrame); // present on a valid frame
    }
}
