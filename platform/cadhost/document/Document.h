// A host document: type, title and path, dirty flag, blocking state, configurations, custom properties,
// streams, the feature tree, attribute instances, the selection and the persistent ids of everything in it.
// Every public operation goes through the application's fault plan and call journal under a dotted name.
#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Export.h"
#include "platform/cadhost/base/Handles.h"
#include "platform/cadhost/base/Status.h"
#include "platform/cadhost/document/DocumentStores.h"
#include "platform/cadhost/references/ReferenceTable.h"
#include "platform/text/WStr.h"

namespace zrl::cadhost {

class ZRL_EXPORT Document : public std::enable_shared_from_this<Document> {
public:
    Document(Application& application, DocumentType type, WStr title);
    virtual ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Application& application() const { return application_; }
    DocumentType type() const { return type_; }
    PartDocumentPtr asPart();
    const WStr& title() const { return title_; }
    void setTitle(WStr title) { title_ = std::move(title); }
    const std::filesystem::path& pathName() const { return path_; } // empty before the first save
    bool dirty() const { return dirty_; }
    void markDirty() { dirty_ = true; }
    bool closed() const { return closed_; }

    // Uids.
    std::uint64_t newUid() { return ++uidCounter_; }
    std::uint64_t uidCounter() const { return uidCounter_; }
    ReferenceTable& references() { return references_; }
    const ReferenceTable& references() const { return references_; }
    Result<IdBytes> persistentId(const EntityPtr& object);
    // The object of the id; the status is the resolution's error code (0 when it resolved).
    Result<EntityPtr> objectOfId(const IdBytes& id);

    // Configurations.
    const ConfigurationSet& configurations() const { return configurations_; }
    Result<WStr> activeConfigurationName();
    Result<bool> addConfiguration(const WStr& name);
    Result<bool> showConfiguration(const WStr& name);

    // Custom properties and streams.
    CustomProperties& customProperties() { return properties_; }
    const CustomProperties& customProperties() const { return properties_; }
    Result<bool> writeStream(const WStr& name, std::vector<std::uint8_t> bytes);
    // A missing stream is no error: status 0 and no bytes (`found` false).
    struct StreamRead {
        bool found = false;
        std::vector<std::uint8_t> bytes;
    };
    Result<StreamRead> readStream(const WStr& name);
    Result<bool> releaseStream(const WStr& name); // drops nothing: tells the document the caller is done
    const StreamStore& streams() const { return streams_; }

    // Feature tree.
    const std::vector<FeaturePtr>& topLevelFeatures() const { return features_; }
    Result<std::vector<FeaturePtr>> features(); // the top-level features, in tree order
    Result<int> featureCount();
    Result<FeaturePtr> featureByName(const WStr& name);
    FeaturePtr findFeatureNamed(const WStr& name) const; // without a host call
    // Adds a feature at the end of the top level, or as the last sub-feature of `parent`.
    FeaturePtr addFeature(const std::string& typeName, const WStr& name, const FeaturePtr& parent = nullptr,
                          std::uint64_t uid = 0);
    // A sketch feature ("ProfileFeature", or "3DProfileFeature") with its sketch record.
    Result<FeaturePtr> insertSketchFeature(const WStr& name, bool is3D);
    bool nameInUse(const WStr& name) const;

    // Attribute instances, in creation order.
    const std::vector<AttributeInstancePtr>& attributes() const { return attributes_; }
    AttributeInstancePtr addAttribute(const AttributeDefinitionPtr& definition, const WStr& name,
                                      const EntityPtr& owner, std::uint64_t ownerUid, bool hidden,
                                      bool allConfigurations, std::uint64_t featureUid = 0);
    AttributeInstancePtr findAttributeOn(std::uint64_t ownerUid, const AttributeDefinitionPtr& definition,
                                         int index) const;
    void removeAttribute(const AttributeInstancePtr& instance, bool notify);

    // Selection.
    const SelectionSet& selection() const { return selection_; }
    Result<bool> select(const EntityPtr& object, bool append, int mark, const char* operation = "doc.select");
    Result<bool> deselect(const EntityPtr& object);
    // Selects by name and type string ("ATTRIBUTE", "PLANE", "BODYFEATURE", "SKETCH", "FACE" ...).
    Result<bool> selectByName(const WStr& name, const std::string& type, bool append, int mark);
    Result<bool> clearSelection();
    // Deletes the selected features: option 1 the features, 3 also their absorbed features and sub-features.
    Result<bool> deleteSelection(int options);

    // Blocking state: 0 = not blocked.
    int blockingState() const { return blockingState_; }
    Result<bool> setBlockingState(int state);
    Result<bool> resetBlockingState();

    // Rebuild keeps every attribute, id, stream and name and raises the regeneration events.
    Result<bool> rebuild(bool force);

    // Saving: to the document's path, or to a new one (the path and title change then).
    Result<bool> save();
    Result<bool> saveAs(const std::filesystem::path& path);

    // For loading and the document file.
    void restoreState(std::uint64_t uidCounter, int blockingState, WStr title, std::filesystem::path path);
    void restoreConfigurations(std::vector<WStr> names, WStr active) {
        configurations_.restore(std::move(names), std::move(active));
    }
    StreamStore& mutableStreams() { return streams_; }
    void registerEntity(const EntityPtr& entity) { references_.add(entity); }
    void retire(std::uint64_t uid) { references_.retire(uid); }
    void markClosed();
    // Links read from a document file: a body to its creating feature, a sketch record to its feature, an
    // attribute instance to its (already restored) feature.
    void linkBody(const FeaturePtr& feature, const BodyPtr& body);
    SketchPtr linkSketch(const FeaturePtr& feature, std::uint64_t sketchUid, bool is3D, int ordinal);
    AttributeInstancePtr restoreAttribute(const AttributeDefinitionPtr& definition, const WStr& name,
                                          std::uint64_t ownerUid, bool hidden, bool allConfigurations,
                                          const WStr& configuration, std::uint64_t featureUid);
    // While quiet (a document being read from its file) the document raises no events.
    void setQuiet(bool quiet) { quiet_ = quiet; }

protected:
    void raise(int eventType, const WStr& text = {});
    void removeFeature(const FeaturePtr& feature, bool withChildren);

    Application& application_;
    DocumentType type_;
    WStr title_;
    std::filesystem::path path_;
    bool dirty_ = false;
    bool closed_ = false;
    bool quiet_ = false;
    int sketchCount_ = 0; // sketches made in this document: the first number of their segment ids
    int blockingState_ = 0;
    std::uint64_t uidCounter_ = 0;
    ReferenceTable references_;
    ConfigurationSet configurations_;
    CustomProperties properties_;
    StreamStore streams_;
    std::vector<FeaturePtr> features_;
    std::vector<AttributeInstancePtr> attributes_;
    SelectionSet selection_;
};

} // namespace zrl::cadhost
