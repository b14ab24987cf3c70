#pragma once

#include <string>
#include <string_view>

namespace board {

// Empty when the name may go on the board, else why not, in one line.
std::string name_problem(std::string_view name);

// A client id is 32 lowercase or uppercase hex digits, made on the device.
bool is_client_id(std::string_view id);

}  // namespace board
