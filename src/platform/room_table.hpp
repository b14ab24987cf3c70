#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.hpp"

namespace quenbalo {

struct Placement {
    std::string kind;
    double x = 0, y = 0;
};

struct RoomDef {
    int number = 0;
    std::string name;
    std::vector<Placement> entities;  // created in this order when the room starts
};

// The rooms as data: each room's initial entities and their positions.
class RoomTable {
  public:
    static Result<RoomTable> load(const std::filesystem::path& file);
    static Result<RoomTable> parse(std::string_view json_text, const std::string& source);

    void add(RoomDef room);
    const RoomDef* find(int number) const;
    const RoomDef* find(std::string_view name) const;
    const std::vector<RoomDef>& all() const { return rooms_; }

  private:
    std::vector<RoomDef> rooms_;
};

}  // namespace quenbalo
