// Compiled by the tests with one ZRL_FAULT_* defined: each must fail to compile, and the file must
// compile with none defined.
#include "platform/text/Format.h"

zrl::WStr Sample() {
#if defined(ZRL_FAULT_NUMBER_FOR_TEXT)
    return zrl::text::Format(u"%s", 42);
#elif defined(ZRL_FAULT_TEXT_FOR_NUMBER)
    return zrl::text::Format(u"%d", zrl::WStr(u"x"));
#elif defined(ZRL_FAULT_DOUBLE_FOR_INTEGER)
    return zrl::text::Format(u"%d", 1.5);
#elif defined(ZRL_FAULT_MISSING_ARGUMENT)
    return zrl::text::Format(u"%d %d", 1);
#elif defined(ZRL_FAULT_STAR_NOT_INTEGER)
    return zrl::text::Format(u"%*d", 2.0, 1);
#elif defined(ZRL_FAULT_MALFORMED)
    return zrl::text::Format(u"%q", 1);
#elif defined(ZRL_FAULT_NARROW_TEXT)
    return zrl::text::Format(u"%s", "narrow");
#else
    return zrl::text::Format(u"%s %d %.2f %c %*d", u"x", 1, 2.0, u'c', 3, 4);
#endif
}
