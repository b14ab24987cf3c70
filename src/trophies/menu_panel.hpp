#pragma once

#include <string_view>

#include "shell/game_entity.hpp"

namespace quenbalo::game {

class RecordKeeper;

// A panel over the menu: pops in on a veil that covers the whole screen and
// captures every tap and the Back key; closes by its cross, by a tap outside it
// or by the Back key.
class MenuPanel : public GameEntity {
  public:
    static constexpr int kPopSteps = 30;
    static constexpr int kCloseSteps = 12;

    void create() override;
    void step() override;
    void tap(double px, double py) override;
    void draw(Canvas& canvas) override;
    void dump_fields(nlohmann::json& out) const override;

  protected:
    explicit MenuPanel(std::string_view picture) : picture_(picture) {}
    // Draws what the panel shows over its picture; numbers only once it stands still.
    virtual void draw_content(Canvas& canvas) = 0;
    // A tap at panel point (u, v) once the panel stands still; true when the panel's content
    // took it (the panel then stays open).
    virtual bool take_tap(double u, double v) {
        (void)u, (void)v;
        return false;
    }

    // A frame of `sprite` whose top-left lands on panel point (u, v).
    void put(Canvas& canvas, std::string_view sprite, int frame, double u, double v) const;
    // A number in the game's number font, its left or centre at panel point (u, v) top.
    void number(Canvas& canvas, std::string_view text, double u, double v, bool centred) const;
    const RecordKeeper* keeper() const;
    bool still() const { return !closing_ && age_ >= kPopSteps; }

  private:
    double pop() const;
    void close();

    std::string_view picture_;
    int age_ = 0;
    bool closing_ = false;
    int closing_age_ = 0;
};

}  // namespace quenbalo::game
