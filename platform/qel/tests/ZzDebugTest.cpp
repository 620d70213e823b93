#include "platform/qel/QelFace.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/tests/QelTestSupport.h"
#include <cstdio>
using namespace qel::testing;
TEST_F(ModellerTest, ZzDebug) {
    QelBody b = ImportFixture(zrl::testing::FlatPlate());
    QelFace f = b.GetFirstFace().Value();
    auto s = f.GetSurface();
    printf("surf ok %d tag %d valid %d type %d\n", s.Ok(), s->GetTag(), s->IsValid(), s->GetType());
    QelPosition c = f.GetCenter().Value();
    double d, u, v; QelPosition n;
    auto st = s->GetClosestPoint(c, d, n, u, v);
    printf("closest %d code %d\n", st.Ok(), st.GetQelErrorCode());
    QelPosition p; QelUnitVector nn;
    st = s->EvalAtUVParam(u, v, p, nn);
    printf("eval %d code %d\n", st.Ok(), st.GetQelErrorCode());
}
