// Forward declarations and handle types of the headless CAD host. Host objects are shared: a handle that is
// null stands for "no object", and one entity of a document is one object for as long as it lives.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zrl::cadhost {

class Application;
class Document;
class PartDocument;
class Entity;
class Face;
class Edge;
class Vertex;
class Loop;
class Body;
class Feature;
class Sketch;
class SketchSegment;
class SketchPoint;
class AttributeDefinition;
class AttributeInstance;
class AttributeParameter;
class MathTransform;

using DocumentPtr = std::shared_ptr<Document>;
using PartDocumentPtr = std::shared_ptr<PartDocument>;
using EntityPtr = std::shared_ptr<Entity>;
using FacePtr = std::shared_ptr<Face>;
using EdgePtr = std::shared_ptr<Edge>;
using VertexPtr = std::shared_ptr<Vertex>;
using LoopPtr = std::shared_ptr<Loop>;
using BodyPtr = std::shared_ptr<Body>;
using FeaturePtr = std::shared_ptr<Feature>;
using SketchPtr = std::shared_ptr<Sketch>;
using SketchSegmentPtr = std::shared_ptr<SketchSegment>;
using SketchPointPtr = std::shared_ptr<SketchPoint>;
using AttributeDefinitionPtr = std::shared_ptr<AttributeDefinition>;
using AttributeInstancePtr = std::shared_ptr<AttributeInstance>;
using AttributeParameterPtr = std::shared_ptr<AttributeParameter>;
using MathTransformPtr = std::shared_ptr<MathTransform>;

using IdBytes = std::vector<std::uint8_t>;
using Vec3 = std::array<double, 3>;
using Appearance =
    std::array<double, 9>; // red, green, blue, ambient, diffuse, specular, shininess, transparency, emission

// Host codes the system compares.
enum class DocumentType : int { None = 0, Part = 1, Assembly = 2, Drawing = 3 };
enum class EntityKind : int {
    Edge = 1,
    Face = 2,
    Vertex = 3,
    Loop = 4,
    Body = 5,
    Feature = 6,
    Sketch = 7,
    SketchSegment = 8,
    SketchPoint = 9,
};
enum class ParameterType : int { Double = 0, Text = 1, Integer = 2, Vector = 3 };

// Configuration options of attribute creation and parameter writes.
constexpr int kThisConfiguration = 1;
constexpr int kAllConfigurations = 2;

} // namespace zrl::cadhost
