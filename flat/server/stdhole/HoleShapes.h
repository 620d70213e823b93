// The twelve standard hole shapes: circle, square, obround (ellipse), rectangle, centre punch, double D,
// single D, burring, rectangle with corner radius, special, tapping and trim. Each builds its one clockwise
// contour loop at construction, scales and turns with the hole, and compares itself with another hole.
#pragma once

#include "flat/server/stdhole/StdHole.h"

namespace flat {

class ZRL_EXPORT HoleCircle : public StdHole {
public:
    HoleCircle(const Point2D& centre, double radius);
    HoleType GetHoleType() const override { return HT_CIRCLE; }
    StdHole* Copy_StdHole() const override { return new HoleCircle(*this); }
    bool IsSameHole(const StdHole* other) const override;
    void Scale(const TMatrix2D& m) override;
    void RebuildStdHole(const Point2D& centre, double deltaAngle) override;
    double GetRadius() const { return radius_; }

private:
    void Build(const Point2D& centre);
    double radius_;
};

// The shapes with two sizes and an angle share one body; the type code tells them apart.
class ZRL_EXPORT AngledHole : public StdHole {
public:
    double GetAngle() const { return angle_; }
    bool IsSameHole(const StdHole* other) const override;
    void Scale(const TMatrix2D& m) override;
    void TransformEntity(const Transformation* t) override;
    void RebuildStdHole(const Point2D& centre, double deltaAngle) override;

protected:
    AngledHole(double sizeX, double sizeY, double angle) : sizeX_(sizeX), sizeY_(sizeY), angle_(angle) {}
    // Builds the contour about the centre with the current fields and sets the mark points.
    virtual void Build(const Point2D& centre) = 0;
    void Init(const Point2D& centre);
    double sizeX_;
    double sizeY_;
    double angle_;
};

class ZRL_EXPORT HoleSquare : public AngledHole {
public:
    HoleSquare(const Point2D& centre, double size, double angle);
    HoleType GetHoleType() const override { return HT_SQUARE; }
    StdHole* Copy_StdHole() const override { return new HoleSquare(*this); }
    double GetSize() const { return sizeX_; }

protected:
    void Build(const Point2D& centre) override;
};

class ZRL_EXPORT HoleRectangle : public AngledHole {
public:
    HoleRectangle(const Point2D& centre, double sizeX, double sizeY, double angle);
    HoleType GetHoleType() const override { return HT_RECTANGLE; }
    StdHole* Copy_StdHole() const override { return new HoleRectangle(*this); }
    double GetSizeX() const { return sizeX_; }
    double GetSizeY() const { return sizeY_; }

protected:
    void Build(const Point2D& centre) override;
};

class ZRL_EXPORT HoleEllipse : public AngledHole {
public:
    HoleEllipse(const Point2D& centre, double sizeX, double sizeY, double angle);
    HoleType GetHoleType() const override { return HT_ELLIPSE; }
    StdHole* Copy_StdHole() const override { return new HoleEllipse(*this); }
    double GetSizeX() const { return sizeX_; }
    double GetSizeY() const { return sizeY_; }

protected:
    void Build(const Point2D& centre) override;
};

class ZRL_EXPORT HoleDoubleD : public AngledHole {
public:
    HoleDoubleD(const Point2D& centre, double diameter, double flatDistance, double angle);
    HoleType GetHoleType() const override { return HT_DOUBLE_D; }
    StdHole* Copy_StdHole() const override { return new HoleDoubleD(*this); }
    double GetSizeX() const { return sizeX_; } // diameter
    double GetSizeY() const { return sizeY_; } // flat distance

protected:
    void Build(const Point2D& centre) override;
};

class ZRL_EXPORT HoleSingleD : public AngledHole {
public:
    HoleSingleD(const Point2D& centre, double flatDistance, double diameter, double angle);
    HoleType GetHoleType() const override { return HT_SINGLE_D; }
    StdHole* Copy_StdHole() const override { return new HoleSingleD(*this); }
    double GetSizeX() const { return sizeY_; } // diameter
    double GetSizeY() const { return sizeX_; } // flat distance

protected:
    void Build(const Point2D& centre) override;
};

class ZRL_EXPORT HoleCorner : public AngledHole {
public:
    HoleCorner(const Point2D& centre, double sizeX, double sizeY, double cornerRadius, double angle);
    HoleType GetHoleType() const override { return HT_CORNER; }
    StdHole* Copy_StdHole() const override { return new HoleCorner(*this); }
    bool IsSameHole(const StdHole* other) const override;
    void Scale(const TMatrix2D& m) override;
    double GetSizeX() const { return sizeX_; }
    double GetSizeY() const { return sizeY_; }
    double GetCornerRadius() const { return radius_; }

protected:
    void Build(const Point2D& centre) override;

private:
    double radius_;
};

// The forming record of burring, tapping and centre punch.
struct ZRL_EXPORT FormingRecord {
    double outerRadius = 0.0;
    short formKind = 0;
    short burringFlag = 0;
    short tappingFlag = 0;
    short prepHoleFlag = 0;
    double innerDiameter = 0.0;
    double height = 0.0;
    short extraFlag1 = 0;
    short extraFlag2 = 0;
    double extraValue1 = 0.0;
    double extraValue2 = 0.0;
    short extraFlag3 = 0;
    double extraValue3 = 0.0;
    double angle = 0.0;
};

class ZRL_EXPORT FormingHole : public StdHole {
public:
    const FormingRecord& GetRecord() const { return record_; }
    double GetOuterRadius() const { return record_.outerRadius; }
    double GetAngle() const { return record_.angle; }
    bool IsSameHole(const StdHole* other) const override;
    void Scale(const TMatrix2D& m) override;
    void TransformEntity(const Transformation* t) override;
    // Burring and tapping rebuild their two circles about the new centre.
    void RebuildStdHole(const Point2D& centre, double deltaAngle) override;

protected:
    FormingHole(const Point2D& centre, const FormingRecord& record, bool innerCircle);
    void Build(const Point2D& centre);
    FormingRecord record_;
    bool innerCircle_;
};

class ZRL_EXPORT HoleBaring : public FormingHole {
public:
    HoleBaring(const Point2D& centre, const FormingRecord& record) : FormingHole(centre, record, true) {}
    HoleType GetHoleType() const override { return HT_BARING; }
    StdHole* Copy_StdHole() const override { return new HoleBaring(*this); }
};

class ZRL_EXPORT HoleTaping : public FormingHole {
public:
    HoleTaping(const Point2D& centre, const FormingRecord& record) : FormingHole(centre, record, true) {}
    HoleType GetHoleType() const override { return HT_TAPING; }
    StdHole* Copy_StdHole() const override { return new HoleTaping(*this); }
};

class ZRL_EXPORT HolePonch : public FormingHole {
public:
    HolePonch(const Point2D& centre, const FormingRecord& record);
    HoleType GetHoleType() const override { return HT_PONCH; }
    StdHole* Copy_StdHole() const override { return new HolePonch(*this); }
    bool IsSameHole(const StdHole* other) const override;
    void AddDisplayPoints(std::list<Point2D>& points) const override { points.push_back(GetBase()); }
    double GetRadius() const { return record_.outerRadius; }
    short GetUpDownFlag() const { return record_.formKind; }
};

// Special and trim holes: a tool known only by name, shown as a fixed marker triangle.
class ZRL_EXPORT HoleSpecial : public StdHole {
public:
    HoleSpecial(const Point2D& centre, const char* name, double angleDegrees, int kind);
    HoleType GetHoleType() const override { return HT_SPECIAL; }
    StdHole* Copy_StdHole() const override { return new HoleSpecial(*this); }
    bool IsSameHole(const StdHole* other) const override;
    void Scale(const TMatrix2D& m) override { ScaleLoops(m); }
    void TransformEntity(const Transformation* t) override;
    const char* GetName() const { return name_; }
    double GetAngle() const { return angle_; }
    int GetKind() const { return kind_; }

private:
    char name_[7] = {};
    double angle_;
    int kind_;
};

class ZRL_EXPORT HoleTrim : public StdHole {
public:
    HoleTrim(const Point2D& centre, const char* name, double angleDegrees);
    HoleType GetHoleType() const override { return HT_TRIM; }
    StdHole* Copy_StdHole() const override { return new HoleTrim(*this); }
    bool IsSameHole(const StdHole* other) const override;
    // The marker goes where the part's scaling takes its place, as the special hole's does; the name and the
    // angle stay.
    void Scale(const TMatrix2D& m) override { ScaleLoops(m); }
    void RebuildStdHole(const Point2D& centre, double) override;
    const char* GetName() const { return name_; }
    double GetAngle() const { return angle_; }

private:
    char name_[7] = {};
    double angle_;
};

} // namespace flat
