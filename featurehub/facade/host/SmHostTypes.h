// The host's objects under the names the feature hub's interfaces give them. The feature hub reaches the CAD
// host only through these handles; a null handle stands for "no object".
#pragma once

#include <memory>

#include "platform/cadhost/base/Handles.h"

namespace zrl::cadhost {
class MathUtility;
}

using IModelDoc2 = zrl::cadhost::Document;
using IPartDoc = zrl::cadhost::PartDocument;
using IAttribute = zrl::cadhost::AttributeInstance;
using IAttributeDef = zrl::cadhost::AttributeDefinition;
using IParameter = zrl::cadhost::AttributeParameter;
using SWEntity = zrl::cadhost::Entity;
using IFace2 = zrl::cadhost::Face;
using IEdge = zrl::cadhost::Edge;
using IVertex = zrl::cadhost::Vertex;
using IBody2 = zrl::cadhost::Body;
using IFeature = zrl::cadhost::Feature;
using ISketch = zrl::cadhost::Sketch;
using ISketchSegment = zrl::cadhost::SketchSegment;
using ISketchPoint = zrl::cadhost::SketchPoint;
using IMathTransform = zrl::cadhost::MathTransform;
using IMathUtility = zrl::cadhost::MathUtility;
using HostApplication = zrl::cadhost::Application;

using IModelDoc2Ptr = std::shared_ptr<IModelDoc2>;
using IPartDocPtr = std::shared_ptr<IPartDoc>;
using IAttributePtr = std::shared_ptr<IAttribute>;
using IAttributeDefPtr = std::shared_ptr<IAttributeDef>;
using SWEntityPtr = std::shared_ptr<SWEntity>;
using IFace2Ptr = std::shared_ptr<IFace2>;
using IEdgePtr = std::shared_ptr<IEdge>;
using IVertexPtr = std::shared_ptr<IVertex>;
using IBody2Ptr = std::shared_ptr<IBody2>;
using IFeaturePtr = std::shared_ptr<IFeature>;
using ISketchPtr = std::shared_ptr<ISketch>;
using ISketchSegmentPtr = std::shared_ptr<ISketchSegment>;
using ISketchPointPtr = std::shared_ptr<ISketchPoint>;
using IMathTransformPtr = std::shared_ptr<IMathTransform>;
