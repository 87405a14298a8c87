#pragma once
// The editors of the image/text zones' ".txtf" (text) and ".txts"
// (subtitle) files: a rich-text dialog in which the operator types the text
// and sets its font, size, bold, italic, underline, alignment, vertical
// position and colour, the colours limited to what the screen can show. The
// text is laid out as wide as the zone (a subtitle is one running line) on
// black, as the sign shows it. It saves our rich-text format (Qt rich text,
// ZoneText.h).
#include "convert/RichTextCompare.h" // RichTextAspects

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTextEdit>

#include <functional>

class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QTextCharFormat;
class QToolButton;

namespace kestrova {

class TColorComboBox;
class ZoneTextDocument;

// The text field of the editor. In a subtitle (one running line) Return
// starts no new paragraph and pasted line breaks become blanks; pasted text
// comes in plain, taking the format where it lands (but a bookmark's name). Its document is a zone
// document, so that what a file names is read as the conversion reads it.
class TZoneTextEdit : public QTextEdit {
public:
    explicit TZoneTextEdit(bool oneLine, QWidget* parent = nullptr);

    ZoneTextDocument* zoneDocument() const { return m_document; }
    // Gives the view the room the field has now (a field not shown yet
    // gets it when it is shown, or when its scroll bars next change, which
    // lays its text out again).
    void fitView() { setViewportMargins(viewportMargins()); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool m_oneLine;
    ZoneTextDocument* m_document;
};

class TRichTextEditor : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Text, Subtitle };

    // screenColor: "Screen_color" (the colours offered); areaWidth: the
    // zone's width, at which a text is wrapped.
    TRichTextEditor(Kind kind, int screenColor, int areaWidth, QWidget* parent = nullptr);

    // Opens the file: an existing file is read (also for a new entry whose
    // name is taken), a missing one starts empty. False, with the reason,
    // when the file is there but cannot be read as our rich text, or the
    // text checker refuses it (convert/check/TextChecker.h); the editor
    // must then not be shown, so that saving cannot overwrite it.
    bool openFile(const QString& path, QString* error = nullptr);
    QString fileName() const { return m_path; }

    // Called with the file name after every successful save.
    void setSavedHandler(std::function<void(const QString& path)> handler) { m_onSaved = std::move(handler); }

    // Saves the text (with a size typed in the size field and not applied
    // yet); on failure the operator is told and false is returned
    // (the dialog stays open with the text). A text the operator did not
    // change, or changed back to what was read, is not written: the file
    // keeps its own bytes (a file that is not there yet is made). A text
    // that our rich text cannot hold as it is shown (the file would read
    // back otherwise) is written only when
    // the operator, told what will be lost, agrees; a file that another
    // program (or another editor) changed since the editor read it is
    // written over only when the operator, told so, agrees; otherwise
    // nothing is written and false is returned.
    bool save();

    // Whether the text differs from what the file held when it was read
    // (compared as it draws, whatever was typed and undone in between); a
    // text whose file was not there is changed once anything was done to it.
    bool changed() const;

    // ---- controls (member names are their object names) ----
    TZoneTextEdit* rte_Text = nullptr;
    QFontComboBox* rte_Font = nullptr;
    QComboBox* rte_Size = nullptr;
    QToolButton* rte_Bold = nullptr;
    QToolButton* rte_Italic = nullptr;
    QToolButton* rte_Underline = nullptr;
    QToolButton* rte_AlignLeft = nullptr;
    QToolButton* rte_AlignCenter = nullptr;
    QToolButton* rte_AlignRight = nullptr;
    TColorComboBox* rte_Color = nullptr;
    QComboBox* rte_VAlign = nullptr;
    QPushButton* rte_Save = nullptr;
    QPushButton* rte_Cancel = nullptr;

public Q_SLOTS:
    void reject() override;

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildUi();
    void applyView();
    void showVPosition();
    void retranslateUi();
    void mergeFormat(const QTextCharFormat& format);
    void applyTypedSize(bool backToText);
    void applySize(int size, bool backToText);
    bool sizeDiffers(int size) const;
    bool changedOnDisk() const;
    void showFormat(const QTextCharFormat& format);
    void showAlignment();
    void saveAndClose();

    Kind m_kind;
    int m_screenColor;
    int m_areaWidth;
    QString m_path;
    QByteArray m_read; // the file's bytes as read (or as last saved)
    bool m_wasRead = false;
    bool m_sizeTyped = false; // the size field holds a size typed and not applied yet
    bool m_sizeListClosing = false; // the size field's list has just closed (for a size picked, or none)
    std::function<void(const QString&)> m_onSaved;
};

} // namespace kestrova
