/*
 * Shares a loop's indices between the calling thread and helpers, within a count of free cores
 * that all loops share. Every thread draws its next index from one counter.
 */
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

namespace cook {
namespace {

int Jobs() {
    const char* asked = std::getenv("COOK_JOBS");
    return std::max(1, asked ? std::atoi(asked) : int(std::thread::hardware_concurrency()));
}

// The calling thread takes one job itself: with COOK_JOBS=4, three are free.
std::atomic<int> freeCores = Jobs() - 1;

bool TakeCore() {
    // A failed exchange reloads `seen`. The count may dip below zero when a lent core is taken
    // back, hence the test for > 0.
    for (int seen = freeCores; seen > 0;)
        if (freeCores.compare_exchange_weak(seen, seen - 1)) return true;
    return false;
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto step = [&] {
        const size_t index = next++;
        if (index >= count || failed) return false;
        try {
            work(index);
        } catch (...) {
            if (!failed.exchange(true)) failure = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> threads;
    do {
        // Tried again before each step, as cores may come free while the loop runs.
        while (next + 1 < count && threads.size() + 1 < count && TakeCore())
            threads.emplace_back([&] {
                while (step()) {
                }
                ++freeCores;
            });
    } while (step());

    if (!threads.empty()) {
        // A waiting thread lends its core to the loops nested in the work that is left.
        ++freeCores;
        // Clearing joins the threads, so `failure` is settled before it is read.
        threads.clear();
        --freeCores;
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace cook
