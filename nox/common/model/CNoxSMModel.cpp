#include "nox/common/model/CNoxSMModel.h"

#include "nox/common/model/CNoxPoint.h"
#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/runtime/CNox_ProgressMgr.h"
#include "nox/common/runtime/CNox_ResourceMgr.h"
#include "platform/qel/QelModeler.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <cstring>
#include <new>

CNoxSMModel* CNoxSMModel::s_pModel = nullptr;

CNoxSMModel::CNoxSMModel() {
    Init();
    try {
        resourceMgr = std::make_unique<CNox_ResourceMgr>();
        progressMgr = std::make_unique<CNox_ProgressMgr>(resourceMgr.get());
    } catch (const std::bad_alloc&) {
        // A manager that could not be made stays null; the forwarders test for it.
    }
}

CNoxSMModel::CNoxSMModel(const QelModel& modellerModel) : CNoxSMModel() {
    model = modellerModel;
    QelList<QelBody> bodies;
    // Not examined: a body that cannot be listed or grouped stays as the model holds it.
    (void)model.GetAllBodies(bodies, false);
    for (const QelBody& body : bodies) {
        const QelReturn<QelBodyGroup> group = model.CreateBodyGroup();
        (void)group.Value().AddBody(body);
    }
}

CNoxSMModel::CNoxSMModel(CNoxSMModel* source) : CNoxSMModel() {
    SetModel(source);
}

CNoxSMModel::~CNoxSMModel() {
    entities.clear();
    resourceMgr.reset();
    progressMgr.reset();
    ClearHole();
    points.clear();
    s_pModel = nullptr;
}

// Only the constructors run it, so the owned lists and managers are still empty.
void CNoxSMModel::Init() {
    model = QelModel();
    baseFace = QelFace();
    material.clear();
    seqnumCounter = 0;
    thickness = 0.0;
    progressStep = 0.0;
    s_pModel = this;
}

CNoxSMModel* CNoxSMModel::Instance() {
    return s_pModel;
}

bool CNoxSMModel::FillBoundaryOfFrontFaces(QelBody&, bool&) {
    return true;
}
bool CNoxSMModel::FillBoundaryForJogForming(QelBodyGroup&) {
    return true;
}
bool CNoxSMModel::DeleteBodiesWithoutBaseBody(QelModel&) {
    return true;
}
bool CNoxSMModel::call_AnalyzeProjectionHole() {
    return true;
}
bool CNoxSMModel::ProgMgrStart() {
    return true;
}
double CNoxSMModel::GetThickness() {
    return thickness;
}

void CNoxSMModel::SetModel(CNoxSMModel* source) {
    if (source == nullptr || source == this) {
        return;
    }
    model = source->model;
    baseFace = source->baseFace;
    material = source->material;
    thickness = source->thickness;
    // A circle hole stays a circle hole in the copy: its type and its frame and tool curves go with it.
    for (const std::unique_ptr<CNoxHole>& hole : source->holes) {
        if (hole->GetHoleType() == NoxHoleShapeCircle) {
            holes.push_back(std::make_unique<CNoxCircleHole>(hole.get(), this));
        } else {
            holes.push_back(std::make_unique<CNoxHole>(hole.get(), this));
        }
    }
    for (const std::unique_ptr<CNoxSMEntity>& entity : source->entities) {
        std::unique_ptr<CNoxSMEntity> copy;
        switch (entity->GetType()) {
        case 1:
            copy = std::make_unique<CNoxSMFront>(entity.get(), this);
            break;
        case 2:
            copy = std::make_unique<CNoxSMBack>(entity.get(), this);
            break;
        case 3:
            copy = std::make_unique<CNoxSMThick>(entity.get(), this);
            break;
        case 4:
            copy = std::make_unique<CNoxSMForming>(static_cast<const CNoxSMForming*>(entity.get()), this);
            break;
        case 5:
            copy = std::make_unique<CNoxSMChamfer>(static_cast<const CNoxSMChamfer*>(entity.get()), this);
            break;
        case 6:
            copy = std::make_unique<CNoxSMProjectionHole>(static_cast<const CNoxSMProjectionHole*>(entity.get()), this);
            break;
        case 7:
            copy = std::make_unique<CNoxSMDelFillet>(static_cast<const CNoxSMDelFillet*>(entity.get()), this);
            break;
        default:
            break;
        }
        if (copy) {
            entities.push_back(std::move(copy));
        }
    }
}

// ---- entities

template <class Entity>
Entity* CNoxSMModel::RegisterEntity(const QelList<QelFace>& faceList, std::int32_t kind, std::int32_t group) {
    auto entity = std::make_unique<Entity>(faceList, this);
    zsf_shape_type record;
    record.kind = kind;
    record.group = group;
    record.seqnum = entity->GetSeqnum();
    entity->SetZSF_SHAPE_TYPE(record);
    entity->SetShapeTypeAttributeToAllFaces();
    Entity* registered = entity.get();
    entities.push_back(std::move(entity));
    return registered;
}

void CNoxSMModel::MoveBodyToGroup(const QelBody& body, const QelBodyGroup& from, const QelBodyGroup& to) const {
    // Moves are not examined beyond the add: a failed add puts the body back into its old group.
    (void)from.RemoveBody(body);
    if (!to.AddBody(body).Ok()) {
        (void)from.AddBody(body);
    }
    if (from.IsValid() && from.IsEmpty()) {
        (void)model.DeleteBodyGroup(from);
    }
}

void CNoxSMModel::GatherBodiesIntoBaseGroup(const QelList<QelFace>& faceList) {
    if (faceList.size() <= 1 || !baseFace.IsValid()) {
        return;
    }
    QelBodyGroup baseGroup;
    if (!FindBodyGroup(baseFace.GetBody(), baseGroup)) {
        return; // no group to gather into
    }
    for (const QelFace& face : faceList) {
        if (face == baseFace) {
            continue;
        }
        const QelBody body = face.GetBody();
        QelBodyGroup group;
        (void)FindBodyGroup(body, group); // a body outside every group is simply added to the base group
        if (group != baseGroup) {
            MoveBodyToGroup(body, group, baseGroup);
        }
    }
}

bool CNoxSMModel::GenerateFront(const QelList<QelFace>& faceList, CNoxSMFront*& entity) {
    GatherBodiesIntoBaseGroup(faceList);
    entity = RegisterEntity<CNoxSMFront>(faceList, 1, 1);
    return true;
}

bool CNoxSMModel::GenerateBack(const QelList<QelFace>& faceList, CNoxSMBack*& entity) {
    entity = RegisterEntity<CNoxSMBack>(faceList, 2, 2);
    return true;
}

bool CNoxSMModel::GenerateThick(const QelList<QelFace>& faceList, CNoxSMThick*& entity) {
    entity = RegisterEntity<CNoxSMThick>(faceList, 3, 3);
    return true;
}

bool CNoxSMModel::GenerateChamfer(const QelList<QelFace>& faceList, CNoxSMChamfer*& entity) {
    entity = RegisterEntity<CNoxSMChamfer>(faceList, 9, 4);
    return true;
}

bool CNoxSMModel::GenerateProjectionHole(const QelList<QelFace>& faceList, CNoxSMProjectionHole*& entity) {
    entity = RegisterEntity<CNoxSMProjectionHole>(faceList, 12, 5);
    return true;
}

bool CNoxSMModel::GenerateDeleteFillet(const QelList<QelFace>& faceList, CNoxSMDelFillet*& entity) {
    entity = RegisterEntity<CNoxSMDelFillet>(faceList, 13, 6);
    return true;
}

bool CNoxSMModel::GenerateForming(const QelList<QelFace>& faceList, CNoxSMForming*& forming,
                                  std::int32_t formGroupNumber, emFormRecogType recogType, emFormType formType,
                                  zrl::WStr& name) {
    auto entity = std::make_unique<CNoxSMForming>(faceList, this, formGroupNumber, recogType);
    zsf_shape_type record;
    record.kind = formType == 8 ? 6 : 4;
    record.subKind = recogType == 1 ? 4 : 0;
    record.group = formGroupNumber + 7;
    record.seqnum = recogType == 2 ? -entity->GetSeqnum() : entity->GetSeqnum();
    nox::SetShapeTypeName(record, name);
    entity->SetZSF_SHAPE_TYPE(record);
    entity->SetShapeTypeAttributeToAllFaces();
    forming = entity.get();
    entities.push_back(std::move(entity));
    forming->AssignForming(formType, name);
    return true;
}

CNoxSMEntity* CNoxSMModel::GenerateSMEntity(const QelList<QelEntity>& modellerEntities, const zsf_shape_type& record) {
    QelList<QelFace> faceList;
    QelList<QelBody> tapBodies;
    for (const QelEntity& entity : modellerEntities) {
        const int type = entity.GetEntityType();
        if (type == qel::kEntityFace) {
            faceList.emplace_back(entity);
        } else if (type == qel::kEntityBody && QelBody(entity).GetBodyType() == qel::kBodyWire) {
            tapBodies.emplace_back(entity);
        }
    }
    switch (record.kind) {
    case 1: {
        CNoxSMFront* front = nullptr;
        GenerateFront(faceList, front);
        return front;
    }
    case 2: {
        CNoxSMBack* back = nullptr;
        GenerateBack(faceList, back);
        return back;
    }
    case 3: {
        CNoxSMThick* thick = nullptr;
        GenerateThick(faceList, thick);
        return thick;
    }
    case 9: {
        CNoxSMChamfer* chamfer = nullptr;
        GenerateChamfer(faceList, chamfer);
        return chamfer;
    }
    case 12: {
        CNoxSMProjectionHole* hole = nullptr;
        GenerateProjectionHole(faceList, hole);
        return hole;
    }
    case 4:
    case 6: {
        const bool named = record.kind == 6;
        zrl::WStr name = named ? zrl::text::FromFixedField(record.name, sizeof record.name) : zrl::WStr(u" ");
        CNoxSMForming* forming = nullptr;
        GenerateForming(faceList, forming, record.group, 0, named ? 8 : 0, name);
        for (const QelBody& body : tapBodies) {
            forming->SetAttachedTapEntity(body);
        }
        return forming;
    }
    default:
        return nullptr;
    }
}

template <class Entity> void CNoxSMModel::CollectEntities(std::vector<Entity*>& list, emSMEntyType type) const {
    for (const std::unique_ptr<CNoxSMEntity>& entity : entities) {
        if (entity->GetType() == type) {
            list.push_back(static_cast<Entity*>(entity.get()));
        }
    }
}

void CNoxSMModel::GetFront(std::vector<CNoxSMFront*>& list) const {
    CollectEntities(list, 1);
}
void CNoxSMModel::GetBack(std::vector<CNoxSMBack*>& list) const {
    CollectEntities(list, 2);
}
void CNoxSMModel::GetThick(std::vector<CNoxSMThick*>& list) const {
    CollectEntities(list, 3);
}
void CNoxSMModel::GetForming(std::vector<CNoxSMForming*>& list) const {
    CollectEntities(list, 4);
}
void CNoxSMModel::GetChamfer(std::vector<CNoxSMChamfer*>& list) const {
    CollectEntities(list, 5);
}
void CNoxSMModel::GetProjectionHole(std::vector<CNoxSMProjectionHole*>& list) const {
    CollectEntities(list, 6);
}
void CNoxSMModel::GetDeleteFillet(std::vector<CNoxSMDelFillet*>& list) const {
    CollectEntities(list, 7);
}

CNoxSMEntity* CNoxSMModel::GetSMEntity(const QelFace& face) const {
    for (const std::unique_ptr<CNoxSMEntity>& entity : entities) {
        QelList<QelFace> faceList;
        entity->GetFaces(faceList);
        if (std::find(faceList.begin(), faceList.end(), face) != faceList.end()) {
            return entity.get();
        }
    }
    return nullptr;
}

CNoxSMEntity* CNoxSMModel::GetSMEntity(std::int32_t sequenceNumber) const {
    for (const std::unique_ptr<CNoxSMEntity>& entity : entities) {
        if (entity->GetSeqnum() == sequenceNumber) {
            return entity.get();
        }
    }
    return nullptr;
}

CNoxSMEntity* CNoxSMModel::GetSMEntity(const zsf_shape_type& record) const {
    for (const std::unique_ptr<CNoxSMEntity>& entity : entities) {
        zsf_shape_type own;
        entity->GetZSF_SHAPE_TYPE(own);
        if (own.kind == record.kind && own.subKind == record.subKind && own.group == record.group &&
            own.seqnum == record.seqnum && strncmp(own.name, record.name, sizeof own.name) == 0) {
            return entity.get();
        }
    }
    return nullptr;
}

bool CNoxSMModel::DeleteSMEntity(const CNoxSMEntity* entity) {
    if (entity == nullptr) {
        return false;
    }
    const std::int32_t number = entity->GetSeqnum();
    const auto found = std::find_if(entities.begin(), entities.end(),
                                    [&](const std::unique_ptr<CNoxSMEntity>& e) { return e->GetSeqnum() == number; });
    if (found == entities.end()) {
        return false;
    }
    entities.erase(found);
    return true;
}

bool CNoxSMModel::SetShapeTypeAttrToAllSMEntities() {
    for (const std::unique_ptr<CNoxSMEntity>& entity : entities) {
        entity->SetShapeTypeAttributeToAllFaces();
    }
    return true;
}

// ---- points

CNoxPoint* CNoxSMModel::SetPoint(const QelPosition& position) {
    points.push_back(std::make_unique<CNoxPoint>(position, this));
    return points.back().get();
}

void CNoxSMModel::SetPoint(CNoxPoint* point) {
    if (point != nullptr) {
        points.emplace_back(point);
    }
}

CNoxPoint3DSkt* CNoxSMModel::Set3DSketchPoint(const QelPosition& position, std::int32_t data) {
    auto point = std::make_unique<CNoxPoint3DSkt>(position, this);
    point->SetData(data);
    CNoxPoint3DSkt* registered = point.get();
    points.push_back(std::move(point));
    return registered;
}

CNoxPoint* CNoxSMModel::GetPoint(std::int32_t number) const {
    for (const std::unique_ptr<CNoxPoint>& point : points) {
        if (point->GetSeqNum() == number) {
            return point.get();
        }
    }
    return nullptr;
}

bool CNoxSMModel::GetPoints(std::vector<CNoxPoint*>& list) const {
    list.clear();
    for (const std::unique_ptr<CNoxPoint>& point : points) {
        list.push_back(point.get());
    }
    return true;
}

bool CNoxSMModel::Get3DSketchPoints(std::vector<CNoxPoint3DSkt*>& list) const {
    for (const std::unique_ptr<CNoxPoint>& point : points) {
        if (point->GetPointType() == 1) {
            list.push_back(static_cast<CNoxPoint3DSkt*>(point.get()));
        }
    }
    return true;
}

bool CNoxSMModel::DeletePoint(const CNoxPoint* point) {
    if (point == nullptr || points.empty()) {
        return false;
    }
    const std::int32_t number = point->GetSeqNum();
    const auto found = std::find_if(points.begin(), points.end(),
                                    [&](const std::unique_ptr<CNoxPoint>& p) { return p->GetSeqNum() == number; });
    if (found == points.end()) {
        return false;
    }
    points.erase(found);
    return true;
}

// ---- holes

CNoxHole* CNoxSMModel::AddHole(const QelLoop& loop, const stNoxHoleDimension& dimension, bool permanent) {
    std::unique_ptr<CNoxHole> hole;
    try {
        if (dimension.shape == NoxHoleShapeCircle) {
            hole = std::make_unique<CNoxCircleHole>(this, loop, dimension);
        } else {
            hole = std::make_unique<CNoxHole>(this, loop, dimension);
        }
        holes.reserve(holes.size() + 1);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    hole->SetPermanent(permanent);
    holes.push_back(std::move(hole));
    return holes.back().get();
}

void CNoxSMModel::GetHoles(std::vector<CNoxHole*>& list) const {
    list.clear();
    for (const std::unique_ptr<CNoxHole>& hole : holes) {
        list.push_back(hole.get());
    }
}

CNoxHole* CNoxSMModel::FindHoleData(const stNoxHoleDimension& dimension) const {
    QelModeler* modeler = QelModeler::Instance();
    for (const std::unique_ptr<CNoxHole>& hole : holes) {
        const stNoxHoleDimension& own = hole->GetHoleDimension();
        bool sameCentre = false;
        if (modeler != nullptr) {
            // A positive tolerance times a positive factor: the setter cannot refuse it.
            (void)modeler->SetTolerance(modeler->GetTolerance() * nox::kHoleDimensionScale);
            sameCentre = own.center == dimension.center;
            modeler->ResetTolerance();
        } else {
            sameCentre = own.center == dimension.center;
        }
        if (sameCentre && own.shape == dimension.shape) {
            return hole.get();
        }
    }
    return nullptr;
}

bool CNoxSMModel::DeleteHole(const CNoxHole* hole) {
    if (hole == nullptr) {
        return false;
    }
    const auto found =
        std::find_if(holes.begin(), holes.end(), [&](const std::unique_ptr<CNoxHole>& h) { return h.get() == hole; });
    if (found == holes.end()) {
        return false;
    }
    holes.erase(found);
    return true;
}

void CNoxSMModel::ClearHole() {
    holes.clear();
}

bool CNoxSMModel::SetAttributeForHoleDelete() {
    for (const std::unique_ptr<CNoxHole>& hole : holes) {
        if (!hole->CreateHoleFrame()) {
            return false;
        }
    }
    return true;
}

bool CNoxSMModel::EditHole() {
    for (const std::unique_ptr<CNoxHole>& hole : holes) {
        if (!hole->EditHole()) {
            return false;
        }
    }
    return true;
}

// ---- messages and progress

emNoxDialogValue CNoxSMModel::SetErrLog(CNoxMessage& message, bool show, emNoxDialogStyle style) {
    if (show) {
        message.SetDialogStyle(style);
        message.IsDialog(true);
    }
    return resourceMgr ? resourceMgr->Set(message) : NoxDlgValueFailed;
}

void CNoxSMModel::ResetErrLogs() {
    if (resourceMgr) {
        resourceMgr->ResetOutPutLogs();
    }
}

bool CNoxSMModel::CommandInit() {
    ResetErrLogs();
    return true;
}

emNoxErrorLevel CNoxSMModel::GetErrorLevel() const {
    std::vector<stOutputLog> logs;
    if (resourceMgr) {
        resourceMgr->GetLogs(logs);
    }
    for (const emNoxErrorLevel level :
         {NoxLevelCritical, NoxLevelFatal, NoxLevelError, NoxLevelWarning, NoxLevelInfo}) {
        if (std::any_of(logs.begin(), logs.end(), [&](const stOutputLog& log) { return log.level == level; })) {
            return level;
        }
    }
    return NoxLevelNone;
}

bool CNoxSMModel::ProgMgrEnd() {
    if (!progressMgr) {
        return false;
    }
    // The full gauge goes to the display before it closes; a display that wants it seen a moment longer keeps it
    // up on its own side, so the run that ends never waits for the screen.
    progressMgr->SetFullGage();
    return progressMgr->Destroy();
}

void CNoxSMModel::ProgMgrSetMainStatus(const zrl::WStr& text) {
    if (progressMgr) {
        progressMgr->SetMainStatus(text);
    }
}

void CNoxSMModel::ProgMgrSetSubStatus(const zrl::WStr& text) {
    if (progressMgr) {
        progressMgr->SetSubStatus(text);
    }
}

bool CNoxSMModel::ProgMgrChkCancel() {
    return progressMgr ? NoxProgMgrChkCancel(*progressMgr) : false;
}

double CNoxSMModel::ProgMgrSetPosByPoint(std::int32_t point) {
    ProgMgrChkCancel();
    return progressMgr ? progressMgr->SetProgPosByPoint(point) : -1.0;
}

double CNoxSMModel::ProgMgrGetPosByPoint(std::int32_t point) {
    return progressMgr ? progressMgr->GetProgRangeAtPoint(point) : 100.0;
}

bool CNoxSMModel::ProgMgrSetIgnore(bool ignore) {
    return progressMgr ? progressMgr->SetIgnoreProgress(ignore) : false;
}

void CNoxSMModel::PrgMgrSetPointList(const std::map<std::int32_t, double>& pointList) {
    if (progressMgr) {
        progressMgr->SetPointList(pointList);
    }
}

void CNoxSMModel::PrgMgrAddPos(double value) {
    ProgMgrChkCancel();
    if (progressMgr) {
        progressMgr->AddPos(value);
    }
}
