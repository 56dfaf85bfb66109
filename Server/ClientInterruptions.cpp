/*
 * Keeps one process-wide atomic counter; relaxed order is enough because the number publishes no
 * other data.
 */
#include "Server/ClientInterruptions.hpp"

#include <atomic>

namespace velk {

namespace {

std::atomic<std::uint32_t> interruptions{0};

}  // namespace

std::uint32_t ClientInterruptions::count() { return interruptions.load(std::memory_order_relaxed); }

void ClientInterruptions::note() { interruptions.fetch_add(1, std::memory_order_relaxed); }

}  // namespace velk
