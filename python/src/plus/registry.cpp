/*
 * Gathers the method entries that each file registers during static initialization and, on first
 * request, turns them into one table sorted by name and closed by a null entry.
 */
#include "plus/registry.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace lodra::python {

namespace {

std::vector<PyMethodDef>& added() {
  // A function-local static is built on first use, so registration works whatever order the files
  // are initialized in.
  static std::vector<PyMethodDef> functions;
  return functions;
}

}  // namespace

PlusFunctions::PlusFunctions(std::initializer_list<PyMethodDef> functions) {
  added().insert(added().end(), functions.begin(), functions.end());
}

PyMethodDef* plus_function_table() {
  static std::vector<PyMethodDef> table = [] {
    std::vector<PyMethodDef> sorted = added();
    std::ranges::sort(sorted, {}, [](const PyMethodDef& f) { return std::string_view(f.ml_name); });
    sorted.push_back({nullptr, nullptr, 0, nullptr});
    return sorted;
  }();
  return table.data();
}

}  // namespace lodra::python
