#pragma once
// Zone blocks of image/text zones (kind 0) and font zones (kind 1): the
// header with geometry, sound and effect bytes, then the content built from
// the zone's files in list order (text documents as page records, plain
// text as bytes in the ANSI code page, pictures as one page record each).
// A graphic program ("Pro_Type" 1) differs from a font program in three
// header bytes and a page count in front of the content.
#include "convert/ConvertTypes.h"
#include "convert/TransferLimit.h"
#include "convert/check/TextChecker.h" // TextCheckLane
#include "model/ZoneFiles.h" // FileStyleValue

#include <QString>

#include <map>

class QObject;

namespace kestrova {

class ZoneTextDocument;

// The content of a zone: bytes and the number of pages they hold.
struct ZoneContent {
    QByteArray bytes;
    long long pageCount = 0;
};

// The pages made from zone files during one batch of conversions, by all
// that they depend on (the file, its kind and show style, the zone's size,
// its left edge within a row unit, the effect, the screen's colours).
using ZoneContentCache = std::map<QString, ZoneContent>;

// The layout objects of one conversion: the off-screen text document every
// text file of every zone is loaded into in turn, and the program folder
// against which media paths are resolved. Made afresh for each file built,
// its document parented to the conversion object. With a cache, a file that
// another zone of the batch already turned into the same pages is not
// drawn again.
class ConversionContext {
public:
    ConversionContext(QObject* owner, const QString& programFolder, ZoneContentCache* cache = nullptr);
    ~ConversionContext();
    ConversionContext(const ConversionContext&) = delete;
    ConversionContext& operator=(const ConversionContext&) = delete;

    ZoneTextDocument& document() { return *m_document; }
    QString programFolder() const { return m_programFolder; }
    // The path of a zone's file: the stored one when the file is there, else
    // the same name in the media folders of the program (FindMediaFile);
    // the stored path when it is found nowhere.
    QString resolveMedia(const QString& storedPath) const;
    ZoneContentCache* cache() const { return m_cache; }

    // What one transfer to the screen can carry: a text file whose pages
    // come to more cannot be sent, and is not drawn on past it.
    qint64 transferCapacity() const { return m_transferCapacity; }
    void setTransferCapacity(qint64 bytes) { m_transferCapacity = bytes; }

private:
    ZoneTextDocument* m_document;
    QString m_programFolder;
    ZoneContentCache* m_cache;
    qint64 m_transferCapacity = kDefaultTransferCapacity;
};

// The path of a zone's file: the stored one when the file is there, else the
// same name in the media folders of programFolder (FindMediaFile); the
// stored path when it is found nowhere or programFolder is empty.
QString ResolveMediaPath(const QString& programFolder, const QString& storedPath);

// Asks the text checker (check/TextChecker.h) ahead about the text files
// the zones show (every file of zones of kinds 0 and 1, or only each zone's
// first file of every kind that previews one: firstOnly), laid out as their
// zones lay them out, so that it works on the next while the program draws
// the one before, in the lane of who waits for them (the window's, or a
// send's). The answers are taken when the files are loaded.
void PrefetchZoneTextChecks(const Json& zones, const QString& programFolder, bool firstOnly, TextCheckLane lane);

// Which files contribute: a zone block takes text documents, plain text and
// pictures; a dynamic zone only plain text and pictures.
enum class ZoneContentRules { ZoneBlock, DynamicZone };

// The text of a zone's ".txt" file (read by decodeTextFile, as the editor
// and the preview read it) as the controller takes it: every line break a
// CR LF pair, nothing added, converted to the ANSI code page. A missing file
// gives "\FO000\C1NULL".
QByteArray ZoneTextFileBytes(const QString& path);

// The sound part: 00, or the four voice bytes (and the spoken text with its
// u32 count in sound mode 2) when "PlayVoice" is 1. The second voice byte
// holds "SoundType" in its low four bits and "SoundTimes" in its high four;
// a value that does not fit its bits (or a byte) is refused.
ConvertResult BuildSoundPart(const Json& zone);

// The six bytes after the sound part's 00 00 of a zone block and of a
// dynamic zone body: line mode, line breaks (both 0 in a graphic program),
// "Area_Stunt" + 1, "Area_OutsStunt", "Area_Speed" and "Area_Showtime".
// False, with the writer's reason, when one does not fit its byte.
bool AppendZoneEffects(FieldWriter& w, const Json& zone, bool graphic);

// The left edge in units of 8 pixels: (x + 1) div 8, 0 for x = 0.
long long ZoneLeftUnits(long long x);

// The place of a zone block and of a dynamic zone body, four u16: the left
// edge in units of 8 pixels, "Area_Y", the width in units of 8 pixels and
// "Area_Height". False, with the writer's reason, when one does not fit.
bool AppendZonePlace(FieldWriter& w, long long x, long long y, long long width, long long height);

// The placeholder page record of a zone without files: "Area_Name" in red
// at size 10 on black.
QByteArray BuildPlaceholderPage(const Json& zone, const ScreenValues& screen);

// The content of a zone from its file list (the placeholder when the list is
// empty). Refused, with a reason naming the zone, its size and the limit,
// when the pages of one of its text files come to more than one transfer to
// the screen can carry (the context's transferCapacity()).
bool BuildZoneContent(const Json& zone, const ScreenValues& screen, ConversionContext& context,
                      ZoneContentRules rules, ZoneContent& out, QString& reason);

// programs is the screen's "Project" array; programType its "Pro_Type".
ConvertResult BuildImageTextAreaBlock(const Json& programs, int programIndex, int zoneIndex,
                                      const ScreenValues& screen, int programType, ConversionContext& context);

} // namespace kestrova
