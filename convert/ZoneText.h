#pragma once
// A text zone's file loaded into a QTextDocument for the page renderings and
// the previews, chosen by the file's "File_Style": ".txtf" and ".txts" (our
// rich-text format: Qt rich text HTML written by our editors), ".txt" (read
// as decodeTextFile reads text files, model/TextCodec.h) and ".rtf" (our RTF
// reader).
#include "convert/check/TextChecker.h" // TextCheckRequest
#include "model/ZoneFiles.h"              // FileStyleValue

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <functional>

namespace kestrova {

// Whether a zone file is measured first by the text checker
// (check/TextChecker.h) before it is read: always in the program. A file the
// checker does not pass is refused whole; one it passes is read as written.
// Tests read files unchecked too, as Qt's own parser and our RTF reader
// read them, to compare against.
enum class TextBounds { On, Off };

// The document of a zone's text file: the conversion's, the previews' and
// the rich-text editors'. What its rich text names (pictures, backgrounds,
// style sheets) is read here, by our own code, and never by Qt's loader:
// regular files of bounded size only (data: URLs decoded), never a device,
// a pipe, a socket or a directory, and nothing that can block. A relative
// name is looked for in the folder of the file the text came from (never in
// the working folder); with no such folder, it is not read. A picture
// that is not read (missing, of another kind, larger than a zone file's
// pictures may be, not a BMP, GIF, JPEG or PNG picture) draws nothing, and
// the text around it still shows. A file reached by several names
// (queries, relative and absolute names, links) is read and decoded once.
class ZoneTextDocument : public QTextDocument {
public:
    explicit ZoneTextDocument(QObject* parent = nullptr);

    // The folder of the file the text came from (empty: none).
    void setFileFolder(const QString& folder) { m_folder = folder; }
    QString fileFolder() const { return m_folder; }

    // Forgets what was read, before another file is loaded.
    void forgetResources();

    // Whether the files loaded into this document are measured by the text
    // checker first (they are unless a test turns it off, and in the checker
    // itself).
    void setBounds(TextBounds bounds) { m_bounds = bounds; }
    TextBounds bounds() const { return m_bounds; }
    // Who waits while the checker measures a file loaded into this document:
    // the window (by default) or a send's conversion.
    void setCheckLane(TextCheckLane lane) { m_lane = lane; }
    TextCheckLane checkLane() const { return m_lane; }

    // Where the text is laid out: at which width (the zone's; 0: not known)
    // and whether its lines wrap there (LoadZoneTextDocument sets it from
    // what it is given; the editor's writer reads its own text back alike).
    void setLaidOutAt(int width, bool wraps)
    {
        m_laidOutWidth = width;
        m_laidOutWraps = wraps;
    }
    int laidOutWidth() const { return m_laidOutWidth; }
    bool laidOutWraps() const { return m_laidOutWraps; }

    // Why the file last loaded was refused, a sentence for the operator in
    // the interface language (TextCheckRefusal); empty when it was read.
    // Loading another file forgets it.
    const QString& refusal() const { return m_refusal; }
    void setRefusal(const QString& why) { m_refusal = why; }

    // What the text checker watches while it reads a text: every name a
    // file is looked for by (there or not; as written, made absolute, before
    // links on its way are followed), and the work on every
    // picture (reading, telling apart and decoding its bytes), begun and
    // done, with each picture decoded (what it is known by, PictureKeyOfFile
    // or PictureKeyOfBytes; the picture, null where the bytes are no
    // picture), which it may decode into memory of the observer's. The
    // checker tells the program what its answer depends on, counts the work
    // on pictures apart from Qt's, and hands the program the pictures it
    // decoded, in memory the program maps.
    struct ReadingObserver {
        std::function<void(const QString& name)> namedFile;
        std::function<void()> pictureBegins;
        // Memory to decode a picture of this size and format into (a null
        // picture: the decoder's own).
        std::function<QImage(const QSize& size, QImage::Format format)> pictureMemory;
        std::function<void(const QByteArray& key, const QImage& picture)> pictureDecoded;
        std::function<void()> pictureDone;
    };
    void setReadingObserver(ReadingObserver observer) { m_observer = std::move(observer); }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString localPath(const QUrl& name) const;
    // The bytes of a data: URL, or of the regular file at path.
    QByteArray readNamed(const QUrl& name, const QString& path);
    QVariant picture(const QUrl& name);
    QByteArray styleSheet(const QUrl& name);

    QString m_folder;
    TextBounds m_bounds = TextBounds::On;
    TextCheckLane m_lane = TextCheckLane::Window;
    int m_laidOutWidth = 0;
    bool m_laidOutWraps = true;
    QString m_refusal;
    ReadingObserver m_observer;
    QHash<QString, QVariant> m_pictures;      // by name, by the path read and by the bytes decoded
    QHash<QString, QByteArray> m_styleSheets; // by the path read
};

// What a picture a text names is known by among the pictures the text
// checker decoded: a file by what its name leads to as it is now (the file,
// its identity, size and time: a file changed on disk is another; empty for
// none), the bytes of a data: URL by their SHA-1.
QByteArray PictureKeyOfFile(const QString& path);
QByteArray PictureKeyOfBytes(const QByteArray& bytes);

// Reads a zone's file: a regular file of bounded size (32 MiB), never a
// device, a pipe or a directory; false when it is anything else.
bool ReadZoneTextFile(const QString& path, QByteArray& data);

// Clears the document and gives it the settings every zone document has:
// no margins, the default face at 12 points without antialiasing, wrapping
// on, vertical placement centred. A ZoneTextDocument forgets its resources.
void PrepareZoneDocument(QTextDocument& doc);

// Lays out a line of every script the interface speaks, once: Qt looks for
// the faces of a script the first time a process lays it out, work that
// would otherwise count against the first text that holds it.
void WarmUpZoneTextLayout();

// The document shown for a file that is missing or cannot be read:
// one paragraph "NIL" in red, 9 points.
void MakeNilDocument(QTextDocument& doc);

// Loads the file into the document by its style; what the file names is
// looked for from the file's folder. showStyle 1 (one running line) turns
// wrapping off for ".txtf"/".txts" (".rtf" and ".txt" wrap at the zone's
// width in every rendering). `width` is the zone's width, at which the
// renderings lay the text out (0: not known). Unless the document's bounds
// are off, the text checker measures the file first: a file it does not
// pass leaves the document empty, refused (refusal() tells why), and false
// is returned. Returns false too, leaving the "NIL" document, when the file
// is missing, unreadable, of another style, an ".rtf" without the "{\rtf"
// signature, or a ".txtf"/".txts" that is not our rich text.
bool LoadZoneTextDocument(ZoneTextDocument& doc, const QString& path, int fileStyle, int showStyle = 0,
                          int width = 0);
// The same of a file's bytes (as ReadZoneTextFile read them), what they
// name looked for in `folder`.
bool LoadZoneTextBytes(ZoneTextDocument& doc, const QByteArray& data, const QString& folder, int fileStyle,
                       int showStyle = 0, int width = 0);
// What the text checker is asked of a file's bytes loaded as
// LoadZoneTextBytes loads them (the show style counts only where it changes
// the layout: our rich text as one running line).
TextCheckRequest ZoneTextCheckRequest(const QByteArray& data, const QString& folder, int fileStyle, int showStyle,
                                      int width, TextCheckLane lane = TextCheckLane::Window);
// The text checker's answer for a file's bytes, loaded as LoadZoneTextBytes
// loads them: whether it may be read, and why not (a sentence for the
// operator; empty when it passed).
bool CheckZoneText(const QByteArray& data, const QString& folder, int fileStyle, int showStyle, int width,
                   QString* refusal = nullptr, TextCheckLane lane = TextCheckLane::Window);

// Our rich-text format: the document as Qt rich text HTML (UTF-8) with its
// vertical placement kept in a meta element. Written atomically.
QByteArray ZoneRichTextBytes(const QTextDocument& doc);
bool SaveZoneRichText(const QTextDocument& doc, const QString& path, QString* error = nullptr);
// Reads our rich-text format into the document, as LoadZoneTextDocument
// reads a ".txtf", without asking the checker (the editor asks it first, and
// its writer reads back its own text); false when the bytes are not rich
// text. What it names is looked for from the document's file folder.
bool ReadZoneRichText(const QByteArray& bytes, ZoneTextDocument& doc);

} // namespace kestrova
