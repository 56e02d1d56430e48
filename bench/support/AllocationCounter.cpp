// Replaces the malloc family of the benchmark process with counting forwarders to glibc's own
// (its __libc_* entry points), so that every heap allocation of any library is counted.
#include "bench/support/AllocationCounter.h"

#include <errno.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>

extern "C" {
// glibc's own entry points: the replacements below call these, since calling malloc from inside
// malloc would recurse without end.
void* __libc_malloc(size_t size);
void __libc_free(void* p);
void* __libc_calloc(size_t n, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_valloc(size_t size);
void* __libc_pvalloc(size_t size);
}

namespace {

std::atomic<uint64_t> gCalls{0};
std::atomic<uint64_t> gBytes{0};

// Runs inside malloc, so it must not allocate itself. Relaxed order is enough because the totals
// order no other data.
inline void Count(size_t size) {
    gCalls.fetch_add(1, std::memory_order_relaxed);
    gBytes.fetch_add(size, std::memory_order_relaxed);
}

}  // namespace

namespace zs::bench {

// The two loads are separate, so calls and bytes can differ by an allocation another thread is
// just making.
AllocationCount Allocations() {
    return {gCalls.load(std::memory_order_relaxed), gBytes.load(std::memory_order_relaxed)};
}

}  // namespace zs::bench

extern "C" {

void* malloc(size_t size) {
    Count(size);
    return __libc_malloc(size);
}

void free(void* p) { __libc_free(p); }

void* calloc(size_t n, size_t size) {
    Count(n * size);
    return __libc_calloc(n, size);
}

void* realloc(void* p, size_t size) {
    // glibc treats realloc(p, 0) on a live block as a free, so a zero size is not counted.
    if (size > 0) Count(size);
    return __libc_realloc(p, size);
}

void* memalign(size_t alignment, size_t size) {
    Count(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    Count(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    // Refuses an alignment that is not a power of two before anything is counted: 24 & 23 is 16,
    // refused, while 16 & 15 is 0, accepted.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    Count(size);
    void* p = __libc_memalign(alignment, size);
    if (!p && size > 0) return ENOMEM;
    *out = p;
    return 0;
}

void* valloc(size_t size) {
    Count(size);
    return __libc_valloc(size);
}

void* pvalloc(size_t size) {
    Count(size);
    return __libc_pvalloc(size);
}

}  // extern "C"
