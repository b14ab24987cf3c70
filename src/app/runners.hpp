#pragma once

#include <ostream>
#include <vector>

#include "app/input_script.hpp"
#include "app/options.hpp"
#include "platform/assets.hpp"

namespace quenbalo {

// Exit codes: 0 done, 1 cannot run here (no display, the game's files missing or
// damaged), 2 bad input.
int run_headless(const Options& options, const Assets& assets, std::vector<InputEvent> script,
                 std::ostream* trace_out, std::ostream& err);
// `out` takes the figures of --frames.
int run_window(const Options& options, const Assets& assets, std::vector<InputEvent> script,
               std::ostream* trace_out, std::ostream& out, std::ostream& err);

// The whole command line: parses, loads, runs. What main() does, callable from tests.
int run_app(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace quenbalo
