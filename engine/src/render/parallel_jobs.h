// Runs independent jobs on scoped worker threads, the calling thread among them.
#pragma once

#include <cstddef>

#include "base/function_ref.h"

namespace lodra::render {

// Calls job(k, w) once for every k in [0, count), on at most `workers` threads including the
// calling one, and returns when all have finished; w < workers names the thread, so that jobs
// can reuse per-thread scratch space. Jobs are taken in increasing order as threads come free;
// a worker that cannot be started leaves its share to the others.
void run_jobs(std::size_t count, unsigned workers,
              FunctionRef<void(std::size_t job, std::size_t worker)> job);

}  // namespace lodra::render
