"""bg2: bouncy bossa in G. Marimba tune over nylon guitar, clave and shaker."""

TUNE = {
    "tempo": 126, "seed": 202, "room": 0.9,
    "chords": """Gmaj7 | G6 | Am7 | D9 | Am7 | D7 | Bm7 | E7 |
                 Am7 | D7 | Cmaj7 | Cm6 | Bm7 | E7 | Am7 | D7""",
    "parts": [
        {"inst": "marimba", "pan": 0.6, "gain": 0.85, "send": 0.3,
         "notes": """B5:.5 A5:.5 B5:1 D6:.5 B5:1 r:.5 |
                     A5:.5 G5:.5 E5:1 D5:1.5 r:.5 |
                     r:.5 E5:.5 G5:.5 A5:.5 C6:1 B5:.5 A5:.5 |
                     F#5:1.5 E5:.5 D5:1 r:1 |
                     C6:.5 B5:.5 C6:1 E6:.5 C6:1 r:.5 |
                     B5:.5 A5:.5 F#5:1 D5:1.5 r:.5 |
                     r:.5 D5:.5 F#5:.5 A5:.5 B5:1 A5:.5 F#5:.5 |
                     G#5:1.5 B5:.5 D6:1 r:1 |
                     C6:1 B5:.5 A5:.5 G5:.5 E5:1 r:.5 |
                     F#5:.5 A5:.5 C6:1 B5:.5 A5:1 r:.5 |
                     G5:.5 E5:.5 G5:.5 B5:1 A5:.5 G5:1 |
                     Eb5:1.5 G5:.5 A5:1 r:1 |
                     F#5:.5 D5:.5 F#5:.5 A5:1 F#5:.5 D5:1 |
                     E5:.5 G#5:.5 B5:.5 D6:1 B5:.5 G#5:1 |
                     A5:.5 C6:.5 E6:.5 D6:1 C6:.5 A5:1 |
                     F#5:1 A5:.5 C6:.5 B5:1 A5:1"""},
        {"inst": "flute", "pan": 0.4, "gain": 0.25, "send": 0.4, "transpose": -12,
         "notes": """r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 |
                     C6:1 B5:.5 A5:.5 G5:.5 E5:1 r:.5 |
                     F#5:.5 A5:.5 C6:1 B5:.5 A5:1 r:.5 |
                     G5:.5 E5:.5 G5:.5 B5:1 A5:.5 G5:1 |
                     Eb5:1.5 G5:.5 A5:1 r:1 |
                     F#5:.5 D5:.5 F#5:.5 A5:1 F#5:.5 D5:1 |
                     E5:.5 G#5:.5 B5:.5 D6:1 B5:.5 G#5:1 |
                     A5:.5 C6:.5 E6:.5 D6:1 C6:.5 A5:1 |
                     F#5:1 A5:.5 C6:.5 B5:1 A5:1"""},
        {"inst": "nylon", "pan": 0.35, "gain": 0.65, "send": 0.2, "range": (52, 67),
         "drop_root": True, "strum": 0.02, "legato": 0.85,
         "rhythm": [[(0, .5, .6), (1, .5, .5), (2.5, .5, .55), (3.5, .5, .5)],
                    [(0.5, .5, .55), (2, .5, .55), (3, 1, .5)]]},
        {"inst": "softbass", "pan": 0.5, "gain": 0.31, "send": 0.05, "low": 36, "legato": 0.9,
         "pattern": ["R:1.5 5:.5 5:1.5 R:.5", "R:1.5 5:.5 -4:1.5 A:.5"]},
        {"drum": "rim", "pan": 0.62, "gain": 0.5, "send": 0.2,
         "pattern": ["x.....x.....x...", "....x.....x....."]},
        {"drum": "shaker", "pan": 0.72, "gain": 0.25,
         "pattern": ["xgogxgogxgogxgog"]},
        {"drum": "kick", "pan": 0.5, "gain": 0.32,
         "pattern": ["x.....o.x.....o."]},
        {"drum": "conga", "pan": 0.3, "gain": 0.34, "send": 0.1,
         "pattern": ["......o.....x.o.", "..o...o.....x..."]},
        {"drum": "congahi", "pan": 0.25, "gain": 0.32, "send": 0.1,
         "pattern": ["...o.......o....", "...o...o.......o"]},
    ],
}
