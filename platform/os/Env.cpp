#include "platform/os/Env.h"

#include "platform/os/Path.h"
#include "platform/text/Utf.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace zrl::os {

namespace {

struct Account {
    WStr name;
    WStr home;
};

// The effective user's entry of the password database.
std::optional<Account> CurrentAccount() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    return Account{text::FromUtf8(found->pw_name ? found->pw_name : ""),
                   text::FromUtf8(found->pw_dir ? found->pw_dir : "")};
}

bool IsValidName(const WStr& name) {
    return !name.empty() && name.find_first_of(u"=\0", 0, 2) == WStr::npos;
}

// The folder an XDG base-directory variable names, or `fallback` below the home folder. Relative
// values are ignored, as the base-directory rules ask.
WStr XdgFolder(const char16_t* variable, const char16_t* fallback) {
    const std::optional<WStr> value = GetEnv(variable);
    if (value && !value->empty() && value->front() == u'/')
        return JoinPath(*value, u"zorlent");
    return JoinPath(JoinPath(HomeFolder(), fallback), u"zorlent");
}

} // namespace

std::optional<WStr> GetEnv(const WStr& name) {
    if (!IsValidName(name))
        return std::nullopt;
    const char* value = std::getenv(text::ToUtf8(name).c_str());
    if (value == nullptr)
        return std::nullopt;
    return text::FromUtf8(value);
}

bool SetEnv(const WStr& name, const WStr& value) {
    if (!IsValidName(name) || value.find(u'\0') != WStr::npos)
        return false;
    return ::setenv(text::ToUtf8(name).c_str(), text::ToUtf8(value).c_str(), 1) == 0;
}

bool UnsetEnv(const WStr& name) {
    if (!IsValidName(name))
        return false;
    return ::unsetenv(text::ToUtf8(name).c_str()) == 0;
}

WStr UserName() {
    if (std::optional<Account> account = CurrentAccount(); account && !account->name.empty())
        return account->name;
    for (const char16_t* variable : {u"USER", u"LOGNAME"})
        if (std::optional<WStr> value = GetEnv(variable); value && !value->empty())
            return *value;
    return WStr();
}

WStr HostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0)
        return WStr();
    return text::FromUtf8(name);
}

WStr HomeFolder() {
    if (std::optional<WStr> home = GetEnv(u"HOME"); home && !home->empty())
        return *home;
    if (std::optional<Account> account = CurrentAccount())
        return account->home;
    return WStr();
}

WStr UserDataFolder() {
    return XdgFolder(u"XDG_DATA_HOME", u".local/share");
}

WStr UserConfigFolder() {
    return XdgFolder(u"XDG_CONFIG_HOME", u".config");
}

} // namespace zrl::os
