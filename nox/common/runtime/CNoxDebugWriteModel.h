// Debug dumps of the current solid model. An engine makes a writer on the stack around a step and calls
// `WriteModel` with a file name such as "PreProcess_IN_model"; when the environment variable
// "ZJX_DEBUG_WRITEMODEL" is 1 the current model (or, with `WriteBodyGroup`, one body group) is saved to that
// name in the installation's "DB_DATA" folder.
// Marker geometry (points, curves, curve sequences, frame axes) is drawn as wire bodies that the writer keeps and
// deletes from the model when it goes out of scope, with the bodies handed to it, so a dump never changes the model
// the step hands on. A point is drawn as a circle of 0.1 mm about it in the model's XY plane.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/text/WStr.h"

class ZRL_EXPORT CNoxDebugWriteModel {
public:
    CNoxDebugWriteModel() = default;
    // Deletes the writer's bodies that are still valid.
    ~CNoxDebugWriteModel();
    // Copies share the bodies; a body is deleted once, by whichever copy goes first.
    CNoxDebugWriteModel(const CNoxDebugWriteModel&) = default;
    CNoxDebugWriteModel& operator=(const CNoxDebugWriteModel&) = default;

    // Switch off: true, nothing written. Dump folder not set, or a path of 256 bytes or more in the ANSI code
    // page: false, nothing written. Otherwise saves the current model to "<DB_DATA>/<fileName>"; true.
    bool WriteModel(const zrl::WStr& fileName);
    bool WriteModel(const char* fileName);
    // The same for the bodies of one body group alone.
    bool WriteBodyGroup(const QelBodyGroup& group, const zrl::WStr& fileName);

    // One wire body per curve of copies of the sequences, each sequence made head to tail first (whatever the
    // switch). Without a list the bodies stay in the model; with one, the list gets them and the writer deletes
    // them with itself. True.
    bool WriteCurves(const QelList<QelList<QelCurve>>& table, QelList<QelBody>* bodies = nullptr);
    // Draws the frame's first axis 1 mm long, its second 3 mm long and the line joining their ends, as
    // `WriteCurves` does (into the writer's own list without a list). False when a segment cannot be made.
    bool WriteFrameLoaction(const QelFrame& frame, QelList<QelBody>* bodies = nullptr);
    // Dumps the model with the curve drawn under the name. When the curve gives no wire body, "2" is appended to
    // the caller's name and the curve is dumped as a one-curve table under it. True.
    bool WriteCurve(const QelCurve& curve, zrl::WStr& fileName);
    // Marks the position (caller coordinates). False when no modeller runs or the mark cannot be made.
    bool AddPoint(const QelPosition& position);
    // Marks every position and dumps the model under the name; false when no modeller runs.
    bool OutPut_PositionList(const QelList<QelPosition>& positions, const zrl::WStr& fileName);
    bool OutPut_PositionList2(const QelList<QelPosition>& positions, const char* fileName);
    // Draws every curve of the table (taken in the current frame) and dumps the model under the name, or under
    // "OutPut_CurveSeqTable" when it is empty. False for an empty table or when no modeller runs. The body and the
    // second table of the narrow form are not used.
    bool OutPut_CurveSeqTable(const QelList<QelList<QelCurve>>& table, const zrl::WStr& fileName);
    bool OutPut_CurveSeqTable(const QelList<QelList<QelCurve>>& table, const char* fileName, const QelBody& body,
                              const QelList<QelList<QelCurve>>& other);

    // Takes the bodies into the writer's list, to be deleted with it; true.
    bool AddOutPutBodies(const QelList<QelBody>& bodies);
    // Takes the body out of its group and deletes it from the model; true when the deletion succeeds.
    bool OutPut_Body_Delete(const QelBody& body);

private:
    QelBody m_outputBody;
    QelList<QelBody> m_outputBodies;
};
