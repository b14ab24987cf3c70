#include "platform/save_store.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/number_text.hpp"
#include "platform/shown_word.hpp"

namespace quenbalo {
namespace {

constexpr int kMostTempTries = 100;
constexpr const char* kLockName = ".quenbalo.lock";
// Differs from the -1 of a failed open, so that load() does not set the same file aside twice.
constexpr int kSetAside = -2;  // open_to_read() set the file aside itself
constexpr int kMostAsideNames = 1000;

bool plain_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // write() may take fewer bytes than asked, so each round goes on from `done`.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A process or counter number as store() writes it: digits only, fewer than ten.
std::optional<unsigned> name_number(std::string_view text) {
    // Nine digits at most fit a 32-bit unsigned and stay positive once cast to pid_t.
    if (text.size() >= 10) return std::nullopt;
    return parse_number<unsigned>(text);
}

// A temporary file that a run killed while saving left behind: the name
// store() gives them, ".NAME.PID.N.tmp", with a process that is gone.
bool left_by_a_gone_run(std::string_view entry, const std::string& name) {
    const std::string head = "." + name + ".";
    constexpr std::string_view kTail = ".tmp";
    // The entry must be longer than head and tail together, which also keeps the length subtracted
    // below from wrapping.
    if (entry.size() <= head.size() + kTail.size() || !entry.starts_with(head) ||
        !entry.ends_with(kTail))
        return false;
    // For the name save.ini, the entry .save.ini.4321.7.tmp leaves 4321.7 here: process 4321,
    // counter 7.
    const std::string_view middle =
        entry.substr(head.size(), entry.size() - head.size() - kTail.size());
    const auto dot = middle.find('.');
    if (dot == std::string_view::npos) return false;
    const auto pid = name_number(middle.substr(0, dot));
    if (!pid || !name_number(middle.substr(dot + 1))) return false;
    // Signal 0 sends nothing and only asks whether the process exists. A pid of 0 would mean our
    // own process group. An error other than ESRCH, such as EPERM, counts as still running.
    return *pid > 0 && ::kill(static_cast<pid_t>(*pid), 0) != 0 && errno == ESRCH;
}

// Whether `path` lies inside `folder` (both canonical).
bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // Compared name by name, so /saves2/a is not inside /saves. The folder itself is not inside
    // either: p has then reached its end.
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return p != path.end();
}

// Closes a descriptor on every way out.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

SaveSession::SaveSession(SaveStore& store, std::filesystem::path file)
    : store_(&store), file_(std::move(file)) {
    if (file_.empty()) return;
    const SaveStore::Pending* pending = store_->pending_for(file_);
    ini_ = pending != nullptr ? pending->ini : store_->load(file_);
}

SaveSession::~SaveSession() {
    // A moved-from session still has open_ set, but its emptied written_ makes close() return
    // before it uses the store.
    if (open_) close();
}

int SaveSession::read(std::string_view section, std::string_view key, int fallback) const {
    store_->own(section, key);
    const auto text = ini_.get(section, key);
    if (!text) return fallback;
    return parse_whole_number(*text).value_or(fallback);
}

void SaveSession::write(std::string_view section, std::string_view key, int value) {
    store_->own(section, key);
    ini_.set(section, key, std::to_string(value));
    written_.push_back({std::string(section), std::string(key), value});
}

bool SaveSession::close() {
    if (!open_) return true;
    open_ = false;
    if (written_.empty()) return true;
    if (file_.empty() || store_->untouchable_.contains(file_) || store_->read_only_) return false;
    const auto trace = [this](const Written& w, bool tentative) {
        const char* event = w.section == kExtraSection ? "extra_save" : "save";
        const nlohmann::ordered_json fields{{"key", w.key}, {"value", w.value}};
        if (tentative) {
            store_->trace_.emit_tentative(event, fields);
        } else {
            store_->trace_.emit(event, fields);
        }
    };
    if (store_->in_moment_) {
        SaveStore::Pending* pending = store_->pending_for(file_);
        if (pending == nullptr) {
            store_->pending_.emplace_back(file_, SaveStore::Pending{});
            pending = &store_->pending_.back().second;
        }
        pending->ini = std::move(ini_);
        store_->trace_.hold();
        for (const Written& w : written_)
            trace(w, true);  // told in its place, once the moment's write is done
        return true;
    }
    if (!store_->write_fitted(file_, ini_)) return false;
    for (const Written& w : written_)
        trace(w, false);
    return true;
}

SaveSession SaveStore::open(std::string_view name) {
    if (!plain_file_name(name)) {
        report_failure("refusing save file name " + shown_word(name));
        return SaveSession(*this, {});
    }
    return SaveSession(*this, folder_ / std::string(name));
}

std::string SaveStore::owned_key(std::string_view section, std::string_view key) {
    std::string k(section);
    k += '\n';
    k += key;
    return k;
}

void SaveStore::own(std::string_view section, std::string_view key) {
    if (!owns(section, key)) owned_.insert(owned_key(section, key));
}

bool SaveStore::owns(std::string_view section, std::string_view key) const {
    return owned_.contains(owned_key(section, key));
}

SaveStore::Pending* SaveStore::pending_for(const std::filesystem::path& file) {
    for (auto& [path, pending] : pending_)
        if (path == file) return &pending;
    return nullptr;
}

void SaveStore::begin_moment() {
    in_moment_ = true;
}

void SaveStore::end_moment() {
    in_moment_ = false;
    if (pending_.empty()) return;
    bool stored = true;
    for (const auto& [file, pending] : pending_)
        stored = write_fitted(file, pending.ini) && stored;
    pending_.clear();
    trace_.release(stored);  // the saves told during the moment, only if they were stored
}

bool SaveStore::write_fitted(const std::filesystem::path& file, const IniText& ini) {
    // Never longer than the reader takes, or the next launch would set it aside;
    // what makes room is never a line of the game's own (what it writes is too).
    const auto fitted = ini.serialize_within(
        kMostFileBytes,
        [this](std::string_view section, std::string_view key) { return owns(section, key); });
    if (!fitted) {
        report_failure(file.string() + ": the game's own lines alone would be over " +
                       limit_text());
        return false;
    }
    if (!store(file, fitted->text)) return false;
    if (fitted->shortened) {
        std::string from;
        for (const std::string& section : fitted->sections)
            from += (from.empty() ? "" : ", ") + (section.empty()
                                                      ? std::string("the lines before any section")
                                                      : "[" + section + "]");
        log_.notice("save file " + file.string() + " would have grown over " + limit_text() + "; " +
                  std::to_string(fitted->left_out) +
                  " lines the game does not use were left out of it, from " + from);
    }
    return true;
}

SaveStore::~SaveStore() {
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

SaveStore::Claim SaveStore::claim() {
    if (lock_fd_ >= 0) return Claim::Owned;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const auto lock = folder_ / kLockName;
    // Never through a link, and never blocking on a pipe put in its place.
    const int fd =
        ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    std::string why;
    if (fd < 0) {
        const int error = errno;
        const auto there = std::filesystem::symlink_status(lock, ec).type();
        if (there == std::filesystem::file_type::not_found) {
            // Nothing could be made there: the folder itself cannot be written.
            read_only_ = true;
            report_failure(folder_.string() + ": " + std::strerror(error));
            return Claim::Unlockable;
        }
        why = there == std::filesystem::file_type::symlink     ? "it is a link"
              : there == std::filesystem::file_type::directory ? "it is a folder"
                                                               : std::strerror(error);
    } else {
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            why = "it is not a plain file";
        } else if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            lock_fd_ = fd;
            return Claim::Owned;
        } else if (errno == EWOULDBLOCK) {
            ::close(fd);
            read_only_ = true;
            not_saving_why_ = "another copy of the game is running on the save folder " +
                              folder_.string() + "; this one plays without saving";
            log_.notice(not_saving_why_);
            return Claim::HeldElsewhere;
        } else {
            why = std::strerror(errno);
        }
        ::close(fd);
    }
    // Without the lock another copy could be writing too: this one never does.
    read_only_ = true;
    not_saving_why_ = "the save folder's lock " + lock.string() + " cannot be taken (" + why +
                      "); this one plays without saving";
    log_.notice(not_saving_why_);
    return Claim::Unlockable;
}

void SaveStore::sweep_left_temps(const std::filesystem::path& file) {
    // insert() reports true the first time a file is seen, so later loads skip the folder scan.
    if (read_only_ || !swept_.insert(file).second) return;
    const std::string name = file.filename().string();
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (left_by_a_gone_run(it->path().filename().string(), name)) {
            // Kept apart from `ec`, so that a failed removal does not end the loop.
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

IniText SaveStore::load(const std::filesystem::path& file) {
    if (untouchable_.contains(file)) return {};
    sweep_left_temps(file);
    const Fd in{open_to_read(file)};
    if (in.fd == kSetAside) return {};
    if (in.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};  // missing: every key defaults
        set_aside(file, std::strerror(errno));
        return {};
    }
    // Asked of the open descriptor, not the path, so the checks concern the very file that is read
    // below.
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) {
        set_aside(file, std::strerror(errno));
        return {};
    }
    if (!S_ISREG(info.st_mode)) {  // a folder, pipe or device there is not ours to move
        leave_alone(file, "is not a plain file");
        return {};
    }
    const std::string too_large = "larger than " + limit_text();
    if (static_cast<std::size_t>(info.st_size) > kMostFileBytes) {
        set_aside(file, too_large);
        return {};
    }
    std::string text;
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            set_aside(file, std::strerror(errno));
            return {};
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // Checked again while reading, as the file may have grown since fstat(). Exactly 262,144
        // bytes still pass.
        if (text.size() > kMostFileBytes) {
            set_aside(file, too_large);
            return {};
        }
    }
    IniText ini = IniText::parse(text);
    if (!ini.understood()) {
        set_aside(file, "not a settings file");
        return {};
    }
    return ini;
}

int SaveStore::open_to_read(const std::filesystem::path& file) {
    // Non-blocking, so that a pipe put in the file's place cannot hang the boot.
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    // O_NOFOLLOW makes a link in the file's place fail with ELOOP. Other failures go back as they
    // are, with errno set for load().
    const int fd = ::open(file.c_str(), kFlags | O_NOFOLLOW);
    if (fd >= 0 || errno != ELOOP) return fd;
    // A link: its lines would be copied into the save, so it is followed only
    // to a file of the folder's own.
    std::error_code ec;
    const auto target = std::filesystem::canonical(file, ec);
    if (ec) {
        // load() tells missing from unreadable by errno, which canonical() reports through `ec`
        // instead.
        errno = ec.value();
        return -1;  // a dangling link reads as missing, a loop as unreadable
    }
    const auto home = std::filesystem::canonical(folder_, ec);
    if (!ec && inside(target, home)) return ::open(target.c_str(), kFlags);
    // The rename moves the link itself; its target stays where it is.
    set_aside(file, "a link to outside the save folder");
    return kSetAside;
}

void SaveStore::leave_alone(const std::filesystem::path& file, const std::string& why) {
    untouchable_.insert(file);
    if (!not_saving_why_.empty()) return;
    not_saving_why_ = "save file " + file.string() + " " + why +
                      "; it is left as it is and progress is kept in memory only";
    log_.notice(not_saving_why_);
}

void SaveStore::set_aside(const std::filesystem::path& file, const std::string& why) {
    const std::string head = "save file " + file.string() + " cannot be read (" + why + ")";
    // The copy that owns the folder decides what happens to its files.
    for (int i = 1; i <= kMostAsideNames && !read_only_; ++i) {
        std::filesystem::path aside = file;
        aside += ".unreadable";
        if (i > 1) {
            aside += '-';
            aside += std::to_string(i);
        }
        std::error_code ec;
        if (std::filesystem::symlink_status(aside, ec).type() !=
            std::filesystem::file_type::not_found)
            continue;
        if (::rename(file.c_str(), aside.c_str()) == 0) {
            log_.notice(head + "; kept as " + aside.filename().string() +
                        ", playing on with defaults");
            return;
        }
        break;
    }
    untouchable_.insert(file);
    log_.notice(head + " and cannot be set aside; it is left as it is, nothing is saved this run");
    if (not_saving_why_.empty()) not_saving_why_ = head + "; nothing is saved this run";
}

bool SaveStore::store(const std::filesystem::path& file, const std::string& text) {
    if (read_only_) return false;  // said once, when the folder was claimed
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // A name of this process's own, created afresh: never a file or link that
    // was already there.
    std::filesystem::path temp;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < kMostTempTries; ++tries) {
        std::string name = ".";
        name.append(file.filename().string()).append(".").append(std::to_string(::getpid()));
        name.append(".").append(std::to_string(++temp_count_)).append(".tmp");
        temp = folder_ / name;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        report_failure(folder_.string() + ": " + std::strerror(errno));
        return false;
    }
    const bool written = write_all(fd, text) && ::fsync(fd) == 0;
    const int saved_errno = errno;
    ::close(fd);
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        const int why = written ? errno : saved_errno;
        ::unlink(temp.c_str());
        report_failure(file.string() + ": " + std::strerror(why));
        return false;
    }
    // The rename itself must reach the disk too.
    const Fd dir{::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
    return true;
}

std::string SaveStore::limit_text() {
    return std::to_string(kMostFileBytes / 1024) + " KB";
}

void SaveStore::report_failure(const std::string& why) {
    if (!not_saving_why_.empty()) return;
    not_saving_why_ = "save folder cannot be written, progress is kept in memory only: " + why;
    log_.notice(not_saving_why_);
}

}  // namespace quenbalo
