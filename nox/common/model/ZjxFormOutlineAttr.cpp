#include "nox/common/model/ZjxFormOutlineAttr.h"

#include "nox/common/model/ZjxRecordRegistry.h"
#include "nox/common/model/internal/NoxAttrBytes.h"

#include <cstdint>

using nox::internal::GetI32;
using nox::internal::GetU32;
using nox::internal::PutI32;
using nox::internal::PutU32;

namespace nox {

void WriteFrameIdAttribute(const QelEntity& entity, const char* name, const frame_id_inf& record) {
    unsigned char block[8];
    PutI32(block, record.formGroupNumber);
    PutI32(block + 4, record.seqnum);
    (void)entity.SetAttribute(name, 8, block); // the writers do not report a failed write
}

bool ReadFrameIdAttribute(const QelEntity& entity, const char* name, frame_id_inf& record) {
    unsigned char block[8];
    if (!entity.GetAttribute(name, 8, block).Ok()) {
        return false;
    }
    record.formGroupNumber = GetI32(block);
    record.seqnum = GetI32(block + 4);
    return true;
}

} // namespace nox

namespace {

int DeleteMark(const QelEdge& edge, const char* name) {
    nox::internal::DeleteAttributeIfPresent(edge, name);
    return 0;
}

// The mark of a run-extraction kind, or null for an unknown kind.
const char* MarkOfKind(int kind) {
    switch (kind) {
    case 0:
        return nox::kAttrComplementEdge;
    case 1:
        return nox::kAttrSolidShapeEdge;
    case 2:
        return nox::kAttrExtendedLoopEdge;
    default:
        return nullptr;
    }
}

} // namespace

bool zjx_atIsName_NoxCOMPLEMETEEDGE(const QelEdge& edge) {
    return edge.IsAttributeExist(nox::kAttrComplementEdge);
}

int zjx_atSet_NoxCOMPLEMETEEDGE(const QelEdge& edge, const frame_id_inf& record) {
    nox::WriteFrameIdAttribute(edge, nox::kAttrComplementEdge, record);
    return 0;
}

int zjx_atGet_NoxCOMPLEMETEEDGE(const QelEdge& edge, frame_id_inf& record) {
    (void)nox::ReadFrameIdAttribute(edge, nox::kAttrComplementEdge, record); // absent: the record is left as it was
    return 0;
}

int zjx_atDelete_NoxCOMPLEMETEEDGE(const QelEdge& edge) {
    return DeleteMark(edge, nox::kAttrComplementEdge);
}

bool zjx_atIsName_NoxSOLIDSHAPE(const QelEdge& edge) {
    return edge.IsAttributeExist(nox::kAttrSolidShapeEdge);
}

int zjx_atSet_NoxSOLIDSHAPE(const QelEdge& edge, const frame_id_inf& record) {
    nox::WriteFrameIdAttribute(edge, nox::kAttrSolidShapeEdge, record);
    return 0;
}

int zjx_atGet_NoxSOLIDSHAPE(const QelEdge& edge, frame_id_inf& record) {
    record = frame_id_inf{};
    (void)nox::ReadFrameIdAttribute(edge, nox::kAttrSolidShapeEdge, record); // absent: the record stays zero
    return 0;
}

int zjx_atDelete_NoxSOLIDSHAPE(const QelEdge& edge) {
    return DeleteMark(edge, nox::kAttrSolidShapeEdge);
}

bool zjx_atIsName_NoxCOMPLEMETEXTLPEDGE(const QelEdge& edge) {
    return edge.IsAttributeExist(nox::kAttrExtendedLoopEdge);
}

int zjx_atGet_NoxCOMPLEMETEXTLPEDGE(const QelEdge& edge, frame_id_inf& record) {
    (void)nox::ReadFrameIdAttribute(edge, nox::kAttrExtendedLoopEdge, record); // absent: the record is left as it was
    return 0;
}

int zjx_atSet_PRESSOUTLINE(const QelFrame& frame, zsf_press_outline_inf* record) {
    if (!frame.IsValid()) {
        return -1;
    }
    const std::uint64_t key = nox::RegisterPressOutlineRecord(record);
    unsigned char block[8];
    PutU32(block, static_cast<std::uint32_t>(key));
    PutU32(block + 4, static_cast<std::uint32_t>(key >> 32));
    (void)frame.SetAttribute(nox::kAttrPressOutline, 8, block); // the frame is valid; the write is not examined
    return 0;
}

bool zjx_atIsName_PRESSOUTLINE(const QelFrame& frame) {
    return frame.IsAttributeExist(nox::kAttrPressOutline);
}

namespace {

// The key the frame holds; false without the attribute.
bool PressOutlineKey(const QelFrame& frame, std::uint64_t& key) {
    unsigned char block[8];
    if (!frame.GetAttribute(nox::kAttrPressOutline, 8, block).Ok()) {
        return false;
    }
    key = static_cast<std::uint64_t>(GetU32(block)) | (static_cast<std::uint64_t>(GetU32(block + 4)) << 32);
    return true;
}

} // namespace

bool zjx_atGet_PRESSOUTLINE(const QelFrame& frame, zsf_press_outline_inf** record) {
    std::uint64_t key = 0;
    if (!PressOutlineKey(frame, key)) {
        return false;
    }
    zsf_press_outline_inf* found = nox::FindPressOutlineRecord(key);
    if (key != 0 && found == nullptr) {
        return false; // a key of another process, or of a record released through a copy of this frame
    }
    *record = found;
    return true;
}

bool zjx_atDel_PRESSOUTLINE(const QelFrame& frame) {
    std::uint64_t key = 0;
    if (!PressOutlineKey(frame, key)) {
        return true;
    }
    (void)frame.DeleteAttribute(nox::kAttrPressOutline); // present, on a valid frame
    // The record goes with the first frame that lets it go; its curves stay in the model.
    (void)nox::ReleasePressOutlineRecord(key);
    return true;
}

int zjx_frmloopidinf_atset(const QelFrame& frame, const QelFace& face) {
    nox::internal::SetInt32Attribute(frame, nox::kAttrFormLoopFace, face.GetTag());
    return 0;
}

bool zjx_frmloopidinf_atget(const QelFrame& frame, QelFace& face) {
    std::int32_t tag = 0;
    if (!nox::internal::GetInt32Attribute(frame, nox::kAttrFormLoopFace, tag)) {
        return false;
    }
    const QelEntity entity(tag);
    const QelFace stored(tag);
    if (!entity.IsValid() || entity.GetEntityType() != qel::kEntityFace || !stored.IsValid()) {
        return false;
    }
    face = stored;
    return true;
}

int zjx_tmpatIsExist(const QelEdge& edge, int id, bool& exists) {
    if (!edge.IsValid()) {
        return -1;
    }
    exists = edge.IsTempAttributeExist(id);
    return 0;
}

int zjx_tmpatDelete(const QelEdge& edge, int id) {
    if (!edge.IsValid()) {
        return -1;
    }
    if (!edge.IsTempAttributeExist(id)) {
        return 0;
    }
    return edge.DeleteTempAttribute(id).Ok() ? 0 : -1;
}

int zjx_tmpatSet(const QelEdge& edge, int id, int value) {
    if (!edge.IsValid()) {
        return -1;
    }
    unsigned char block[4];
    PutI32(block, value);
    return edge.SetTempAttribute(id, 4, block).Ok() ? 0 : -1;
}

int zjx_solidshape_inloops(const QelList<QelFace>& faces, bool& found) {
    found = false;
    for (const QelFace& face : faces) {
        QelList<QelEdge> edges;
        if (!face.GetAllEdges(edges).Ok()) {
            return -1;
        }
        for (const QelEdge& edge : edges) {
            if (zjx_atIsName_NoxSOLIDSHAPE(edge)) {
                found = true;
                return 0;
            }
        }
    }
    return 0;
}

int zjx_get_outlineedvtid(const QelList<QelEdgeVertex>& pairs, int start, int kind, QelList<QelEdge>& edges,
                          QelList<QelVertex>& vertices, int* last) {
    *last = 0;
    const char* mark = MarkOfKind(kind);
    if (mark == nullptr) {
        return -1;
    }
    const int size = static_cast<int>(pairs.size());
    if (size == 0 || start < 0 || start >= size) {
        return 0;
    }
    const auto marked = [&](int index) { return pairs[index].edge.IsAttributeExist(mark); };
    int count = 0;
    int lastIndex = start;
    int first = start;
    bool wholeLoop = true;
    for (int j = 0; j < size; ++j) {
        const int index = (start + j) % size;
        if (!pairs[index].edge.IsValid()) {
            continue;
        }
        if (!marked(index)) {
            wholeLoop = false;
            break;
        }
        lastIndex = index;
        ++count;
    }
    // From position 0 the run may continue backwards past the end of the loop, but never into the pairs the
    // forward scan took (a loop marked all round is listed once).
    if (start == 0 && !wholeLoop) {
        const int stop = count > 0 ? lastIndex : -1;
        for (int n = size - 1; n > stop; --n) {
            if (!pairs[n].edge.IsValid()) {
                continue;
            }
            if (!marked(n)) {
                break;
            }
            ++count;
            first = n;
        }
    }
    if (count == 0) {
        return 0;
    }
    *last = lastIndex;
    for (int j = 0; j < count; ++j) {
        edges.push_back(pairs[(first + j) % size].edge);
    }
    for (int j = 0; j <= count; ++j) {
        vertices.push_back(pairs[(size + first + j - 1) % size].vertex);
    }
    return 0;
}
