#include "platform/json_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace quenbalo {

Result<std::string> read_text_file(const std::filesystem::path& file, const std::string& named) {
    const std::string name = named.empty() ? file.string() : named;
    std::error_code ec;
    // The error_code form reports a bad path by returning false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec))
        return Result<std::string>::failure(name + ": missing or not a file");
    // Plain stdio: in the page, file streams cost more than the parse itself.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                             &std::fclose);
    // On a null handle the unique_ptr does not call fclose.
    if (!in) return Result<std::string>::failure(name + ": cannot be read");
    std::string text;
    char block[16384];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, in.get())) > 0)
        text.append(block, got);
    // A zero count from fread means either the end or an error; without this test a half-read file
    // would pass as whole.
    if (std::ferror(in.get())) return Result<std::string>::failure(name + ": cannot be read");
    return text;
}

bool write_text_file(const std::filesystem::path& file, const std::string& text, std::string& why) {
    const std::filesystem::path temp = file.string() + ".tmp";
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (!ok) why = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

Result<nlohmann::json> parse_json(const std::string& text, const std::string& source) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return Result<nlohmann::json>::failure(source + ": not valid JSON");
    return doc;
}

}  // namespace quenbalo
