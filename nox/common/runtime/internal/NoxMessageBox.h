// The engine core's own message boxes (developer notes and file errors), captioned with the product name.
#pragma once

#include "platform/envprobe/EnvProbe.h"
#include "platform/text/WStr.h"
#include "platform/ui/MessageBox.h"

#include <cstdint>

namespace nox::internal {

inline int ShowMessageBox(const zrl::WStr& text, std::uint32_t flags) {
    const char16_t* productName = nullptr;
    EnvProbe::GetProductName(&productName);
    return zrl::ui::MessageBox(nullptr, text, productName != nullptr ? productName : u"", flags);
}

} // namespace nox::internal
