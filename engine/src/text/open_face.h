// Opening the face a run of text holds: a built-in face is ready; extra and system faces are
// parsed, and used, under the guard, a system face's file being read only meanwhile.
#pragma once

#include <memory>
#include <span>
#include <variant>

#include "text/face.h"
#include "text/font_source.h"
#include "text/guard.h"

namespace lodra::text {

// Calls `use(face)` with the face `handle` reaches; does nothing when it cannot be opened.
template <class Use>
void with_face(const FontHandle& handle, Use&& use) {
  if (const auto* builtin = std::get_if<std::shared_ptr<const BuiltinFace>>(&handle)) {
    use(*(*builtin)->face);
  } else if (const auto* extra = std::get_if<ExtraFont>(&handle)) {
    guard::guarded([&] {
      if (auto face = Face::parse(*extra->bytes, extra->index)) use(*face);
    });
  } else {
    std::get<SystemFont>(handle).with_data(
        [&](std::span<const std::uint8_t> bytes, unsigned number) {
          if (auto face = Face::parse(bytes, number)) use(*face);
        });
  }
}

}  // namespace lodra::text
