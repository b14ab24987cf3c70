#include "replay/replay_shelf.hpp"

#include "platform/json_file.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/number_text.hpp"
#include "replay/replay_text.hpp"

namespace quenbalo::replay {
namespace {

constexpr const char* kSuffix = ".jsonl";
constexpr std::size_t kMostHeaderBytes = 64 * 1024;

// "000012-day-07.jsonl": the number first, so names sort as played.
std::string file_name(long number, int day) {
    char name[64];
    std::snprintf(name, sizeof name, "%06ld-day-%02d%s", number, day, kSuffix);
    return name;
}

std::optional<long> number_of(const std::string& name) {
    const auto dash = name.find('-');
    if (dash == std::string::npos || !name.ends_with(kSuffix)) return std::nullopt;
    return parse_number<long>(std::string_view(name).substr(0, dash));
}

// The header's day and score, without reading the inputs.
std::optional<std::pair<int, int>> header_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    line.resize(kMostHeaderBytes);
    in.getline(line.data(), static_cast<std::streamsize>(line.size()));
    if (in.gcount() <= 0) return std::nullopt;
    line.resize(static_cast<std::size_t>(in.gcount()));
    const auto h = nlohmann::json::parse(line, nullptr, false);
    if (!h.is_object() || !h.contains("day") || !h["day"].is_number_integer() ||
        !h.contains("outcome") || !h["outcome"].is_object() || !h["outcome"].contains("score") ||
        !h["outcome"]["score"].is_number_integer())
        return std::nullopt;
    return std::pair{h["day"].get<int>(), h["outcome"]["score"].get<int>()};
}

}  // namespace

std::vector<ReplayShelf::Kept> ReplayShelf::kept(
    std::vector<std::filesystem::path>* damaged) const {
    std::vector<Kept> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        const auto number = number_of(name);
        if (!number || !entry.is_regular_file(ec)) continue;
        const auto header = header_of(entry.path());
        if (!header) {
            if (damaged != nullptr) damaged->push_back(entry.path());
            continue;
        }
        found.push_back({entry.path(), *number, header->first, header->second});
    }
    std::sort(found.begin(), found.end(),
              [](const Kept& a, const Kept& b) { return a.number < b.number; });
    return found;
}

void ReplayShelf::keep(const Replay& replay, std::vector<std::string>& lines) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        lines.push_back("the replay of day " + std::to_string(replay.day) +
                        " is not kept: " + folder_.string() + ": " + ec.message());
        return;
    }
    std::vector<std::filesystem::path> damaged;
    auto shelf = kept(&damaged);
    for (const auto& file : damaged) {
        std::filesystem::remove(file, ec);
        lines.push_back("replay " + file.string() + " was damaged and is removed");
    }
    const long number = shelf.empty() ? 1 : shelf.back().number + 1;
    const auto file = folder_ / file_name(number, replay.day);
    std::string why;
    if (!write_text_file(file, replay_text(replay), why)) {
        lines.push_back("the replay of day " + std::to_string(replay.day) +
                        " is not kept: " + file.string() + ": " + why);
        return;
    }
    shelf.push_back({file, number, replay.day, replay.outcome.score});
    // The best of each day (the later of equals), and the last few played.
    std::map<int, const Kept*> best;
    for (const Kept& k : shelf)
        if (auto& b = best[k.day]; b == nullptr || k.score >= b->score) b = &k;
    std::set<long> keep;
    for (const auto& [day, k] : best)
        keep.insert(k->number);
    for (std::size_t i = shelf.size() > kLastKept ? shelf.size() - kLastKept : 0; i < shelf.size();
         ++i)
        keep.insert(shelf[i].number);
    for (const Kept& k : shelf)
        if (!keep.contains(k.number)) std::filesystem::remove(k.file, ec);
}

std::optional<std::filesystem::path> ReplayShelf::best_of(int day) const {
    std::optional<Kept> best;
    for (const Kept& k : kept())
        if (k.day == day && (!best || k.score >= best->score)) best = k;
    if (!best) return std::nullopt;
    return best->file;
}

}  // namespace quenbalo::replay
