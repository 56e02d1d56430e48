/*
 * Recycles memory for coroutine frames and routine states, and ends routines. Freed blocks go on
 * per-thread lists by size, where later allocations of that size find them. Destroying a state
 * frees its frame and marks it done; an exception leaving a routine is logged, except FatalError,
 * which goes on to whoever resumed it.
 */
#include "platform/time/Routine.h"

#include <exception>

#include "platform/base/FatalError.h"
#include "platform/base/Log.h"
#include "platform/time/Scheduler.h"

namespace zs {

namespace {

constexpr std::size_t kBlockStep = 64;
constexpr std::size_t kBlockClasses = 64;  // up to 4 KiB

/// One thread's free lists; a freed block holds the link to the next.
struct FreeBlocks {
    void* heads[kBlockClasses] = {};
    bool gone = false;  // after the thread's end, blocks go back to the heap
    ~FreeBlocks() {
        gone = true;
        for (void*& head : heads)
            while (head) {
                void* next = *static_cast<void**>(head);
                ::operator delete(head);
                head = next;
            }
    }
};

thread_local FreeBlocks tBlocks;

}  // namespace

void* internal::AllocateRoutineBlock(std::size_t size) {
    // Rounds up to 64-byte steps: 100 bytes is class 2, kept in heads[1].
    const std::size_t c = (size + kBlockStep - 1) / kBlockStep;
    if (c == 0 || c > kBlockClasses || tBlocks.gone) return ::operator new(size);
    void*& head = tBlocks.heads[c - 1];
    if (void* p = head) {
        head = *static_cast<void**>(p);
        return p;
    }
    // Takes the full step, not just size, so the block fits any later request of its class.
    return ::operator new(c* kBlockStep);
}

// The size must be the one given at allocation, because it picks the list.
void internal::FreeRoutineBlock(void* p, std::size_t size) noexcept {
    const std::size_t c = (size + kBlockStep - 1) / kBlockStep;
    if (!p) return;
    if (c == 0 || c > kBlockClasses || tBlocks.gone) {
        ::operator delete(p);
        return;
    }
    void*& head = tBlocks.heads[c - 1];
    *static_cast<void**>(p) = head;
    head = p;
}

void internal::RoutineState::Destroy() {
    if (handle) {
        auto h = handle;
        // Cleared first, since destroying the frame runs destructors that may come back here. The
        // frame also holds a reference to this state, so the caller needs its own for the write to
        // done.
        handle = nullptr;
        h.destroy();
    }
    done = true;
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "routine threw";
    try {
        throw;
    } catch (const FatalError&) {
        state->done = true;
        throw;  // out of the frame: the run ends with its message
    } catch (const std::exception& e) {
        what = "routine '" + std::string(state->name) + "' threw: " + e.what();
    } catch (...) {
    }
    if (state->scheduler) state->scheduler->log().Error(what);
    state->done = true;
}

Routine::~Routine() {
    // Release empties state_, so a routine handed over is not destroyed here.
    if (state_) state_->Destroy();
}

void RoutineHandle::Stop() {
    if (state_ && !state_->done && state_->scheduler) state_->scheduler->Stop(state_);
}

double internal::ScaledNow(const RoutineState& s) { return s.scheduler->clock().time(); }
double internal::RealNow(const RoutineState& s) { return s.scheduler->clock().unscaledTime(); }
long long internal::FrameNow(const RoutineState& s) { return s.scheduler->clock().frameCount(); }

}  // namespace zs
