#include "customers/customer_moods.hpp"

#include <algorithm>
#include <string>

#include "customers/customer.hpp"
#include "customers/customers.hpp"
#include "customers/seat_table.hpp"
#include "platform/kind_cast.hpp"

namespace quenbalo::game {
namespace {

constexpr int kDrink = 0;   // the drink's item
constexpr int kDepth = -4;  // over the customers, the tables and the waitress
constexpr int kWorriedBelow = 1400, kCrossBelow = 600;  // steps of patience left
constexpr int kFadeSteps = 20;
// From the seat's note: the face beside her head, the word on her table, under the
// penalty rising from her.
constexpr double kMoodDx = 42, kMoodDy = -84, kWordDy = -4;
constexpr double kWordHalf = 110, kRoomWidth = 854, kEdge = 4;

bool has(const Items& items, int item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

LossWord wrong_serve_word(const ServedWrong& serve) {
    if (has(serve.missing, kDrink)) return LossWord::NoSoda;
    if (has(serve.extra, kDrink)) return LossWord::NotMySoda;
    if (serve.extra.empty()) return LossWord::DishMissing;
    return LossWord::WrongDish;
}

Mood mood_of(int patience_left) {
    if (patience_left < kCrossBelow) return Mood::Cross;
    return patience_left < kWorriedBelow ? Mood::Worried : Mood::Content;
}

void CustomerMoods::create() {
    depth = kDepth;
    customers_ = customer_kinds(world());
    face_ = world().sprites().find("customer_mood");
    words_ = world().sprites().find("loss_words");
    events_.start(world());
}

void CustomerMoods::step() {
    for (auto& said : said_)
        if (said && ++said->age >= kWordSteps) said.reset();
    events_.read(world(), [&](const GameEvent& event) {
        if (const auto* wrong = std::get_if<ServedWrong>(&event))
            said_[static_cast<std::size_t>(wrong->seat)] = Said{wrong_serve_word(*wrong)};
        if (const auto* left = std::get_if<LeftUnserved>(&event))
            said_[static_cast<std::size_t>(left->seat)] = Said{LossWord::TooSlow};
    });
}

std::optional<Mood> CustomerMoods::shown_mood(int s) const {
    // One who got up unserved or was served wrong leaves cross.
    if (said_[static_cast<std::size_t>(s)]) return Mood::Cross;
    const Customer* her = customer_at(s);
    if (her == nullptr || !her->seated() || her->served() || her->patience_left() < 0)
        return std::nullopt;
    return mood_of(her->patience_left());
}

void CustomerMoods::draw(Canvas& canvas) {
    for (int s = 0; s < kTables; ++s) {
        const Seat& place = seat(s);
        const auto& said = said_[static_cast<std::size_t>(s)];
        const Customer* her = customer_at(s);
        const bool waiting =
            her != nullptr && her->seated() && !her->served() && her->patience_left() >= 0;
        // One who got up unserved or was served wrong leaves cross.
        if (waiting || said) {
            SpriteDraw face;
            face.sprite = face_;
            face.frame = static_cast<int>(said ? Mood::Cross : mood_of(her->patience_left()));
            face.x = place.note_x + kMoodDx;
            face.y = place.note_y + kMoodDy;
            if (said)
                face.alpha = std::clamp((kWordSteps - said->age) / double{kFadeSteps}, 0.0, 1.0);
            canvas.sprite(face);
        }
        if (!said) continue;
        SpriteDraw word;
        word.sprite = words_;
        word.frame = static_cast<int>(said->word);
        word.x = std::clamp(place.note_x, kWordHalf + kEdge, kRoomWidth - kWordHalf - kEdge);
        word.y = place.note_y + kWordDy;
        word.alpha = std::clamp((kWordSteps - said->age) / double{kFadeSteps}, 0.0, 1.0);
        canvas.sprite(word);
    }
}

const Customer* CustomerMoods::customer_at(int seat) const {
    return kind_cast<Customer>(world().first(customers_[static_cast<std::size_t>(seat)]));
}

void CustomerMoods::dump_fields(nlohmann::json& out) const {
    nlohmann::json words = nlohmann::json::array(), moods = nlohmann::json::array();
    for (int s = 0; s < kTables; ++s) {
        const auto& said = said_[static_cast<std::size_t>(s)];
        words.push_back(said ? static_cast<int>(said->word) : -1);
        const auto mood = shown_mood(s);
        moods.push_back(mood ? static_cast<int>(*mood) : -1);
    }
    out["words"] = words;
    out["moods"] = moods;
}

}  // namespace quenbalo::game
