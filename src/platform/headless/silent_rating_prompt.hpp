#pragma once

#include "platform/rating_prompt.hpp"

namespace quenbalo {

// Without a screen the prompt shows nothing; the trace records that it was asked for.
class SilentRatingPrompt final : public RatingPrompt {
  public:
    void show(const std::string&, const std::string&, const std::string&,
              const std::string&) override {}
};

}  // namespace quenbalo
