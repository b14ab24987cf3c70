#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quenbalo::sdl {

// The page lets a kept replay go out as a download and a replay come in through
// the browser's file picker (web/replay_files.js). The window offers neither:
// there the calls below do nothing.
bool page_offers_files();
// A download of `file`, named after its day and the date it was written.
void page_download(const std::filesystem::path& file, int day);
// Opens the browser's file picker; what the player picks is copied to `into`
// once the browser has read it.
void page_pick_file(const std::filesystem::path& into);
// Once, after a pick: true when the picked file is in, false when it could not
// be read (the page has said why). Nothing while none has come.
std::optional<bool> page_take_picked();
// One line over the canvas, for a while, and in the page's log.
void page_say(const std::string& line);
// The page learns whether a replay is being watched (the browser test reads it).
void page_tell_watching(bool watching);

}  // namespace quenbalo::sdl
