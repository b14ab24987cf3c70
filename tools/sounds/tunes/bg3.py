"""bg3: the relaxed groove. A-dorian funk, muted trumpet over clav and e-piano."""

TUNE = {
    "tempo": 105, "seed": 303, "room": 0.7,
    "chords": """Am7 | D9 | Am7 | D9 | Fmaj7 | E7 | Am7 | D9 |
                 Am7 | D9 | Cmaj7 | Fmaj7 | Dm7 | E7sus4 E7 | Am7 | D9""",
    "parts": [
        {"inst": "trumpet", "pan": 0.55, "gain": 0.6, "send": 0.35, "legato": 0.88,
         "notes": """r:1 E5:.5 G5:.5 A5:.75 G5:.25 E5:.5 D5:.5 |
                     E5:1.5 r:.5 F#5:.25 A5:.25 r:.5 C6:.5 A5:.5 |
                     G5:1 E5:.5 D5:.5 C5:.5 A4:1.5 |
                     r:2 F#5:.5 E5:.5 D5:.5 E5:.5 |
                     A5:1.5 G5:.5 F5:.5 E5:.5 C5:1 |
                     B4:.5 D5:.5 E5:.5 G#5:1 B5:.5 r:1 |
                     A5:.75 G5:.25 E5:.5 G5:1 E5:.5 D5:.5 C5:.5 |
                     D5:2 r:2 |
                     r:.5 A5:.5 C6:.5 A5:.5 G5:.75 E5:.25 G5:1 |
                     F#5:.5 E5:.5 D5:1 r:1 A4:.5 C5:.5 |
                     E5:1.5 G5:.5 B5:1 A5:.5 G5:.5 |
                     A5:2 G5:.5 F5:.5 E5:.5 C5:.5 |
                     D5:.5 F5:.5 A5:.5 C6:1 A5:.5 F5:1 |
                     E5:1 A5:1 G#5:1 B5:1 |
                     A5:1.5 G5:.5 E5:.5 D5:.5 C5:1 |
                     D5:.5 E5:.5 F#5:.5 A5:1.5 r:1"""},
        {"inst": "clav", "pan": 0.7, "gain": 0.5, "send": 0.1, "range": (60, 74),
         "drop_root": True, "legato": 0.7,
         "rhythm": [[(0.5, .25, .6), (1.25, .25, .45), (1.75, .25, .6),
                     (2.5, .25, .55), (3.25, .25, .45), (3.75, .25, .6)]]},
        {"inst": "epiano", "pan": 0.3, "gain": 0.33, "send": 0.3, "range": (52, 67),
         "drop_root": True,
         "rhythm": [[(0, 1.75, .45), (2, 1.75, .38)], [(0, 3.5, .45)]]},
        {"inst": "synthbass", "pan": 0.5, "gain": 0.38, "low": 33, "legato": 0.8,
         "pattern": ["R:.75 R:.25 r:.5 8:.25 r:.25 b7:.5 5:.5 r:.5 R:.5",
                     "R:.75 r:.25 R:.25 5:.25 r:.5 8:.5 b7:.5 5:.5 A:.5"]},
        {"drum": "kick", "pan": 0.5, "gain": 0.4,
         "pattern": ["x.....x..x......", "x.....x..x....o."]},
        {"drum": "snare", "pan": 0.48, "gain": 0.65, "send": 0.15,
         "pattern": ["....x..g.g..x...", "....x..g.g..x..g", "....x..g.g..x...",
                     "....x..g.g..x.gg"]},
        {"drum": "hat", "pan": 0.62, "gain": 0.4,
         "pattern": ["xgogxgogxgogxgog", "xgogxgogxgogxg.."]},
        {"drum": "ohat", "pan": 0.62, "gain": 0.3,
         "pattern": ["................", "..............o."]},
    ],
}
