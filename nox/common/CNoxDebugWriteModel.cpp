#include "nox/common/CNoxDebugWriteModel.h"

#include "nox/common/CNox_EnvProbe.h"
#include "platform/os/Path.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/text/CodePage.h"
#include "platform/text/Crt.h"
#include "platform/text/Utf.h"

#include <array>
#include <string>

namespace {

// The dump path buffer, terminator included.
constexpr std::size_t kDumpPathBufferSize = 256;

zrl::WStr ProbeText(const zrl::WStr& name) {
    std::array<char16_t, CNox_EnvProbe::kFolderBufferSize> buffer{};
    CNox_EnvProbe().DirEnvProbe(name, buffer.data());
    return zrl::WStr(buffer.data());
}

enum class Dump { Off, NoPath, Ready };

// Whether a dump is wanted and where it goes: "<DB_DATA>/<fileName>", a path that must fit 255 bytes in the
// ANSI code page.
Dump DumpPath(const zrl::WStr& fileName, std::string& path) {
    if (zrl::text::Atoi(ProbeText(u"ZJX_DEBUG_WRITEMODEL")) != 1)
        return Dump::Off;
    const zrl::WStr folder = ProbeText(u"DB_DATA");
    if (folder.empty())
        return Dump::NoPath;
    const zrl::WStr wide = folder + zrl::os::kPathSeparator + fileName;
    if (zrl::text::AnsiLength(wide) + 1 > kDumpPathBufferSize)
        return Dump::NoPath;
    path = zrl::text::ToUtf8(wide);
    return Dump::Ready;
}

// Saves copies of the group's bodies through a scratch model, so that the file holds that group alone; the
// current model stays current.
void SaveBodyGroup(QelModeler& modeler, const QelBodyGroup& group, const std::string& path) {
    const QelModel previous = modeler.GetCurrentModel();
    const QelReturn<QelModel> scratch = modeler.CreateModel();
    if (!scratch.Ok())
        return;
    if (const QelReturn<QelBodyGroup> copyGroup = scratch->CreateBodyGroup(); copyGroup.Ok()) {
        QelList<QelBody> copies;
        if (group.DuplicateBody(QelBody(), *copyGroup, copies).Ok())
            scratch->Save(path);
    }
    modeler.SetCurrentModel(previous);
    modeler.DeleteModel(*scratch);
}

void DeleteIfValid(const QelBody& body) {
    if (body.IsValid())
        body.DeleteBody();
}

} // namespace

CNoxDebugWriteModel::~CNoxDebugWriteModel() {
    DeleteIfValid(m_outputBody);
    for (const QelBody& body : m_outputBodies)
        DeleteIfValid(body);
}

bool CNoxDebugWriteModel::WriteModel(const zrl::WStr& fileName) {
    std::string path;
    const Dump dump = DumpPath(fileName, path);
    if (dump != Dump::Ready)
        return dump == Dump::Off;
    if (const QelModeler* modeler = QelModeler::Instance())
        modeler->GetCurrentModel().Save(path);
    return true;
}

bool CNoxDebugWriteModel::WriteModel(const char* fileName) {
    return WriteModel(fileName != nullptr ? zrl::text::FromAnsi(fileName) : zrl::WStr());
}

bool CNoxDebugWriteModel::WriteBodyGroup(const QelBodyGroup& group, const zrl::WStr& fileName) {
    std::string path;
    const Dump dump = DumpPath(fileName, path);
    if (dump != Dump::Ready)
        return dump == Dump::Off;
    if (QelModeler* modeler = QelModeler::Instance())
        SaveBodyGroup(*modeler, group, path);
    return true;
}

bool CNoxDebugWriteModel::AddOutPutBodies(const QelList<QelBody>& bodies) {
    m_outputBodies.insert(m_outputBodies.end(), bodies.begin(), bodies.end());
    return true;
}

bool CNoxDebugWriteModel::OutPut_Body_Delete(const QelBody& body) {
    if (const QelBodyGroup group = body.GetBodyGroup(); group.IsValid())
        group.RemoveBody(body);
    return body.DeleteBody().Ok();
}
