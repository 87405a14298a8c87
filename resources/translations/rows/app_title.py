# The window title: the program's name, the same in every language.
ROWS = [
    ("Kestrova 2016",) + ("Kestrova 2016",) * 13,
]
