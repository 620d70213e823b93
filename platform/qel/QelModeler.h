// The modeller: the one modelling session of the process. `Init` starts it, `Terminate` ends it (the code that
// started it ends it), `Instance` answers it or null when none runs. It holds the models and the current one,
// the linear and angular tolerances in force, the coordinate-mode flag and the temporary attribute ids.
//
// Mode flag: true = every position and vector passed in or answered is in model coordinates; false (the default)
// = in coordinates of the current model's current frame. With the model frame current the two agree.
//
// Curve and surface construction (`CreateLine`, `CreateArc`, ...) comes from the `QelCurveFactory` base.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurveFactory.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelReturn.h"

#include <string>

class QelBody;
class QelCurve;
class QelEdge;
class QelFace;
struct QelEdgePair;

class ZRL_EXPORT QelModeler : public QelCurveFactory {
public:
    // The running modeller, or null.
    static QelModeler* Instance();
    // Starts the modeller with one empty model, current. A second call while one runs changes nothing.
    static QelReturnStatus Init(int options = 0);
    // Ends the modeller: every model, entity and attribute goes; handles held elsewhere turn invalid.
    static QelReturnStatus Terminate();

    // A fresh empty model, made current.
    QelReturn<QelModel> CreateModel();
    QelModel GetCurrentModel() const;
    // Makes the model current and answers the model current before (null when the model is not valid).
    QelModel SetCurrentModel(const QelModel& model);
    // Deletes the model with all its entities. When it was current, another model (if any) becomes current.
    QelReturnStatus DeleteModel(const QelModel& model, bool deleteEntities = true);

    double GetTolerance() const;
    // Fails with a bad argument for a value that is not positive.
    QelReturnStatus SetTolerance(double tolerance);
    // Back to the default, which it answers.
    double ResetTolerance();
    double GetAngleTolerance() const;
    QelReturnStatus SetAngleTolerance(double tolerance);
    double ResetAngleTolerance();

    bool GetMcMode() const;
    // Answers the flag in force before.
    bool SetMcMode(bool modelCoordinates);

    // An id no entity carries: new on every call, never reused while the modeller runs.
    int GenTempAttributeId();

    // A new sheet body in the current model made of copies of the faces (faces of one body), with their named
    // attributes. Fails when the list is empty or the faces are not all valid faces of one body.
    QelReturnStatus CopyFaceSet(const QelList<QelFace>& faces, QelBody& copy);
    // Deletes the faces (valid faces of one body) without healing what they leave open. The faces left fall into
    // components joined by shared edges: the component holding the body's first remaining face stays the body
    // (a solid becomes a sheet), its faces, edges and vertices keeping their tags and attributes; each other
    // component becomes a new sheet body in the body's group (or free) made of copies with the named attributes.
    // `bodies` answers the body, then the new ones; a body whose faces all went stays, empty. Nothing changes on a
    // failure: invalid handle for a null, deleted or foreign face or faces of several bodies, bad argument for an
    // empty list.
    QelReturnStatus DeleteFaces(const QelList<QelFace>& faces, QelList<QelBody>& bodies);
    // Tight box of the edges (in current-frame coordinates when the mode flag is off).
    QelReturnStatus GetEdgeSeqBoundBox(const QelList<QelEdge>& edges, QelBox& box) const;

    // Sheet edits and bodies from curves: `QelSheetEdit.h` tells what they do.
    QelReturn<QelBody> SewBodies(const QelList<QelBody>& bodies, const QelList<QelEdgePair>& pairs);
    QelReturn<QelBody> CreateSheetBodyFromCurves(const QelList<QelCurve>& outer,
                                                 const QelList<QelList<QelCurve>>& inners);

    QelModeler(const QelModeler&) = delete;
    QelModeler& operator=(const QelModeler&) = delete;

private:
    QelModeler() = default;
    ~QelModeler() = default;
};
