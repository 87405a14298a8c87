# The design surface and the position and size fields of the zone sheets.
ROWS = [
    ("X", "X坐标", "X座標", "X 좌표", "X座標", "X", "X", "X", "س",
     "X", "X", "X", "X", "X"),
    ("Y", "Y坐标", "Y座標", "Y 좌표", "Y座標", "Y", "Y", "Y", "ص",
     "Y", "Y", "Y", "Y", "Y"),
]
