/*
 * Gives each scale the text a caller writes to make it, with a log scale's base; error messages
 * quote it.
 */
#include "model/scale.h"

#include "base/error.h"

namespace lodra {

std::string Scale::name() const {
  switch (kind) {
    case ScaleKind::Linear: return "Scale.linear()";
    case ScaleKind::Log: return cat("Scale.log(", display_number(base), ")");
    case ScaleKind::Category: return "Scale.category()";
    case ScaleKind::Time: return "Scale.time()";
  }
  return {};
}

}  // namespace lodra
