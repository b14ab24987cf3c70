#include "board/board_address.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace quenbalo::board {
namespace {

bool host_char(unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-';
}
bool path_char(unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.';
}

// 127.0.0.0/8 by its numbers: a name that only starts so (127.example.org) is anywhere.
bool loopback(std::string_view host) {
    return host == "localhost" ||
           (host.rfind("127.", 0) == 0 && std::all_of(host.begin(), host.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
            }));
}

}  // namespace

std::string BoardAddress::origin() const {
    return std::string(tls ? "https://" : "http://") + host + ":" + std::to_string(port);
}

Result<BoardAddress> parse_board_address(std::string_view text) {
    using R = Result<BoardAddress>;
    BoardAddress a;
    std::string_view rest;
    if (text.rfind("https://", 0) == 0) {
        a.tls = true;
        rest = text.substr(8);
    } else if (text.rfind("http://", 0) == 0) {
        rest = text.substr(7);
    } else {
        return R::failure("the board's address must start with https:// (or http:// on loopback)");
    }
    const std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    std::string_view path = slash == std::string_view::npos ? "" : rest.substr(slash);
    const std::size_t colon = authority.find(':');
    a.host = std::string(authority.substr(0, colon));
    a.port = a.tls ? 443 : 80;
    if (colon != std::string_view::npos) {
        const std::string_view p = authority.substr(colon + 1);
        const auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), a.port);
        if (ec != std::errc() || end != p.data() + p.size() || a.port < 1 || a.port > 65535)
            return R::failure("the board's address has a bad port");
    }
    if (a.host.empty() || a.host.size() > 253 ||
        !std::all_of(a.host.begin(), a.host.end(), [](unsigned char c) { return host_char(c); }))
        return R::failure("the board's address has a bad host name");
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    if (!std::all_of(path.begin(), path.end(), [](unsigned char c) { return path_char(c); }) ||
        path.find("..") != std::string_view::npos)
        return R::failure("the board's address may hold only a plain path after the host");
    a.prefix = std::string(path);
    // Scores and names would cross the network in the clear.
    if (!a.tls && !loopback(a.host))
        return R::failure("the board's address must use https:// unless it is on this machine");
    return a;
}

}  // namespace quenbalo::board
