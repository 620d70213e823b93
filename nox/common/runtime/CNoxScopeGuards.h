// Scope guards over the modeller's global state. Each guard makes its change when it is constructed and undoes
// it when it is destroyed, so that an early return or an exception leaves the modeller as it was: the mode flag
// with the current frame, the current frame, the linear and angular tolerances, and temporary geometry
// (surfaces, curves, curve sequences and tables of them, frames) that must be deleted however the scope ends.
//
// Guards nest (inner ones restore first) and are neither copied nor assigned. No guard examines the statuses
// the modeller answers.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelSurface.h"

// Sets the mode flag; restores the flag and then the frame that was current when the guard was made.
class ZRL_EXPORT CNoxMcMode {
public:
    explicit CNoxMcMode(bool mode);
    ~CNoxMcMode();
    CNoxMcMode(const CNoxMcMode&) = delete;
    CNoxMcMode& operator=(const CNoxMcMode&) = delete;

private:
    bool savedMode = false;
    QelFrame savedFrame;
};

// Makes the frame current in the current model; makes the frame current before it current again (when valid).
class ZRL_EXPORT CNoxSetCurrentFrame {
public:
    explicit CNoxSetCurrentFrame(const QelFrame& frame);
    ~CNoxSetCurrentFrame();
    CNoxSetCurrentFrame(const CNoxSetCurrentFrame&) = delete;
    CNoxSetCurrentFrame& operator=(const CNoxSetCurrentFrame&) = delete;

protected:
    // Gives the previous frame back now (the destructor then does nothing more).
    void Restore();

private:
    QelFrame previousFrame;
};

// As CNoxSetCurrentFrame, and deletes the given frame (when valid) before the previous one is made current.
class ZRL_EXPORT CNoxSetCurrentFrameAndDelete : public CNoxSetCurrentFrame {
public:
    explicit CNoxSetCurrentFrameAndDelete(const QelFrame& frame);
    ~CNoxSetCurrentFrameAndDelete();

private:
    QelFrame ownedFrame;
};

// Relaxes the linear tolerance to the default times a factor; on destruction resets it to the default and then
// sets the tolerance that was in force before.
class ZRL_EXPORT CNoxSetTolerance {
public:
    explicit CNoxSetTolerance(double factor);
    ~CNoxSetTolerance();
    CNoxSetTolerance(const CNoxSetTolerance&) = delete;
    CNoxSetTolerance& operator=(const CNoxSetTolerance&) = delete;

    // Resets the tolerance to the default, then sets it to the default times the factor (the factor always
    // applies to the default, never to the tolerance in force).
    void Relax(double factor);
    // Resets the tolerance to the default (the destructor still restores the saved value).
    void Reset();

private:
    double savedTolerance = 0.0;
};

// Relaxes the angular tolerance to the default times a factor; on destruction resets it to the default. A value
// in force before the guard is not restored.
class ZRL_EXPORT CNoxSetAngleTolerance {
public:
    explicit CNoxSetAngleTolerance(double factor);
    ~CNoxSetAngleTolerance();
    CNoxSetAngleTolerance(const CNoxSetAngleTolerance&) = delete;
    CNoxSetAngleTolerance& operator=(const CNoxSetAngleTolerance&) = delete;

    void Relax(double factor);
    void Reset();
};

// Deletes the surface from the model at the end of the scope.
class ZRL_EXPORT CNoxSetSurface {
public:
    explicit CNoxSetSurface(const QelSurface& surface);
    ~CNoxSetSurface();
    CNoxSetSurface(const CNoxSetSurface&) = delete;
    CNoxSetSurface& operator=(const CNoxSetSurface&) = delete;

private:
    QelSurface surface;
};

// Deletes the curve from the model at the end of the scope.
class ZRL_EXPORT CNoxSetCurve {
public:
    explicit CNoxSetCurve(const QelCurve& curve);
    ~CNoxSetCurve();
    CNoxSetCurve(const CNoxSetCurve&) = delete;
    CNoxSetCurve& operator=(const CNoxSetCurve&) = delete;

private:
    QelCurve curve;
};

// Deletes every curve of the sequence (a copy of the list taken at construction), in order, then empties it.
class ZRL_EXPORT CNoxSetCurveSeq {
public:
    explicit CNoxSetCurveSeq(const QelList<QelCurve>& curves);
    ~CNoxSetCurveSeq();
    CNoxSetCurveSeq(const CNoxSetCurveSeq&) = delete;
    CNoxSetCurveSeq& operator=(const CNoxSetCurveSeq&) = delete;

private:
    QelList<QelCurve> curves;
};

// Deletes every curve of every sequence of the table (a copy taken at construction), sequence by sequence, then
// empties the table.
class ZRL_EXPORT CNoxSetCurveSeqTable {
public:
    explicit CNoxSetCurveSeqTable(const QelList<QelList<QelCurve>>& table);
    ~CNoxSetCurveSeqTable();
    CNoxSetCurveSeqTable(const CNoxSetCurveSeqTable&) = delete;
    CNoxSetCurveSeqTable& operator=(const CNoxSetCurveSeqTable&) = delete;

private:
    QelList<QelList<QelCurve>> table;
};
