#include "featurehub/facade/app/CFeatureMgr2.h"

#include "platform/cadhost/document/Document.h"
#include "platform/cadhost/features/Feature.h"

CFeatureMgr2::CFeatureMgr2(IModelDoc2Ptr document, bool flag) : m_document(std::move(document)), m_flag(flag) {}

CFeatureMgr2::~CFeatureMgr2() = default;

bool CFeatureMgr2::operator()(const IFeaturePtr&, bool) {
    return false;
}

bool CFeatureMgr2::visitSubFeatures(const IFeaturePtr& feature) {
    // A copy: the callback may add or remove sub-features while the walk goes on.
    const std::vector<IFeaturePtr> subs = feature->subFeatures();
    for (const IFeaturePtr& sub : subs) {
        if (!(*this)(sub, true))
            return false;
        if (!visitSubFeatures(sub))
            return false;
    }
    return true;
}

bool CFeatureMgr2::Traverse(bool subFeatures, bool forward) {
    if (!m_document)
        return false;
    const auto features = m_document->features();
    if (!features.ok())
        return false;
    const std::vector<IFeaturePtr>& list = features.value;
    const auto visit = [&](const IFeaturePtr& feature) {
        if (!(*this)(feature, false))
            return false;
        return !subFeatures || visitSubFeatures(feature);
    };
    if (forward) {
        for (const IFeaturePtr& f : list)
            if (!visit(f))
                return false;
    } else {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (!visit(*it))
                return false;
    }
    return true;
}
