#include "platform/sprite_table.hpp"

#include <algorithm>

#include "platform/json_file.hpp"
#include "platform/start_stage.hpp"

namespace quenbalo {
namespace {

using nlohmann::json;

bool is_number_pair(const json& j) {
    return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}

Result<SpriteInfo> parse_sprite(const std::string& name, const json& j, const std::string& where) {
    auto fail = [&](const std::string& what) {
        return Result<SpriteInfo>::failure(where + ": sprite \"" + name + "\": " + what);
    };
    if (!j.is_object()) return fail("not an object");
    SpriteInfo info;
    info.name = name;
    if (!j.contains("sheet") || !j["sheet"].is_string()) return fail("missing \"sheet\"");
    info.sheet = j["sheet"].get<std::string>();
    if (!j.contains("size") || !is_number_pair(j["size"])) return fail("missing \"size\"");
    info.width = j["size"][0].get<double>();
    info.height = j["size"][1].get<double>();
    if (info.width <= 0 || info.height <= 0) return fail("size must be positive");
    if (j.contains("origin")) {
        if (!is_number_pair(j["origin"])) return fail("bad \"origin\"");
        info.origin_x = j["origin"][0].get<double>();
        info.origin_y = j["origin"][1].get<double>();
    }
    if (!j.contains("frames") || !j["frames"].is_array() || j["frames"].empty())
        return fail("missing \"frames\"");
    for (const auto& f : j["frames"]) {
        if (!is_number_pair(f)) return fail("bad frame position");
        info.frames.emplace_back(f[0].get<int>(), f[1].get<int>());
    }
    if (j.contains("frame_sheets")) {
        const auto& list = j["frame_sheets"];
        if (!list.is_array() || list.size() != info.frames.size())
            return fail("\"frame_sheets\" must name one sheet a frame");
        for (const auto& f : list) {
            if (!f.is_string()) return fail("\"frame_sheets\" must name one sheet a frame");
            info.frame_sheets.push_back(f.get<std::string>());
        }
    }
    if (j.contains("cuts")) {
        const auto& list = j["cuts"];
        if (!list.is_array() || list.size() != info.frames.size())
            return fail("\"cuts\" must give one cut a frame");
        for (const auto& c : list) {
            if (!c.is_array() || c.size() != 4 ||
                !std::all_of(c.begin(), c.end(), [](const json& v) { return v.is_number(); }))
                return fail("a cut is four numbers: left, top, width, height");
            const FrameCut cut{c[0].get<double>(), c[1].get<double>(), c[2].get<double>(),
                               c[3].get<double>()};
            if (cut.x < 0 || cut.y < 0 || cut.width <= 0 || cut.height <= 0 ||
                cut.x + cut.width > info.width || cut.y + cut.height > info.height)
                return fail("a cut must lie inside its frame");
            info.cuts.push_back(cut);
        }
    }
    if (j.contains("shape") && !j["shape"].is_null()) {
        const auto& s = j["shape"];
        const std::string type = s.value("type", "none");
        if (type == "rect") {
            info.shape = ShapeType::Rect;
        } else if (type == "ellipse") {
            info.shape = ShapeType::Ellipse;
        } else if (type != "none") {
            return fail("unknown shape type \"" + type + "\"");
        }
        if (info.shape != ShapeType::None) {
            const auto& b = s.value("box", json::array());
            if (!b.is_array() || b.size() != 4) return fail("shape needs a 4-number \"box\"");
            for (const auto& v : b)
                if (!v.is_number()) return fail("shape box must be numbers");
            info.shape_box = {b[0].get<double>(), b[1].get<double>(), b[2].get<double>(),
                              b[3].get<double>()};
        }
    }
    if (j.contains("glyphs")) {
        for (const auto& g : j["glyphs"]) {
            if (!is_number_pair(g)) return fail("bad glyph extent");
            info.glyphs.emplace_back(g[0].get<double>(), g[1].get<double>());
        }
    }
    return info;
}

}  // namespace

Result<SpriteTable> SpriteTable::load(const std::filesystem::path& file) {
    auto text = read_text_file(file);
    if (!text) return Result<SpriteTable>::failure(text.error());
    return parse(*text, file.string());
}

Result<SpriteTable> SpriteTable::parse(std::string_view json_text, const std::string& source) {
    auto doc = parse_json(std::string(json_text), source);
    if (!doc) return Result<SpriteTable>::failure(doc.error());
    next_start_stage();  // the largest table: read in one task, taken in in the next
    if (!doc->is_object() || !doc->contains("sprites") || !(*doc)["sprites"].is_object())
        return Result<SpriteTable>::failure(source + ": missing \"sprites\" object");
    SpriteTable table;
    table.pixels_per_unit_ = doc->value("pixels_per_unit", 2.0);
    if (table.pixels_per_unit_ <= 0)
        return Result<SpriteTable>::failure(source + ": \"pixels_per_unit\" must be positive");
    if (doc->contains("scales")) {
        const auto& scales = (*doc)["scales"];
        if (!scales.is_array() || scales.empty())
            return Result<SpriteTable>::failure(source + ": \"scales\" must be a list of numbers");
        for (const auto& v : scales) {
            if (!v.is_number_integer() || v.get<int>() < 1)
                return Result<SpriteTable>::failure(source + ": bad scale in \"scales\"");
            table.scales_.push_back(v.get<int>());
        }
        std::sort(table.scales_.begin(), table.scales_.end());
    }
    if (doc->contains("sheets")) {
        const auto& sheets = (*doc)["sheets"];
        if (!sheets.is_array())
            return Result<SpriteTable>::failure(source + ": \"sheets\" must be a list");
        for (const auto& sh : sheets) {
            if (!sh.is_object() || !sh.contains("file") || !sh["file"].is_string())
                return Result<SpriteTable>::failure(source + ": a sheet without a \"file\"");
            SheetInfo info;
            info.file = sh["file"].get<std::string>();
            info.opaque = sh.value("opaque", false);
            info.first = sh.value("first", false);
            info.on_request = sh.value("on_request", false);
            if (sh.contains("size") && is_number_pair(sh["size"])) {
                info.width = sh["size"][0].get<double>();
                info.height = sh["size"][1].get<double>();
            }
            if (sh.contains("rooms")) {
                if (!sh["rooms"].is_array())
                    return Result<SpriteTable>::failure(source +
                                                        ": a sheet's \"rooms\" must be a list");
                for (const auto& r : sh["rooms"]) {
                    if (!r.is_number_integer())
                        return Result<SpriteTable>::failure(source +
                                                            ": bad room in a sheet's \"rooms\"");
                    info.rooms.push_back(r.get<int>());
                }
            }
            info.when_drawn = sh.value("when_drawn", false);
            table.sheets_.push_back(std::move(info));
        }
    }
    for (const auto& [name, j] : (*doc)["sprites"].items()) {
        auto info = parse_sprite(name, j, source);
        if (!info) return Result<SpriteTable>::failure(info.error());
        table.add(std::move(*info));
    }
    return table;
}

// The slash stays with the folder, so a bare "N.png" at 2 becomes "2x/N.png". The scale is not
// checked against scales_, and without scales the name comes back unchanged.
std::string SpriteTable::file_at_scale(const std::string& sheet, int scale) const {
    if (scales_.empty()) return sheet;
    const auto slash = sheet.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : sheet.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? sheet : sheet.substr(slash + 1);
    return folder + std::to_string(scale) + "x/" + name;
}

void SpriteTable::list_sheets_of(const SpriteInfo& info) {
    // A sheet the list leaves out loads after the listed ones, blended. The
    // sprites before this one have theirs listed already: the table is read
    // once per sprite, not once per sprite for each sprite.
    const auto list = [&](const std::string& file) {
        const bool listed = std::any_of(sheets_.begin(), sheets_.end(),
                                        [&](const SheetInfo& s) { return s.file == file; });
        if (!listed) sheets_.push_back({file, false, false, false, 0, 0, {}, false});
    };
    list(info.sheet);
    for (const std::string& file : info.frame_sheets)
        list(file);
}

void SpriteTable::add(SpriteInfo info) {
    const auto it = by_name_.find(info.name);
    if (it != by_name_.end()) {
        sprites_[static_cast<std::size_t>(it->second)] = std::move(info);
        list_sheets_of(sprites_[static_cast<std::size_t>(it->second)]);
        return;
    }
    const SpriteId id = static_cast<SpriteId>(sprites_.size());
    by_name_.emplace(info.name, id);
    sprites_.push_back(std::move(info));
    list_sheets_of(sprites_.back());
}

// The map is keyed by std::string with the default hash, so the view has to be copied for the
// lookup.
SpriteId SpriteTable::find(std::string_view name) const {
    const auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? kNoSprite : it->second;
}

}  // namespace quenbalo
