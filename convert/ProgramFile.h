#pragma once
// The controller program file of one saved program of a screen: header,
// play schedule, border block, zone blocks and CRC-16. The conversion reads
// "screenlist.json" and the screen's program document from disk (once per
// batch of one send), so what is sent is always what was last saved.
#include "convert/ConvertTypes.h"
#include "convert/TransferLimit.h"
#include "convert/ZoneBlocks.h"

#include <QObject>
#include <QString>

#include <map>

namespace kestrova {

class ConversionContext;

// The conversion object: created once at start and never shown. It keeps
// the folder of the conversion in progress and owns the layout objects of
// the conversion (created afresh for every program file). GUI thread only.
// The border patterns come from SingleColorPatterns() and
// MuliColorPatterns(), loaded at start.
class TFrm_parent : public QObject {
public:
    // The first one made becomes the instance of the run.
    explicit TFrm_parent(QObject* parent = nullptr);
    ~TFrm_parent() override;

    // The single instance of the run (made on first use when the start
    // sequence has not made one).
    static TFrm_parent* instance();

    QString caption() const { return QStringLiteral("dllform"); }

    QString projectFolder() const { return m_projectFolder; }
    void setProjectFolder(const QString& folder) { m_projectFolder = folder; }

    // The interface language in use (chooses the temperature unit glyph).
    int uiLanguage() const { return m_uiLanguage; }
    void setUiLanguage(int language) { m_uiLanguage = language; }

    // Builds the program file of program programIndex of screen screenIndex
    // from the documents in projectFolder(). showStyle is the program's
    // "Pro_showstyle".
    ConvertResult BuildControllerProgramFile(int screenIndex, int programIndex, int showStyle);

    // The number of the batch that is open (a new one for every outermost
    // batch of the run), 0 when none is.
    quint64 batchNumber() const { return m_batchNumber; }

    // Whether a zone file's pages, once made for a zone, are reused for the
    // other zones of the batch that show the file alike (the default). Off,
    // every zone draws its files itself: the plain way, which gives the same
    // bytes.
    bool reusesPages() const { return m_reusePages; }
    void setReusePages(bool reuse) { m_reusePages = reuse; }

    // What one transfer to the screen can carry: a program whose pages of
    // a zone file come to more is refused, and the file is not drawn on past
    // it. What a transfer of the default piece carries, unless a batch for a
    // send says otherwise.
    qint64 transferCapacity() const { return m_transferCapacity; }

private:
    friend class ConversionBatch;
    bool readDocument(const QString& path, const Json*& document, QString& reason);

    QString m_projectFolder;
    int m_uiLanguage = 1;
    int m_batchDepth = 0;
    quint64 m_batchNumber = 0;
    quint64 m_batchesOpened = 0;
    bool m_reusePages = true;
    qint64 m_transferCapacity = kDefaultTransferCapacity;
    std::map<QString, Json> m_batchDocuments; // documents read during the open batch (references stay valid)
    ZoneContentCache m_batchContent;          // pages made from zone files during the open batch
};

// The programs of one send are converted from one reading of the saved
// state: while a batch is open, "screenlist.json" and each program document
// are read and parsed once, not once per program, and a zone file that
// another zone already turned into the same pages is not drawn again.
// Opened on the GUI thread around the conversions of one send (batches may
// nest).
class ConversionBatch {
public:
    // A batch of the conversion object of the run, or of the given one. A
    // send gives what one of its transfers can carry (transferCapacity);
    // 0 keeps what the conversions had, restored when the batch ends.
    explicit ConversionBatch(TFrm_parent* form = nullptr, qint64 transferCapacity = 0);
    ~ConversionBatch();
    ConversionBatch(const ConversionBatch&) = delete;
    ConversionBatch& operator=(const ConversionBatch&) = delete;

private:
    TFrm_parent* m_form;
    qint64 m_previousCapacity;
};

// Entry point of the send task (called on the GUI thread): stores the
// project folder ("projectlist" beside the executable) on the conversion
// object and builds the file there.
ConvertResult ConvertProgramToFile(const QString& projectFolder, int screenIndex, int programIndex, int showStyle);

// Sections of the file, usable on their own.
// The four-character file name: "B%.3d" for show style 24, else "P%.3d"
// (font program) or "A%.3d" (graphic program). Empty with a reason when the
// index does not fit or the program type is unknown.
QString ProgramFileName(int programIndex, int showStyle, int programType, QString* reason = nullptr);
// Play length, times, dates, week mask and play periods (offsets 10 to 22+).
// Refused with a reason naming the key and the program when a value does not
// fit: a date that does not exist, a period time that is no time of day.
ConvertResult BuildProgramSchedule(const Json& program);
// The border flag byte and, when the border is shown, its block. A flag
// that is true in any form is written as 1. A manual border bitmap is
// looked for as a media file of programFolder.
ConvertResult BuildBorderBlock(const Json& program, const ScreenValues& screen, const QString& programFolder);

} // namespace kestrova
