/*
 * Plays out rewarded videos by counting frames. Initialize, Load and Show put closures in one
 * queue, and DeliverDue runs those whose frame has come. A delivered load adds its placement to a
 * set; a delivered show takes it out again and either starts the video or waits behind the one
 * playing. BeginShow and EndShow handle the single current video, and EndShow starts the next in
 * line.
 */
#include "platform/services/ads/LocalAdService.h"

#include <algorithm>
#include <cmath>

namespace zs {

LocalAdService::LocalAdService(LocalAdSettings settings) : settings_(settings) {
    if (settings_.framesPerSecond < 1) settings_.framesPerSecond = 120;
    if (settings_.loadFrames < 1) settings_.loadFrames = 1;
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(settings_.showSeconds >= 0)) settings_.showSeconds = 0;
}

int LocalAdService::showFrames() const {
    // The subtraction stops a product that rounding left just above a whole number from costing an
    // extra frame: 5 s at 120 per second gives 600, not 601.
    const double frames = std::ceil(settings_.showSeconds * settings_.framesPerSecond - 1e-9);
    // Capped before the cast because converting a double too large for int is undefined.
    return std::max(1, static_cast<int>(std::min(frames, 1e9)));
}

// The listener is kept beside the closure so that Forget can find the entry. In frame 10, a delay
// of 6 makes the result due in frame 16.
void LocalAdService::Queue(int delayFrames, AdListener* listener, std::function<void()> run) {
    // Calls made in the frame of the last delivery count from it; results never come in the
    // frame of their call.
    pending_.push_back({frame_ + std::max(1, delayFrames), listener, std::move(run)});
}

void LocalAdService::Initialize(const std::string& gameId, bool /*testMode*/, AdListener* listener) {
    if (!listener) return;
    if (gameId.empty()) {
        Queue(1, listener, [listener] { listener->OnInitializationFailed("no game identifier"); });
        return;
    }
    Queue(1, listener, [listener] { listener->OnInitializationComplete(); });
}

void LocalAdService::Load(const std::string& placementId, AdListener* listener) {
    // The placement counts as loaded from delivery, not from the call. With loadFrames 6, a Load
    // and a Show both made in frame 10 fall due in 16 and 11, so the show fails.
    Queue(settings_.loadFrames, listener, [this, placementId, listener] {
        if (settings_.outcome == AdOutcome::Fail) {
            if (listener)
                listener->OnAdLoadFailed(placementId, "no ad to show (the local ad service is set to fail)");
            return;
        }
        loaded_.insert(placementId);
        if (listener) listener->OnAdLoaded(placementId);
    });
}

void LocalAdService::Show(const std::string& placementId, AdListener* listener) {
    Queue(1, listener, [this, placementId, listener] {
        if (!loaded_.count(placementId)) {
            if (listener) listener->OnShowFailed(placementId, "the placement is not loaded");
            return;
        }
        // Used up even if the show has to wait, so each show needs its own load.
        loaded_.erase(placementId);
        // One video at a time, as on a phone: a second show waits for the first to end.
        if (showing_)
            waitingShows_.push_back({placementId, listener});
        else
            BeginShow({placementId, listener});
    });
}

void LocalAdService::BeginShow(const ShowRequest& request) {
    showing_ = true;
    skipRequested_ = false;
    current_ = request;
    showEndFrame_ = frame_ + showFrames();
    if (presenter_)
        presenter_->ShowAd(request.placementId,
                           static_cast<double>(showFrames()) / settings_.framesPerSecond);
    // Read from current_, not request: ShowAd may have led to Forget, which clears the listener
    // there.
    if (current_.listener) current_.listener->OnShowStarted(request.placementId);
}

void LocalAdService::EndShow(AdShowCompletion state) {
    showing_ = false;
    skipRequested_ = false;
    // Copied out so that the state is already reset when the presenter and listener are called.
    const ShowRequest done = current_;
    current_ = {};
    if (presenter_) presenter_->HideAd();
    if (done.listener) done.listener->OnShowCompleted(done.placementId, state);
    if (!showing_ && !waitingShows_.empty()) {
        const ShowRequest next = waitingShows_.front();
        waitingShows_.pop_front();
        BeginShow(next);
    }
}

void LocalAdService::Skip() {
    // Sets a flag only; the next DeliverDue ends the video, so the listener is not called from
    // inside Skip.
    if (showing_) skipRequested_ = true;
}

// A queued load or show is dropped whole, leaving its placement as it was. A video already waiting
// or playing still runs its time, with no listener to tell. Null is refused because it would match
// entries that have no listener.
void LocalAdService::Forget(AdListener* listener) {
    if (!listener) return;
    for (Pending& p : pending_)
        if (p.listener == listener) p.run = nullptr;
    for (ShowRequest& s : waitingShows_)
        if (s.listener == listener) s.listener = nullptr;
    if (current_.listener == listener) current_.listener = nullptr;
}

void LocalAdService::DeliverDue(long long frame) {
    frame_ = frame;
    // The video first: it started in an earlier frame, so this frame is one more frame of it.
    if (showing_) {
        // Tested before the end frame, so a press during the last frame still reports Skipped.
        if (skipRequested_)
            EndShow(AdShowCompletion::Skipped);
        else if (frame_ >= showEndFrame_)
            EndShow(settings_.outcome == AdOutcome::Complete ? AdShowCompletion::Completed
                                                             : AdShowCompletion::Skipped);
        else if (presenter_)
            presenter_->UpdateAd(static_cast<double>(showEndFrame_ - frame_) / settings_.framesPerSecond);
    }
    // Notifications queued by these callbacks are due later, never in this pass.
    std::deque<Pending> due;
    // Goes round the queue once: entries not yet due return to the back, which keeps their order.
    // Due ones move to a separate list first, since their callbacks may add to pending_.
    for (size_t i = 0, count = pending_.size(); i < count; ++i) {
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        if (p.due <= frame_)
            due.push_back(std::move(p));
        else
            pending_.push_back(std::move(p));
    }
    for (Pending& p : due)
        if (p.run) p.run();
}

}  // namespace zs
