#include "board/share_settings.hpp"

#include <algorithm>
#include <cstdio>
#include <random>

#include "board/share_names.hpp"
#include "platform/save_store.hpp"

namespace quenbalo::board {

std::string ShareSettings::client_hex() const {
    char hex[33];
    std::snprintf(hex, sizeof hex, "%08x%08x%08x%08x", client[0], client[1], client[2], client[3]);
    return hex;
}

std::optional<Sharing> ShareSettings::sharing() const {
    if (!on || !has_client()) return std::nullopt;
    return Sharing{name_text(name_code), client_hex()};
}

ShareSettings read_share_settings(SaveStore& save, const std::string& file) {
    const SaveSession s = save.open(file);
    ShareSettings out;
    out.on = s.read(kExtraSection, kExtraShare, 0) == 1;
    out.name_code = std::max(0, s.read(kExtraSection, kExtraName, 0) - 1);
    for (std::size_t i = 0; i < kExtraClient.size(); ++i)
        out.client[i] = static_cast<std::uint32_t>(s.read(kExtraSection, kExtraClient[i], 0));
    return out;
}

void write_share_settings(SaveStore& save, const std::string& file, const ShareSettings& in) {
    SaveSession s = save.open(file);
    s.write(kExtraSection, kExtraShare, in.on ? 1 : 0);
    s.write(kExtraSection, kExtraName, in.name_code + 1);
    for (std::size_t i = 0; i < kExtraClient.size(); ++i)
        s.write(kExtraSection, kExtraClient[i], static_cast<int>(in.client[i]));
    s.close();
}

std::array<std::uint32_t, 4> new_client_id() {
    std::random_device entropy;
    std::array<std::uint32_t, 4> id{};
    while (id == std::array<std::uint32_t, 4>{})
        for (auto& part : id)
            part = entropy();
    return id;
}

}  // namespace quenbalo::board
