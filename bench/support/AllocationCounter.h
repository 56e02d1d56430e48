#pragma once
// Heap allocations of the benchmark process, counted where every allocation ends up: the C heap
// (malloc, calloc, realloc, the aligned forms). `operator new` reaches it too, and so do Box2D and
// the other libraries, so a benchmark sees every allocation its code causes on any thread.
//
//   const zs::bench::AllocationCount before = zs::bench::Allocations();
//   engine.Step();
//   const uint64_t made = zs::bench::Allocations().calls - before.calls;
//
// The counter is linked into the benchmark executable only (bench/support/AllocationCounter.cpp
// replaces the process's malloc family and forwards to the C library's own). A benchmark that
// replaces `operator new` itself still works: its allocations are counted here once.
#include <cstdint>

namespace zs::bench {

struct AllocationCount {
    uint64_t calls = 0;  ///< allocating calls (a realloc that moves or grows counts as one)
    uint64_t bytes = 0;  ///< bytes asked for by those calls
};

/// Everything allocated since the process started.
AllocationCount Allocations();

/// Counts what is allocated while it lives.
class AllocationScope {
  public:
    AllocationScope() : start_(Allocations()) {}
    uint64_t calls() const { return Allocations().calls - start_.calls; }
    uint64_t bytes() const { return Allocations().bytes - start_.bytes; }

  private:
    AllocationCount start_;
};

}  // namespace zs::bench
