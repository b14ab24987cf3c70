#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenbalo {

// An INI document: sections of key = value lines, kept in file order so a
// rewrite changes only what was written. Comments and lines it does not
// understand are written back as they were; keys are indexed, so a long file
// reads in n log n.
class IniText {
  public:
    // Never fails. A byte-order mark, CR-only or CRLF line ends and stray
    // control bytes do not hide what can be read.
    static IniText parse(std::string_view text);
    std::string serialize() const;
    // The text in at most `most` bytes: when the whole of it is longer, lines
    // are left out, last first: first the ones that are not entries (comments,
    // blanks, what it does not understand), then entries `keep` does not name.
    // Nothing when what must stay is already too long.
    struct Fitted {
        std::string text;
        bool shortened = false;
        std::size_t left_out = 0;           // lines
        std::vector<std::string> sections;  // they were in, in file order ("" before any header)
    };
    using Keep = std::function<bool(std::string_view section, std::string_view key)>;
    std::optional<Fitted> serialize_within(std::size_t most, const Keep& keep) const;

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string value);
    // Every entry of `section` as key and value, in key order.
    std::vector<std::pair<std::string, std::string>> entries(std::string_view section) const;

    // False when the text held something but not one section, entry or
    // comment could be made out of it: it is not this kind of file.
    bool understood() const { return understood_; }

  private:
    struct Section {
        std::string name;
        bool has_header = false;  // the lines before the first header have none
        std::vector<std::string> lines;
    };
    struct Where {
        std::size_t section, line;
        std::string value;
    };
    static std::string index_key(std::string_view section, std::string_view key);
    std::string serialize(const std::vector<std::vector<bool>>* left_out) const;
    std::size_t section_for_new_key(std::string_view section);

    std::vector<Section> sections_{Section{}};
    std::map<std::string, Where, std::less<>> index_;          // section '\n' key
    std::map<std::string, std::size_t, std::less<>> last_of_;  // a section's last block
    bool understood_ = true;
};

// A stored whole number, or nothing when the text is not one.
std::optional<int> parse_whole_number(std::string_view text);

}  // namespace quenbalo
