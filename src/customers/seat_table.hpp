/*
 * Holds the names, positions and throw speeds that set the five seats apart, so the customer,
 * bubble, note and coin code can be written once and given a seat number. The row's position in
 * the table is that number.
 */
#pragma once

#include <array>
#include <string_view>

#include "shell/game_state.hpp"

namespace quenbalo::game {

// What differs between the five seats; everything else is the same kind.
struct Seat {
    std::string_view customer, bubble, bar;
    std::array<std::string_view, 3> icons;
    std::string_view note, coin;
    double note_x, note_y;     // also the coins' origin
    std::string_view station;  // the waitress serves from in front of it
    // Added to the station's y for a tap on the customer or on the bubble.
    double customer_offset, bubble_offset;
    // Sideways speeds bring the chains down close together: in about 62 steps seat 0's coins go
    // from x 163 to about 535, and seat 4's from 756 to about 539.
    double coin_vspeed, coin_hspeed;
};

inline constexpr std::array<Seat, kTables> kSeats{{
    {"cliente0",
     "bocadillo0",
     "barra0",
     {"p01", "p02", "p03"},
     "dinero0",
     "monedas0",
     163,
     206,
     "comida12",
     20,
     20,
     -15,
     6},
    {"cliente1",
     "bocadillo1",
     "barra1",
     {"p11", "p12", "p13"},
     "dinero1",
     "monedas1",
     307,
     188,
     "comida10",
     15,
     20,
     -14,
     3.65},
    {"cliente2",
     "bocadillo2",
     "barra2",
     {"p21", "p22", "p23"},
     "dinero2",
     "monedas2",
     465,
     189,
     "comida8",
     10,
     20,
     -14,
     1.25},
    {"cliente3",
     "bocadillo3",
     "barra3",
     {"p31", "p32", "p33"},
     "dinero3",
     "monedas3",
     608,
     197,
     "comida9",
     15,
     20,
     -15,
     -1.1},
    {"cliente4",
     "bocadillo4",
     "barra4",
     {"p41", "p42", "p43"},
     "dinero4",
     "monedas4",
     756,
     218,
     "comida11",
     20,
     20,
     -15,
     -3.5},
}};

// `n` must be 0 to kTables - 1; the index is not checked.
inline const Seat& seat(int n) {
    return kSeats[static_cast<std::size_t>(n)];
}

}  // namespace quenbalo::game
