"""bg4: rush hour. Brisk straight eights in D, xylophone running over pumping piano."""

TUNE = {
    "tempo": 168, "seed": 404, "room": 0.6,
    "chords": """D | Bm7 | G | A7 | D | Bm7 | Em7 | A7 |
                 G | A | F#m7 | Bm7 | Em7 | A7 | D Bm7 | Em7 A7""",
    "parts": [
        {"inst": "xylo", "pan": 0.6, "gain": 0.68, "send": 0.25,
         "notes": """F#5:.5 A5:.5 D6:.5 A5:.5 F#5:.5 A5:.5 D6:1 |
                     D6:.5 C#6:.5 B5:.5 A5:.5 F#5:1 D5:1 |
                     G5:.5 B5:.5 D6:.5 B5:.5 G5:.5 B5:.5 D6:.5 E6:.5 |
                     C#6:1 B5:.5 A5:.5 G5:.5 E5:.5 C#5:1 |
                     D5:.5 F#5:.5 A5:.5 D6:.5 F#6:1 E6:.5 D6:.5 |
                     B5:.5 D6:.5 F#6:.5 D6:.5 B5:1 A5:1 |
                     G5:.5 B5:.5 E6:.5 D6:.5 B5:.5 G5:.5 E5:1 |
                     A5:.5 B5:.5 C#6:.5 E6:.5 G6:1 r:1 |
                     B5:.5 A5:.5 G5:.5 A5:.5 B5:.5 D6:.5 B5:1 |
                     C#6:.5 B5:.5 A5:.5 B5:.5 C#6:.5 E6:.5 C#6:1 |
                     A5:.5 C#6:.5 E6:.5 C#6:.5 A5:.5 F#5:.5 A5:1 |
                     B5:.5 D6:.5 F#6:1 E6:.5 D6:.5 B5:1 |
                     E6:.5 D6:.5 B5:.5 G5:.5 E5:.5 G5:.5 B5:1 |
                     C#6:.5 E6:.5 G6:.5 E6:.5 C#6:.5 A5:.5 G5:1 |
                     F#5:.5 A5:.5 D6:1 D6:.5 B5:.5 F#5:1 |
                     G5:.5 B5:.5 E6:1 C#6:.5 E6:.5 A5:.5 E5:.5"""},
        {"inst": "brass", "pan": 0.4, "gain": 0.4, "send": 0.25, "legato": 0.6,
         "notes": """r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:4 | r:2.5 E5:.5 G5:.5 C#5:.5 |
                     D5:1.5 B4:2.5 | E5:1.5 C#5:2.5 | C#5:1.5 A4:2.5 | D5:1.5 F#5:2.5 |
                     B4:1.5 D5:2.5 | C#5:1.5 E5:2.5 | r:4 | r:2.5 E5:.5 G5:.5 C#5:.5"""},
        {"inst": "piano", "pan": 0.38, "gain": 0.26, "send": 0.15, "range": (57, 72),
         "drop_root": True, "legato": 0.6,
         "rhythm": [[(0.5, .5, .55), (1.5, .5, .5), (2.5, .5, .55), (3.5, .5, .5)]]},
        {"inst": "upright", "pan": 0.5, "gain": 0.37, "low": 33, "legato": 0.7,
         "pattern": ["R:.5 R:.5 5:.5 R:.5 8:.5 R:.5 5:.5 A:.5",
                     "R:.5 R:.5 5:.5 8:.5 R:.5 R:.5 5:.5 A:.5"]},
        {"drum": "kick", "pan": 0.5, "gain": 0.32,
         "pattern": ["x.......x.x.....", "x.......x.x...o."]},
        {"drum": "snare", "pan": 0.47, "gain": 0.52, "send": 0.12,
         "pattern": ["....x.......x...", "....x.......x...", "....x.......x...",
                     "....x.......x.xx"]},
        {"drum": "hat", "pan": 0.64, "gain": 0.36,
         "pattern": ["x.o.x.o.x.o.x.o."]},
        {"drum": "shaker", "pan": 0.3, "gain": 0.16,
         "pattern": ["gogogogogogogogo"]},
    ],
}
