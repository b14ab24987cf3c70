#include "app/frame_driver.hpp"

#include "app/session.hpp"

namespace quenbalo {

FrameResult FrameDriver::frame() {
    FrameResult r;
    if (!target_.poll()) {
        r.exit = 0;
        return r;
    }
    if (target_.paused()) {
        target_.wait_in_background();
        return r;
    }
    if ((r.exit = target_.take_loaded())) return r;
    const int due = policy_.paced ? target_.due() : 1;
    if (due == 0) {
        if (policy_.sleep_when_idle) target_.sleep_until_due();
        return r;
    }
    const int holds = target_.holds();
    for (int i = 0; i < due && target_.holds() == holds; ++i) {
        if ((r.exit = target_.step())) return r;
        ++r.steps;
    }
    if (policy_.present && (policy_.present_unchanged || target_.changed())) {
        target_.present();
        r.presented = true;
    }
    return r;
}

int FrameDriver::run() {
    while (true)
        if (const FrameResult r = frame(); r.exit) return *r.exit;
}

int stop_run(Session& session, std::ostream& err, const std::string& error) {
    session.trace().flush();
    err << "quenbalo: " << error << '\n';
    return 2;
}

}  // namespace quenbalo
