#include "datastore/core/internal/Report.h"

#include "datastore/core/internal/Environment.h"
#include "platform/os/DebugOutput.h"
#include "platform/text/Format.h"
#include "platform/text/Utf.h"
#include "platform/ui/MessageBox.h"
#include "shared/resource/ZrlResource.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <set>

namespace zrl::db::internal {

namespace {
constexpr std::size_t kDescriptionChars = 511;

WStr Bounded(WStr text) {
    if (text.size() > kDescriptionChars)
        text.resize(kDescriptionChars);
    return text;
}
} // namespace

void Trace(std::u16string_view line) {
    zrl::os::DebugOutput(WStr(line));
}

namespace {
struct MissingFiles {
    std::mutex mutex;
    std::set<WStr> shown;
};
MissingFiles& Missing() {
    static MissingFiles missing;
    return missing;
}
} // namespace

bool NoteMissingFile(const WStr& key) {
    MissingFiles& m = Missing();
    std::lock_guard lock(m.mutex);
    return m.shown.insert(key).second;
}

void NoteFoundFile(const WStr& key) {
    MissingFiles& m = Missing();
    std::lock_guard lock(m.mutex);
    m.shown.erase(key);
}

void ForgetMissingFiles() {
    MissingFiles& m = Missing();
    std::lock_guard lock(m.mutex);
    m.shown.clear();
}

void ShowMissingFile() {
    WStr text;
    {
        CTemporaryResourceOverride guard;
        text = zrl::resource::LoadString(1);
    }
    zrl::ui::MessageBox(nullptr, text, ProductName(), zrl::ui::MB_OK | zrl::ui::MB_ICONERROR);
}

void ReportProviderError(const DbError& error, const WStr& className) {
    using zrl::text::Format;
    const WStr description = Bounded(error.message);
    WStr text = u"JET Database Engine Message\n";
    text += Format(u"\t Message number: %x\n", static_cast<unsigned>(error.code));
    text += Format(u"\t Description : %s\n", description);
    text += u"Message Details\n";
    text += Format(u"\tCode = %08lx\n", static_cast<unsigned long>(static_cast<unsigned>(error.code)));
    text += Format(u"\tCode meaning = %s\n", zrl::text::FromUtf8(sqlite3_errstr(error.code)));
    text += Format(u"\tSource = %s [%s]\n", WStr(u"DataStore"), className);
    text += Format(u"\tDescription = %s\n", description);
    Trace(text);
    zrl::ui::MessageBox(nullptr, text, u"Zorlent", zrl::ui::MB_OK | zrl::ui::MB_ICONINFORMATION);
}

void ReportUpdateError(const DbError& error) {
    using zrl::text::Format;
    WStr text = u"Database Update Error Message\n";
    text += u"Message Details\n";
    text += Format(u"\tCode = %08lx\n", static_cast<unsigned long>(static_cast<unsigned>(error.code)));
    text += Format(u"\tCode meaning = %s\n", zrl::text::FromUtf8(sqlite3_errstr(error.code)));
    text += Format(u"\tSource = %s [%s]\n", WStr(u"DataStore"), WStr(u"SJxDbBase"));
    text += Format(u"\tDescription = %s\n", Bounded(error.message));
    Trace(text);
    zrl::ui::MessageBox(nullptr, text, u"Zorlent", zrl::ui::MB_OK | zrl::ui::MB_ICONINFORMATION);
}

WStr ClassNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return zrl::text::FromUtf8(status == 0 && name ? name.get() : type.name());
}

} // namespace zrl::db::internal
