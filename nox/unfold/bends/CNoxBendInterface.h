// The base of every bend record of an unfold result. A record stands for one bend face of the folded body (two
// records are the same bend when their faces are), knows the material and thickness it is calculated with, and
// the convention its displayed deduction is given in (a dimension kind and a side, as `CCalculateBendData` takes
// them). It declares, with harmless defaults, every operation that any kind of bend record implements; callers
// outside the engine reach the records only through these virtual operations, in this order.
//
// At this interface lengths are millimetres and angles degrees.
#pragma once

#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "nox/unfold/bendcalc/CCalculateBendData.h"
#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"
#include "platform/text/WStr.h"

class ZRL_EXPORT CNoxBendInterface {
public:
    CNoxBendInterface();
    CNoxBendInterface(const zrl::WStr& material, double thickness);
    CNoxBendInterface(const CNoxBendInterface&) = default;
    CNoxBendInterface& operator=(const CNoxBendInterface&) = default;
    virtual ~CNoxBendInterface();

    virtual void SetDispZDeduction(double) {}
    virtual double GetDispZDeduction() { return 0.0; }
    // The misspelt names are those other programs call; the second pair keeps its defaults everywhere.
    virtual void SetDispDeduciton2(double) {}
    virtual double GetDispDeduciton2() { return 0.0; }
    virtual void SetDispDeduciton(double value) { SetDispDeduction(value); }
    virtual double GetDispDeduciton() { return GetDispDeduction(); }
    virtual void SetDispDeduction2(double) {}
    virtual double GetDispDeduction2() { return 0.0; }
    virtual void SetDispDeduction(double) {}
    virtual double GetDispDeduction(int /*decimals*/) { return 0.0; }
    virtual double GetDispDeduction() { return 0.0; }
    virtual bool IsSameBend(CNoxBendInterface* other);
    virtual void SetTyp(int) {}
    virtual void SetPnt(const double (&)[3]) {}
    virtual void SetLP2(int) {}
    virtual void SetLP1(int) {}
    virtual void SetThickness(double value) { thickness = value; }
    virtual double GetThickness() { return thickness; }
    virtual void GetMaterialName(zrl::WStr& out) { out = materialName; }
    virtual void SetMaterialName(const zrl::WStr& name) { materialName = name; }
    virtual void SetBendType(int) {}
    virtual int GetBendType() { return 0; }
    virtual void GetZFBATTRIBUTE(zf_battribute&) {}
    virtual bool AtSetZBend() { return true; }
    virtual void SetBendDispPnt(const double (&)[3]) {}
    virtual void GetBendDispPnt(double (&)[3]) {}
    virtual void SetBendDispNo(int) {}
    virtual int GetBendDispNo() { return 0; }
    virtual void SetBendData(int /*kind*/, int /*side*/, tagNoxBendData&) {}
    virtual void GetBendData(int /*kind*/, int /*side*/, tagNoxBendData&) {}
    virtual void SetComment(const zrl::WStr&) {}
    virtual void GetComment(zrl::WStr&) {}
    virtual void SetEntityName(const zrl::WStr&) {}
    virtual void GetEntityName(zrl::WStr&) {}
    virtual bool CalcDeduction(tagNoxBendData&, int, int, int, int) { return true; }
    virtual void SetZDeduction(int /*kind*/, int /*side*/, double) {}
    virtual double GetZDeduction(int /*kind*/, int /*side*/) { return 0.0; }
    virtual void SetDeduction2(int /*kind*/, int /*side*/, double) {}
    virtual double GetDeduction2(int /*kind*/, int /*side*/) { return 0.0; }
    virtual void SetDeduction(int /*kind*/, int /*side*/, double) {}
    virtual double GetDeduction(int /*kind*/, int /*side*/) { return 0.0; }
    virtual void SetHeight2(double) {}
    virtual double GetHeight2() { return 0.0; }
    virtual void SetHeight1(double) {}
    virtual double GetHeight1() { return 0.0; }
    virtual void SetBendCount(int) {}
    virtual int GetBendCount() { return 0; }
    virtual void SetVWidth(double) {}
    virtual double GetVWidth() { return 0.0; }
    virtual void SetBendDir(int) {}
    virtual int GetBendDir() { return 0; }
    virtual void SetInnerRadius2(double) {}
    virtual double GetInnerRadius2() { return 0.0; }
    virtual void SetInnerRadius(double) {}
    virtual double GetInnerRadius() { return 0.0; }
    virtual void SetBendAngle2(double) {}
    virtual double GetBendAngle2() { return 0.0; }
    virtual void SetBendAngle(double) {}
    virtual double GetBendAngle() { return 0.0; }
    virtual void SetBendGroupId(long) {}
    virtual long GetBendGroupId() { return 0; }
    virtual bool IsReferenceLine() { return false; }
    virtual bool IsConeFRDivideBend() { return false; }
    virtual bool IsSpecialZBend() { return false; }
    virtual bool IsZBend() { return false; }
    virtual bool RoundOffDeduction(int /*decimals*/) { return true; }
    virtual bool RoundOffDeduction2(int /*decimals*/) { return true; }
    virtual bool RoundOffZDeduction(int /*decimals*/) { return true; }

    void SetBendID(const QelFace& face) { bendFace = face; }
    QelFace& GetBendID() { return bendFace; }
    void SetDispDeductionSide(int side) { dispSide = side; }
    int GetDispDeductionSide() const { return dispSide; }
    void SetDispDeductionSize(int kind) { dispKind = kind; }
    int GetDispDeductionSize() const { return dispKind; }

protected:
    void InitBendInterface();

private:
    int dispSide = 0;
    int dispKind = 0;
    double thickness = 0.0;
    zrl::WStr materialName;
    QelFace bendFace;
};
