/*
 * Describes the sounds by name, file, length and group, and holds them in a map keyed by name.
 */
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace quenbalo {

enum class SoundGroup { Effect, Voice, Music };

struct SoundInfo {
    std::string name;
    std::string file;  // relative to the asset folder
    int length_ms = 0;
    SoundGroup group = SoundGroup::Effect;
    // Only carried here: SoundClock::play goes by its own loop argument.
    bool loops = false;
};

class SoundTable {
  public:
    static Result<SoundTable> load(const std::filesystem::path& file);
    static Result<SoundTable> parse(std::string_view json_text, const std::string& source);

    // The key is copied from info before the assignment empties it. A second sound of the same
    // name replaces the first.
    void add(SoundInfo info) { sounds_[info.name] = std::move(info); }
    const SoundInfo* find(std::string_view name) const;
    const std::map<std::string, SoundInfo, std::less<>>& all() const { return sounds_; }

  private:
    std::map<std::string, SoundInfo, std::less<>> sounds_;
};

}  // namespace quenbalo
