#include "flat/server/entities/ZqBendLine.h"

#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/part/NameText.h"
#include "platform/core/LittleEndian.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

namespace flat {

namespace {
constexpr size_t kRawRecordSize = 172;

double Cross(const Point2D& a, const Point2D& b) {
    return a.x * b.y - a.y * b.x;
}

bool OnOneStraightLine(const ZqLine& a, const ZqLine& b) {
    if (std::fabs(Cross(a.Direction(), b.Direction())) > kBendLineTolerance) {
        return false;
    }
    const Point2D foot = a.ParToPoint(a.PointToPar(b.StartPoint()));
    return std::fabs(foot.x - b.StartPoint().x) <= kBendLineTolerance &&
           std::fabs(foot.y - b.StartPoint().y) <= kBendLineTolerance;
}

template <class T> T ReadLE(const char* buffer, long& offset) {
    const T v = zrl::core::LoadLittleEndian<T>(reinterpret_cast<const std::uint8_t*>(buffer + offset));
    offset += static_cast<long>(sizeof v);
    return v;
}

bool CopyBounded(char* field, size_t size, const char* text) {
    if (text == nullptr || std::strlen(text) >= size) {
        std::memset(field, 0, size);
        return false;
    }
    CopyNameText(field, size, text);
    return true;
}
} // namespace

ZqBendLine::ZqBendLine(const Point2D& start, const Point2D& end, double angle, double ir, double bd, LineType lineType,
                       short count, double thickness, double vWidth, short rType, short bType, InOut connect,
                       int zBendId, int otherBendId, int zType, double zDeduction, double zHeight1, double zHeight2,
                       int zSequence, const double (&tools)[kToolValues])
    : ZqLine(start, end, 0.0, 0, ET_PLAIN), angle_(angle), ir_(ir), bd_(bd), lineType_(lineType), thickness_(thickness),
      vWidth_(vWidth), RType(rType), RCnt(count), bType_(bType), connect_(connect), tipr(tools[0]), pang(tools[1]),
      psfw(tools[2]), shdr(tools[3]), vang(tools[4]), rlsw(tools[5]), rlsh(tools[6]), bdld(tools[7]), spbk(tools[8]),
      strk(tools[9]), otrd(tools[10]), zBendId_(zBendId), zSequence_(zSequence), otherBendId_(otherBendId),
      zType_(zType), zHeights_{zHeight1, zHeight2}, zDeduction_(zDeduction) {}

void ZqBendLine::Change(const Point2D& start, const Point2D& end, double angle, double ir, double bd, LineType lineType,
                        InOut connect) {
    ZqLine::Change(start, end, 0.0);
    angle_ = angle;
    ir_ = ir;
    bd_ = bd;
    lineType_ = lineType;
    connect_ = connect;
}

void ZqBendLine::ChangeProperties(double angle, double ir, double bd, short rType, InOut connect, LineType lineType) {
    angle_ = angle;
    ir_ = ir;
    bd_ = bd;
    RType = rType;
    connect_ = connect;
    lineType_ = lineType;
}

void ZqBendLine::Scale(const TMatrix2D& m) {
    const Point2D s = m.TransformPoint(start_);
    const Point2D e = m.TransformPoint(end_);
    auto f = [&m](double v) { return m.TransformVector(Point2D(v, 0)).x; };
    for (double* v : {&ir_, &bd_, &vWidth_, &thickness_, &tipr, &psfw, &shdr, &rlsw, &rlsh, &spbk, &strk, &otrd,
                      &zHeights_[0], &zHeights_[1], &zDeduction_, &secondDeduction_, &secondIr_}) {
        *v = f(*v);
    }
    Change(s, e, angle_, ir_, bd_, lineType_, connect_);
}

void ZqBendLine::LogOut(std::ostream& os) const {
    os << "ID= " << id_ << "\n";
    os << "-------ZqBendLine START----------\n";
    ZqLine::LogOut(os);
    os << "-------ZqBendLine END-------------\n";
}

void ZqBendLine::Flip() {
    ZqLine::Flip();
    if (connect_ == IO_IN_OUT) {
        connect_ = IO_OUT_IN;
    } else if (connect_ == IO_OUT_IN) {
        connect_ = IO_IN_OUT;
    }
}

void ZqBendLine::SetEntityName(const char* name) {
    (void)CopyBounded(entityName_, sizeof entityName_, name);
}

bool ZqBendLine::GetEntityName(char* out) const {
    std::memcpy(out, entityName_, sizeof entityName_);
    return true;
}

void ZqBendLine::SetCommentStr(const char* comment) {
    (void)CopyBounded(comment_, sizeof comment_, comment);
}

bool ZqBendLine::GetCommentStr(char* out) const {
    std::memcpy(out, comment_, sizeof comment_);
    return true;
}

int ZqBendLine::AreBendLinesSame(const ZqBendLine* other) const {
    return (OnOneStraightLine(*this, *other) && std::fabs(angle_) == std::fabs(other->angle_) &&
            lineType_ == other->lineType_)
               ? 1
               : 0;
}

bool ZqBendLine::AreBendlinesFollowGroupIDCriteria(const ZqBendLine* other) const {
    return OnOneStraightLine(*this, *other) && RType == other->RType && RCnt == other->RCnt &&
           lineType_ == other->lineType_ && std::fabs(bd_ - other->bd_) < kBendDeductionTolerance &&
           std::fabs(ir_ - other->ir_) < kBendLineTolerance &&
           std::fabs(angle_ - other->angle_) < kLinearTolerance * kDegreesPerRadian &&
           std::fabs(vWidth_ - other->vWidth_) < kBendLineTolerance;
}

bool ZqBendLine::AreEditBendLinesEqual(const ZqBendLine* other) const {
    return (other->start_ == start_ && other->end_ == end_) || (other->start_ == end_ && other->end_ == start_);
}

bool ZqBendLine::AreEditBendLinesIDEqual(const ZqBendLine* other) const {
    return editId_[0] == other->editId_[0] && editId_[1] == other->editId_[1];
}

int ZqBendLine::AreLinesParallel(const ZqLine* a, const ZqLine* b, double tol) {
    const Point2D da = a->Direction();
    const Point2D db = b->Direction();
    if ((std::fabs(da.x) < kLinearTolerance && std::fabs(db.x) < kLinearTolerance) ||
        (std::fabs(da.y) < kLinearTolerance && std::fabs(db.y) < kLinearTolerance)) {
        return 1;
    }
    return std::fabs(Cross(da, db)) < tol ? 1 : 0;
}

int ZqBendLine::IsAConnectedFaceAttachedEdge(const SOLink* link) const {
    const auto* line = dynamic_cast<const ZqLine*>(link);
    if (line == nullptr || !AreLinesParallel(this, line, kLinearTolerance)) {
        return 0;
    }
    const double noTolerance = 0.0;
    return IsOverlappingLink(line, noTolerance);
}

void ZqBendLine::ModifyEndPointsForSlots(const std::list<ZqLine*>& slots) {
    for (const ZqLine* slot : slots) {
        TrimForOverLappingSlots(slot);
    }
}

void ZqBendLine::TrimForOverLappingSlots(const ZqLine* slot) {
    if (!IsCollinear(this, slot)) {
        return;
    }
    if (slot->StartPoint() == start_) {
        ZqLine::Change(slot->EndPoint(), end_);
    }
    if (slot->StartPoint() == end_) {
        ZqLine::Change(start_, slot->EndPoint());
    }
}

void ZqBendLine::GetBuffer(double* out, double dx, double dy) const {
    const double values[9] = {1.0, start_.x + dx, start_.y + dy, end_.x + dx, end_.y + dy, 0, 0, 0, 0};
    std::copy(std::begin(values), std::end(values), out);
}

void ZqBendLine::GetShift(Point2D& out, int side, double thickness) const {
    double a = angleStart_ + kHalfPi;
    if (a > kPi) {
        a -= kTwoPi;
    }
    const Point2D n(std::cos(a), std::sin(a));
    const Point2D inner = n * GetInsideBDSingle(thickness);
    const Point2D outer = n * GetOutsideBDSingle();
    switch (connect_) {
    case IO_IN_IN:
        out = side != 0 ? inner : inner * -1.0;
        break;
    case IO_OUT_OUT:
        out = side != 0 ? outer * -1.0 : outer;
        break;
    case IO_IN_OUT:
        out = side != 0 ? inner : outer;
        break;
    case IO_OUT_IN:
        out = side != 0 ? outer * -1.0 : inner * -1.0;
        break;
    default:
        break;
    }
}

void ZqBendLine::RawReadFromBuffer(const char* buffer, long& offset, long) {
    const long start = offset;
    ZqLine::RawReadFromBuffer(buffer, offset);
    angle_ = ReadLE<double>(buffer, offset);
    ir_ = ReadLE<double>(buffer, offset);
    bd_ = ReadLE<double>(buffer, offset);
    lineType_ = static_cast<LineType>(ReadLE<int16_t>(buffer, offset));
    thickness_ = ReadLE<double>(buffer, offset);
    vWidth_ = ReadLE<double>(buffer, offset);
    RType = ReadLE<int16_t>(buffer, offset);
    RCnt = ReadLE<int16_t>(buffer, offset);
    offset += 2; // reserved
    bType_ = ReadLE<int16_t>(buffer, offset);
    connect_ = static_cast<InOut>(ReadLE<int16_t>(buffer, offset));
    for (double* v : {&tipr, &pang, &psfw, &shdr, &vang, &rlsw, &rlsh, &bdld, &spbk, &strk, &otrd}) {
        *v = ReadLE<double>(buffer, offset);
    }
    offset = start + static_cast<long>(kRawRecordSize);
}

void ZqBendLine::DrawBendLineInDrawingDoc() const {
    DrawLineInDrawingDoc(lineType_ == LT_BACK ? 5 : 6);
}

void FABendLine::LogOut(std::ostream& os) const {
    os << "-------FABendLine START----------\n";
    ZqBendLine::LogOut(os);
    os << " ConnectedEdge 0= " << connectedEdge_[0] << " ConnectedEdge 1= " << connectedEdge_[1] << "\n";
    os << "-------FABendLine END-------------\n";
}

void FABendLine::Flip() {
    ZqBendLine::Flip();
    std::swap(connectedEdge_[0], connectedEdge_[1]);
    std::swap(marker_[0], marker_[1]);
}

int FABendLine::SplitAtParameter(double t, FABendLine*& first, FABendLine*& second) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    if (std::fabs(t - t0_) < kLinearTolerance || std::fabs(t - t1_) < kLinearTolerance) {
        first = new FABendLine(*this);
        return 1;
    }
    const Point2D p = ParToPoint(t);
    first = new FABendLine(*this);
    first->ZqLine::Change(start_, p, t0_);
    second = new FABendLine(*this);
    second->ZqLine::Change(p, end_, t0_);
    second->SetInitialParameter(t);
    return 2;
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
