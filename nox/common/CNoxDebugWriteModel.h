// Debug dumps of the current solid model. An engine makes a writer on the stack around a step and calls
// `WriteModel` with a file name such as "PreProcess_IN_model"; when the environment variable
// "ZJX_DEBUG_WRITEMODEL" is 1 the current model (or, with `WriteBodyGroup`, one body group) is saved to that
// name in the installation's "DB_DATA" folder.
// Bodies handed to the writer are deleted from the model when it goes out of scope, so a dump never changes the
// model the step hands on.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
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

    // Takes the bodies into the writer's list, to be deleted with it; true.
    bool AddOutPutBodies(const QelList<QelBody>& bodies);
    // Takes the body out of its group and deletes it from the model; true when the deletion succeeds.
    bool OutPut_Body_Delete(const QelBody& body);

private:
    QelBody m_outputBody;
    QelList<QelBody> m_outputBodies;
};
