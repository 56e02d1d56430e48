/*
 * Checks when the queue hands results of background work to the thread that calls DeliverDue. In
 * deterministic mode a result comes a fixed number of frames after its call, and the frame waits
 * if the work is not done; in prompt mode it comes at the next frame after the work ends. The
 * tests also cover the order of results, exceptions in the work, and destruction with calls still
 * pending.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ServiceQueue.h"

namespace zs {
namespace {

using Queue = ServiceQueue;

ServiceResult<int> Value(int v) { return ServiceResult<int>::Ok(v); }

TEST(ServiceQueue, DeterministicDeliveryComesExactlyDelayFramesAfterTheCall) {
    Queue q(Queue::Mode::Deterministic, 6);
    std::vector<std::pair<long long, int>> got;  // (frame of delivery, value)
    // The call below is made at frame 3 with a delay of 6, so it is due at frame 9; frames 4 to 8
    // must deliver nothing.
    q.DeliverDue(3);
    q.Submit<int>([] { return Value(7); },
                  [&](ServiceResult<int> r) { got.emplace_back(q.frame(), r.value); });
    q.WaitIdle();  // finished long before it is due: still not delivered early
    for (long long f = 4; f < 9; ++f) q.DeliverDue(f);
    EXPECT_TRUE(got.empty());
    q.DeliverDue(9);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], std::make_pair(9LL, 7));
    EXPECT_EQ(q.pending(), 0u);
}

TEST(ServiceQueue, DeterministicDeliveryWaitsForWorkThatIsStillRunning) {
    Queue q(Queue::Mode::Deterministic, 2);
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::atomic<bool> mainArrived{false};
    std::optional<int> got;
    // Submitted at frame 0 with a delay of 2. Frame 1 returns at once though the work is blocked;
    // frame 2 has to wait for it.
    q.Submit<int>(
        [gate] {
            gate.wait();
            return Value(42);
        },
        [&](ServiceResult<int> r) { got = r.value; });
    q.DeliverDue(1);
    EXPECT_FALSE(got);
    // The work ends only once the main thread is about to need it.
    std::thread helper([&] {
        while (!mainArrived) std::this_thread::yield();
        // Gives the main thread time to enter DeliverDue(2), so that it is likely to be waiting
        // when the work is released.
        for (int i = 0; i < 1000; ++i) std::this_thread::yield();
        release.set_value();
    });
    // Must come before DeliverDue(2): the helper releases the work only after this, and the call
    // would otherwise block for good.
    mainArrived = true;
    q.DeliverDue(2);
    EXPECT_EQ(got, 42);
    helper.join();
}

TEST(ServiceQueue, ResultsArriveInCallOrderAndCallsFromCallbacksCountFromTheirFrame) {
    Queue q(Queue::Mode::Deterministic, 3);
    std::vector<std::string> log;
    q.Submit<int>([] { return Value(1); },
                  [&](ServiceResult<int>) {
                      // Delivered at frame 3, where the callback makes a new call. That one counts
                      // from frame 3, not from the first submission, and arrives at 3 + 3 = 6.
                      log.push_back("a@" + std::to_string(q.frame()));
                      q.Submit<int>(
                          [] { return Value(3); },
                          [&](ServiceResult<int>) { log.push_back("c@" + std::to_string(q.frame())); });
                  });
    q.Submit<int>([] { return Value(2); },
                  [&](ServiceResult<int>) { log.push_back("b@" + std::to_string(q.frame())); });
    for (long long f = 1; f <= 8; ++f) q.DeliverDue(f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@3", "b@3", "c@6"}));
}

TEST(ServiceQueue, PromptDeliveryComesAtTheFirstFrameAfterTheWorkIsDone) {
    Queue q(Queue::Mode::Prompt);
    std::optional<long long> at;
    q.DeliverDue(10);
    q.Submit<int>([] { return Value(1); }, [&](ServiceResult<int>) { at = q.frame(); });
    // Without this the work might still be running at frame 11, and the delivery frame would
    // depend on thread timing.
    q.WaitIdle();
    q.DeliverDue(11);
    EXPECT_EQ(at, 11);
}

TEST(ServiceQueue, AnExceptionInTheWorkArrivesAsARequestFailure) {
    Queue q(Queue::Mode::Deterministic, 1);
    std::optional<ServiceResult<int>> got;
    // The return type is spelled out because a body that only throws gives the compiler none to
    // deduce.
    q.Submit<int>([]() -> ServiceResult<int> { throw std::runtime_error("disk on fire"); },
                  [&](ServiceResult<int> r) { got = r; });
    q.DeliverDue(1);
    ASSERT_TRUE(got && !got->ok());
    EXPECT_EQ(got->error->kind, ServiceError::Kind::Request);
    EXPECT_EQ(got->error->message, "disk on fire");
}

TEST(ServiceQueue, DestructionFinishesCallsAlreadyMadeWithoutDeliveringThem) {
    std::atomic<int> ran{0};
    bool delivered = false;
    {
        // The queue is destroyed at the end of this block without a single DeliverDue, so the
        // count below is read after its work has finished.
        Queue q(Queue::Mode::Deterministic, 6);
        for (int i = 0; i < 5; ++i)
            q.Submit<int>(
                [&ran] {
                    ++ran;
                    return Value(0);
                },
                [&](ServiceResult<int>) { delivered = true; });
    }
    EXPECT_EQ(ran, 5);  // a backup asked for just before quitting still reaches the store
    EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace zs
