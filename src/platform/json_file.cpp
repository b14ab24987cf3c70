#include "platform/json_file.hpp"

#include <fstream>
#include <sstream>

namespace quenbalo {

Result<std::string> read_text_file(const std::filesystem::path& file, const std::string& named) {
    const std::string name = named.empty() ? file.string() : named;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return Result<std::string>::failure(name + ": missing or not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result<std::string>::failure(name + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Result<nlohmann::json> parse_json(const std::string& text, const std::string& source) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return Result<nlohmann::json>::failure(source + ": not valid JSON");
    return doc;
}

}  // namespace quenbalo
