#pragma once

#include <string>

#include "platform/trace.hpp"

namespace quenbalo {

// The store-rating prompt extension, as a backend supplies it.
class RatingPrompt {
  public:
    virtual ~RatingPrompt() = default;
    virtual void show(const std::string& message, const std::string& accept,
                      const std::string& decline, const std::string& url) = 0;
};

// What the game calls: traces the request, then shows it.
class Rating {
  public:
    Rating(RatingPrompt& prompt, Trace& trace) : prompt_(prompt), trace_(trace) {}
    void show(const std::string& message, const std::string& accept, const std::string& decline,
              const std::string& url) {
        trace_.emit("rating",
                    {{"message", message}, {"accept", accept}, {"decline", decline}, {"url", url}});
        prompt_.show(message, accept, decline, url);
    }

  private:
    RatingPrompt& prompt_;
    Trace& trace_;
};

}  // namespace quenbalo
