// StdPattern<T, Policy>: a group of identical standard holes laid out by a rule, behaving as one parametric
// entity by delegating to its instances; and the five kinds of layout: PtnSingle (one hole), PtnBhc (a
// bolt-hole circle), PtnLaa (a line at an angle), PtnArc (holes on an arc) and PtnGrid (rows and columns).
// Angles of the kinds are held in degrees. A pattern owns its instances and its pattern entity.
#pragma once

#include "flat/server/entities/ZqArc.h"
#include "flat/server/entities/ZqCircle.h"
#include "flat/server/entities/ZqLine.h"
#include "flat/server/geometry/FlatTolerances.h"
#include "flat/server/stdhole/StdHole.h"

#include <cmath>
#include <memory>
#include <typeinfo>

namespace flat {

template <class T> struct CopyObj {
    T* operator()(const T* e) const { return e->Copy(); }
};

template <class T, class Policy> class StdPattern : public NonCtusObject {
public:
    enum PatternType : int { PT_SINGLE = 1, PT_BHC = 2, PT_LAA = 3, PT_ARC = 4, PT_GRID_X = 5, PT_GRID_Y = 6 };

    explicit StdPattern(Point2D base) : base_(base) {
        groupId_ = 0;
        elementType_ = ET_PATTERN;
    }
    StdPattern(const StdPattern& other) : NonCtusObject(other), base_(other.base_) {
        for (const T* e : other.instances_) {
            instances_.push_back(Policy()(e));
        }
        for (const T* e : other.remaining_) {
            remaining_.push_back(Policy()(e));
        }
        remainingPositions_ = other.remainingPositions_;
        if (other.entity_) {
            entity_.reset(static_cast<LinearObject*>(other.entity_->Copy_ZqObject()));
        }
        // Each copied instance starts its own parameters at 0: lay them out again one after the other.
        ReParameterize(0);
    }
    StdPattern& operator=(const StdPattern&) = delete;
    ~StdPattern() override {
        for (T* e : instances_) {
            delete e;
        }
        for (T* e : remaining_) {
            delete e;
        }
    }

    virtual int GetPatternType() const = 0;
    virtual int GetFirstPosition(Point2D& p) const = 0;
    virtual void GenerateInstances(const T* prototype) = 0;
    virtual bool IsSamePattern(const StdPattern* other) const = 0;
    // Appends one new single pattern per position (owned by the caller).
    virtual void SplitIntoSingles(std::list<StdPattern*>& out) = 0;

    StdPattern* Copy_StdPattern() const { return static_cast<StdPattern*>(Copy_ZqObject()); }
    Point2D GetBase() const { return base_; }
    T* GetHole() const { return instances_.empty() ? nullptr : instances_.front(); }
    typename T::HoleType HoleType() const { return instances_.front()->GetHoleType(); }
    size_t NoOfInstances() const { return instances_.size(); }
    const T* GetInstance(size_t i) const { return instances_[i]; }
    // A copy of the pattern entity (the caller owns it); null when the kind has none.
    LinearObject* GetCopyOfPatternEntity() const {
        return entity_ ? static_cast<LinearObject*>(entity_->Copy_ZqObject()) : nullptr;
    }
    void GetListOfOuterLoops(std::list<CLoop*>& loops) const {
        for (const T* e : instances_) {
            e->GetHoleLoops(loops);
        }
    }
    void GetHoleLoops(std::list<CLoop*>& loops) const { GetListOfOuterLoops(loops); }
    void GetListOfInnerLoops(std::list<CLoop*>& loops) const {
        for (const T* e : instances_) {
            e->AddInnerLoopToList(loops);
        }
    }
    void GetListOfMarkPoints(std::list<Point2D>& points) const {
        for (const T* e : instances_) {
            e->GetMarkPoints(points);
        }
    }
    void GetListOfT(std::list<T*>& out) const {
        for (const T* e : instances_) {
            out.push_back(Policy()(e));
        }
    }
    // The holes that remain after editing (all instances when the pattern was never edited).
    void GetVisibleHoleLoops(std::list<CLoop*>& loops) const {
        if (remaining_.empty()) {
            GetListOfOuterLoops(loops);
            return;
        }
        for (const T* e : remaining_) {
            e->GetHoleLoops(loops);
        }
    }
    // Every instance breaks its own loops at the parameters that lie on them.
    void BreakItself(const std::vector<double>& params) {
        for (T* e : instances_) {
            e->BreakItself(params);
        }
        ReCalculateBoundingRect();
    }
    bool IsDuplicatePattern(const StdPattern* other) const {
        if (instances_.empty() || other->instances_.empty() || HoleType() != other->HoleType()) {
            return false;
        }
        if (!other->instances_.front()->IsSameHole(instances_.front())) {
            return false;
        }
        if (IsSamePattern(other)) {
            return true;
        }
        std::list<Point2D> p;
        std::list<Point2D> q;
        GetListOfMarkPoints(p);
        other->GetListOfMarkPoints(q);
        for (const Point2D& a : p) {
            bool found = false;
            for (const Point2D& b : q) {
                found = found || (a == b);
            }
            if (!found) {
                return false;
            }
        }
        return true;
    }
    double Area() const {
        return SumLoops(false, [](const CLoop* l) { return l->Area(); });
    }
    double Length() const {
        return SumLoops(true, [](const CLoop* l) { return l->Length(); });
    }

    void ReCalculateBoundingRect() override {
        bool started = false;
        for (const T* e : instances_) {
            if (!started) {
                boundingRect_ = e->GetBoundingRect();
                started = true;
            } else {
                boundingRect_ += e->GetBoundingRect();
            }
        }
    }
    void Shift(const Point2D& d) override {
        base_ += d;
        for (T* e : instances_) {
            e->Shift(d);
        }
        for (T* e : remaining_) {
            e->Shift(d);
        }
        for (Point2D& p : remainingPositions_) {
            p += d;
        }
        if (entity_) {
            entity_->Shift(d);
        }
        boundingRect_.ShiftRect(d);
    }
    int ParToPoint(double t, Point2D& p) const override {
        for (const T* e : instances_) {
            if (e->IsParameterWithinRange(t)) {
                (void)e->ParToPoint(t, p); // the instance holds t
                return 1;
            }
        }
        return 0;
    }
    int PointToPar(const Point2D& p, double& t) const override {
        for (const T* e : instances_) {
            if (e->IsPointPresent(p)) {
                (void)e->PointToPar(p, t); // the instance holds the point
                return 1;
            }
        }
        return 0;
    }
    void SetGroupIDToAll(long group) override {
        groupId_ = group;
        for (T* e : instances_) {
            e->SetGroupIDToAll(group);
        }
    }
    int IsParameterWithinRange(double t) const override {
        for (const T* e : instances_) {
            if (e->IsParameterWithinRange(t)) {
                return 1;
            }
        }
        return 0;
    }
    int IsPointPresent(const Point2D& p) const override {
        for (const T* e : instances_) {
            if (e->IsPointPresent(p)) {
                return 1;
            }
        }
        return 0;
    }
    int TangentsAtPar(double t, double& a, double& b) const override {
        for (const T* e : instances_) {
            if (e->IsParameterWithinRange(t)) {
                return e->TangentsAtPar(t, a, b);
            }
        }
        return 0;
    }
    double ParametricTolerance(double) const override { return kGroupParametricTolerance; }
    double ParametricDerivative(double) const override { return kGroupParametricDerivative; }
    void Break(std::list<Link*>& links, std::list<CLoop*>& loops, const std::vector<double>& params) const override {
        for (const T* e : instances_) {
            std::vector<double> own;
            for (double t : params) {
                if (e->IsParameterWithinRange(t)) {
                    own.push_back(t);
                }
            }
            e->Break(links, loops, own);
        }
    }
    LinearObject* Break_LinearObject(const std::vector<double>& params) const override {
        StdPattern* copy = Copy_StdPattern();
        copy->BreakItself(params);
        return copy;
    }
    // Crossings between the outer loops of the instances.
    int DoesObjectIntersectItself(std::vector<double>& result) const override {
        std::list<CLoop*> loops;
        GetListOfOuterLoops(loops);
        const int count = AppendLoopPairCrossings(loops, result);
        for (CLoop* l : loops) {
            delete l;
        }
        return count;
    }
    void AddToList(std::list<SOLink*>& links, std::list<ZqCircle*>& circles) const override {
        for (const T* e : instances_) {
            e->AddToList(links, circles);
        }
    }
    using LinearObject::Intersect;
    int Intersect(const ZqArc& other, std::vector<double>& mine, std::vector<double>& others) const override {
        return IntersectLoops(other, mine, others);
    }
    int Intersect(const ZqCircle& other, std::vector<double>& mine, std::vector<double>& others) const override {
        return IntersectLoops(other, mine, others);
    }
    int Intersect(const ZqLine& other, std::vector<double>& mine, std::vector<double>& others) const override {
        return IntersectLoops(other, mine, others);
    }
    int Intersect(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const override {
        return IntersectLoops(other, mine, others);
    }
    void TransformEntity(const Transformation* t) override {
        base_ = t->TransformCoeff(base_);
        for (T* e : instances_) {
            e->TransformEntity(t);
        }
        for (T* e : remaining_) {
            e->TransformEntity(t);
        }
        for (Point2D& p : remainingPositions_) {
            p = t->TransformCoeff(p);
        }
        if (entity_) {
            entity_->TransformEntity(t);
        }
    }
    void MirrorAboutX() override {
        base_.y = -base_.y;
        for (T* e : instances_) {
            e->MirrorAboutX();
        }
        for (T* e : remaining_) {
            e->MirrorAboutX();
        }
        for (Point2D& p : remainingPositions_) {
            p.y = -p.y;
        }
        if (entity_) {
            entity_->MirrorAboutX();
        }
    }
    void ReParameterize(double x) override {
        for (T* e : instances_) {
            e->ReParameterize(x + gap_);
            x = e->GetLastParameter();
        }
        last_ = x;
    }

protected:
    // Scales the instances, remaining holes, entity and base point (the kinds scale their lengths first).
    void ScaleMembers(const TMatrix2D& m) {
        for (T* e : instances_) {
            e->Scale(m);
        }
        for (T* e : remaining_) {
            e->Scale(m);
        }
        for (Point2D& p : remainingPositions_) {
            p = m.TransformPoint(p);
        }
        if (entity_) {
            entity_->Scale(m);
        }
        base_ = m.TransformPoint(base_);
        ReParameterize(0);
        ReCalculateBoundingRect();
    }
    void ClearInstances() {
        for (T* e : instances_) {
            delete e;
        }
        instances_.clear();
    }
    // Places one copy of the prototype: turned by alpha about c, moved by o, based at b.
    void PlaceInstance(const T* prototype, const Point2D& o, double alpha, const Point2D& c, const Point2D& b,
                       double mu) {
        T* inst = Policy()(prototype);
        TransformStdHole t;
        t.SetOffset(o);
        t.SetAngle(alpha);
        t.SetBasePoint(c);
        inst->TransformEntity(&t);
        inst->SetBase(b);
        const int kind =
            prototype->GetHoleType() == T::HT_SPECIAL ? 1 : (prototype->GetHoleType() == T::HT_TRIM ? 2 : 0);
        if (kind != 0) {
            inst->CreateMarking(base_ + o, mu, kind);
        }
        instances_.push_back(inst);
    }
    // Instance i on the circle about the base point at (start + step * i) degrees, turned with it when asked.
    Point2D CircleOffset(double radius, double startDeg, double stepDeg, int i) const {
        const double theta = (startDeg + stepDeg * i) * kPi / 180;
        return Point2D(std::cos(theta), std::sin(theta)) * radius;
    }
    static double CircleTurn(double stepDeg, int i, int rotation) {
        return rotation != 0 ? stepDeg * i * kPi / 180 : 0.0;
    }
    void PlaceOnCircle(const T* prototype, double radius, double startDeg, double stepDeg, int n, int rotation) {
        this->ClearInstances();
        for (int i = 0; i < n; ++i) {
            const double alpha = CircleTurn(stepDeg, i, rotation);
            PlaceInstance(prototype, CircleOffset(radius, startDeg, stepDeg, i), alpha, base_, base_, alpha);
        }
    }
    template <class Single>
    void SplitOnCircle(std::list<StdPattern*>& out, double radius, double startDeg, double stepDeg, int n,
                       int rotation) {
        for (int i = 0; i < n && i < static_cast<int>(instances_.size()); ++i) {
            const Point2D p = base_ + CircleOffset(radius, startDeg, stepDeg, i);
            T* inst = instances_[static_cast<size_t>(i)];
            inst->RebuildStdHole(p, CircleTurn(stepDeg, i, rotation));
            out.push_back(new Single(p, inst, 1.0));
        }
    }
    void Finish(const T* prototype, double gap) {
        gap_ = gap;
        GenerateInstances(prototype);
        ReParameterize(0);
        ReCalculateBoundingRect();
    }

    std::vector<T*> instances_;
    Point2D base_;
    std::unique_ptr<LinearObject> entity_;
    std::vector<T*> remaining_;
    std::list<Point2D> remainingPositions_;

private:
    template <class F> double SumLoops(bool outer, F f) const {
        std::list<CLoop*> loops;
        if (outer) {
            GetListOfOuterLoops(loops);
        } else {
            GetListOfInnerLoops(loops);
        }
        double sum = 0;
        for (CLoop* l : loops) {
            sum += f(l);
            delete l;
        }
        return sum;
    }
    int IntersectLoops(const LinearObject& other, std::vector<double>& mine, std::vector<double>& others) const {
        if (!DoBoundingRectsOverlap(other)) {
            return 0;
        }
        std::list<CLoop*> loops;
        GetListOfOuterLoops(loops);
        GetListOfInnerLoops(loops);
        for (CLoop* l : loops) {
            (void)other.Intersect(*static_cast<const LinearObject*>(l), others, mine); // counted by the list size
            delete l;
        }
        return static_cast<int>(others.size());
    }
};

template <class T, class Policy> class PtnSingle : public StdPattern<T, Policy> {
    using Base = StdPattern<T, Policy>;

public:
    PtnSingle(Point2D base, const T* prototype, double gap) : Base(base) { this->Finish(prototype, gap); }
    PtnSingle(const PtnSingle&) = default;
    ZqObject* Copy_ZqObject() const override { return new PtnSingle(*this); }
    int GetPatternType() const override { return Base::PT_SINGLE; }
    int GetFirstPosition(Point2D& p) const override {
        p = this->base_;
        return 1;
    }
    void GenerateInstances(const T* prototype) override {
        this->ClearInstances();
        T* inst = Policy()(prototype);
        inst->SetBase(this->base_);
        const int kind =
            prototype->GetHoleType() == T::HT_SPECIAL ? 1 : (prototype->GetHoleType() == T::HT_TRIM ? 2 : 0);
        if (kind != 0) {
            inst->CreateMarking(this->base_, 0, kind);
        }
        this->instances_.push_back(inst);
    }
    bool IsSamePattern(const Base* other) const override {
        return typeid(*other) == typeid(*this) && other->GetBase() == this->base_;
    }
    void SplitIntoSingles(std::list<Base*>& out) override {
        if (const T* hole = this->GetHole()) {
            out.push_back(new PtnSingle(this->base_, hole, 1.0));
        }
    }
    void Scale(const TMatrix2D& m) override { this->ScaleMembers(m); }
};

template <class T, class Policy> class PtnBhc : public StdPattern<T, Policy> {
    using Base = StdPattern<T, Policy>;

public:
    PtnBhc(Point2D base, const T* prototype, double radius, double startAngle, int count, int rotationFlag, double gap)
        : Base(base), radius_(radius), startAngle_(startAngle), count_(count), rotation_(rotationFlag) {
        this->Finish(prototype, gap);
        this->entity_ = std::make_unique<ZqCircle>(base, radius, CCW, 0, 0, ET_PLAIN, false);
    }
    PtnBhc(const PtnBhc&) = default;
    ZqObject* Copy_ZqObject() const override { return new PtnBhc(*this); }
    int GetPatternType() const override { return Base::PT_BHC; }
    int GetFirstPosition(Point2D& p) const override {
        const double a = startAngle_ * kPi / 180;
        p = this->base_ + Point2D(std::cos(a), std::sin(a)) * radius_;
        return 1;
    }
    void GenerateInstances(const T* prototype) override {
        const int n = count_ == 0 ? 1 : count_;
        this->PlaceOnCircle(prototype, radius_, startAngle_, 360.0 / n, n, rotation_);
    }
    bool IsSamePattern(const Base* other) const override {
        const auto* o = dynamic_cast<const PtnBhc*>(other);
        return o != nullptr && o->radius_ == radius_ && o->count_ == count_ && o->rotation_ == rotation_ &&
               o->startAngle_ == startAngle_ && o->base_ == this->base_;
    }
    void SplitIntoSingles(std::list<Base*>& out) override {
        const int n = count_ == 0 ? 1 : count_;
        this->template SplitOnCircle<PtnSingle<T, Policy>>(out, radius_, startAngle_, 360.0 / n, n, rotation_);
    }
    void Scale(const TMatrix2D& m) override {
        radius_ = m.TransformVector(Point2D(radius_, 0)).x;
        this->ScaleMembers(m);
    }
    double GetRadius() const { return radius_; }
    double GetStartAngle() const { return startAngle_; }
    int GetCount() const { return count_; }
    int GetRotationFlag() const { return rotation_; }

private:
    double radius_;
    double startAngle_;
    int count_;
    int rotation_;
};

template <class T, class Policy> class PtnLaa : public StdPattern<T, Policy> {
    using Base = StdPattern<T, Policy>;

public:
    PtnLaa(Point2D base, const T* prototype, double pitch, double angle, int count, double gap)
        : Base(base), pitch_(pitch), angle_(angle), count_(count) {
        this->Finish(prototype, gap);
        const double t = angle * kPi / 180;
        this->entity_ = std::make_unique<ZqLine>(base, base + Point2D(std::cos(t), std::sin(t)) * ((count - 1) * pitch),
                                                 0, 0, ET_PLAIN);
    }
    PtnLaa(const PtnLaa&) = default;
    ZqObject* Copy_ZqObject() const override { return new PtnLaa(*this); }
    int GetPatternType() const override { return Base::PT_LAA; }
    int GetFirstPosition(Point2D& p) const override {
        p = this->base_;
        return 1;
    }
    void GenerateInstances(const T* prototype) override {
        this->ClearInstances();
        const int n = count_ == 0 ? 1 : count_;
        for (int i = 0; i < n; ++i) {
            const Point2D o = Step() * i;
            this->PlaceInstance(prototype, o, 0, this->base_ + o, this->base_ + o, 0);
        }
    }
    bool IsSamePattern(const Base* other) const override {
        const auto* o = dynamic_cast<const PtnLaa*>(other);
        return o != nullptr && o->angle_ == angle_ && o->count_ == count_ && o->pitch_ == pitch_ &&
               o->base_ == this->base_;
    }
    void SplitIntoSingles(std::list<Base*>& out) override {
        const int n = count_ == 0 ? 1 : count_;
        T* first = this->GetHole();
        for (int i = 0; i < n && first != nullptr; ++i) {
            const Point2D p = this->base_ + Step() * i;
            first->RebuildStdHole(p, 0);
            out.push_back(new PtnSingle<T, Policy>(p, first, 1.0));
        }
    }
    void Scale(const TMatrix2D& m) override {
        pitch_ = m.TransformVector(Point2D(pitch_, 0)).x;
        this->ScaleMembers(m);
    }
    double GetPitch() const { return pitch_; }
    double GetAngle() const { return angle_; }
    int GetCount() const { return count_; }

private:
    Point2D Step() const {
        const double t = angle_ * kPi / 180;
        return Point2D(std::cos(t), std::sin(t)) * pitch_;
    }
    double pitch_;
    double angle_;
    int count_;
};

template <class T, class Policy> class PtnArc : public StdPattern<T, Policy> {
    using Base = StdPattern<T, Policy>;

public:
    PtnArc(Point2D base, const T* prototype, double radius, double startAngle, double pitchAngle, int count,
           int rotationFlag, double gap)
        : Base(base), radius_(radius), startAngle_(startAngle), pitchAngle_(pitchAngle), count_(count),
          rotation_(rotationFlag) {
        this->Finish(prototype, gap);
        double e = (startAngle + (count - 1) * pitchAngle) * kPi / 180;
        if (e > kPi) {
            e -= kTwoPi;
        }
        if (e < -kPi) {
            e += kTwoPi;
        }
        this->entity_ = std::make_unique<ZqArc>(base, radius, startAngle * kPi / 180, e, CCW, 0, 0, 0, ET_PLAIN, false);
    }
    PtnArc(const PtnArc&) = default;
    ZqObject* Copy_ZqObject() const override { return new PtnArc(*this); }
    int GetPatternType() const override { return Base::PT_ARC; }
    int GetFirstPosition(Point2D& p) const override {
        const double a = startAngle_ * kPi / 180;
        p = this->base_ + Point2D(std::cos(a), std::sin(a)) * radius_;
        return 1;
    }
    void GenerateInstances(const T* prototype) override {
        this->PlaceOnCircle(prototype, radius_, startAngle_, pitchAngle_, count_ == 0 ? 1 : count_, rotation_);
    }
    bool IsSamePattern(const Base* other) const override {
        const auto* o = dynamic_cast<const PtnArc*>(other);
        return o != nullptr && o->radius_ == radius_ && o->count_ == count_ && o->pitchAngle_ == pitchAngle_ &&
               o->rotation_ == rotation_ && o->startAngle_ == startAngle_ && o->base_ == this->base_;
    }
    void SplitIntoSingles(std::list<Base*>& out) override {
        this->template SplitOnCircle<PtnSingle<T, Policy>>(out, radius_, startAngle_, pitchAngle_,
                                                           count_ == 0 ? 1 : count_, rotation_);
    }
    void Scale(const TMatrix2D& m) override {
        radius_ = m.TransformVector(Point2D(radius_, 0)).x;
        this->ScaleMembers(m);
    }
    double GetRadius() const { return radius_; }
    double GetStartAngle() const { return startAngle_; }
    double GetPitchAngle() const { return pitchAngle_; }
    int GetCount() const { return count_; }
    int GetRotationFlag() const { return rotation_; }

private:
    double radius_;
    double startAngle_;
    double pitchAngle_;
    int count_;
    int rotation_;
};

template <class T, class Policy> class PtnGrid : public StdPattern<T, Policy> {
    using Base = StdPattern<T, Policy>;

public:
    PtnGrid(Point2D base, const T* prototype, double xPitch, double yPitch, double angle, int xCount, int yCount,
            bool gridType, double gap)
        : Base(base), xPitch_(xPitch), yPitch_(yPitch), angle_(angle), xCount_(xCount), yCount_(yCount),
          gridType_(gridType) {
        this->Finish(prototype, gap);
    }
    PtnGrid(const PtnGrid&) = default;
    ZqObject* Copy_ZqObject() const override { return new PtnGrid(*this); }
    int GetPatternType() const override { return gridType_ ? Base::PT_GRID_X : Base::PT_GRID_Y; }
    int GetFirstPosition(Point2D& p) const override {
        p = this->base_;
        return 1;
    }
    void GenerateInstances(const T* prototype) override {
        this->ClearInstances();
        for (int i = 0; i < yCount_; ++i) {
            for (int j = 0; j < xCount_; ++j) {
                const Point2D o = Offset(i, j);
                this->PlaceInstance(prototype, o, 0, this->base_ + o, this->base_ + o, 0);
            }
        }
    }
    bool IsSamePattern(const Base* other) const override {
        const auto* o = dynamic_cast<const PtnGrid*>(other);
        return o != nullptr && o->angle_ == angle_ && o->xCount_ == xCount_ && o->yCount_ == yCount_ &&
               o->xPitch_ == xPitch_ && o->yPitch_ == yPitch_ && o->base_ == this->base_;
    }
    void SplitIntoSingles(std::list<Base*>& out) override {
        T* first = this->GetHole();
        for (int i = 0; i < yCount_ && first != nullptr; ++i) {
            for (int j = 0; j < xCount_; ++j) {
                const Point2D p = this->base_ + Offset(i, j);
                first->RebuildStdHole(p, 0);
                out.push_back(new PtnSingle<T, Policy>(p, first, 1.0));
            }
        }
    }
    void Scale(const TMatrix2D& m) override {
        xPitch_ = m.TransformVector(Point2D(xPitch_, 0)).x;
        yPitch_ = m.TransformVector(Point2D(yPitch_, 0)).x;
        this->ScaleMembers(m);
    }
    double GetXPitch() const { return xPitch_; }
    double GetYPitch() const { return yPitch_; }
    double GetAngle() const { return angle_; }
    int GetXCount() const { return xCount_; }
    int GetYCount() const { return yCount_; }

private:
    Point2D Offset(int row, int col) const {
        const double t = angle_ * kPi / 180;
        const Point2D u = Point2D(std::cos(t), std::sin(t)) * xPitch_;
        const Point2D v = Point2D(-std::sin(t), std::cos(t)) * yPitch_;
        return u * col + v * row;
    }
    double xPitch_;
    double yPitch_;
    double angle_;
    int xCount_;
    int yCount_;
    bool gridType_;
};

using HolePattern = StdPattern<StdHole, CopyObj<StdHole>>;
using HoleSingle = PtnSingle<StdHole, CopyObj<StdHole>>;

} // namespace flat
