#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace quenbalo {

class Entity;

// Kind name -> factory. Numbered copies register one factory per copy name,
// each closing over its copy number.
class KindRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Entity>()>;

    void add(std::string name, Factory factory) {
        factories_[std::move(name)] = std::move(factory);
    }
    template <class T, class... Args>
    void add_kind(std::string name, Args... args) {
        add(std::move(name), [=] { return std::make_unique<T>(args...); });
    }
    bool contains(std::string_view name) const { return factories_.find(name) != factories_.end(); }
    std::unique_ptr<Entity> make(std::string_view name) const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace quenbalo
