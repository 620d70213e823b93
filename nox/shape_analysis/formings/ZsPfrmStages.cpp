#include "nox/shape_analysis/formings/ZsPfrmStages.h"

int zs_pfrm_grp_GroupByCounts(std::uint8_t& done, zs_pfrm_grp_ctx& ctx) {
    (void)ctx;
    done = 0;
    return 0;
}

int zs_pfrm_grp_GroupByShell(std::uint8_t& done, zs_pfrm_grp_ctx& ctx) {
    (void)ctx;
    done = 1;
    return 0;
}

int zs_pfrm_RecognizeKinds(zs_pfrm_grp_ctx& ctx) {
    (void)ctx;
    return 0;
}

int zs_pfrm_grp_SeparateInstances(zs_pfrm_grp_ctx& ctx) {
    (void)ctx;
    return 0;
}

int zs_pfrm_grp_CompTwoShell(zs_pfrm_grp_ctx& ctx, zs_pfrm_body_inf& a, zs_pfrm_body_inf& b, std::uint8_t& same,
                             std::uint8_t& reversed) {
    (void)ctx, (void)a, (void)b;
    same = 0;
    reversed = 0;
    return 0;
}
