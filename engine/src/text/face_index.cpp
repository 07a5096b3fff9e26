/*
 * Builds the index of installed faces and searches it for a face that draws a character. build
 * reads each candidate's character map in a fixed order, within a per-face and a total work
 * allowance and a range budget, and adds the faces it accepts. order_for_scan then precomputes a
 * fallback scan order for each weight. find tries the script's preferred families, then the
 * generic families, then scans every covering face. One Trial serves all three stages, so no face
 * is confirmed twice and the per-character and per-call confirmation limits hold throughout.
 */
#include "text/face_index.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "text/script_families.h"

namespace lodra::text {

namespace {

// Only Semibold targets 600; every other weight targets 400.
int target_weight(Weight weight) { return weight == Weight::Semibold ? 600 : 400; }

// Within one family: nearest the target weight, upright, not hidden behind a leading ".", then
// by PostScript name, path and face index.
auto preference(const IndexedFace& face, int target) {
  // Tuples compare element by element, so weight distance decides first. Against a target of 400,
  // a 500 face (distance 100) beats a 700 face (distance 300). Because false sorts before true,
  // upright faces and names without a leading dot come first.
  return std::tuple(std::abs(face.weight - target), face.italic,
                    face.postscript_name.starts_with('.'), std::string_view(face.postscript_name),
                    std::string_view(face.path), face.face_index);
}

// One installed face in the order faces are indexed.
struct Candidate {
  std::string family;
  const InstalledFace* face;

  auto key() const {
    return std::tuple(std::string_view(family), std::string_view(face->postscript_name),
                      std::string_view(face->path), face->index);
  }
};

std::vector<Candidate> indexing_order(const std::vector<InstalledFace>& installed,
                                      std::size_t limit) {
  std::vector<Candidate> order;
  for (const InstalledFace& face : installed) {
    if (face.postscript_name.starts_with("LastResort")) continue;
    // A face with no family name gets the empty family, which sorts ahead of every other family.
    order.push_back({face.families.empty() ? "" : normalized_name(face.families[0]), &face});
  }
  std::sort(order.begin(), order.end(),
            [](const Candidate& a, const Candidate& b) { return a.key() < b.key(); });
  // The cut comes after sorting, so which faces survive depends only on the key, not on the order
  // of the installed list.
  if (order.size() > limit) order.resize(limit);
  return order;
}

// The faces tried for one character: each at most once, at most 16 of them.
class Trial {
 public:
  Trial(CallBudget& budget, const FaceIndex::Confirm& confirm)
      : budget_(budget), confirm_(confirm) {}

  // The search's answer when it ends with this face.
  std::optional<FaceSearch> attempt(std::uint32_t face) {
    // An empty optional means the search goes on; a FaceSearch without a face ends it. A face
    // already tried spends nothing.
    if (std::find(tried_.begin(), tried_.end(), face) != tried_.end()) return {};
    if (tried_.size() == FaceIndex::kConfirmationsPerCharacter) return FaceSearch{};
    // Once the call's budget is spent, the search ends marked cut short.
    if (budget_.confirmations <= 0) return FaceSearch{{}, true};
    --budget_.confirmations;
    // The face is recorded before confirming, so a face that fails is not tried again in a later
    // stage.
    tried_.push_back(face);
    if (confirm_(face)) return FaceSearch{face, false};
    return {};
  }

 private:
  CallBudget& budget_;
  const FaceIndex::Confirm& confirm_;
  std::vector<std::uint32_t> tried_;
};

}  // namespace

std::string normalized_name(std::string_view name) {
  std::string normalized;
  for (char ch : name) {
    // An uppercase letter is pushed lowercased and then fails the next test, so it is added only
    // once.
    if (ch >= 'A' && ch <= 'Z') normalized.push_back(static_cast<char>(ch - 'A' + 'a'));
    if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) normalized.push_back(ch);
  }
  return normalized;
}

FaceIndex FaceIndex::build(std::vector<InstalledFace> installed, const SystemLimits& limits) {
  FaceIndex index(limits.file_size);
  std::uint64_t work = 0;
  std::size_t ranges = 0;
  for (Candidate& candidate : indexing_order(installed, limits.faces)) {
    const InstalledFace& face = *candidate.face;
    // Takes the smaller of the per-face limit and what remains of the total. The inner min keeps
    // the subtraction from wrapping once work has overshot. With a total of 100, work 95 and a
    // per-face limit of 20, the allowance is 5.
    std::uint64_t allowance =
        std::min(limits.work_per_face, limits.work_in_index - std::min(work, limits.work_in_index));
    auto file = FontFile::read(face.path, limits.file_size);
    if (!file) continue;
    auto read =
        guard::guarded([&] { return index::coverage(file->bytes(), face.index, allowance); });
    if (!read || !*read) continue;
    index::FaceCoverage& coverage = **read;
    work += coverage.work;
    if (coverage.abandoned) {
      // Cut short by what the whole index may still spend: no later face fares better.
      if (allowance < limits.work_per_face) break;
      // Otherwise the face alone was too costly, and the next one may still fit.
      continue;
    }
    std::size_t count = coverage.ranges.size();
    // Written as a subtraction so the sum cannot overflow. ranges never exceeds ranges_in_index,
    // because a face is added only when it fits.
    if (count == 0 || count > limits.ranges_per_face || count > limits.ranges_in_index - ranges) {
      continue;
    }
    ranges += count;
    index.add(face, std::move(candidate.family), std::move(coverage.ranges));
  }
  index.order_for_scan();
  return index;
}

void FaceIndex::add(const InstalledFace& installed, std::string family,
                    std::vector<CodeRange> coverage) {
  // The face's position in faces_ is the number that by_family_ and scan_order_ hold.
  auto number = static_cast<std::uint32_t>(faces_.size());
  IndexedFace& face = faces_.emplace_back();
  face.family = std::move(family);
  for (const std::string& name : installed.families) {
    std::string normalized = normalized_name(name);
    if (normalized.empty()) continue;
    // Skipping repeated normalized names keeps each face listed at most once under a family.
    if (std::find(face.families.begin(), face.families.end(), normalized) != face.families.end()) {
      continue;
    }
    by_family_[normalized].push_back(number);
    face.families.push_back(std::move(normalized));
  }
  face.postscript_name = installed.postscript_name;
  face.path = installed.path;
  face.face_index = installed.index;
  face.weight = installed.weight;
  face.italic = installed.italic;
  face.coverage = std::move(coverage);
}

void FaceIndex::order_for_scan() {
  for (Weight weight : {Weight::Regular, Weight::Semibold}) {
    int target = target_weight(weight);
    auto& order = scan_order_[static_cast<std::size_t>(weight)];
    order.resize(faces_.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      const IndexedFace& x = faces_[a];
      const IndexedFace& y = faces_[b];
      // Sorting by family first keeps a family's faces together, in the same order try_family
      // would rank them.
      return std::tuple_cat(std::tuple(std::string_view(x.family)), preference(x, target)) <
             std::tuple_cat(std::tuple(std::string_view(y.family)), preference(y, target));
    });
  }
}

FaceSearch FaceIndex::find(char32_t c, Weight weight, CallBudget& budget,
                           const Confirm& confirm) const {
  int target = target_weight(weight);
  Trial trial(budget, confirm);
  std::vector<std::uint32_t> family_faces;
  auto try_family = [&](std::string_view family) -> std::optional<FaceSearch> {
    auto members = by_family_.find(normalized_name(family));
    if (members == by_family_.end()) return {};
    family_faces.clear();
    for (std::uint32_t face : members->second) {
      if (covers(faces_[face].coverage, c)) family_faces.push_back(face);
    }
    std::sort(family_faces.begin(), family_faces.end(), [&](std::uint32_t a, std::uint32_t b) {
      return preference(faces_[a], target) < preference(faces_[b], target);
    });
    for (std::uint32_t face : family_faces) {
      if (auto answer = trial.attempt(face)) return answer;
    }
    return {};
  };
  // A family that appears in both lists is looked up again, but the trial skips faces it has
  // already tried.
  for (auto families : {script_families(c), generic_families()}) {
    for (std::string_view family : families) {
      if (auto answer = try_family(family)) return *answer;
    }
  }
  for (std::uint32_t face : scan_order_[static_cast<std::size_t>(weight)]) {
    if (!covers(faces_[face].coverage, c)) continue;
    if (auto answer = trial.attempt(face)) return *answer;
  }
  // No covering face was confirmed, and no limit was hit, so the answer has no face and is not cut
  // short.
  return {};
}

}  // namespace lodra::text
