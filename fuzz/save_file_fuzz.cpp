// Any bytes as the save file: reading never crashes, a game that starts from
// them reads every key as a number or its default, and what it writes back
// reads back as written.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/debug_log.hpp"
#include "platform/ini_text.hpp"
#include "platform/save_store.hpp"
#include "platform/trace.hpp"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        // Memory-backed where there is such a folder: every write is fsynced.
        const std::filesystem::path shm("/dev/shm");
        std::error_code ec;
        const auto base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        auto d = base / ("quenbalo-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenbalo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The reader alone: a rewrite of what it read reads the same again.
    const IniText once = IniText::parse(text);
    const std::string written = once.serialize();
    if (IniText::parse(written).serialize() != written) std::abort();

    // The store over a file holding those bytes.
    std::error_code ec;
    std::filesystem::remove_all(folder(), ec);
    std::filesystem::create_directories(folder());
    std::ofstream(folder() / "quenbalo.ini", std::ios::binary)
        .write(text.data(), static_cast<long>(size));
    Trace trace;
    DebugLog log(trace);
    SaveStore store(folder(), trace, log);
    {
        SaveSession s = store.open("quenbalo.ini");
        const int day = s.read("data", "nivel", 1);
        s.write("data", "nivel", day + 1);
        s.write("data", "hscore", 77);
        s.close();
    }
    SaveSession again = store.open("quenbalo.ini");
    if (again.read("data", "hscore", -1) != 77) std::abort();
    return 0;
}
