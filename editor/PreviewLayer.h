#pragma once
// The preview and text-editor layer of the main window: the calls the window
// makes to have zone previews drawn and the ".txtf"/".txts" editors opened.
// It lives in-process and answers during the call, through the sink it was
// created with, the way copy-data messages reached the window: a preview as
// the bytes of a BMP file of the asked size, an edited file as its name
// (UTF-16, zero-terminated).
//
// The previews are page 1 of exactly what the conversion sends for the file
// (convert/ZonePreview.h), in the colours the screen can light.
#include "convert/ConvertTypes.h" // FileBoundsCut

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QString>

#include <QDialog>

namespace kestrova {

// What the layer answers to.
class CopyDataSink {
public:
    virtual ~CopyDataSink() = default;
    // dataKind: the whole kind value; payload: a UTF-16 file name or BMP
    // bytes, read within its length. Returns the message result.
    virtual int WMCopyData(unsigned dataKind, const QByteArray& payload) = 0;
};

// The kinds the layer answers with (`CopyDataKind`, the low 7 bits). The
// previews come with the kinds that also size the zone being drawn to the
// picture (13, 14, 17): a picture of the zone's own size, so the size stays.
enum CopyDataKindValue : unsigned {
    kCopyDataTxtfName = 0,     // the ".txtf" editor saved this file
    kCopyDataTxtsName = 1,     // the ".txts" editor saved this file
    kCopyDataTxtfPreview = 13, // a preview of Opentxtffile
    kCopyDataTxtsPreview = 14, // a preview of Opentxtsfile
    kCopyDataOtherPreview = 17, // a preview of Openotherfile
};

// The payloads: a file name as zero-terminated UTF-16 (little-endian), and
// back, reading no further than the payload's length nor past the first
// zero character; a picture as the bytes of a BMP file, and back (a null
// image when the bytes are not one).
QByteArray FileNamePayload(const QString& name);
QString FileNameFromPayload(const QByteArray& payload);
QByteArray BitmapPayload(const QImage& picture);
QImage BitmapFromPayload(const QByteArray& payload);

class PreviewLayer {
public:
    PreviewLayer();
    ~PreviewLayer();

    // ---- creation and release ----
    // The preview part ("other" files: plain text, RTF, pictures).
    void createotherform(CopyDataSink* target);
    void initotherfile();
    void freeotherfile();
    // The ".txtf" and ".txts" parts (previews and editors).
    void createtxtfform(CopyDataSink* target);
    void inittxtffile();
    void createtxtsform(CopyDataSink* target);
    void inittxtsfile();

    bool otherReady() const { return m_otherTarget && m_otherInit; }
    bool txtfReady() const { return m_txtfTarget && m_txtfInit; }
    bool txtsReady() const { return m_txtsTarget && m_txtsInit; }
    CopyDataSink* target() const { return m_otherTarget; }

    // ---- previews ----
    // A plain text, RTF or picture file (kind by its extension) at width x
    // height for a screen of colour type screenColor ("Screen_color") and
    // pixel order screenPixels ("Screen_pixels"); effect: the zone's entry
    // effect (7 scrolls a text continuously). The answer goes to the target
    // of createotherform. reserved is not read.
    void Openotherfile(const QString& fileName, int width, int height, int reserved, int screenColor,
                       int screenPixels, int effect);
    // A ".txtf" file laid out in pages (or scrolled for effect 7); the answer
    // goes to window.
    void Opentxtffile(const QString& fileName, int screenColor, int width, int height, CopyDataSink* window,
                      int screenPixels = 1, int effect = 0);
    // A ".txts" file as one running line; the answer goes to the target of createtxtsform.
    void Opentxtsfile(const QString& fileName, int screenColor, int width, int height, int screenPixels = 1);
    // While a preview is being answered (during the sink's WMCopyData), the
    // file it shows and what the bounds changed of it (nothing when the file
    // is shown as written); outside an answer, nothing.
    const FileBoundsCut& answeringBoundsCut() const { return m_answering; }

    // ---- editors ----
    // Open the ".txtf" (text) or ".txts" (subtitle) editor modally on path,
    // at (left, top) on the screen (kept on the screen), for a zone of
    // areaWidth x areaHeight on a screen of colour type screenColor. mode 0
    // a new file, 1 an existing one; an existing file is opened in both.
    // Every save answers window with the file's name (kind 0 or 1). One
    // editor at a time: while one is open, another call opens nothing.
    // uiLanguage is not read: the editor speaks the program's language.
    void showtxtfform(int mode, int uiLanguage, int screenColor, const QString& path, int left, int top,
                      int areaWidth, int areaHeight, CopyDataSink* window);
    void showtxtsform(int mode, int uiLanguage, int screenColor, const QString& path, int left, int top,
                      int areaWidth, int areaHeight, CopyDataSink* window);
    // The editor that is open, or null.
    QDialog* openEditor() const { return m_editor.data(); }

private:
    void answerPreview(CopyDataSink* sink, unsigned kind, const QImage& picture, int width, int height,
                       FileBoundsCut cut = {});
    void showEditor(bool subtitle, int screenColor, const QString& path, int left, int top, int areaWidth,
                    CopyDataSink* window);

    CopyDataSink* m_otherTarget = nullptr;
    CopyDataSink* m_txtfTarget = nullptr;
    CopyDataSink* m_txtsTarget = nullptr;
    bool m_otherInit = false;
    bool m_txtfInit = false;
    bool m_txtsInit = false;
    QPointer<QDialog> m_editor;
    FileBoundsCut m_answering;
};

} // namespace kestrova
