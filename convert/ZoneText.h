#pragma once
// A text zone's file loaded into a QTextDocument for the page renderings and
// the previews, chosen by the file's "File_Style": ".txtf" and ".txts" (our
// rich-text format: Qt rich text HTML written by our editors), ".txt" (read
// as decodeTextFile reads text files, model/TextCodec.h) and ".rtf" (our RTF
// reader).
#include "convert/LayoutLimits.h" // ElementNesting
#include "model/ZoneFiles.h"       // FileStyleValue

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextDocument>

namespace kestrova {

// The document of a zone's text file: the conversion's, the previews' and
// the rich-text editors'. What its rich text names (pictures, backgrounds,
// style sheets) is read here, by our own code, and never by Qt's loader:
// regular files of bounded size only (data: URLs decoded), never a device,
// a pipe, a socket or a directory, and nothing that can block. A relative
// name is looked for in the folder of the file the text came from (never in
// the working folder); with no such folder, it is not read. A picture
// that is not read (missing, of another kind, too large, not a BMP, GIF,
// JPEG or PNG picture) is left out of the picture: it draws nothing, and
// the text around it still shows. What is read and decoded is bounded for
// the document together (kMaxResourceBytes read, kMaxPictureDecodeUnits of
// decoding for every picture tried, whether it decodes or not); a file
// reached by several names (queries, relative and absolute names, links) is
// read and decoded once.
class ZoneTextDocument : public QTextDocument {
public:
    explicit ZoneTextDocument(QObject* parent = nullptr);

    // The folder of the file the text came from (empty: none).
    void setFileFolder(const QString& folder) { m_folder = folder; }
    QString fileFolder() const { return m_folder; }

    // Forgets what was read, before another file is loaded.
    void forgetResources();

    // Whether the bounds of LayoutLimits.h apply to the files loaded into
    // this document (they do unless a test turns them off).
    void setBounds(TextBounds bounds) { m_bounds = bounds; }
    TextBounds bounds() const { return m_bounds; }

    // Where the text is laid out: at which width (the zone's; 0: not known,
    // the narrowest is taken) and whether its lines wrap there. The bound
    // on its height counts its lines as they are laid out there (the
    // editor's reader, ReadZoneRichText, reads by it; LoadZoneTextDocument
    // sets it from what it is given).
    void setLaidOutAt(int width, bool wraps)
    {
        m_laidOutWidth = width;
        m_laidOutWraps = wraps;
    }
    int laidOutWidth() const { return m_laidOutWidth; }
    bool laidOutWraps() const { return m_laidOutWraps; }

    // What the bounds changed of the file last loaded, each a sentence for
    // the operator in the interface language; empty when the file is shown
    // as written. Loading another file forgets it.
    const QStringList& boundsCut() const { return m_boundsCut; }
    void noteBoundsCut(const QString& what)
    {
        if (!m_boundsCut.contains(what))
            m_boundsCut.append(what);
    }

    // The style sheets the parser asks for from now on (linked and imported
    // ones) are read for elements that nest as `nesting` says, and given to
    // it while their work (ElementNesting::styleWork) fits in workLeft; any
    // other sheet is given as empty.
    void holdStyleSheets(const ElementNesting& nesting, qint64 workLeft);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString localPath(const QUrl& name) const;
    // The bytes of a data: URL, or of the regular file at path, within the
    // bytes left to read (none beyond them).
    QByteArray readWithinBudget(const QUrl& name, const QString& path);
    QVariant picture(const QUrl& name);
    QByteArray styleSheet(const QUrl& name);

    QString m_folder;
    TextBounds m_bounds = TextBounds::On;
    int m_laidOutWidth = 0;
    bool m_laidOutWraps = true;
    QStringList m_boundsCut;
    QHash<QString, QVariant> m_pictures;      // by name, by the path read and by the bytes decoded
    QHash<QString, QByteArray> m_styleSheets; // by the path read
    qint64 m_bytesLeft = 0;                   // what may still be read, for all resources together
    qint64 m_decodeUnitsLeft = 0;             // what may still be decoded
    ElementNesting m_nesting;
    qint64 m_styleWorkLeft = 0;
};

// Reads a zone's file: a regular file of bounded size (32 MiB), never a
// device, a pipe or a directory; false when it is anything else.
bool ReadZoneTextFile(const QString& path, QByteArray& data);

// Clears the document and gives it the settings every zone document has:
// no margins, the default face at 12 points without antialiasing, wrapping
// on, vertical placement centred. A ZoneTextDocument forgets its resources.
void PrepareZoneDocument(QTextDocument& doc);

// The document shown for a file that is missing or cannot be read:
// one paragraph "NIL" in red, 9 points.
void MakeNilDocument(QTextDocument& doc);

// Loads the file into the document by its style; what the file names is
// looked for from the file's folder. showStyle 1 (one running line) turns
// wrapping off for ".txtf"/".txts" (".rtf" and ".txt" wrap at the zone's
// width in every rendering). Whatever the style, what the file asks of the
// layout is bounded as LayoutLimits.h says, its height as the document is
// laid out at `width`, the zone's width (0: not known, the narrowest is
// taken; the document keeps both, setLaidOutAt), and boundsCut() tells what
// the bounds changed. Returns false,
// leaving the "NIL" document, when the file is missing, unreadable, of
// another style, an ".rtf" without the "{\rtf" signature, or a
// ".txtf"/".txts" that is not our rich text.
bool LoadZoneTextDocument(ZoneTextDocument& doc, const QString& path, int fileStyle, int showStyle = 0,
                          int width = 0);

// Our rich-text format: the document as Qt rich text HTML (UTF-8) with its
// vertical placement kept in a meta element. Written atomically.
QByteArray ZoneRichTextBytes(const QTextDocument& doc);
bool SaveZoneRichText(const QTextDocument& doc, const QString& path, QString* error = nullptr);
// Reads our rich-text format into the document, as LoadZoneTextDocument reads
// a ".txtf" (the rich-text editor reads through it); false when the bytes are
// not rich text. It is bounded as LayoutLimits.h says (the nesting of
// elements, pictures in a paragraph, the work of style sheets, tables, sizes,
// long words where the text wraps, the layout's height), the text taken as
// laid out where the document says (setLaidOutAt), and boundsCut() tells
// what the bounds changed. What it names is looked for from the document's
// file folder.
bool ReadZoneRichText(const QByteArray& bytes, ZoneTextDocument& doc);

} // namespace kestrova
