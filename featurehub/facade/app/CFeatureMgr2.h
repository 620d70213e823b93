// A walk over the feature tree of a document: the top-level features in tree order, forwards or backwards,
// optionally each followed by its sub-features (depth first), each handed to a callback that may stop the walk.
#pragma once

#include "featurehub/facade/host/SmHostTypes.h"
#include "platform/base/Export.h"

class ZRL_EXPORT CFeatureMgr2 {
public:
    CFeatureMgr2(IModelDoc2Ptr document, bool flag = false);
    virtual ~CFeatureMgr2();

    // False when the callback stopped the walk, or when there is no document or its features cannot be had.
    bool Traverse(bool subFeatures, bool forward);
    // The per-feature step; the base class's answers false.
    virtual bool operator()(const IFeaturePtr& feature, bool isSubFeature);

protected:
    IModelDoc2Ptr m_document;
    bool m_flag;

private:
    bool visitSubFeatures(const IFeaturePtr& feature);
};
