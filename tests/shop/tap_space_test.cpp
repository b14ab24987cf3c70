// The small targets near the corners, as a finger finds them: apart from each other and
// clear of the screen edge, where rounded corners and camera cut-outs clip a phone's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/restock_fixture.hpp"

namespace quenbalo::test {
namespace {

constexpr double kEdgeMargin = 4;
constexpr double kGap = 2;  // a finger between two targets lands on neither

Box box_of(const World& w, const std::string& kind) {
    const Entity* e = w.first(kind);
    if (e == nullptr || !e->bbox()) {
        ADD_FAILURE() << kind << " has no tap box";
        return {};
    }
    return *e->bbox();
}

bool apart(const Box& a, const Box& b) {
    return a.right + kGap <= b.left || b.right + kGap <= a.left || a.bottom + kGap <= b.top ||
           b.bottom + kGap <= a.top;
}

void expect_clear_of_the_edges(const Box& b, const std::string& kind) {
    EXPECT_GE(b.left, kEdgeMargin) << kind;
    EXPECT_GE(b.top, kEdgeMargin) << kind;
    EXPECT_LE(b.right, 854 - kEdgeMargin) << kind;
    EXPECT_LE(b.bottom, 480 - kEdgeMargin) << kind;
}

TEST(TapSpaceTest, PhoneMusicButtonAndSodaSignDoNotTouch) {
    ShopWorld g;
    // The music button at its largest, before its first wobble shrinks it.
    const std::vector<std::string> column{"telefono", "btn_musica", "maquina_bebidas"};
    for (std::size_t i = 0; i < column.size(); ++i)
        for (std::size_t j = i + 1; j < column.size(); ++j)
            EXPECT_TRUE(apart(box_of(*g.world, column[i]), box_of(*g.world, column[j])))
                << column[i] << " and " << column[j];
    for (const char* kind : {"telefono", "btn_musica", "btn_pausa"})
        expect_clear_of_the_edges(box_of(*g.world, kind), kind);
    // Seat 4's bubble takes taps of its own.
    EXPECT_TRUE(apart(box_of(*g.world, "btn_pausa"), box_of(*g.world, "bocadillo4")));
}

TEST(TapSpaceTest, PanelButtonsStayOnScreen) {
    ShopWorld g(20);
    g.open_panel();
    g.run(20);  // popped in
    for (const char* kind : {"cerrar_cartel_comprar", "ok_cartel_comprar"})
        expect_clear_of_the_edges(box_of(*g.world, kind), kind);
    for (int n = 1; n <= 12; ++n) {
        const std::string kind = "comprar_comida" + std::to_string(n);
        expect_clear_of_the_edges(box_of(*g.world, kind), kind);
    }
}

}  // namespace
}  // namespace quenbalo::test
