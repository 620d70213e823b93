#include "platform/cadhost/diagnostics/CallJournal.h"

namespace zrl::cadhost {

void CallJournal::record(std::string name, std::string detail, int status) {
    if (enabled)
        entries_.push_back({false, std::move(name), std::move(detail), status});
}

void CallJournal::recordEvent(std::string name, std::string detail) {
    if (enabled)
        entries_.push_back({true, "event." + std::move(name), std::move(detail), 0});
}

std::vector<std::string> CallJournal::lines(std::size_t from, const std::string& prefix) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!prefix.empty() && e.name.compare(0, prefix.size(), prefix) != 0)
            continue;
        out.push_back(e.detail.empty() ? e.name : e.name + " " + e.detail);
    }
    return out;
}

} // namespace zrl::cadhost
