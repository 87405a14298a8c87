# The plain text editor of the zones' ".txt" files: a changed text written
# over a file that could not be read whole.
ROWS = [
    ("Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the "
     "changed text writes it as shown, and those parts of the file are lost.\nSave the changed text? No closes "
     "the editor and leaves the file as it is.",
     "文本文件 %1 中有部分内容无法作为文本读取,已显示为替换字符。保存修改后的文本会按显示的内容写入,文件中的这些部分将会丢失。\n"
     "保存修改后的文本吗?选择“否”将关闭编辑器并保持文件不变。",
     "文字檔 %1 中有部分內容無法作為文字讀取,已顯示為替代字元。儲存修改後的文字會依顯示的內容寫入,檔案中的這些部分將會遺失。\n"
     "要儲存修改後的文字嗎?選擇「否」將關閉編輯器並保持檔案不變。",
     "텍스트 파일 %1의 일부를 텍스트로 읽을 수 없어 대체 문자로 표시했습니다. 변경한 텍스트를 저장하면 표시된 그대로 "
     "기록되며 파일의 해당 부분은 사라집니다.\n변경한 텍스트를 저장하시겠습니까? [아니요]를 선택하면 편집기를 닫고 파일을 "
     "그대로 둡니다.",
     "テキスト ファイル %1 の一部はテキストとして読み取れなかったため、置換文字で表示しています。変更したテキストを保存すると"
     "表示どおりに書き込まれ、ファイルのその部分は失われます。\n変更したテキストを保存しますか? [いいえ] を選ぶとエディターを"
     "閉じ、ファイルはそのまま残ります。",
     "Certaines parties du fichier texte %1 n'ont pas pu être lues comme du texte et sont affichées sous forme de "
     "caractères de remplacement. Enregistrer le texte modifié l'écrit tel qu'il est affiché, et ces parties du "
     "fichier sont perdues.\nEnregistrer le texte modifié ? Non ferme l'éditeur et laisse le fichier tel quel.",
     "Часть текстового файла %1 не удалось прочитать как текст, она показана символами замены. При сохранении "
     "изменённого текста он будет записан так, как показан, и эти части файла будут потеряны.\nСохранить "
     "изменённый текст? «Нет» закрывает редактор и оставляет файл без изменений.",
     "บางส่วนของไฟล์ข้อความ %1 ไม่สามารถอ่านเป็นข้อความได้ จึงแสดงเป็นอักขระแทนที่ การบันทึกข้อความที่แก้ไขจะเขียนตามที่แสดง "
     "และส่วนเหล่านั้นของไฟล์จะสูญหาย\nบันทึกข้อความที่แก้ไขหรือไม่ การเลือก \"ไม่\" จะปิดตัวแก้ไขและคงไฟล์ไว้ตามเดิม",
     "تعذّرت قراءة أجزاء من الملف النصي %1 كنص، وهي معروضة كأحرف بديلة. يؤدي حفظ النص المعدَّل إلى كتابته كما هو "
     "معروض، وتُفقد تلك الأجزاء من الملف.\nهل تريد حفظ النص المعدَّل؟ يؤدي اختيار «لا» إلى إغلاق المحرر وترك الملف "
     "كما هو.",
     "Teile der Textdatei %1 konnten nicht als Text gelesen werden und werden als Ersatzzeichen angezeigt. Beim "
     "Speichern wird der geänderte Text so geschrieben, wie er angezeigt wird, und diese Teile der Datei gehen "
     "verloren.\nGeänderten Text speichern? Nein schließt den Editor und lässt die Datei unverändert.",
     "Algunas partes del archivo de texto %1 no se pudieron leer como texto y se muestran como caracteres de "
     "sustitución. Al guardar el texto modificado se escribe tal como se muestra y esas partes del archivo se "
     "pierden.\n¿Guardar el texto modificado? No cierra el editor y deja el archivo como está.",
     "Partes do arquivo de texto %1 não puderam ser lidas como texto e são mostradas como caracteres de "
     "substituição. Salvar o texto alterado o grava como é mostrado, e essas partes do arquivo são perdidas.\n"
     "Salvar o texto alterado? Não fecha o editor e deixa o arquivo como está.",
     "Một số phần của tệp văn bản %1 không đọc được dưới dạng văn bản và được hiển thị bằng ký tự thay thế. Lưu văn "
     "bản đã sửa sẽ ghi văn bản như đang hiển thị, và các phần đó của tệp sẽ bị mất.\nLưu văn bản đã sửa? Chọn "
     "Không sẽ đóng trình soạn thảo và giữ nguyên tệp.",
     "Daļas no teksta faila %1 nevarēja nolasīt kā tekstu, un tās ir parādītas kā aizstājējrakstzīmes. Saglabājot "
     "mainīto tekstu, tas tiek ierakstīts tā, kā parādīts, un šīs faila daļas tiek zaudētas.\nVai saglabāt mainīto "
     "tekstu? Nē aizver redaktoru un atstāj failu nemainītu."),
]
