// Makes the calling thread use the "C" locale for a scope, so that the C runtime's number conversions
// write and read "." as the decimal point whatever locale the process runs with.
#pragma once

#include <clocale>
#include <locale.h>

namespace zrl::text::internal {

class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t CLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous_;
};

} // namespace zrl::text::internal
