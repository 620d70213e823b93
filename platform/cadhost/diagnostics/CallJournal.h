// The ordered record of host calls and events: the name of each call with its key argument and status, and
// each event as it was raised. Tests compare slices of it where the order of calls is fixed.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Export.h"

namespace zrl::cadhost {

class ZRL_EXPORT CallJournal {
public:
    struct Entry {
        bool event = false;
        std::string name;   // "attrdef.register", or "event.SelectionChanged"
        std::string detail; // the key argument as text (a name, an option), may be empty
        int status = 0;
    };

    void record(std::string name, std::string detail, int status);
    void recordEvent(std::string name, std::string detail);
    void clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }

    // Names of the calls and events since `from`, each with its detail after a space when it has one;
    // only those whose name starts with `prefix` when a prefix is given.
    std::vector<std::string> lines(std::size_t from = 0, const std::string& prefix = "") const;
    std::size_t size() const { return entries_.size(); }
    bool enabled = true;

private:
    std::vector<Entry> entries_;
};

} // namespace zrl::cadhost
