"""musica_menu: the welcome. Warm, unhurried C major; flute over e-piano and vibes."""

TUNE = {
    "tempo": 98, "swing": 0.58, "seed": 505, "room": 1.0,
    "chords": """Cmaj7 | Am7 | Dm7 | G7 | Em7 | A7 | Dm7 | G7 |
                 Fmaj7 | Fm6 | Em7 | A7 | Dm7 | G7 | C6 Am7 | Dm7 G7""",
    "parts": [
        {"inst": "flute", "pan": 0.56, "gain": 0.34, "send": 0.45, "legato": 0.95,
         "notes": """E5:1 G5:.5 B5:1.5 A5:.5 G5:.5 |
                     C6:1.5 B5:.5 A5:1 r:.5 G5:.5 |
                     F5:1 A5:.5 C6:1.5 B5:.5 A5:.5 |
                     G5:3 r:1 |
                     r:.5 E5:.5 G5:.5 B5:1.5 D6:1 |
                     C#6:1.5 B5:.5 A5:1 G5:1 |
                     F5:.5 E5:.5 D5:.5 F5:.5 A5:1 C6:1 |
                     B5:2 r:1.5 G5:.5 |
                     A5:1 C6:.5 E6:1.5 D6:.5 C6:.5 |
                     Ab5:1.5 C6:.5 D6:1 C6:1 |
                     B5:1 G5:.5 E5:1.5 D5:.5 E5:.5 |
                     G5:1 C#5:.5 E5:.5 A5:2 |
                     A5:1 F5:.5 A5:.5 C6:1 D6:1 |
                     B5:1.5 A5:.5 G5:1 F5:1 |
                     E5:1.5 G5:.5 A5:1 C6:1 |
                     D6:1 C6:.5 A5:.5 B5:1 D5:1"""},
        {"inst": "epiano", "pan": 0.4, "gain": 0.3, "send": 0.35, "range": (52, 67),
         "rhythm": [[(0, 2.5, .5), (2.5, 1.5, .38)], [(0, 1.5, .48), (2, 2, .4)]]},
        {"inst": "vibes", "pan": 0.7, "gain": 0.4, "send": 0.4, "range": (64, 79),
         "drop_root": True, "strum": 0.5,
         "rhythm": [[(0, 1.5, .5)], [(2, 1.5, .45)]]},
        {"inst": "softbass", "pan": 0.5, "gain": 0.32, "low": 36, "legato": 0.9,
         "pattern": ["R:2 5:1.5 A:.5", "R:1.5 R:.5 5:2", "R:2 5:1.5 A:.5", "R:2 5:1.5 A:.5",
                     "R:2 5:1.5 A:.5", "R:1.5 R:.5 5:2", "R:2 5:1.5 A:.5", "R:2 5:1.5 A:.5",
                     "R:2 5:1.5 A:.5", "R:1.5 R:.5 5:2", "R:2 5:1.5 A:.5", "R:2 5:1.5 A:.5",
                     "R:2 5:1.5 A:.5", "R:2 5:1.5 A:.5", "R:1.5 5:.5 R:1.5 A:.5",
                     "R:1.5 5:.5 R:1.5 A:.5"]},
        {"drum": "brush", "pan": 0.45, "gain": 0.45, "send": 0.15,
         "pattern": ["....o.......o...", "....o.......o.g."]},
        {"drum": "kick", "pan": 0.5, "gain": 0.55,
         "pattern": ["o.......g.......", "o.......g.....g."]},
        {"drum": "shaker", "pan": 0.66, "gain": 0.22,
         "pattern": ["g.o.g.o.g.o.g.o."]},
        {"drum": "ride", "pan": 0.62, "gain": 0.19, "send": 0.1,
         "pattern": ["x...o.o.x...o.o."]},
    ],
}
