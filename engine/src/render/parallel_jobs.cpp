#include "render/parallel_jobs.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace lodra::render {

void run_jobs(std::size_t count, unsigned workers,
              FunctionRef<void(std::size_t job, std::size_t worker)> job) {
  std::atomic<std::size_t> next{0};
  auto take_jobs = [&](std::size_t worker) {
    for (std::size_t k = next++; k < count; k = next++) job(k, worker);
  };
  const std::size_t helpers = std::min<std::size_t>(std::max(workers, 1u), count) - (count > 0);
  std::vector<std::jthread> started;
  started.reserve(helpers);
  for (std::size_t i = 0; i < helpers; ++i) {
    try {
      started.emplace_back(take_jobs, i + 1);
    } catch (const std::system_error&) {
      break;  // the threads already running and this one share the rest
    }
  }
  take_jobs(0);
}  // `started` joins its threads on the way out

}  // namespace lodra::render
