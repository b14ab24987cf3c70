// Any bytes as the body of an upload to the score board: the reader never crashes, and what it
// takes always holds a name, a client id and a replay the board's rules allow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "player_name.hpp"
#include "submission.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const board::SubmissionOrError read = board::read_submission(body);
    if (read.submission) {
        const board::Submission& s = *read.submission;
        if (!board::name_problem(s.player).empty() || !board::is_client_id(s.client) ||
            s.replay.empty())
            std::abort();
    } else if (read.error.empty() || read.error.find('\n') != std::string_view::npos) {
        std::abort();
    }
    return 0;
}
