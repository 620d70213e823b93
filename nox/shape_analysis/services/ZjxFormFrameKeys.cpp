#include "nox/shape_analysis/services/ZjxFormFrameKeys.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

namespace {

constexpr int kKeySize = 8;

struct KeyTable {
    std::mutex lock;
    std::map<std::uint64_t, zsf_formframe_inf*> records;
    std::uint64_t next = 1;
};

KeyTable& Table() {
    static KeyTable table;
    return table;
}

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
    std::uint64_t key = 0;
    {
        KeyTable& table = Table();
        const std::lock_guard<std::mutex> guard(table.lock);
        key = table.next++;
        table.records[key] = record;
    }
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
    if (!ReadKey(frame, key)) {
        return nullptr;
    }
    KeyTable& table = Table();
    const std::lock_guard<std::mutex> guard(table.lock);
    const auto found = table.records.find(key);
    return found != table.records.end() ? found->second : nullptr;
}

void nox::DeleteFormFrameRecord(const QelFrame& frame) {
    std::uint64_t key = 0;
    if (!ReadKey(frame, key)) {
        return;
    }
    {
        KeyTable& table = Table();
        const std::lock_guard<std::mutex> guard(table.lock);
        table.records.erase(key);
    }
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
