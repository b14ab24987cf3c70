/*
 * Reads rooms from JSON, checking the required fields before converting them, and serves lookups
 * by number or name. Loading passes the file's text to the parser, which builds a table room by
 * room; a failed check gives up the whole table, so no partly filled one is returned.
 */
#include "platform/room_table.hpp"

#include "platform/json_file.hpp"

namespace quenbalo {

Result<RoomTable> RoomTable::load(const std::filesystem::path& file) {
    auto text = read_text_file(file);
    if (!text) return Result<RoomTable>::failure(text.error());
    return parse(*text, file.string());
}

Result<RoomTable> RoomTable::parse(std::string_view json_text, const std::string& source) {
    auto doc = parse_json(std::string(json_text), source);
    if (!doc) return Result<RoomTable>::failure(doc.error());
    if (!doc->is_object() || !doc->contains("rooms") || !(*doc)["rooms"].is_array())
        return Result<RoomTable>::failure(source + ": missing \"rooms\" array");
    RoomTable table;
    for (const auto& r : (*doc)["rooms"]) {
        if (!r.is_object() || !r.contains("number") || !r["number"].is_number_integer() ||
            !r.contains("name") || !r["name"].is_string())
            return Result<RoomTable>::failure(source + ": a room needs \"number\" and \"name\"");
        RoomDef room;
        room.number = r["number"].get<int>();
        room.name = r["name"].get<std::string>();
        // A room without "entities" is valid and gets none; a missing x or y becomes 0.
        for (const auto& e : r.value("entities", nlohmann::json::array())) {
            if (!e.is_object() || !e.contains("kind") || !e["kind"].is_string())
                return Result<RoomTable>::failure(source + ": room \"" + room.name +
                                                  "\": an entity needs a \"kind\"");
            room.entities.push_back(
                {e["kind"].get<std::string>(), e.value("x", 0.0), e.value("y", 0.0)});
        }
        // Going through add() means a later room with the same number replaces the earlier one.
        table.add(std::move(room));
    }
    return table;
}

// Replacing in place keeps the room's position and leaves at most one room per number.
void RoomTable::add(RoomDef room) {
    for (auto& r : rooms_) {
        if (r.number == room.number) {
            r = std::move(room);
            return;
        }
    }
    rooms_.push_back(std::move(room));
}

// The pointer refers into the table, so adding the same number again overwrites what it points at.
const RoomDef* RoomTable::find(int number) const {
    for (const auto& r : rooms_)
        if (r.number == number) return &r;
    return nullptr;
}

// Names are not kept unique; the first match in table order is returned.
const RoomDef* RoomTable::find(std::string_view name) const {
    for (const auto& r : rooms_)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace quenbalo
