#include "platform/ini_text.hpp"

#include <algorithm>

#include "platform/number_text.hpp"

namespace quenbalo {
namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view unquote(std::string_view s) {
    // The length test keeps a lone quote from counting as both ends. One pair comes off: ""a""
    // becomes "a".
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// What a line says once stray control bytes (a NUL, a DEL) are left out.
std::string cleaned(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // Read as unsigned, bytes from 0x80 up pass, so UTF-8 text survives; as a signed char they
        // would be negative and fall below 0x20.
        if ((byte >= 0x20 && byte != 0x7f) || c == '\t') out += c;
    }
    return std::string(trim(out));
}

// The next line and what follows it; a line ends at LF, CRLF or a lone CR.
std::string_view next_line(std::string_view& text) {
    const auto end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
        text = {};
    } else {
        // CR and LF together are one end: "a\r\nb" yields "a" and loses three characters, leaving
        // "b". Counted apart, they would add a blank line to the rewrite.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return line;
}

}  // namespace

// A parsed name cannot hold a newline, so the separator keeps pairs apart: "a" with "bc" and "ab"
// with "c" give different keys.
std::string IniText::index_key(std::string_view section, std::string_view key) {
    std::string k(section);
    k += '\n';
    k += key;
    return k;
}

IniText IniText::parse(std::string_view text) {
    IniText ini;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    bool anything = false;
    bool meaning = false;
    while (!text.empty()) {
        const std::string_view raw = next_line(text);
        for (const char c : raw)
            anything = anything || !blank(c);
        const std::string line = cleaned(raw);
        // Taken afresh for each line, because adding a block may move the vector's storage.
        Section* current = &ini.sections_.back();
        if (line.empty()) {
            current->lines.emplace_back(raw);
            continue;
        }
        if (line.front() == ';' || line.front() == '#') {
            meaning = true;
            current->lines.emplace_back(raw);
            continue;
        }
        if (line.front() == '[') {
            const auto close = line.find(']');
            // Without a closing bracket the line falls through to the key test, so "[a=1" under a
            // header becomes the key "[a".
            if (close != std::string::npos) {
                meaning = true;
                std::string name(trim(std::string_view(line).substr(1, close - 1)));
                // The size before the push is the new block's index. A repeated name overwrites
                // the earlier index, so new keys go to its last block.
                ini.last_of_[name] = ini.sections_.size();
                ini.sections_.push_back({std::move(name), true, {}});
                continue;
            }
        }
        const auto eq = line.find('=');
        const std::string_view key = eq == std::string::npos
                                         ? std::string_view{}
                                         : trim(std::string_view(line).substr(0, eq));
        // Lines before the first header, lines without '=' and lines with nothing before it are
        // stored but not indexed, and they do not count as understood.
        if (!current->has_header || key.empty()) {
            current->lines.emplace_back(raw);  // kept as it was
            continue;
        }
        meaning = true;
        // The line keeps the value as written, quotes and all, so that a rewrite
        // reads back the same: a quoted value that holds quotes is not peeled again.
        const std::string_view written = trim(std::string_view(line).substr(eq + 1));
        // For k = "v" the index holds v, while the stored line becomes k="v" with the outer spaces
        // gone.
        std::string value(unquote(written));
        current->lines.push_back(std::string(key) + '=' + std::string(written));
        // A later duplicate takes over the index; the earlier line stays in its block and is still
        // written out.
        ini.index_.insert_or_assign(
            index_key(current->name, key),
            Where{ini.sections_.size() - 1, current->lines.size() - 1, std::move(value)});
    }
    // Empty or all-blank text passes as understood. A text of NUL bytes does not: they are not
    // blank, yet cleaning leaves nothing to read.
    ini.understood_ = meaning || !anything;
    return ini;
}

std::string IniText::serialize() const {
    return serialize(nullptr);
}

// The marks must have one row per block and one flag per line, true meaning skip; null writes
// everything, empty sections included.
std::string IniText::serialize(const std::vector<std::vector<bool>>* left_out) const {
    std::string out;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        const auto kept = [&](std::size_t line) { return !left_out || !(*left_out)[i][line]; };
        std::size_t kept_lines = 0;
        for (std::size_t l = 0; l < s.lines.size(); ++l)
            kept_lines += kept(l) ? 1 : 0;
        // A header whose lines all went goes with them.
        if (s.has_header && (!left_out || kept_lines > 0)) out += '[' + s.name + "]\n";
        for (std::size_t l = 0; l < s.lines.size(); ++l)
            if (kept(l)) out += s.lines[l] + '\n';
    }
    // A first line that itself starts with a byte-order mark keeps it only
    // behind another, which the reader takes off; else the rewrite would say
    // something else.
    if (out.starts_with(kByteOrderMark)) out.insert(0, kByteOrderMark);
    return out;
}

std::optional<IniText::Fitted> IniText::serialize_within(std::size_t most, const Keep& keep) const {
    std::string whole = serialize();
    if (whole.size() <= most) return Fitted{std::move(whole), false, 0, {}};
    // Room for a byte-order mark that a new first line may bring back.
    if (most < kByteOrderMark.size()) return std::nullopt;
    const std::size_t budget = most - kByteOrderMark.size();

    // An entry is the indexed line of its key; an earlier line of the same key is not.
    std::vector<std::vector<bool>> entry(sections_.size()), kept_entry(sections_.size());
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        entry[i].assign(sections_[i].lines.size(), false);
        kept_entry[i].assign(sections_[i].lines.size(), false);
    }
    for (const auto& [where_key, where] : index_) {
        const auto nl = where_key.find('\n');
        entry[where.section][where.line] = true;
        kept_entry[where.section][where.line] = keep(std::string_view(where_key).substr(0, nl),
                                                     std::string_view(where_key).substr(nl + 1));
    }
    std::vector<std::vector<bool>> left_out(sections_.size());
    std::vector<std::size_t> lines_left(sections_.size());
    std::size_t size = whole.size();
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        left_out[i].assign(sections_[i].lines.size(), false);
        lines_left[i] = sections_[i].lines.size();
        if (sections_[i].has_header && lines_left[i] == 0) size -= sections_[i].name.size() + 3;
    }
    const auto leave_out = [&](bool entries) {
        for (std::size_t i = sections_.size(); i-- > 0 && size > budget;) {
            const Section& s = sections_[i];
            for (std::size_t l = s.lines.size(); l-- > 0 && size > budget;) {
                if (left_out[i][l] || entry[i][l] != entries || kept_entry[i][l]) continue;
                left_out[i][l] = true;
                size -= s.lines[l].size() + 1;
                if (--lines_left[i] == 0 && s.has_header) size -= s.name.size() + 3;
            }
        }
    };
    leave_out(false);
    leave_out(true);
    if (size > budget) return std::nullopt;
    Fitted fitted{serialize(&left_out), true, 0, {}};
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const auto n = sections_[i].lines.size() - lines_left[i];
        fitted.left_out += n;
        if (n > 0 && std::find(fitted.sections.begin(), fitted.sections.end(), sections_[i].name) ==
                         fitted.sections.end())
            fitted.sections.push_back(sections_[i].name);
    }
    return fitted;
}

std::optional<std::string> IniText::get(std::string_view section, std::string_view key) const {
    const auto it = index_.find(index_key(section, key));
    if (it == index_.end()) return std::nullopt;
    return it->second.value;
}

std::vector<std::pair<std::string, std::string>> IniText::entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> found;
    const std::string prefix = index_key(section, "");
    for (auto it = index_.lower_bound(prefix);
         it != index_.end() && std::string_view(it->first).starts_with(prefix); ++it)
        found.emplace_back(it->first.substr(prefix.size()), it->second.value);
    return found;
}

// The opening block without a header is not in last_of_, so a new key never lands there; an
// unknown section gets a block at the end.
std::size_t IniText::section_for_new_key(std::string_view section) {
    if (const auto it = last_of_.find(section); it != last_of_.end()) return it->second;
    last_of_.emplace(std::string(section), sections_.size());
    sections_.push_back({std::string(section), true, {}});
    return sections_.size() - 1;
}

void IniText::set(std::string_view section, std::string_view key, std::string value) {
    const std::string line = std::string(key) + '=' + value;
    const std::string where = index_key(section, key);
    // Line and index value must change together, or a lookup and a rewrite would disagree.
    if (const auto it = index_.find(where); it != index_.end()) {
        sections_[it->second.section].lines[it->second.line] = line;
        it->second.value = std::move(value);
        return;
    }
    const std::size_t s = section_for_new_key(section);
    sections_[s].lines.push_back(line);
    index_.emplace(where, Where{s, sections_[s].lines.size() - 1, std::move(value)});
}

std::optional<int> parse_whole_number(std::string_view text) {
    text = trim(text);
    // The number parser takes no plus sign, so it is removed here: "+5" gives 5. The second test
    // stops "+-5" from being read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    return parse_number<int>(text);
}

}  // namespace quenbalo
