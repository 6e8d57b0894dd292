#pragma once

#include <cstddef>
#include <functional>

namespace cook {

/// Calls `work` for each index below `count`, on as many threads as COOK_JOBS (default: the cores) leaves free.
/// Loops may nest. The first exception is rethrown when the loop has stopped.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace cook
