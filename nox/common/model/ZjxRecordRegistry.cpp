#include "nox/common/model/ZjxRecordRegistry.h"

#include "nox/common/model/ZjxFormFrameInfo.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"

#include <map>
#include <memory>
#include <mutex>
#include <random>

namespace {

// A number of this process, never 0, in the high half of every key.
std::uint64_t SessionBits() {
    static const std::uint64_t bits = [] {
        std::random_device device;
        std::uint32_t value = 0;
        while (value == 0) {
            value = device();
        }
        return static_cast<std::uint64_t>(value) << 32;
    }();
    return bits;
}

template <class Record> class Registry {
public:
    std::uint64_t Register(Record* record) {
        if (record == nullptr) {
            return 0;
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [key, held] : records_) {
            if (held.get() == record) {
                return key;
            }
        }
        const std::uint64_t key = SessionBits() | ++counter_;
        records_.emplace(key, std::unique_ptr<Record>(record));
        return key;
    }

    Record* Find(std::uint64_t key) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = records_.find(key);
        return found == records_.end() ? nullptr : found->second.get();
    }

    bool Release(std::uint64_t key) {
        const std::lock_guard<std::mutex> lock(mutex_);
        return records_.erase(key) == 1;
    }

private:
    std::mutex mutex_;
    std::uint32_t counter_ = 0;
    std::map<std::uint64_t, std::unique_ptr<Record>> records_;
};

Registry<zsf_formframe_inf>& FormFrames() {
    static Registry<zsf_formframe_inf> registry;
    return registry;
}

Registry<zsf_press_outline_inf>& PressOutlines() {
    static Registry<zsf_press_outline_inf> registry;
    return registry;
}

} // namespace

namespace nox {

std::uint64_t RegisterFormFrameRecord(zsf_formframe_inf* record) {
    return FormFrames().Register(record);
}

std::uint64_t RegisterPressOutlineRecord(zsf_press_outline_inf* record) {
    return PressOutlines().Register(record);
}

zsf_formframe_inf* FindFormFrameRecord(std::uint64_t key) {
    return FormFrames().Find(key);
}

zsf_press_outline_inf* FindPressOutlineRecord(std::uint64_t key) {
    return PressOutlines().Find(key);
}

bool ReleaseFormFrameRecord(std::uint64_t key) {
    return FormFrames().Release(key);
}

bool ReleasePressOutlineRecord(std::uint64_t key) {
    return PressOutlines().Release(key);
}

} // namespace nox
