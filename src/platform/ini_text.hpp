#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quenbalo {

// An INI document: sections of key = value lines, kept in file order so a
// rewrite changes only what was written.
class IniText {
  public:
    static IniText parse(std::string_view text);  // never fails: unreadable lines are skipped
    std::string serialize() const;

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string value);

  private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    std::vector<Section> sections_;
};

// A stored whole number, or nothing when the text is not one.
std::optional<int> parse_whole_number(std::string_view text);

}  // namespace quenbalo
