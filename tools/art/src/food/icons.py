"""iconos_comida: the 13 item icons, 24 x 24 units, frame = item index (0 the drink)."""
import dishes
from style import THIN, doc

SIZE = 24
ORIGIN = (12, 12)


def sprite(index):
    return doc(SIZE, SIZE, dishes.draw(index, 0, 0, SIZE, THIN))
