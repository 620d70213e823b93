#include "flat/server/entities/ZqBendLine.h"

#include "flat/server/part/NameText.h"

#include <algorithm>
#include <ostream>

namespace flat {

ZqBendLine::ZqBendLine(const Point2D& start, const Point2D& end, double angle, double ir, double bd,
                       LineType lineType, short count, double thickness, double vWidth, short rType, short bType,
                       InOut connect, int zBendId, int otherBendId, int zType, double zDeduction, double zHeight1,
                       double zHeight2, int zSequence, const double (&tools)[kToolValues])
    : ZqLine(start, end, 0.0, 0, ET_PLAIN), angle_(angle), ir_(ir), bd_(bd), lineType_(lineType),
      thickness_(thickness), vWidth_(vWidth), rType_(rType), rCnt_(count), bType_(bType), connect_(connect),
      zBendId_(zBendId), zSequence_(zSequence), otherBendId_(otherBendId), zType_(zType),
      zHeights_{zHeight1, zHeight2}, zDeduction_(zDeduction) {
    std::copy(std::begin(tools), std::end(tools), tools_);
}

void ZqBendLine::Scale(const TMatrix2D& m) {
    ZqLine::Scale(m);
    // Lengths of the bend data follow the map's x scale; the angle does not.
    const double f = m.TransformVector(Point2D(1, 0)).x;
    ir_ *= f;
    bd_ *= f;
    thickness_ *= f;
    vWidth_ *= f;
    zHeights_[0] *= f;
    zHeights_[1] *= f;
    zDeduction_ *= f;
    secondDeduction_ *= f;
    secondIr_ *= f;
}

void ZqBendLine::LogOut(std::ostream& os) const {
    os << "--------ZqBendLine START---------\n";
    ZqLine::LogOut(os);
    os << "Angle = " << angle_ << " ir = " << ir_ << " bd = " << bd_ << " LineType = " << lineType_ << "\n";
    os << "--------ZqBendLine END------------\n";
}

void ZqBendLine::Flip() { ZqLine::Flip(); }

void ZqBendLine::SetEntityName(const char* name) { CopyNameText(entityName_, sizeof entityName_, name); }

void ZqBendLine::SetComment(const char* comment) { CopyNameText(comment_, sizeof comment_, comment); }

void ZqBendLine::DrawBendLineInDrawingDoc() const { DrawLineInDrawingDoc(lineType_ == LT_BACK ? 5 : 6); }

void FABendLine::LogOut(std::ostream& os) const {
    os << "--------FABendLine START---------\n";
    ZqBendLine::LogOut(os);
    os << "CE0 = " << connectedEdge_[0] << " CE1 = " << connectedEdge_[1] << "\n";
    os << "--------FABendLine END------------\n";
}

void FABendLine::Flip() {
    ZqBendLine::Flip();
    std::swap(marker_[0], marker_[1]);
}

ConnectedEdge::ConnectedEdge(const ZqLine& line, long bendLineId)
    : ZqLine(line), bendLineId_(bendLineId), bendPar_{line.StartParameter(), line.EndParameter()} {
    elementType_ = ET_ONE;
    groupId_ = 0;
}

void ConnectedEdge::LogOut(std::ostream& os) const {
    os << "CEDGE ID= " << static_cast<long>(id_) << " SP= " << start_ << " EP= " << end_ << " bendline= \t"
       << bendPar_[0] << " " << bendPar_[1] << "\n";
}

bool ConnectedEdge::HasBendLineIDIn(const std::vector<long>& ids) const {
    return std::find(ids.begin(), ids.end(), bendLineId_) != ids.end();
}

} // namespace flat
