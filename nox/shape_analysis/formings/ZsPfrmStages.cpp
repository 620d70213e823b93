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
