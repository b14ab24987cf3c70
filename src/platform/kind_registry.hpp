#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quenbalo {

class Entity;

// Kind name -> factory. Numbered copies register one factory per copy name,
// each closing over its copy number.
class KindRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Entity>()>;

    // A name added twice keeps its first factory and is remembered: the game
    // refuses to start with it (see added_twice).
    void add(std::string name, Factory factory) {
        if (!factories_.emplace(name, std::move(factory)).second) added_twice_.push_back(name);
    }
    // Puts a stand-in in place of a kind (tests do, to watch its neighbours).
    void replace(std::string name, Factory factory) {
        factories_[std::move(name)] = std::move(factory);
    }
    const std::vector<std::string>& added_twice() const { return added_twice_; }
    template <class T, class... Args>
    void add_kind(std::string name, Args... args) {
        add(std::move(name), [=] { return std::make_unique<T>(args...); });
    }
    bool contains(std::string_view name) const { return factories_.find(name) != factories_.end(); }
    std::unique_ptr<Entity> make(std::string_view name) const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::string> added_twice_;
};

}  // namespace quenbalo
