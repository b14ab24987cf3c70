// Any bytes as an input script: parsing never crashes, and a script it accepts
// comes back in step order with every event well formed.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/input_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenbalo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parse_input_script(text, "fuzz", [](std::string_view kind) {
        return kind == "btn_play" || kind == "comida3" || kind == "cliente2";
    });
    if (!parsed) {
        if (parsed.error().find('\n') != std::string::npos) std::abort();  // one line
        return 0;
    }
    std::int64_t last = 0;
    for (const InputEvent& e : *parsed) {
        if (e.step < last || e.step < 0) std::abort();
        last = e.step;
        if (e.type == InputEvent::Type::TapAt && (!std::isfinite(e.x) || !std::isfinite(e.y)))
            std::abort();
    }
    return 0;
}
