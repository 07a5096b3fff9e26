/*
 * Checks that every category name used as the x position of a vertical line or annotation is among
 * the x categories that marks put on the axes sharing that x axis. ShareGroups maps each axes
 * index to the index of its x group leader. group_categories collects the categories of every axes
 * in that group, in figure order. check_names then fails on the first name not found.
 * check_references runs this over every axes with no parameter name, and check_reference checks
 * one value under the parameter "x".
 */
#include "resolve/category_references.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "model/shared_axes.h"
#include "resolve/categories.h"

namespace lodra::resolve {

namespace {

// The x categories of every axes that shares its x axis with `leader`, in figure order.
CategoryScale group_categories(const Figure& figure, const ShareGroups& groups,
                               std::size_t leader) {
  CategoryScale scale;
  for (std::size_t i = 0; i < figure.axes().size(); ++i) {
    // groups.x[i] holds the leader of axes i, so only axes that share the leader's x axis add
    // categories.
    if (groups.x[i] != leader) continue;
    for (const Mark& mark : figure.axes()[i].marks) scale.extend(mark_categories(mark));
  }
  return scale;
}

std::string cell_prefix(const Figure& figure, const Axes& axes) {
  // A single-cell grid needs no location; otherwise the message starts like "row 1, col 0: ".
  if (figure.grid().rows * figure.grid().cols <= 1) return {};
  return cat("row ", axes.range.row, ", col ", axes.range.col, ": ");
}

// The category names the axes' vlines and annotations refer to, in that order.
std::vector<const std::string*> referenced_names(const Axes& axes) {
  std::vector<const std::string*> names;
  for (const Mark& mark : axes.marks) {
    const auto* vline = std::get_if<VLineMark>(&mark);
    // Only vlines whose x holds a string refer to a category; numeric x values are skipped.
    if (const std::string* name = vline ? std::get_if<std::string>(&vline->x) : nullptr) {
      names.push_back(name);
    }
  }
  for (const Annotation& note : axes.annotations) {
    if (const auto* name = std::get_if<std::string>(&note.x)) names.push_back(name);
  }
  return names;
}

Status check_names(const Figure& figure, const ShareGroups& groups, std::size_t index,
                   std::span<const std::string* const> names, std::string_view context,
                   std::string_view parameter) {
  const Axes& axes = figure.axes()[index];
  // An axis that is not categorical, or one with nothing to check, succeeds before the group's
  // categories are gathered.
  if (!axes.x_scale.is_category() || names.empty()) return {};
  const CategoryScale categories = group_categories(figure, groups, groups.x[index]);
  for (const std::string* name : names) {
    // index_of gives an engaged optional even for index 0, so any found name passes.
    if (categories.index_of(*name)) continue;
    return fail(ErrorKind::Data, context, parameter, "draw a mark with that category first.",
                cat(cell_prefix(figure, axes), "x is ", quoted(*name),
                    "; no mark on this axes has that category."));
  }
  return {};
}

}  // namespace

Status check_references(const Figure& figure, std::string_view context) {
  // The share groups are computed once and reused for every axes.
  const ShareGroups groups(figure);
  for (std::size_t i = 0; i < figure.axes().size(); ++i) {
    LODRA_TRY(check_names(figure, groups, i, referenced_names(figure.axes()[i]), context, ""));
  }
  return {};
}

Status check_reference(const Figure& figure, std::size_t index, const AxisValue& x,
                       std::string_view context) {
  const auto* name = std::get_if<std::string>(&x);
  if (!name) return {};
  // A one-element array lets a single name go through the same span-based check.
  const std::string* names[] = {name};
  return check_names(figure, ShareGroups(figure), index, names, context, "x");
}

}  // namespace lodra::resolve
