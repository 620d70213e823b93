// The bend records of the last run as the automatic dimensioning reads them.
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"

bool CNoxAnalyzeShapeModel::GetBendInfoForAutoDim(std::vector<zsf_am_bending>& records) const {
    records = bendRecords;
    return false;
}
