"""Every sound the game plays: name, mixer group, whether the game loops it,
and the peak level it is mastered to (dBFS)."""

VOICES = ["hey", "hello", "thankyou", "sorry", "bye_chica", "bye_chico"]

EFFECTS = ["abrir_tienda", "new_recipe", "goal_reached", "level_failed", "aplausos",
           "aplausos_largos_game_completed", "cling_money", "plop", "click", "riiiiing",
           "maquina"]

TUNES = ["bg", "bg2", "bg3", "bg4", "musica_menu"]

LOOPED = set(TUNES) | {"aplausos_largos_game_completed"}

# Not looped by the mixer but restarted back to back while a drink brews, so
# its end must meet its start just as well.
CHAINED = {"maquina"}

PEAK_DB = {"voice": -1.0, "effect": -1.0, "music": -3.0}

# Dense one-shots would be much louder than the rest at the same peak; above
# this RMS they are turned down so the set sounds even.
MAX_RMS_DB = -14.0

# Sounds heard for seconds on end sit lower still: the drink machine restarts for the whole
# brew (nearly six seconds) and would drown the customers at the one-shots' level.
RMS_DB = {"maquina": -21.0}


def max_rms_db(name):
    return RMS_DB.get(name, MAX_RMS_DB)


def group(name):
    if name in VOICES:
        return "voice"
    if name in TUNES:
        return "music"
    return "effect"


def all_names():
    return VOICES + EFFECTS + TUNES


# Allowed length of each sound in ms: how long the game expects it to last.
LENGTH_MS = dict(
    {n: (400, 1200) for n in VOICES},
    abrir_tienda=(1000, 2000), new_recipe=(1500, 2500), goal_reached=(1200, 1800),
    level_failed=(1700, 2500), aplausos=(2500, 3500),
    aplausos_largos_game_completed=(8000, 12000), cling_money=(300, 500),
    plop=(100, 200), click=(50, 120), riiiiing=(1200, 1800), maquina=(600, 1000),
    **{n: (16000, 40000) for n in TUNES})
