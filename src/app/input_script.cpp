/*
 * Turns the text of an input script into events sorted by step. Each line is cut at '#', split
 * into words and checked, and lines left empty are skipped. The first bad line ends the parse with
 * a message naming source and line, so a script is accepted whole or not at all. The caller
 * supplies the test for kind names, so the parser needs no registry of its own.
 */
#include "app/input_script.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/number_text.hpp"
#include "platform/shown_word.hpp"

namespace quenbalo {
namespace {

// Carriage returns count as blanks, so a line from a CRLF file leaves no stray character on its
// last word. The views point into the text of `line` and are valid only as long as that text is.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

template <class T>
bool to_number(std::string_view s, T& out) {
    const auto n = parse_number<T>(s);
    if (n) out = *n;
    return n.has_value();
}

}  // namespace

Result<std::vector<InputEvent>> parse_input_script(
    std::string_view text, const std::string& source,
    const std::function<bool(std::string_view)>& is_kind) {
    using R = Result<std::vector<InputEvent>>;
    std::vector<InputEvent> events;
    // Editors on some systems start a text file with a byte-order mark.
    if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
    int number = 0;
    std::size_t pos = 0;
    // `pos` ends one past the size, so a last line without a newline is still read: for "a\nb" it
    // goes 0, 2, 4 and stops.
    while (pos <= text.size()) {
        const auto end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++number;
        if (const auto hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const auto w = words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            return R::failure(source + ":" + std::to_string(number) + ": " + why);
        };
        InputEvent e;
        e.line = number;
        if (!to_number(w[0], e.step) || e.step < 0)
            return fail("expected a step number first, not " + shown_word(w[0]));
        if (w.size() < 2) return fail("expected tap, back or resume after the step");
        if (w[1] == "back" || w[1] == "resume") {
            if (w.size() != 2) return fail(std::string(w[1]) + " takes nothing after it");
            e.type = w[1] == "back" ? InputEvent::Type::Back : InputEvent::Type::Resume;
        } else if (w[1] == "tap") {
            if (w.size() == 4) {
                if (!to_number(w[2], e.x) || !to_number(w[3], e.y) || !std::isfinite(e.x) ||
                    !std::isfinite(e.y))
                    return fail("tap needs two numbers X Y");
                e.type = InputEvent::Type::TapAt;
            } else if (w.size() == 3) {
                e.kind = std::string(w[2]);
                if (!is_kind(e.kind)) return fail("no entity kind named " + shown_word(e.kind));
                e.type = InputEvent::Type::TapKind;
            } else {
                return fail("expected \"tap X Y\" or \"tap KIND\"");
            }
        } else {
            return fail("unknown input " + shown_word(w[1]) + " (tap, back or resume)");
        }
        events.push_back(std::move(e));
    }
    // Session::feed_script walks the events once from the front and relies on this order.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.step < b.step; });
    return events;
}

}  // namespace quenbalo
