"""The cast: every voice line is espeak-ng speech reshaped by sox into a
cartoon character. One row per line; each gets its own voice so the diner
does not sound like one robot."""

import subprocess

# name: (text, espeak voice, espeak pitch 0-99, words per minute, sox effects)
CAST = {
    # a bright, eager customer waving for attention
    "hey": ("Hey!", "en-us+Annie", 72, 175,
            ["pitch", "280", "bend", "0.05,120,0.15"]),
    # a chirpy regular walking in
    "hello": ("Hello!", "en-us+Andy", 60, 165,
              ["pitch", "380", "equalizer", "1200", "1q", "+2"]),
    # a happy lady getting her order
    "thankyou": ("Thank you!", "en-us+anika", 68, 165,
                 ["pitch", "220", "tempo", "1.05"]),
    # a let-down customer leaving hungry: slow, low and sagging
    "sorry": ("Sorry...", "en-us+m3", 38, 100,
              ["pitch", "120", "bend", "0.22,-320,0.35", "lowpass", "5200"]),
    "bye_chica": ("Bye!", "en-us+belinda", 82, 160,
                  ["pitch", "420"]),
    "bye_chico": ("Bye!", "en-us+m1", 48, 160,
                  ["pitch", "170", "equalizer", "400", "1q", "+2"]),
}

TRIM = ["silence", "1", "0.005", "-45d", "reverse", "silence", "1", "0.005", "-45d", "reverse"]
# The trimmed speech starts and stops on a syllable: ease it in and out so no line
# starts hard or ends in a click.
EASE = ["fade", "h", "0.012", "-0", "0.06"]
# evened out, presence lift, no rumble, and a small room so it sits with the music;
# the room gets silence to ring out into (make_sounds eases the very ends)
POLISH = ["compand", "0.004,0.12", "-70,-70,-40,-28,-20,-13,0,-7", "0", "-90", "0.01",
          "highpass", "140", "equalizer", "2800", "1.2q", "+3",
          "pad", "0.01", "0.12", "reverb", "15", "50", "30", "100", "0", "-8"]


def render(name, tmpdir):
    """Speak the line and return the path of a 44.1 kHz mono 16-bit WAV."""
    text, voice, pitch, wpm, shape = CAST[name]
    raw = "%s/%s_raw.wav" % (tmpdir, name)
    shaped = "%s/%s_shaped.wav" % (tmpdir, name)
    out = "%s/%s_voice.wav" % (tmpdir, name)
    subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(wpm),
                    "-w", raw, text], check=True)
    subprocess.run(["sox", "-D", raw, "-b", "16", "-c", "1", shaped] + TRIM
                   + ["gain", "-8", "rate", "-v", "44100"] + shape, check=True)
    # a second pass: the fades need the trimmed length
    subprocess.run(["sox", "-D", shaped, out] + EASE + POLISH + ["norm", "-3"], check=True)
    return out
