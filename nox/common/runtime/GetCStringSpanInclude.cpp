#include "nox/common/runtime/GetCStringSpanInclude.h"

#include "platform/text/CodePage.h"
#include "platform/text/WStr.h"

#include <cstring>

int GetCStringSpanInclude(const char* text, const char* set, char* out) {
    const zrl::WStr wide = zrl::text::FromAnsi(text);
    const zrl::WStr chars = zrl::text::FromAnsi(set);
    std::size_t end = wide.size();
    while (end > 0 && chars.find(wide[end - 1]) != zrl::WStr::npos)
        --end;
    const zrl::AStr cut = zrl::text::ToAnsi(std::u16string_view(wide).substr(0, end));
    const std::size_t room = std::strlen(text);
    const std::size_t bytes = cut.size() < room ? cut.size() : room;
    std::memmove(out, cut.data(), bytes);
    out[bytes] = '\0';
    return 0;
}
