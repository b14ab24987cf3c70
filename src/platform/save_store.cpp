#include "platform/save_store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/json_file.hpp"

namespace quenbalo {
namespace {

bool plain_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

SaveSession::SaveSession(SaveStore& store, std::filesystem::path file)
    : store_(&store), file_(std::move(file)) {
    if (file_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) return;  // missing: every key defaults
    if (auto text = read_text_file(file_)) ini_ = IniText::parse(*text);
}

SaveSession::~SaveSession() {
    if (open_) close();
}

int SaveSession::read(std::string_view section, std::string_view key, int fallback) const {
    const auto text = ini_.get(section, key);
    if (!text) return fallback;
    return parse_whole_number(*text).value_or(fallback);
}

void SaveSession::write(std::string_view section, std::string_view key, int value) {
    ini_.set(section, key, std::to_string(value));
    written_.emplace_back(std::string(key), value);
}

bool SaveSession::close() {
    if (!open_) return true;
    open_ = false;
    if (written_.empty()) return true;
    if (file_.empty()) return false;
    if (!store_->store(file_, ini_.serialize())) return false;
    for (const auto& [key, value] : written_)
        store_->trace_.emit("save", {{"key", key}, {"value", value}});
    return true;
}

SaveSession SaveStore::open(std::string_view name) {
    if (!plain_file_name(name)) {
        report_failure("refusing save file name \"" + std::string(name) + "\"");
        return SaveSession(*this, {});
    }
    return SaveSession(*this, folder_ / std::string(name));
}

bool SaveStore::store(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path temp = folder_ / ("." + file.filename().string() + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void SaveStore::report_failure(const std::string& why) {
    if (failure_reported_) return;
    failure_reported_ = true;
    log_.line("save folder cannot be written, progress is kept in memory only: " + why);
}

}  // namespace quenbalo
