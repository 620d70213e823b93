// For the design-rule check the analysed model is split up: the faces (and wire bodies) of a copy of the base body
// that carry a shape type move into new bodies of named body groups, one group per kind of element: back faces
// ("IGES-BACK"), thickness faces ("IGES-TICK"), formings and press formings ("IGES-FORM") and conversion bodies
// ("CNV-BODY").
#pragma once

#include "nox/shape_analysis/routines/ZjxShapeTypeAttr.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelFace.h"

#include <cstdint>

// 0, or -1 when a per-type routine fails (what moved before stays moved). `flag` is always set to 0.
[[nodiscard]] ZRL_EXPORT int zjx_sepaRecogElement(const QelBodyGroup& group, std::uint8_t& flag);

// The per-type steps: the entry at `index` and every later entry of the same type and sub-type move into the
// routine's group. `face` is the face of the entry when it is a face.
[[nodiscard]] ZRL_EXPORT int zjx_SepaBackEntities(const QelBodyGroup& group, const QelFace& face, int handled,
                                                  const zsf_shape_type& record, std::size_t index,
                                                  const zjx_shape_entry_list& entries);
[[nodiscard]] ZRL_EXPORT int zjx_SepaThicknessEntities(const QelBodyGroup& group, const QelFace& face, int handled,
                                                       const zsf_shape_type& record, std::size_t index,
                                                       const zjx_shape_entry_list& entries);
[[nodiscard]] ZRL_EXPORT int zjx_SepaFormingEntities(const QelBodyGroup& group, const QelFace& face, int handled,
                                                     const zsf_shape_type& record, std::size_t index,
                                                     const zjx_shape_entry_list& entries);
[[nodiscard]] ZRL_EXPORT int zjx_SepaFormingEntities2(const QelBodyGroup& group, const QelFace& face, int handled,
                                                      const zsf_shape_type& record, std::size_t index,
                                                      const zjx_shape_entry_list& entries);
[[nodiscard]] ZRL_EXPORT int zjx_SepaPressEntities(const QelBodyGroup& group, const QelFace& face, int handled,
                                                   const zsf_shape_type& record, std::size_t index,
                                                   const zjx_shape_entry_list& entries);
[[nodiscard]] ZRL_EXPORT int zjx_SepaConversionEntities(const QelBodyGroup& group, const QelFace& face, int handled,
                                                        const zsf_shape_type& record, std::size_t index,
                                                        const zjx_shape_entry_list& entries);
// The "CNV-BODY" group, made when there is none; -1 when it cannot be had.
[[nodiscard]] ZRL_EXPORT int zjx_GetConversionBodyGroup(QelBodyGroup& group);
// "ZCNVCL" of the conversion bodies of `target` on the inner loops of `group` that their boundaries bound.
[[nodiscard]] ZRL_EXPORT int zjx_SetConversionLoops(const QelBodyGroup& group, const QelBodyGroup& target);
