// Owning handles for objects made by C libraries (HarfBuzz, fontconfig, cairo): a unique pointer
// that gives the object back through the library's own release function.
#pragma once

#include <memory>

namespace lodra {

template <auto release>
struct ReleaseWith {
  template <class T>
  void operator()(T* object) const {
    release(object);
  }
};

// For example `CHandle<hb_font_t, hb_font_destroy>`.
template <class T, auto release>
using CHandle = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace lodra
