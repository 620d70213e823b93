// Forming conversion: recognised and hand-picked formings converted against the shape-study data. The driver
// owns one converter for its whole life and builds one more for the sheet-metal run's conversion step. The step
// itself (`ConvertFormings`) prepares and deletes its work groups as it will; the automatic and manual
// conversions convert nothing yet and answer true.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelList.h"

class CNox_BaseBody;
class CNox_ShapeProbe;

class ZRL_EXPORT CNox_ConvertForming {
public:
    explicit CNox_ConvertForming(CNox_ShapeProbe* probe);
    virtual ~CNox_ConvertForming() = default;
    CNox_ConvertForming(const CNox_ConvertForming&) = delete;
    CNox_ConvertForming& operator=(const CNox_ConvertForming&) = delete;

    // The conversion step of the sheet-metal run: copies of the front and back faces in a work group, the
    // automatic and the manual conversion, the merge of formings of one name, then every work group deleted.
    // True; a failed conversion is shown and ends the run with "IDS_NoxERRLOG_150" thrown.
    bool ConvertFormings();
    // True: no forming is converted yet.
    bool ConvertFormingbyAuto();
    bool ConvertFormingbyManual();
    bool ConvertFormingForTube();
    // Deletes from the current model every valid group a conversion replaced; the list keeps its entries.
    void DeleteReplacedGroups();

private:
    void DeleteWorkGroups();

    CNox_ShapeProbe* probe;
    CNox_BaseBody* body;
    int faceMarkId;
    QelList<QelBodyGroup> replacedGroups;
    QelBodyGroup frontGroup;
    QelBodyGroup backGroup;
    QelBodyGroup workGroup;
};
