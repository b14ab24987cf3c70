#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/result.hpp"

namespace quenbalo {

// Reads a whole text file; the error names the file, as `named` when given.
Result<std::string> read_text_file(const std::filesystem::path& file,
                                   const std::string& named = {});

// Writes a whole text file: a temporary file beside it, synced, then renamed into place, never
// through a link; a kill leaves the old file or the new one. False with `why` on failure.
bool write_text_file(const std::filesystem::path& file, const std::string& text, std::string& why);

// Parses JSON text; the error names `source`.
Result<nlohmann::json> parse_json(const std::string& text, const std::string& source);

}  // namespace quenbalo
