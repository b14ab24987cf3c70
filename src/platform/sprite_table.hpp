#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/result.hpp"

namespace quenbalo {

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

enum class ShapeType { None, Rect, Ellipse };

struct SpriteInfo {
    std::string name;
    std::string sheet;             // path relative to the asset folder
    double width = 0, height = 0;  // one frame, room units
    double origin_x = 0, origin_y = 0;
    std::vector<std::pair<int, int>> frames;  // pixel top-left of each frame in the sheet
    ShapeType shape = ShapeType::None;
    Box shape_box;                                  // relative to the frame's top-left
    std::vector<std::pair<double, double>> glyphs;  // fonts: drawn part [left, right] per frame

    int frame_count() const { return static_cast<int>(frames.size()); }
};

// Every picture the game can draw: names, frame counts, sizes, origins and tap shapes.
class SpriteTable {
  public:
    static Result<SpriteTable> load(const std::filesystem::path& file);
    static Result<SpriteTable> parse(std::string_view json_text, const std::string& source);

    void add(SpriteInfo info);
    SpriteId find(std::string_view name) const;  // kNoSprite when unknown
    const SpriteInfo& at(SpriteId id) const { return sprites_.at(static_cast<std::size_t>(id)); }
    int size() const { return static_cast<int>(sprites_.size()); }
    double pixels_per_unit() const { return pixels_per_unit_; }

  private:
    std::vector<SpriteInfo> sprites_;
    std::unordered_map<std::string, SpriteId> by_name_;
    double pixels_per_unit_ = 2.0;
};

}  // namespace quenbalo
