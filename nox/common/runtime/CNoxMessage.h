// Engine messages. The shape analysis, the unfolding engine and the solid builder report problems to the user
// as a `CNoxMessage`: the key of a text in the engine's message resource, a severity level, an optional insert
// word for "%1", and an optional dialog (OK or Yes/No). A message is either handed to the sheet-metal model's
// `SetErrLog` or thrown by value from deep inside an operation and caught by reference at the engine's entry
// point. A `CNoxAnnotateEntity` also carries places in the model (positions in metres) that the error log turns
// into annotations; it is handed to `SetErrLog` directly and never thrown.
//
// Both classes are values. Copying an annotated message through a `CNoxMessage` reference keeps only the base
// part (no positions, `IsAnnotated` false).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"
#include "platform/text/WStr.h"

#include <cstdint>

// Severity; a lower non-zero value is more severe.
enum emNoxErrorLevel : std::int32_t {
    NoxLevelNone = 0, // the level of a message built from a key alone
    NoxLevelCritical = 1,
    NoxLevelFatal = 2,
    NoxLevelError = 3,
    NoxLevelWarning = 4,
    NoxLevelInfo = 5,
};

enum emNoxDialogStyle : std::int32_t {
    NoxDlgStyleOk = 0,
    NoxDlgStyleYesNo = 1,
};

enum emNoxDialogValue : std::int32_t {
    NoxDlgValueOk = 1, // no dialog, or closed without Yes or No
    NoxDlgValueYes = 2,
    NoxDlgValueNo = 3,
    NoxDlgValueFailed = 4, // not handled
};

class ZRL_EXPORT CNoxMessage {
public:
    // Level none, OK style, no dialog, not on the unfold sketch.
    explicit CNoxMessage(const zrl::WStr& key);
    // The insert word is kept only when it is not empty.
    CNoxMessage(const zrl::WStr& key, emNoxErrorLevel level, const zrl::WStr& insertWord);
    CNoxMessage(const CNoxMessage&) = default;
    CNoxMessage& operator=(const CNoxMessage&) = default;
    virtual ~CNoxMessage();

    virtual bool IsAnnotated() const { return false; }

    zrl::WStr GetKeyStr() const { return m_key; }
    void SetInsertWord(const zrl::WStr& word) { m_insertWord = word; }
    zrl::WStr GetInsertWord() const { return m_insertWord; }
    void SetLevel(emNoxErrorLevel level) { m_level = level; }
    emNoxErrorLevel GetLevel() const { return m_level; }
    // Sets the style and asks for a dialog.
    void SetDialogStyle(emNoxDialogStyle style);
    emNoxDialogStyle GetDialogStyle() const { return m_dialogStyle; }
    void IsDialog(bool flag) { m_dialog = flag; }
    bool IsDialog() const { return m_dialog; }
    void IsUnfoldSketch(bool flag) { m_unfoldSketch = flag; }
    bool IsUnfoldSketch() const { return m_unfoldSketch; }

private:
    zrl::WStr m_key;
    zrl::WStr m_insertWord;
    emNoxErrorLevel m_level = NoxLevelNone;
    emNoxDialogStyle m_dialogStyle = NoxDlgStyleOk;
    bool m_dialog = false;
    bool m_unfoldSketch = false;
};

class ZRL_EXPORT CNoxAnnotateEntity : public CNoxMessage {
public:
    explicit CNoxAnnotateEntity(const zrl::WStr& key);
    // Level and unfold-sketch flag set, insert word empty, then the positions of `what` added. An entity is taken
    // by its type: face, edge, vertex, body or frame; any other type shows "anno to unknown type." and records
    // nothing. Of an entity list only edges are recorded (by the type of the first entity).
    CNoxAnnotateEntity(const zrl::WStr& key, emNoxErrorLevel level, const QelEntity& what, bool unfoldSketch);
    CNoxAnnotateEntity(const zrl::WStr& key, emNoxErrorLevel level, const QelCurve& what, bool unfoldSketch);
    CNoxAnnotateEntity(const zrl::WStr& key, emNoxErrorLevel level, const QelPosition& what, bool unfoldSketch);
    CNoxAnnotateEntity(const zrl::WStr& key, emNoxErrorLevel level, const MDLEntList& what, bool unfoldSketch);
    CNoxAnnotateEntity(const zrl::WStr& key, emNoxErrorLevel level, const QelList<QelCurve>& what, bool unfoldSketch);

    bool IsAnnotated() const override { return true; }

    // Add the positions of a place in the model, in model coordinates:
    bool Set(const QelEdge& edge);                   // the midpoint of its start and end
    bool Set(const QelList<QelEdge>& edges);         // one midpoint per edge
    bool Set(const QelCurve& curve);                 // the division point at 2/5 of its length
    bool Set(const QelPosition& position);           // the position
    bool Set(const QelFace& face);                   // the mean of points along its outer loop
    bool Set(const QelBody& body);                   // its centre of mass
    bool Set(const QelFrame& frame);                 // its origin
    bool Set(const QelVertex& vertex);               // its point
    bool Set(const QelList<QelCurve>& curves);       // the mean of points along the curves
    bool Set(const QelList<QelPosition>& positions); // replaces the positions
    // Replaces `positions` by a copy of the recorded ones.
    bool Get(QelList<QelPosition>& positions) const;

private:
    void AddEntity(const QelEntity& what);
    void AddEntityList(const MDLEntList& what);

    QelList<QelPosition> m_positions;
};
