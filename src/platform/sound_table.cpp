/*
 * Builds the table of sounds from a JSON index. load reads the file and hands its text to parse,
 * which checks each entry before adding it. The first bad entry fails the whole parse with a
 * message naming the source and the sound, so a caller never gets a half-filled table.
 */
#include "platform/sound_table.hpp"

#include "platform/json_file.hpp"

namespace quenbalo {

Result<SoundTable> SoundTable::load(const std::filesystem::path& file) {
    auto text = read_text_file(file);
    if (!text) return Result<SoundTable>::failure(text.error());
    return parse(*text, file.string());
}

Result<SoundTable> SoundTable::parse(std::string_view json_text, const std::string& source) {
    auto doc = parse_json(std::string(json_text), source);
    if (!doc) return Result<SoundTable>::failure(doc.error());
    if (!doc->is_object() || !doc->contains("sounds") || !(*doc)["sounds"].is_object())
        return Result<SoundTable>::failure(source + ": missing \"sounds\" object");
    SoundTable table;
    for (const auto& [key, j] : (*doc)["sounds"].items()) {
        const std::string& name = key;  // a lambda may not capture a binding in clang 14
        auto fail = [&](const std::string& what) {
            return Result<SoundTable>::failure(source + ": sound \"" + name + "\": " + what);
        };
        if (!j.is_object() || !j.contains("file") || !j["file"].is_string())
            return fail("missing \"file\"");
        SoundInfo info;
        info.name = name;
        info.file = j["file"].get<std::string>();
        // A missing length becomes a null value, which is not a number, so missing and mistyped
        // lengths fail alike. The const reference keeps the temporary alive.
        const auto& len = j.value("length_ms", nlohmann::json());
        if (!len.is_number() || len.get<double>() <= 0) return fail("missing \"length_ms\"");
        // Drops the fraction: 0.4 passes the check above and is stored as 0, which
        // SoundClock::play still counts as one step.
        info.length_ms = len.get<int>();
        const std::string group = j.value("group", "effect");
        if (group == "music") {
            info.group = SoundGroup::Music;
        } else if (group == "voice") {
            info.group = SoundGroup::Voice;
        } else if (group == "effect") {
            info.group = SoundGroup::Effect;
        } else {
            return fail("unknown group \"" + group + "\"");
        }
        info.loops = j.value("loops", false);
        table.add(std::move(info));
    }
    return table;
}

// The pointer leads into the map, whose entries stay put when others are added. Adding the same
// name again changes what it points to.
const SoundInfo* SoundTable::find(std::string_view name) const {
    const auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

}  // namespace quenbalo
