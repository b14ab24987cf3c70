"""Where things stand in the restaurant room; the backdrop, the props and rooms.json all read this."""

W, H = 854, 480
# Table-top centres (the money-note positions) of seats 0..4.
TABLES = [(163, 206), (307, 188), (465, 189), (608, 197), (756, 218)]
# Serving station of each seat, and the waitress's y offset there.
SEAT_STATION = [12, 10, 8, 9, 11]

WINDOW_TOP, WINDOW_BOTTOM = 20, 116
WINDOW_LEFT, WINDOW_RIGHT = 100, 790
MULLIONS = [235, 386, 537, 682]
WALL_BASE = 176            # where the floor starts
RAIL_TOP, RAIL_EDGE, RAIL_BOTTOM = 292, 308, 336
RAIL_LEFT, RAIL_RIGHT = 122, 806
COUNTER_TOP, COUNTER_EDGE = 376, 404   # counter surface, then its front face
MOSTRADOR_BOTTOM = 446     # the counter front drawn over the waitress stops above the plates

STATION_ROW_Y = 308        # dish stations 8..12, x-aligned with their seats' tables
COUNTER_STATION_Y = 392    # dish stations 1..7 sit on the counter top
COUNTER_STATION_X = [206, 290, 374, 458, 542, 626, 700]
MACHINE = (48, 295)        # its x + 75 = 123 is where the waitress uses it
PICKUP = (53, 237)         # the drink glass in the niche of the machine's front (props.NICHE)
BASURA = (822, 404)
# The top-left column: phone, then the music button, then the machine's SODA sign (from y 147),
# each with its own tap box and a margin from the screen edge.
TELEFONO = (40, 36)
# On the window post between seats 1 and 2, in the gap their bubbles and bars leave.
RELOJ = (386, 31)
# Clear of the right edge (rounded corners, camera cut-outs) and above seat 4's bubble.
BTN_PAUSA = (814, 34)
BTN_MUSICA = (40, 108)
LABEL_Y = 458
# The score label bounces about its own point when coins land: that point is its plate's centre.
LABEL_DAY_X, LABEL_SCORE_X, LABEL_GOAL_X = 150, 488, 666
CARTEL_DAY_Y = 112

# Seat pieces (the character artist's pictures: customer origin at the bottom centre, bubble origin
# at the centre of its round body with the tail tip 31 below, bar origin at its centre).
CUSTOMER_H = 92
BUBBLE_TAIL = 31
BUBBLE_TOP = 24
BAR_GAP = 9
ICON_STEP = 30
# Seat 4's bar sits a little left of its bubble's middle, so that it stands clear of the pause button.
BAR_NUDGE = {4: -10}


def seat(n):
    """Positions of seat n's customer, bubble, bar and three order icons."""
    tx, ty = TABLES[n]
    cy = ty - 12
    by = cy - CUSTOMER_H - BUBBLE_TAIL + 4
    bar_y = by - BUBBLE_TOP - BAR_GAP
    icons = [(tx + (k - 1) * ICON_STEP, by) for k in range(3)]
    return {"cliente": (tx, cy), "bocadillo": (tx, by), "barra": (tx + BAR_NUDGE.get(n, 0), bar_y),
            "icons": icons}


def station_pos(n):
    """Room position of dish station n (1..12)."""
    if 1 <= n <= 7:
        return COUNTER_STATION_X[n - 1], COUNTER_STATION_Y
    seat_of = SEAT_STATION.index(n)
    return TABLES[seat_of][0], STATION_ROW_Y


WAITRESS_START = (427, COUNTER_STATION_Y - 50)

MENU = {
    "titulo": (427, 90), "btn_play": (427, 322), "cambiar_dia_desde_menu": (150, 276),
    "btn_achievements": (640, 322), "btn_leaderboard": (748, 322), "btn_exit": (806, 46),
    "btn_musica": (50, 432),
}
FINAL = {
    # Banknotes shower over the whole width; each waits its own random time before it falls.
    "billetes": [40, 125, 210, 300, 385, 470, 555, 640, 725, 810],
    "chica": (748, 464), "btn_menu2": (66, 424),
}
