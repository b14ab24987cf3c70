#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/debug_log.hpp"
#include "platform/ini_text.hpp"
#include "platform/trace.hpp"

namespace quenbalo {

class SaveStore;

// The section of what the features beyond the rules keep (trophies, bests, the
// hints' progress). Its writes are traced as "extra_save", never as "save".
inline constexpr std::string_view kExtraSection = "extra";

// One open-read/write-close of a settings file. Writes are held until close(),
// which replaces the file atomically (or, within a moment of the store, hands
// them to the moment's one write); the destructor closes if nobody did.
class SaveSession {
  public:
    SaveSession(SaveSession&&) noexcept = default;
    SaveSession& operator=(SaveSession&&) = delete;
    SaveSession(const SaveSession&) = delete;
    ~SaveSession();

    // The stored whole number, or `fallback` when missing or not a whole number.
    int read(std::string_view section, std::string_view key, int fallback) const;
    void write(std::string_view section, std::string_view key, int value);
    bool close();  // false when nothing could be stored, or is known not to be

  private:
    friend class SaveStore;
    SaveSession(SaveStore& store, std::filesystem::path file);

    SaveStore* store_;  // not owned
    std::filesystem::path file_;
    IniText ini_;
    struct Written {
        std::string section;
        std::string key;
        int value;
    };
    std::vector<Written> written_;
    bool open_ = true;
};

// The folder of the player's settings files. A file there that cannot be read
// or made sense of is never replaced by defaults: it is set aside under a name
// of its own beside it, with one log line, and play goes on from defaults.
class SaveStore {
  public:
    // The largest file the reader takes; a larger one is set aside unread. A
    // write never makes one larger: lines the game does not own make room, and
    // when its own lines alone would not fit, nothing is written.
    static constexpr std::size_t kMostFileBytes = 256 * 1024;

    SaveStore(std::filesystem::path folder, Trace& trace, DebugLog& log)
        : folder_(std::move(folder)), trace_(trace), log_(log) {}
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;
    ~SaveStore();

    // `name` is a plain file name inside the folder; anything with a path in it is refused.
    SaveSession open(std::string_view name);
    const std::filesystem::path& folder() const { return folder_; }

    // A key of the game's own: the size cap never leaves it out. Keys read or
    // written through a session are the game's too.
    void own(std::string_view section, std::string_view key);

    // All that sessions close between these two goes to disk in one careful
    // write at end_moment(), so a kill leaves the whole before or the whole
    // after. Sessions opened within the moment read what it holds so far.
    void begin_moment();
    void end_moment();

    // Makes this run the one owner of the folder while it lasts: a lock the
    // system lets go when the run ends, however it ends. When another running
    // copy holds it, or it cannot be taken at all (a link, a folder or someone
    // else's file in its place, a folder that cannot be written), this one only
    // reads: it writes, renames and removes nothing, and says why in one line.
    enum class Claim { Owned, HeldElsewhere, Unlockable };
    Claim claim();
    // False once progress is known not to be kept: held elsewhere, or a write failed.
    bool saving() const { return not_saving_why_.empty(); }
    const std::string& not_saving_why() const { return not_saving_why_; }

  private:
    friend class SaveSession;
    IniText load(const std::filesystem::path& file);
    // Opens the file to read; a link is followed only to a file inside the folder.
    int open_to_read(const std::filesystem::path& file);
    void leave_alone(const std::filesystem::path& file, const std::string& why);
    void set_aside(const std::filesystem::path& file, const std::string& why);
    bool store(const std::filesystem::path& file, const std::string& text);
    // Writes `ini`, fitted under the cap; false when nothing could be stored.
    bool write_fitted(const std::filesystem::path& file, const IniText& ini);
    bool owns(std::string_view section, std::string_view key) const;
    static std::string owned_key(std::string_view section, std::string_view key);
    void report_failure(const std::string& why);
    static std::string limit_text();
    // Once a file: removes the temporary copies of it that killed runs left.
    void sweep_left_temps(const std::filesystem::path& file);

    std::filesystem::path folder_;
    Trace& trace_;
    DebugLog& log_;
    std::string not_saving_why_;  // the one line said about it, once
    bool read_only_ = false;      // another copy owns the folder
    int lock_fd_ = -1;
    std::set<std::filesystem::path> untouchable_;  // unreadable and could not be set aside
    std::set<std::filesystem::path> swept_;
    unsigned temp_count_ = 0;
    std::set<std::string, std::less<>> owned_;  // section '\n' key
    // What the open moment will write, file by file.
    struct Pending {
        IniText ini;
    };
    bool in_moment_ = false;
    std::vector<std::pair<std::filesystem::path, Pending>> pending_;
    Pending* pending_for(const std::filesystem::path& file);
};

}  // namespace quenbalo
