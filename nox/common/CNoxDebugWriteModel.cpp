#include "nox/common/CNoxDebugWriteModel.h"

#include "nox/common/CNox_EnvProbe.h"
#include "platform/os/Path.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelModeler.h"
#include "platform/text/CodePage.h"
#include "platform/text/Crt.h"
#include "platform/text/Utf.h"

#include <array>

namespace {

// The dump path buffer, terminator included.
constexpr std::size_t kDumpPathBufferSize = 256;

zrl::WStr ProbeText(const zrl::WStr& name) {
    std::array<char16_t, CNox_EnvProbe::kFolderBufferSize> buffer{};
    CNox_EnvProbe().DirEnvProbe(name, buffer.data());
    return zrl::WStr(buffer.data());
}

bool DumpSwitchedOn() {
    return zrl::text::Atoi(ProbeText(u"ZJX_DEBUG_WRITEMODEL")) == 1;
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
    if (!DumpSwitchedOn())
        return true;
    const zrl::WStr folder = ProbeText(u"DB_DATA");
    if (folder.empty())
        return false;
    const zrl::WStr path = folder + zrl::os::kPathSeparator + fileName;
    if (zrl::text::AnsiLength(path) + 1 > kDumpPathBufferSize)
        return false;
    if (const QelModeler* modeler = QelModeler::Instance())
        modeler->GetCurrentModel().Save(zrl::text::ToUtf8(path));
    return true;
}

bool CNoxDebugWriteModel::WriteModel(const char* fileName) {
    return WriteModel(fileName != nullptr ? zrl::text::FromAnsi(fileName) : zrl::WStr());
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
