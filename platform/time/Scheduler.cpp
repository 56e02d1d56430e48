/*
 * Keeps a list of routines and a list of timed calls and moves both along with the frame loop.
 * Start runs a routine to its first wait; later RunFramePhase resumes those that Ready reports,
 * and RunEndOfFramePhase those waiting for the end of the frame. Stopping and cancelling only mark
 * entries, so loops under way keep their indexes, and Compact removes them when a phase ends.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Names.h"

namespace zs {

namespace {
constexpr double kEps = 1e-9;  // absorbs rounding of accumulated frame times
}

Scheduler::~Scheduler() {
    // Destroying the frame of a routine that is executing is undefined, so a running one is passed
    // over.
    for (auto& s : routines_)
        if (!s->running) s->Destroy();
}

RoutineHandle Scheduler::Start(const Object& owner, Routine routine, std::string_view name) {
    auto s = routine.Release();
    if (!s) return {};
    s->scheduler = this;
    s->owner = &owner;
    s->name = InternName(name);
    // Listed before its first step, so code called in that step can already count or stop it.
    routines_.push_back(s);
    Resume(s);
    return RoutineHandle(s);
}

RoutineHandle Scheduler::Refuse(Routine routine, std::string_view name, std::string_view reason) {
    auto s = routine.Release();
    if (!s) return {};
    s->name = InternName(name);
    log_.Error("routine '" + std::string(s->name) + "' not started: " + std::string(reason));
    s->Destroy();
    return RoutineHandle(s);
}

void Scheduler::Resume(const std::shared_ptr<internal::RoutineState>& s) {
    s->running = true;
    // The old wait is cleared before resuming, because the body records its next wait as it
    // suspends; clearing afterwards would wipe that.
    s->wait = internal::WaitKind::None;
    s->predicate = nullptr;
    s->awaited.reset();
    s->handle.resume();
    s->running = false;
    // The routine is suspended again here, so its frame can be destroyed, including when it
    // stopped itself during this step.
    if (s->done || s->stopRequested) s->Destroy();
}

void Scheduler::Stop(const std::shared_ptr<internal::RoutineState>& s) {
    if (!s || s->done) return;
    if (s->running) {
        // A routine stopping itself ends at its next wait.
        s->stopRequested = true;
        // Set at once, so handles and RunningCount treat it as ended while its code runs on to the
        // next wait.
        s->done = true;
        return;
    }
    s->Destroy();
}

// The scans below look at each state through the list and take a handle only to the ones they act
// on (the list may change meanwhile): every object switched off scans the list once a component.

void Scheduler::StopAll(const Object& owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        const internal::RoutineState& r = *routines_[i];
        if (r.owner != &owner || r.done) continue;
        const std::shared_ptr<internal::RoutineState> s = routines_[i];
        Stop(s);
    }
}

void Scheduler::StopNamed(const Object& owner, std::string_view name) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        const internal::RoutineState& r = *routines_[i];
        if (r.owner != &owner || r.done || r.name != name) continue;
        const std::shared_ptr<internal::RoutineState> s = routines_[i];
        Stop(s);
    }
}

int Scheduler::RunningCount(const Object& owner) const {
    int n = 0;
    for (auto& s : routines_)
        if (s->owner == &owner && !s->done) ++n;
    return n;
}

bool Scheduler::Ready(const internal::RoutineState& s) const {
    using internal::WaitKind;
    const Clock& c = clock_;
    switch (s.wait) {
        case WaitKind::Seconds:
            // A wait until 0.5 is over at 0.4999999999, which is within kEps.
            return c.time() + kEps >= s.until;
        case WaitKind::RealSeconds:
            return c.unscaledTime() + kEps >= s.until;
        case WaitKind::NextFrame:
            return c.frameCount() > s.frame;
        case WaitKind::Until:
            // The frame test comes first, so the predicate, already tried when the wait began, is
            // not called again in that frame.
            return c.frameCount() > s.frame && s.predicate && s.predicate();
        case WaitKind::Routine:
            // A stopped routine counts as finished too. If the awaited one sits later in the list,
            // the waiter has been passed already and resumes next frame.
            return !s.awaited || s.awaited->done;
        case WaitKind::EndOfFrame:
        case WaitKind::None:
            return false;
    }
    return false;
}

void Scheduler::RunFramePhase() {
    // Routines: only those present when the phase began; a routine started here has already run
    // its first step.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        const internal::RoutineState& r = *routines_[i];
        if (r.done || r.running || !Ready(r)) continue;
        const std::shared_ptr<internal::RoutineState> s = routines_[i];
        Resume(s);
    }

    // Delayed and repeating calls.
    inCalls_ = true;
    const double now = clock_.time();
    const size_t m = calls_.size();
    // Bounded by the count at the start, so a call added by another call waits for a later frame
    // even with no delay.
    for (size_t i = 0; i < m && i < calls_.size(); ++i) {
        if (calls_[i].cancelled || calls_[i].due > now + kEps) continue;
        // The anchor is shared, so this test does not touch the owner's own memory.
        if (!calls_[i].ownerAnchor->ptr) {
            calls_[i].cancelled = true;
            continue;
        }
        std::function<void()> fn = calls_[i].fn;  // the vector may grow while it runs
        if (calls_[i].repeat < 0) {
            // Marked before it runs, so IsInvoking no longer counts it and the function can
            // schedule itself again.
            calls_[i].cancelled = true;
        } else {
            // At most one run per frame, however short the period.
            double due = calls_[i].due + calls_[i].repeat;
            if (due <= now + kEps) due = now + calls_[i].repeat;
            calls_[i].due = due;
        }
        fn();
    }
    inCalls_ = false;
    Compact();
}

void Scheduler::RunEndOfFramePhase() {
    // Snapshot first: a routine that waits for the end of the frame again resumes next frame.
    std::vector<std::shared_ptr<internal::RoutineState>> ready;
    for (auto& s : routines_)
        if (!s->done && s->wait == internal::WaitKind::EndOfFrame) ready.push_back(s);
    // Checked again because a routine resumed earlier in this loop may have stopped this one.
    for (auto& s : ready)
        if (!s->done && !s->running && s->wait == internal::WaitKind::EndOfFrame) Resume(s);
    Compact();
}

void Scheduler::Compact() {
    std::erase_if(routines_, [](const auto& s) { return s->done && !s->running; });
    // Left alone while RunFramePhase walks the calls, since erasing would shift its indexes.
    if (!inCalls_) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

void Scheduler::Invoke(const Object& owner, std::string_view name, std::function<void()> fn, double delay,
                       double repeat) {
    // A negative delay counts as 0. A negative repeat means once, while 0 becomes a tiny period,
    // which the limit of one run per frame turns into a run each frame while time moves.
    Call c{&owner,
           owner.anchor(),
           InternName(name),
           std::move(fn),
           clock_.time() + std::max(0.0, delay),
           repeat < 0 ? -1.0 : std::max(repeat, 1e-6)};
    calls_.push_back(std::move(c));
}

void Scheduler::CancelInvokes(const Object& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

void Scheduler::CancelInvoke(const Object& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.name == name) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Object& owner, std::string_view name) const {
    for (auto& c : calls_)
        if (c.owner == &owner && !c.cancelled && c.name == name) return true;
    return false;
}

// Owners are matched by address, so this must happen before the memory can be reused by another
// object.
void Scheduler::ForgetOwner(const Object& owner) {
    StopAll(owner);
    CancelInvokes(owner);
}

}  // namespace zs
