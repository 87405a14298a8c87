/*
 * Implements the preview layer. Its payload helpers turn file names into zero-terminated
 * little-endian UTF-16 and pictures into BMP bytes, and back. Each part keeps a target and an init
 * flag, and the ready checks need both. Previews are rendered, padded to the asked size and sent
 * through a sink. One modal editor runs at a time, and each of its saves answers the window with
 * the file name. A create call must come before its init call, because init only marks a part
 * ready once a target exists.
 */
#include "editor/PreviewLayer.h"

#include "convert/BitPlanes.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "editor/Prompt.h"
#include "editor/controls/WindowPlace.h"
#include "editor/preview/RichTextEditor.h"

#include <QBuffer>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace kestrova {

// ---- payloads ------------------------------------------------------------------------

QByteArray FileNamePayload(const QString& name)
{
    QByteArray bytes;
    // Each character takes two bytes, plus two for the terminator; "ab" becomes 6 bytes:
    // 'a',0,'b',0,0,0.
    bytes.reserve((name.size() + 1) * 2);
    for (QChar c : name) {
        // The low byte goes first, then the high byte (little-endian).
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    bytes.append(2, '\0');
    return bytes;
}

QString FileNameFromPayload(const QByteArray& payload)
{
    QString name;
    // Whole characters only: a last odd byte is not half of one.
    for (qsizetype i = 0; i + 1 < payload.size(); i += 2) {
        // Rebuilds the character as low | high << 8; the bytes 0x41,0x00 give 'A'.
        const char16_t c = char16_t(uchar(payload[i]) | (uchar(payload[i + 1]) << 8));
        // Stops at the first zero character, so the terminator and anything after it are dropped.
        if (c == 0)
            break;
        name.append(QChar(c));
    }
    return name;
}

QByteArray BitmapPayload(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is converted to RGB32 before it is written into the buffer.
    picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

QImage BitmapFromPayload(const QByteArray& payload)
{
    QImage picture;
    // Bytes shorter than two, or not starting with "BM", give a null image without reaching the
    // loader.
    if (payload.size() < 2 || payload[0] != 'B' || payload[1] != 'M' || !picture.loadFromData(payload, "BMP"))
        return QImage();
    // Callers get RGB32 whatever pixel format the BMP held.
    return picture.convertToFormat(QImage::Format_RGB32);
}

// ---- creation and release ---------------------------------------------------------

PreviewLayer::PreviewLayer() = default;

PreviewLayer::~PreviewLayer() = default;

void PreviewLayer::createotherform(CopyDataSink* target) { m_otherTarget = target; }
// Init takes effect only if create already set a target; calling init first leaves the part not
// ready.
void PreviewLayer::initotherfile() { m_otherInit = m_otherTarget != nullptr; }
void PreviewLayer::freeotherfile()
{
    // Clears both flag and target, so otherReady() stays false until create and init are called
    // again.
    m_otherInit = false;
    m_otherTarget = nullptr;
}
void PreviewLayer::createtxtfform(CopyDataSink* target) { m_txtfTarget = target; }
void PreviewLayer::inittxtffile() { m_txtfInit = m_txtfTarget != nullptr; }
void PreviewLayer::createtxtsform(CopyDataSink* target) { m_txtsTarget = target; }
void PreviewLayer::inittxtsfile() { m_txtsInit = m_txtsTarget != nullptr; }

// ---- previews ------------------------------------------------------------------------

void PreviewLayer::answerPreview(CopyDataSink* sink, unsigned kind, const QImage& picture, int width, int height,
                                 FileBoundsCut cut)
{
    // With no sink or a non-positive size, nothing is sent and the caller gets no answer.
    if (!sink || width <= 0 || height <= 0)
        return;
    // Always a picture of the asked size; what the file does not cover is black.
    QImage sized = picture;
    if (sized.isNull() || sized.size() != QSize(width, height)) {
        sized = ZoneRaster::makeImage(width, height);
        // Copies the overlapping top-left rectangle row by row. A 200x100 picture into 160x120
        // copies 100 rows of 160 pixels, and rows 100..119 stay as made.
        if (!picture.isNull())
            for (int y = 0; y < std::min(height, picture.height()); ++y)
                std::copy_n(reinterpret_cast<const QRgb*>(picture.constScanLine(y)),
                            std::min(width, picture.width()), reinterpret_cast<QRgb*>(sized.scanLine(y)));
    }
    // What was cut goes with this answer only (an answer may come inside another).
    const QScopedValueRollback answering(m_answering, std::move(cut));
    // During this call the sink can read the cut through answeringBoundsCut(). On return the
    // rollback restores the earlier value, so a nested answer leaves the outer one's cut intact.
    sink->WMCopyData(kind, BitmapPayload(sized));
}

void PreviewLayer::Openotherfile(const QString& fileName, int width, int height, int, int screenColor,
                                 int screenPixels, int effect)
{
    if (!otherReady())
        return;
    const int style = FileStyleOfName(fileName);
    // The other files: plain text, RTF and pictures; the layer's own formats have their parts.
    if (style == 0 || style == FileStyleTxtf || style == FileStyleTxts)
        return;
    FileBoundsCut cut{fileName, {}};
    const QImage picture =
        RenderZoneFilePreview(fileName, style, 0, effect, width, height, screenColor, screenPixels, &cut.what);
    answerPreview(m_otherTarget, kCopyDataOtherPreview, picture, width, height, std::move(cut));
}

void PreviewLayer::Opentxtffile(const QString& fileName, int screenColor, int width, int height,
                                CopyDataSink* window, int screenPixels, int effect)
{
    if (!txtfReady())
        return;
    FileBoundsCut cut{fileName, {}};
    const QImage picture = RenderZoneFilePreview(fileName, FileStyleTxtf, 0, effect, width, height, screenColor,
                                                 screenPixels, &cut.what);
    // The answer goes to the window passed in; m_txtfTarget only gates readiness.
    answerPreview(window, kCopyDataTxtfPreview, picture, width, height, std::move(cut));
}

void PreviewLayer::Opentxtsfile(const QString& fileName, int screenColor, int width, int height, int screenPixels)
{
    if (!txtsReady())
        return;
    FileBoundsCut cut{fileName, {}};
    // The effect is not passed through: this preview always renders with fixed values.
    const QImage picture = RenderZoneFilePreview(fileName, FileStyleTxts, 1, 0, width, height, screenColor,
                                                 screenPixels, &cut.what);
    answerPreview(m_txtsTarget, kCopyDataTxtsPreview, picture, width, height, std::move(cut));
}

// ---- editors ---------------------------------------------------------------------------

void PreviewLayer::showtxtfform(int, int, int screenColor, const QString& path, int left, int top, int areaWidth,
                                int, CopyDataSink* window)
{
    // false selects the text editor; mode, language and area height are not read.
    if (txtfReady())
        showEditor(false, screenColor, path, left, top, areaWidth, window);
}

void PreviewLayer::showtxtsform(int, int, int screenColor, const QString& path, int left, int top, int areaWidth,
                                int, CopyDataSink* window)
{
    if (txtsReady())
        showEditor(true, screenColor, path, left, top, areaWidth, window);
}

void PreviewLayer::showEditor(bool subtitle, int screenColor, const QString& path, int left, int top,
                              int areaWidth, CopyDataSink* window)
{
    // m_editor is non-null only while an editor runs, which enforces one at a time; an empty path
    // opens nothing.
    if (m_editor || path.isEmpty())
        return;
    // A window that is not a QWidget gives a null parent, so the editor is top-level.
    auto* parent = dynamic_cast<QWidget*>(window);
    // On the heap: a window that goes away while the editor is open takes
    // its child editor with it, and the pointer below then reads null.
    QPointer<TRichTextEditor> editor = new TRichTextEditor(
        subtitle ? TRichTextEditor::Kind::Subtitle : TRichTextEditor::Kind::Text, screenColor, areaWidth, parent);
    QString error;
    if (!editor->openFile(path, &error)) {
        // Opened as it is, a save would overwrite what cannot be read.
        delete editor.data();
        prompt().message(parent, error, Prompt::Icon::Warning);
        return;
    }
    const unsigned kind = subtitle ? kCopyDataTxtsName : kCopyDataTxtfName;
    QPointer<QWidget> answerTo = parent;
    // With a widget parent, a save answers only while that widget still exists. Without one, the
    // raw window pointer is used unchecked.
    editor->setSavedHandler([window, kind, answerTo, checked = parent != nullptr](const QString& saved) {
        if (window && (!checked || answerTo))
            window->WMCopyData(kind, FileNamePayload(saved));
    });
    // Where the window asked, but whole on the screen.
    editor->adjustSize();
    MoveWithinScreen(editor, left, top);
    // Set only for the length of exec(), so openEditor() returns it while it is open.
    m_editor = editor.data();
    editor->exec();
    m_editor = nullptr;
    // If the parent already destroyed the editor, the QPointer reads null and the delete does
    // nothing.
    delete editor.data();
}

} // namespace kestrova
