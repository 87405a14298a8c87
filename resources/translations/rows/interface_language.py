# The captions of the prompt's buttons where Qt's own catalogue has none for
# the language, and Qt's layout direction marker: Arabic lays the windows out
# right to left.

# (English source, zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv)
ROWS = [
    ("Yes", "是", "是", "예", "はい", "Oui", "Да", "ใช่", "نعم",
     "Ja", "Sí", "Sim", "Có", "Jā"),
    ("No", "否", "否", "아니요", "いいえ", "Non", "Нет", "ไม่", "لا",
     "Nein", "No", "Não", "Không", "Nē"),
    ("Save", "保存", "儲存", "저장", "保存", "Enregistrer", "Сохранить", "บันทึก", "حفظ",
     "Speichern", "Guardar", "Salvar", "Lưu", "Saglabāt"),
]

# (Qt context, source, comment, en, zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv)
QT_ROWS = [
    ("QGuiApplication", "QT_LAYOUT_DIRECTION", "",
     "LTR", "LTR", "LTR", "LTR", "LTR", "LTR", "LTR", "LTR", "RTL", "LTR", "LTR", "LTR", "LTR", "LTR"),
]
