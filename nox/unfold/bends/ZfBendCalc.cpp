#include "nox/unfold/bends/ZfBendCalc.h"

#include "nox/common/bend/ZjxBendTable.h"
#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/param/ZjxTextConvert.h"
#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"

#include <cstring>

int zf_bCreateBendExtDataList(const zrl::WStr& material) {
    // Converted into a buffer larger than the field, so that a name too long for it is refused, not cut into
    // the name of another material.
    char narrow[2 * kBdNameBytes] = {};
    if (zjx_cnvTCHARtoCHAR(material.c_str(), sizeof narrow, narrow) != 0 || std::strlen(narrow) >= kBdNameBytes) {
        return -1;
    }
    bd_material request{};
    std::memcpy(request.name, narrow, std::strlen(narrow));
    return zjx_bd_mat_init(&request) == 0 ? 0 : -1;
}

int zf_bGetBendCalcKind(int& kind, int& flag) {
    int mode = 1;
    flag = nox::kStorageElongation;
    const int result = zjx_getunfcon_bendcalcmode(&mode, &flag);
    kind = mode == 0 ? 11 : (mode == 2 ? 2 : 1);
    return result;
}

namespace {

bd_nobi_type Query(double value, const zf_battribute& source) {
    bd_nobi_type query{};
    query.thickness = source.thickness;
    query.angle = zjx_Rtod(source.bendAngle);
    query.ir = source.innerRadius;
    query.value = value;
    return query;
}

} // namespace

void zf_bSetNobiFromStorage(double value, int kind, int flag, const zf_battribute& source, bd_nobi_type& query) {
    query = Query(value, source);
    query.srcType = nox::kStorageSize;
    query.srcKind = nox::kStorageElongation;
    query.dstType = kind;
    query.dstKind = flag;
}

void zf_bSetNobiToStorage(double value, int kind, int flag, const zf_battribute& source, bd_nobi_type& query) {
    query = Query(value, source);
    query.srcType = kind;
    query.srcKind = flag;
    query.dstType = nox::kStorageSize;
    query.dstKind = nox::kStorageElongation;
}
