#include "flat/server/entities/Nurbs.h"

#include "flat/server/draw/DrawPrimitives.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/loops/PolyLink.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace flat {

FreeCurve::FreeCurve(short order, short count, std::vector<QelPosition> controlPoints, std::vector<double> knots)
    : order_(order), count_(count), controlPoints_(std::move(controlPoints)), knots_(std::move(knots)) {}

bool FreeCurve::IsValid() const {
    if (order_ < 2 || count_ < order_ || controlPoints_.size() != static_cast<size_t>(count_)) {
        return false;
    }
    if (knots_.size() != static_cast<size_t>(order_ + count_)) {
        return false;
    }
    for (size_t i = 0; i < knots_.size(); ++i) {
        if (!std::isfinite(knots_[i]) || (i > 0 && knots_[i] < knots_[i - 1])) {
            return false;
        }
    }
    if (!(knots_.back() > knots_.front())) {
        return false;
    }
    for (const QelPosition& p : controlPoints_) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            return false;
        }
    }
    for (const double w : weights_) {
        if (!(w > 0) || !std::isfinite(w)) {
            return false;
        }
    }
    return true;
}

Point2D FreeCurve::Evaluate(double u) const {
    const int k = order_;
    const int n = count_;
    const double lo = knots_[static_cast<size_t>(k - 1)];
    const double hi = knots_[static_cast<size_t>(n)];
    const double t = lo + (hi - lo) * std::clamp(u, 0.0, 1.0);
    // The knot span holding t.
    int span = k - 1;
    while (span < n - 1 && t >= knots_[static_cast<size_t>(span + 1)]) {
        ++span;
    }
    // Homogeneous control points of the span.
    std::vector<double> x(static_cast<size_t>(k));
    std::vector<double> y(static_cast<size_t>(k));
    std::vector<double> w(static_cast<size_t>(k));
    for (int j = 0; j < k; ++j) {
        const size_t i = static_cast<size_t>(span - k + 1 + j);
        const double wi = WeightAt(i);
        x[static_cast<size_t>(j)] = controlPoints_[i].x * wi;
        y[static_cast<size_t>(j)] = controlPoints_[i].y * wi;
        w[static_cast<size_t>(j)] = wi;
    }
    for (int r = 1; r < k; ++r) {
        for (int j = k - 1; j >= r; --j) {
            const size_t i = static_cast<size_t>(span - k + 1 + j);
            const double denom = knots_[i + static_cast<size_t>(k - r)] - knots_[i];
            const double a = denom > 0 ? (t - knots_[i]) / denom : 0.0;
            const size_t jj = static_cast<size_t>(j);
            x[jj] = (1 - a) * x[jj - 1] + a * x[jj];
            y[jj] = (1 - a) * y[jj - 1] + a * y[jj];
            w[jj] = (1 - a) * w[jj - 1] + a * w[jj];
        }
    }
    const size_t last = static_cast<size_t>(k - 1);
    return Point2D(x[last] / w[last], y[last] / w[last]);
}

std::list<Point2D> FreeCurve::SamplePassPoints(int count) const {
    std::list<Point2D> points;
    for (int i = 0; i < count; ++i) {
        points.push_back(Evaluate(static_cast<double>(i) / (count - 1)));
    }
    return points;
}

void FreeCurve::Shift(const Point2D& d) {
    for (QelPosition& p : controlPoints_) {
        p.x += d.x;
        p.y += d.y;
    }
}

void FreeCurve::Transform(const TMatrix2D& m) {
    for (QelPosition& p : controlPoints_) {
        const Point2D q = m.TransformPoint(Point2D(p.x, p.y));
        p.x = q.x;
        p.y = q.y;
    }
}

void FreeCurve::TransformEntity(const Transformation* t) {
    for (QelPosition& p : controlPoints_) {
        const Point2D q = t->TransformCoeff(Point2D(p.x, p.y));
        p.x = q.x;
        p.y = q.y;
    }
}

void FreeCurve::MirrorAboutX() {
    for (QelPosition& p : controlPoints_) {
        p.y = -p.y;
    }
}

Nurbs::Nurbs(Link* link, FreeCurve* curve, int isFreeCurve, bool intersectionFlag)
    : polyLink_(static_cast<PolyLink*>(link)), isFreeCurve_(isFreeCurve), curve_(curve),
      intersection_(intersectionFlag) {
    RefreshFromPolyLink();
    polyLink_->MarkLinesAsNurbs();
    groupId_ = 0;
    elementType_ = ET_PLAIN;
}

Nurbs::Nurbs(const Nurbs& other)
    : SOLink(other), polyLink_(other.polyLink_ != nullptr ? new PolyLink(*other.polyLink_) : nullptr),
      isFreeCurve_(other.isFreeCurve_), curve_(other.curve_ != nullptr ? new FreeCurve(*other.curve_) : nullptr),
      intersection_(other.intersection_) {}

Nurbs& Nurbs::operator=(const Nurbs& other) {
    if (this != &other) {
        delete polyLink_;
        delete curve_;
        SOLink::operator=(other);
        polyLink_ = other.polyLink_ != nullptr ? new PolyLink(*other.polyLink_) : nullptr;
        curve_ = other.curve_ != nullptr ? new FreeCurve(*other.curve_) : nullptr;
        isFreeCurve_ = other.isFreeCurve_;
        intersection_ = other.intersection_;
    }
    return *this;
}

Nurbs::~Nurbs() {
    delete polyLink_;
    delete curve_;
}

bool Nurbs::CreateNurbsFromPassPoints(FreeCurve* curve, int n, const double* xy, Nurbs*& result) {
    result = nullptr;
    std::unique_ptr<FreeCurve> owned(curve);
    if (n < 2 || xy == nullptr || (owned != nullptr && !owned->IsValid())) {
        return false;
    }
    std::list<Point2D> points;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(xy[2 * i]) || !std::isfinite(xy[2 * i + 1])) {
            return false;
        }
        points.emplace_back(xy[2 * i], xy[2 * i + 1]);
    }
    result = new Nurbs(new PolyLink(points), owned.release(), 1, false);
    return true;
}

FreeCurve* Nurbs::GetFreeCurve() const {
    return curve_ != nullptr ? new FreeCurve(*curve_) : nullptr;
}

void Nurbs::RefreshFromPolyLink() {
    start_ = polyLink_->StartPoint();
    end_ = polyLink_->EndPoint();
    boundingRect_ = polyLink_->GetBoundingRect();
    angleStart_ = polyLink_->AngleAtStart();
    angleEnd_ = polyLink_->AngleAtEnd();
    t0_ = polyLink_->StartParameter();
    t1_ = polyLink_->EndParameter();
}

void Nurbs::GetListOfPassPoints(std::list<Point2D>& points) const {
    polyLink_->GetListOfVertices(points);
}

void Nurbs::GetListOfLines(std::list<ZqLine*>& lines) const {
    for (const Link* link : polyLink_->Members()) {
        if (const auto* line = dynamic_cast<const ZqLine*>(link)) {
            lines.push_back(new ZqLine(*line));
        }
    }
}

int Nurbs::NoOfLines() const {
    return static_cast<int>(polyLink_->NoOfMembers());
}

bool Nurbs::AreNurbsEqual(const Nurbs* other, bool compareHoleFlag) const {
    if (other->isFreeCurve_ == 0 || other->curve_ == nullptr || isFreeCurve_ == 0 || curve_ == nullptr) {
        return false;
    }
    const FreeCurve& a = *curve_;
    const FreeCurve& b = *other->curve_;
    if (a.GetOrder() != b.GetOrder() || a.GetNoOfControlPoints() != b.GetNoOfControlPoints() ||
        a.GetKnots().size() != b.GetKnots().size()) {
        return false;
    }
    const auto pa = a.GetControlPoints();
    const auto pb = b.GetControlPoints();
    if (pa.size() != pb.size()) {
        return false;
    }
    for (size_t i = 0; i < pa.size(); ++i) {
        for (int c = 0; c < 3; ++c) {
            if (std::fabs(pa[i][c] - pb[i][c]) > kPointTolerance) {
                return false;
            }
        }
    }
    const auto ka = a.GetKnots();
    const auto kb = b.GetKnots();
    for (size_t i = 0; i < kb.size(); ++i) {
        if (std::fabs(ka[i] - kb[i]) > kPointTolerance) {
            return false;
        }
    }
    const auto wb = b.GetWeights();
    for (size_t i = 0; i < wb.size(); ++i) {
        if (std::fabs(a.WeightAt(i) - wb[i]) > kPointTolerance) {
            return false;
        }
    }
    return !compareHoleFlag || hole_ == other->hole_;
}

void Nurbs::DrawNurbInDrawingDoc(int layer) const {
    std::list<Point2D> pass;
    GetListOfPassPoints(pass);
    std::vector<double> passPoints;
    for (const Point2D& p : pass) {
        passPoints.insert(passPoints.end(), {p.x / kMillimetresPerMetre, p.y / kMillimetresPerMetre, 0.0});
    }
    bool drawn = false;
    if (isFreeCurve_ != 0 && curve_ != nullptr) {
        std::vector<double> knots = curve_->GetKnots();
        std::vector<double> controls;
        const auto points = curve_->GetControlPoints();
        for (size_t i = 0; i < points.size(); ++i) {
            controls.insert(controls.end(), {points[i].x / kMillimetresPerMetre, points[i].y / kMillimetresPerMetre,
                                             0.0, curve_->WeightAt(i)});
        }
        drawn = DrawNurbInDocByEqn(curve_->GetOrder(), curve_->GetNoOfControlPoints(), knots.data(), controls.data(),
                                   layer);
    }
    if (!drawn) {
        (void)DrawNurbsInDocByPassPoints(static_cast<int>(pass.size()), passPoints.data(),
                                         layer); // the primitive reports its own failure
    }
}

void Nurbs::ReCalculateBoundingRect() {
    polyLink_->ReCalculateBoundingRect();
    boundingRect_ = polyLink_->GetBoundingRect();
}

void Nurbs::Shift(const Point2D& v) {
    polyLink_->Shift(v);
    boundingRect_.ShiftRect(v);
    if (curve_ != nullptr) {
        curve_->Shift(v);
    }
    start_ += v;
    end_ += v;
}

int Nurbs::ParToPoint(double t, Point2D& p) const {
    return polyLink_->ParToPoint(t, p);
}

Point2D Nurbs::ParToPointRaw(double t) const {
    Point2D p;
    (void)polyLink_->ParToPoint(t, p); // (0, 0) when no member holds t
    return p;
}

int Nurbs::PointToPar(const Point2D& p, double& t) const {
    return polyLink_->PointToPar(p, t);
}

void Nurbs::Scale(const TMatrix2D& m) {
    polyLink_->Scale(m);
    RefreshFromPolyLink();
    if (curve_ != nullptr) {
        curve_->Transform(m);
    }
    ReCalculateBoundingRect();
}

int Nurbs::IsPointPresent(const Point2D& p) const {
    return polyLink_->IsPointPresent(p);
}

int Nurbs::DoesObjectIntersectItself(std::vector<double>& out) const {
    return polyLink_->DoesObjectIntersectItself(out);
}

int Nurbs::TangentsAtPar(double t, double& a1, double& a2) const {
    return polyLink_->TangentsAtPar(t, a1, a2);
}

void Nurbs::Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const {
    std::list<Link*> pieces;
    polyLink_->Break(pieces, loops, params);
    // Every piece becomes one NURBS of its own polyline, without the exact curve.
    for (Link* piece : pieces) {
        auto* chain = new PolyLink();
        chain->AddLink(piece);
        links.push_back(new Nurbs(chain, nullptr, 0, false));
    }
}

void Nurbs::AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const {
    polyLink_->AddToList(links, circles);
}

int Nurbs::Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const {
    return polyLink_->Intersect(other, mine, others);
}

int Nurbs::Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const {
    return polyLink_->Intersect(other, mine, others);
}

int Nurbs::Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const {
    return polyLink_->Intersect(other, mine, others);
}

int Nurbs::Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const {
    if (!DoBoundingRectsOverlap(other)) {
        return 0;
    }
    return polyLink_->Intersect(other, mine, others);
}

void Nurbs::TransformEntity(const Transformation* t) {
    polyLink_->TransformEntity(t);
    RefreshFromPolyLink();
    polyLink_->MarkLinesAsNurbs();
    if (curve_ != nullptr) {
        curve_->TransformEntity(t);
    }
    ReCalculateBoundingRect();
}

void Nurbs::MirrorAboutX() {
    polyLink_->MirrorAboutX();
    RefreshFromPolyLink();
    if (curve_ != nullptr) {
        curve_->MirrorAboutX();
    }
    ReCalculateBoundingRect();
}

Link* Nurbs::GetGeometryAtStart() const {
    return polyLink_->GetGeometryAtStart();
}

Link* Nurbs::GetGeometryAtEnd() const {
    return polyLink_->GetGeometryAtEnd();
}

void Nurbs::Flip() {
    polyLink_->Flip();
    RefreshFromPolyLink();
}

double Nurbs::SweepAngle(const Point2D& q) const {
    return polyLink_->SweepAngle(q);
}

void Nurbs::SetInitialParameter(double t) {
    t1_ -= t0_ - t;
    t0_ = t;
    polyLink_->SetInitialParameter(t);
}

double Nurbs::D2AtStart() const {
    const Link* m = polyLink_->GetMemberAtPar(t0_);
    return m != nullptr ? m->D2AtStart() : 0.0;
}

double Nurbs::D2AtEnd() const {
    const Link* m = polyLink_->GetMemberAtPar(t1_);
    return m != nullptr ? m->D2AtEnd() : 0.0;
}

double Nurbs::D2AtVertex(const Point2D& p) const {
    const Link* m = polyLink_->GetMemberAtPoint(p);
    return m != nullptr ? m->D2AtVertex(p) : 0.0;
}

void Nurbs::AddToListOfLinesAndArcs(std::list<ZqLine*>&, std::list<ZqArc*>&, std::list<Nurbs*>& nurbs) const {
    nurbs.push_back(new Nurbs(*this));
}

void Nurbs::OutPut(std::ostream& os) const {
    os << "N" << start_.x << "  " << start_.y << "   " << end_.x << "  " << end_.y << "\n";
}

int Nurbs::BreakAtParameter(double t, SOLink*& first, SOLink*& second) const {
    if (!IsParameterWithinRange(t)) {
        return 0;
    }
    if (std::fabs(t - t0_) < kLinearTolerance || std::fabs(t1_ - t) < kLinearTolerance) {
        first = new Nurbs(*this);
        return 1;
    }
    std::list<Link*> pieces;
    std::list<CLoop*> loops;
    polyLink_->Break(pieces, loops, {t});
    auto* a = new PolyLink();
    auto* b = new PolyLink();
    for (Link* piece : pieces) {
        (piece->EndParameter() <= t + kLinearTolerance ? a : b)->AddLink(piece);
    }
    for (CLoop* loop : loops) {
        delete loop;
    }
    first = new Nurbs(a, GetFreeCurve(), isFreeCurve_, false);
    second = new Nurbs(b, GetFreeCurve(), isFreeCurve_, false);
    return 2;
}

int Nurbs::IsGeometrySameAtStart(const SOLink* other) const {
    const auto* m = dynamic_cast<const SOLink*>(polyLink_->GetMemberAtPar(t0_));
    return m != nullptr ? m->IsGeometrySameAtStart(other) : 0;
}

int Nurbs::IsGeometrySameAtEnd(const SOLink* other) const {
    const auto* m = dynamic_cast<const SOLink*>(polyLink_->GetMemberAtPar(t1_));
    return m != nullptr ? m->IsGeometrySameAtEnd(other) : 0;
}

} // namespace flat
