// The process environment and the facts about the user and the machine the system asks for: environment
// variables as wide text (UTF-8 in the process environment), the user and host names, and the per-user
// folders where the system keeps its data and its configuration.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <optional>

namespace zrl::os {

// The value of an environment variable; nothing when it is not set.
ZRL_EXPORT std::optional<WStr> GetEnv(const WStr& name);

// Sets (overwriting) or removes a variable; false when the name is empty or holds '=' or a zero.
[[nodiscard]] ZRL_EXPORT bool SetEnv(const WStr& name, const WStr& value);
[[nodiscard]] ZRL_EXPORT bool UnsetEnv(const WStr& name);

// The login name of the effective user; empty when it cannot be found.
ZRL_EXPORT WStr UserName();

// The network name of this machine; empty when it cannot be found.
ZRL_EXPORT WStr HostName();

// The user's home folder: $HOME, else the password database's entry.
ZRL_EXPORT WStr HomeFolder();

// "$XDG_DATA_HOME/zorlent", by default "~/.local/share/zorlent". The folder is not created.
ZRL_EXPORT WStr UserDataFolder();

// "$XDG_CONFIG_HOME/zorlent", by default "~/.config/zorlent". The folder is not created.
ZRL_EXPORT WStr UserConfigFolder();

} // namespace zrl::os
