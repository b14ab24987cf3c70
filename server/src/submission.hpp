#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace board {

// What a client sends to have one day put on the board.
struct Submission {
    std::string player;
    std::string client;
    std::string replay;
};

struct SubmissionOrError {
    std::optional<Submission> submission;
    std::string error;  // one line, when there is no submission
};

// Reads a request body; anything but a JSON object with three valid strings is an error.
SubmissionOrError read_submission(std::string_view body);

}  // namespace board
