#include "sharing/board_ledger.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <system_error>

#include "platform/json_file.hpp"

namespace quenbalo::board {
namespace {

constexpr const char* kSentList = "board_sent";
constexpr const char* kNewsFile = "board_news.json";

// A file of its own beside the days, or nothing when there is none yet or it cannot be read.
std::string read_or_nothing(const std::filesystem::path& file) {
    auto text = read_text_file(file);
    return text ? std::move(*text) : std::string();
}

bool a_day(int day) {
    return day >= 1 && day <= BoardNews::kDays;
}

std::size_t index_of(int day) {
    return static_cast<std::size_t>(day - 1);
}

}  // namespace

BoardLedger::BoardLedger(std::filesystem::path replays) : replays_(std::move(replays)) {
    std::istringstream list(read_or_nothing(replays_ / kSentList));
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) sent_.insert(line);
    load_news();
}

void BoardLedger::load_news() {
    const auto j = nlohmann::json::parse(read_or_nothing(replays_ / kNewsFile), nullptr, false);
    if (!j.is_object()) return;  // none yet, or damaged: the next pass tells again
    const auto figures = [&](const char* key, std::array<int, BoardNews::kDays>& out) {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_array()) return;
        for (std::size_t i = 0; i < out.size() && i < it->size(); ++i)
            if ((*it)[i].is_number_integer()) out[i] = std::max(0, (*it)[i].get<int>());
    };
    figures("rank", news_.rank);
    figures("online_best", news_.online_best);
    const auto last = j.find("last_day");
    news_.last_day = last != j.end() && last->is_number_integer() && a_day(last->get<int>())
                         ? last->get<int>()
                         : 0;
}

std::vector<std::string> BoardLedger::unsent() const {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(replays_, ec)) {
        std::string name = e.path().filename().string();
        if (e.path().extension() == ".jsonl" && e.is_regular_file(ec) && !sent_.count(name))
            files.push_back(std::move(name));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> BoardLedger::day_text(const std::string& file) const {
    auto text = read_text_file(replays_ / file);
    if (!text) return std::nullopt;
    return std::move(*text);
}

std::string BoardLedger::upload_body(const Sharing& as, const std::string& text) {
    return nlohmann::json{{"player", as.name}, {"client", as.client}, {"replay", text}}.dump();
}

BoardLedger::Heard BoardLedger::take_upload(const std::string& file, int status,
                                            std::string_view body) {
    if (status == 0 || status == 429 || status >= 500) return Heard::TryLater;
    set_aside(file);
    if (status != 200 && status != 201) return Heard::Refused;
    ++news_.sent;
    const auto reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) return Heard::Taken;
    const auto day = reply.find("day");
    if (day == reply.end() || !day->is_number_integer() || !a_day(day->get<int>()))
        return Heard::Taken;
    const int d = day->get<int>();
    if (const auto rank = reply.find("rank");
        rank != reply.end() && rank->is_number_integer() && rank->get<int>() > 0)
        news_.rank[index_of(d)] = rank->get<int>();
    news_.last_day = d;
    return Heard::Taken;
}

void BoardLedger::set_aside(const std::string& file) {
    sent_.insert(file);
    keep_sent();
}

void BoardLedger::keep_sent() {
    // Only names still kept: the list never outgrows the folder.
    std::error_code ec;
    for (auto it = sent_.begin(); it != sent_.end();)
        it = std::filesystem::exists(replays_ / *it, ec) ? std::next(it) : sent_.erase(it);
    std::string list;
    for (const auto& name : sent_)
        list += name + "\n";
    // At worst a kill or a failed write sends a day twice, which the board counts once.
    std::string why;
    write_text_file(replays_ / kSentList, list, why);
}

std::vector<int> BoardLedger::ranked_days() const {
    std::vector<int> days;
    for (int d = 1; d <= BoardNews::kDays; ++d)
        if (news_.rank[index_of(d)] != 0) days.push_back(d);
    return days;
}

std::string BoardLedger::best_path(int day) {
    return "/v1/boards/day/" + std::to_string(day) + "?limit=1";
}

bool BoardLedger::take_best(int day, int status, std::string_view body) {
    if (status != 200) return false;
    const auto reply = nlohmann::json::parse(body, nullptr, false);
    if (!a_day(day) || !reply.is_object()) return true;
    const auto scores = reply.find("scores");
    if (scores == reply.end() || !scores->is_array() || scores->empty() ||
        !scores->front().is_object())
        return true;
    const auto score = scores->front().find("score");
    if (score != scores->front().end() && score->is_number_integer())
        news_.online_best[index_of(day)] = std::max(0, score->get<int>());
    return true;
}

void BoardLedger::end_pass(int waiting) {
    news_.waiting = waiting;
    const nlohmann::json j = {
        {"rank", news_.rank}, {"online_best", news_.online_best}, {"last_day", news_.last_day}};
    std::string why;  // a lost note of the board's answers is told again at the next pass
    write_text_file(replays_ / kNewsFile, j.dump() + "\n", why);
}

}  // namespace quenbalo::board
