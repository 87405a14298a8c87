// The zone previews of the design surface and the answers of the preview
// and editor layer. DrawAreaData draws what a zone will show into its image:
// the placeholder (the name on black), page 1 of what the conversion sends
// for the zone's file (through the layer, which answers with a bitmap), a
// picture, or a sensor's text, which also sizes the zone; then the outline
// and the rims. WMCopyData takes the layer's answers: an edited file's name
// for the entry being edited, a preview bitmap for the selected image.
#include "editor/MainWindow.h"

#include "convert/ZoneBlocks.h"
#include "convert/ZonePreview.h"
#include "editor/controls/SpinEditEx.h"
#include "editor/preview/BoundsCutNotice.h"
#include "editor/preview/ZoneImageDraw.h"
#include "editor/surface/DesignSurface.h"
#include "model/DocumentStore.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSignalBlocker>

namespace kestrova {

// ---- DrawAreaData -----------------------------------------------------------------------

void TFrm_Main::DrawAreaData(int screen, int program, int zone, int file, QWidget* image)
{
    auto* img = qobject_cast<TAreaImage*>(image);
    if (!img)
        return;
    m_surface->setSelectedImage(img);
    if (!m_store->isAreaValid(screen, program, zone))
        return;
    // A copy: the edits below write into the document.
    const Json area = m_store->area(screen, program, zone);
    const Json& files = jArr(area, "Area_lstfile");
    // -1 stands for the first entry; so does an index past the entries.
    const int f = file < 0 || size_t(file) >= files.size() ? 0 : file;
    // The zone being drawn, for the layer's answers during the call; the one
    // before comes back after it (a redraw may run inside another).
    const QScopedValueRollback drawing(m_drawingArea, SelectedAreaContextState{screen, program, zone, f});
    const int type = img->Tag();
    switch (type) {
    case 0:
    case 1:
    case 5:
    case 6:
    case 7:
        // The image's place and size are stored first.
        ModiAreaSizeProper(screen, program, zone, img);
        KeepPictureAtImageSize(img);
        if (type == 5 || files.empty()) {
            m_surface->drawPlaceholder(img, area, true);
        } else {
            if (type == 0)
                m_selectedAreaContext = {screen, program, zone, f};
            drawZoneFile(img, type, area, files[size_t(f)]);
        }
        break;
    case 3:
    case 4: {
        // The sensor's text decides the size; the place is the image's.
        const Json& scr = m_store->screen(screen);
        const int d = frameWidthOf(screen, program);
        int w = 0, h = 0;
        (type == 3 ? DrawTemperaturePreview : DrawHumidityPreview)(
            img, img->x() + d, img->y() + d, jInt(area, "Area_Width"), jInt(area, "Area_Height"), area, d,
            jInt(scr, "Screen_Width"), jInt(scr, "Screen_Height"), m_uiLanguage, w, h);
        // Stored through the edit path; the sheet's width and height show the
        // size the text gave, also while the operator is in one of them.
        ModiAreaSizeProper(screen, program, zone, img);
        img->setBoundsCut(QString());
        if (screen == m_edit.screen && program == m_edit.program && zone == m_edit.zone) {
            TZoneGeometryFields* fields = m_geometry[int(SheetOfAreaType(type))];
            for (auto [f, v] : {std::pair{GeometryField::Width, w}, std::pair{GeometryField::Height, h}}) {
                const QSignalBlocker hold(fields->field(f));
                fields->field(f)->setValue(v);
            }
        }
        break;
    }
    default:
        break; // no preview: the outline and the rims only
    }
    DrawAreaOutlineAndRims(img, area);
    showBoundsCut();
}

void TFrm_Main::showBoundsCut()
{
    if (!rzstspn_BoundsCut || !m_surface)
        return;
    QStringList notices;
    for (const TAreaImage* img : m_surface->images())
        if (!img->BoundsCut().isEmpty() && !notices.contains(img->BoundsCut()))
            notices << img->BoundsCut();
    if (notices.isEmpty()) {
        rzstspn_BoundsCut->clear();
        rzstspn_BoundsCut->setToolTip(QString());
        rzstspn_BoundsCut->hide();
        return;
    }
    // Every file in the pane as far as it reaches, one a line in its tool tip.
    rzstspn_BoundsCut->setText(rzstspn_BoundsCut->fontMetrics().elidedText(
        notices.join(QLatin1Char(' ')), Qt::ElideRight, rzstspn_BoundsCut->maximumWidth()));
    rzstspn_BoundsCut->setToolTip(notices.join(QLatin1Char('\n')));
    rzstspn_BoundsCut->show();
}

void TFrm_Main::drawZoneFile(TAreaImage* img, int type, const Json& area, const Json& entry)
{
    const Json& scr = m_store->screen(m_drawingArea.screen);
    const int color = jInt(scr, "Screen_color"), pixels = jInt(scr, "Screen_pixels");
    // The file where the conversion finds it.
    const QString path = ResolveMediaPath(m_programFolder, jStr(entry, "File_Name"));
    const int style = jInt(entry, "File_Style"), show = jInt(entry, "File_ShowStyle");
    // The conversion lays text out by the zone's effect (7 scrolls), so the previews do too.
    const int effect = jInt(area, "Area_Stunt");
    const int w = img->width(), h = img->height();
    if (type != 0) {
        // Font and dynamic zones: plain text, RTF and pictures.
        if (style == FileStyleTxt || style == FileStyleRtf || style == FileStyleBmp || style == FileStyleJpg
            || style == FileStyleJpeg)
            m_preview.Openotherfile(path, w, h, 0, color, pixels, effect);
        return;
    }
    switch (style) {
    case FileStyleTxtf:
        if (show == 0)
            m_preview.Opentxtffile(path, color, w, h, this, pixels, effect);
        return;
    case FileStyleTxts:
        if (show == 1)
            m_preview.Opentxtsfile(path, color, w, h, pixels);
        return;
    case FileStyleTxt:
    case FileStyleRtf:
        m_preview.Openotherfile(path, w, h, 0, color, pixels, effect);
        return;
    case FileStyleGif:
        m_preview.Openotherfile(path, w, h, 0, color, pixels, 0);
        return;
    case FileStyleBmp:
    case FileStyleJpg:
    case FileStyleJpeg:
        // In process: the picture as the conversion packs it, in the screen's colours.
        PutPictureIntoImage(img, RenderZoneFilePreview(path, style, 0, 0, w, h, color, pixels));
        img->setBoundsCut(QString());
        return;
    default:
        return; // nothing drawn: the image keeps what it showed
    }
}

void TFrm_Main::WMRedrawAreaOutline() { TDesignSurface::drawOutline(m_surface->selectedImage()); }

// ---- the layer's answers ----------------------------------------------------------------

int TFrm_Main::WMCopyData(unsigned dataKind, const QByteArray& payload)
{
    switch (dataKind & 0x7F) {
    case 0:
        SetEditedFileNameKind0(payload);
        break;
    case 1:
        SetEditedFileNameKind1(payload);
        break;
    case 2:
        SetEditedFileNameKind2(payload);
        break;
    case 6:
    case 7:
    case 13:
    case 14:
    case 15:
    case 17:
    case 19:
    case 20:
    case 21:
        LoadAreaBitmapFromCopyData(payload, dataKind);
        break;
    default:
        break;
    }
    return 1;
}

void TFrm_Main::SetEditedFileNameKind0(const QByteArray& payload) { SetEditedFileName(payload); }
void TFrm_Main::SetEditedFileNameKind1(const QByteArray& payload) { SetEditedFileName(payload); }
void TFrm_Main::SetEditedFileNameKind2(const QByteArray& payload) { SetEditedFileName(payload); }

void TFrm_Main::SetEditedFileName(const QByteArray& payload)
{
    const int s = m_edit.screen, p = m_edit.program, z = m_edit.zone, f = m_edit.file;
    if (s < 0 || p < 0 || z < 0 || f < 0)
        return;
    const QString name = FileNameFromPayload(payload);
    // An empty name would lose the entry's file.
    if (name.isEmpty())
        return;
    // The entry follows through the edit path (its list refreshes from the change).
    if (!m_store->Edit(EditTarget::FileEntry(s, p, z, f), "File_Name", toStd(name)).applied)
        return;
    // The preview follows the saved text, also when the name stayed the same.
    if (s == m_shownScreen && p == m_shownProgram)
        if (TAreaImage* img = m_surface->image(z))
            DrawAreaData(s, p, z, f, img);
}

void TFrm_Main::LoadAreaBitmapFromCopyData(const QByteArray& payload, unsigned dataKind)
{
    TAreaImage* img = m_surface->selectedImage();
    if (!img)
        return; // no zone image to take it
    const QImage picture = BitmapFromPayload(payload);
    if (picture.isNull())
        return; // not a bitmap: the image keeps what it showed
    PutPictureIntoImage(img, picture);
    // What a bound left out of the file goes with its picture.
    img->setBoundsCut(BoundsCutNotice(m_preview.answeringBoundsCut()));
    showBoundsCut();
    TDesignSurface::drawOutline(img);
    // A size answer sizes the zone being drawn, never one an older context names.
    if (dataKind != kCopyDataTxtfPreview && dataKind != kCopyDataTxtsPreview && dataKind != kCopyDataOtherPreview)
        return;
    const SelectedAreaContextState& d = m_drawingArea;
    if (d.screen >= 0 && d.program >= 0 && d.zone >= 0 && m_store->isAreaValid(d.screen, d.program, d.zone))
        m_store->Edit(EditTarget::Zone(d.screen, d.program, d.zone),
                      {{"Area_Width", img->width()}, {"Area_Height", img->height()}});
}

void TFrm_Main::modleshow()
{
    const QPoint r1 = TntScrollBox1->mapToGlobal(QPoint(0, 0));
    const QPoint r2 = Property_All->mapToGlobal(QPoint(0, 0));
    const QPoint r3 = DesignPanel->mapToGlobal(QPoint(0, 0));
    // Halfway from the design area to the property area, just below the zone.
    m_edit.editorLeft = r1.x() + (r2.x() - r1.x()) / 2 + 5;
    const QWidget* img = SelectedAreaImage();
    m_edit.editorTop = r3.y() + (img ? img->y() + img->height() : 0) + 2;
}

} // namespace kestrova
