#pragma once
// The default ad service: no network. A load succeeds (or fails, when told to) a few frames
// later; a show puts up the game's "rewarded video" panel (the presenter) for a set time with a
// skip control, then reports the outcome it was told to report. Everything is counted in frames,
// so a run with the same inputs gets the same notifications in the same frames.
//
// Outcomes: complete (the video plays to its end: Completed), skip (it ends Skipped), fail (every
// load fails). A skip press always ends the video at once as Skipped.
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "platform/services/ads/AdService.h"

namespace zs {

enum class AdOutcome { Complete, Skip, Fail };

struct LocalAdSettings {
    AdOutcome outcome = AdOutcome::Complete;
    /// How long a video plays, in seconds.
    double showSeconds = 5;
    int framesPerSecond = 120;
    /// Frames from a load to its result (50 ms at 120 Hz, like the other services).
    int loadFrames = 6;
};

class LocalAdService : public AdService {
  public:
    explicit LocalAdService(LocalAdSettings settings = {});

    void Initialize(const std::string& gameId, bool testMode, AdListener* listener) override;
    void Load(const std::string& placementId, AdListener* listener) override;
    void Show(const std::string& placementId, AdListener* listener) override;
    void Forget(AdListener* listener) override;
    void DeliverDue(long long frame) override;
    void SetPresenter(AdPresenter* presenter) override { presenter_ = presenter; }
    void Skip() override;

    const LocalAdSettings& settings() const { return settings_; }
    /// A video is on screen.
    bool showing() const { return showing_; }
    /// Frames a video plays: the seconds rounded up to whole frames, at least one.
    int showFrames() const;

  private:
    struct Pending {
        long long due = 0;
        AdListener* listener = nullptr;
        std::function<void()> run;
    };
    struct ShowRequest {
        std::string placementId;
        AdListener* listener = nullptr;
    };
    void Queue(int delayFrames, AdListener* listener, std::function<void()> run);
    void BeginShow(const ShowRequest& request);
    void EndShow(AdShowCompletion state);

    LocalAdSettings settings_;
    AdPresenter* presenter_ = nullptr;
    long long frame_ = 0;
    std::deque<Pending> pending_;
    std::set<std::string> loaded_;
    std::deque<ShowRequest> waitingShows_;
    bool showing_ = false;
    bool skipRequested_ = false;
    ShowRequest current_;
    long long showEndFrame_ = 0;
};

}  // namespace zs
