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

    double centre_x() const { return (left + right) / 2; }
    double centre_y() const { return (top + bottom) / 2; }
};

enum class ShapeType { None, Rect, Ellipse };

// The part of a frame its sheet holds (the rest is clear), in room units from the frame's top-left.
struct FrameCut {
    double x = 0, y = 0, width = 0, height = 0;
};

struct SpriteInfo {
    std::string name;
    std::string sheet;                      // path relative to the asset folder
    std::vector<std::string> frame_sheets;  // each frame's sheet, when they are not all on `sheet`
    double width = 0, height = 0;           // one frame, room units
    double origin_x = 0, origin_y = 0;
    std::vector<std::pair<int, int>> frames;  // pixel top-left of each frame's cut in the sheet
    std::vector<FrameCut> cuts;               // each frame's cut; none when frames are whole
    ShapeType shape = ShapeType::None;
    Box shape_box;                                  // relative to the frame's top-left
    std::vector<std::pair<double, double>> glyphs;  // fonts: drawn part [left, right] per frame

    int frame_count() const { return static_cast<int>(frames.size()); }
    FrameCut cut_of(std::size_t frame) const {
        return frame < cuts.size() ? cuts[frame] : FrameCut{0, 0, width, height};
    }
    const std::string& sheet_of_frame(std::size_t frame) const {
        return frame < frame_sheets.size() ? frame_sheets[frame] : sheet;
    }
};

// A picture file holding frames of several sprites.
struct SheetInfo {
    std::string file;              // as the sprites name it; see SpriteTable::file_at_scale
    bool opaque = false;           // every pixel opaque, so it can be drawn without blending
    bool first = false;            // needed by the first frame, so it loads before the rest
    bool on_request = false;       // only some runs draw it; it loads only when asked for
    double width = 0, height = 0;  // room units; 0 when the index does not say
    std::vector<int> rooms;        // the rooms that show it; empty for every room
    bool when_drawn = false;       // one frame of several a room picks from: loads once drawn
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
    // Sheet pixels per room unit that frame positions are given in.
    double pixels_per_unit() const { return pixels_per_unit_; }
    // Sheet pixels per unit the art comes in, smallest first; empty when the
    // sheets come in one size only, at pixels_per_unit(), under their own names.
    const std::vector<int>& scales() const { return scales_; }
    // Every sheet, in the order they should load.
    const std::vector<SheetInfo>& sheets() const { return sheets_; }
    // Where a sheet is at a scale: "sprites/N.png" at 2 is "sprites/2x/N.png".
    std::string file_at_scale(const std::string& sheet, int scale) const;

  private:
    void list_sheets_of(const SpriteInfo& info);

    std::vector<SpriteInfo> sprites_;
    std::vector<int> scales_;
    std::vector<SheetInfo> sheets_;
    std::unordered_map<std::string, SpriteId> by_name_;
    double pixels_per_unit_ = 2.0;
};

}  // namespace quenbalo
