#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace quenbalo {

class Session;

// What a target does within a frame; the driver decides the order.
class FrameTarget {
  public:
    virtual ~FrameTarget() = default;
    // Takes the waiting input; false once the window is closed.
    virtual bool poll() = 0;
    // In the background: no steps, until it comes back.
    virtual bool paused() const { return false; }
    virtual void wait_in_background() {}
    // Takes in what finished loading behind the game; an exit code on failure.
    virtual std::optional<int> take_loaded() { return std::nullopt; }
    // Steps now owed by the clock (paced targets only), and the wait till the next.
    virtual int due() { return 1; }
    virtual void sleep_until_due() {}
    // Several owed steps stop early when a dialog held the game meanwhile.
    virtual int holds() const { return 0; }
    // One step; an exit code once the run is over.
    virtual std::optional<int> step() = 0;
    // The frame differs from what the screen shows.
    virtual bool changed() const { return false; }
    virtual void present() {}
};

// How a target runs: headless one step a frame and nothing shown; the desktop
// and the page at the clock's pace, drawing only frames that changed; the frame
// bench one step a frame, every frame presented, to measure each.
struct FramePolicy {
    bool paced = false;    // steps follow the clock; else one step a frame
    bool present = false;  // frames are shown at all
    bool present_unchanged = false;
    bool sleep_when_idle = false;  // wait for the next step here (the page returns instead)

    static FramePolicy headless() { return {}; }
    static FramePolicy desktop() { return {true, true, false, true}; }
    static FramePolicy browser() { return {true, true, false, false}; }
    static FramePolicy frame_bench() { return {false, true, true, false}; }
};

struct FrameResult {
    std::optional<int> exit;  // the run is over, with this code
    int steps = 0;
    bool presented = false;
};

// The one loop body every target shares: input, the background, what loaded,
// the steps due, the picture.
class FrameDriver {
  public:
    FrameDriver(FrameTarget& target, FramePolicy policy) : target_(target), policy_(policy) {}
    FrameResult frame();
    // The loop of a target that owns it: frames until the run is over.
    int run();

  private:
    FrameTarget& target_;
    FramePolicy policy_;
};

// A run that stops on an error: the trace written out, one line on `err`, exit 2.
int stop_run(Session& session, std::ostream& err, const std::string& error);

}  // namespace quenbalo
