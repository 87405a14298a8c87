// The design surface of the main window: building it, showing a program's
// zones on it, the designer's handlers (selection, move and resize, keys,
// double click), the alignment buttons and the program border. The surface
// and the designer themselves are editor/surface/; these are the entry
// points that tie them to the documents, the tree and the sheets.
#include "editor/MainWindow.h"
#include "convert/ZoneBlocks.h"

#include "editor/controls/LoadingScope.h"
#include "editor/controls/SpinEditEx.h"
#include "editor/filelists/ZoneFileList.h"
#include "editor/surface/DesignSurface.h"
#include "editor/surface/ProgramFrame.h"
#include "model/DocumentStore.h"
#include "model/Programs.h"
#include "model/Zones.h"

#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>

namespace kestrova {

// ---- small lookups ----------------------------------------------------------------

// Both are held to the depth the surface draws (0..8), so a zone image is
// placed and its place stored back with one and the same offset.
int TFrm_Main::frameWidthOf(int screen, int program) const
{
    return FrameWidthOfProgram(m_store->program(screen, program));
}

int TFrm_Main::borderOf(int screen, int program) const
{
    if (!m_store->isProgramValid(screen, program))
        return 0;
    const Json& item = m_store->program(screen, program);
    const Json& frames = jArr(item, "Pro_tagFrameSetting");
    if (frames.empty() || jInt(frames[0], "Pro_Frame_DispFlag") == 0)
        return 0;
    return BoundedFrameWidth(frames[0]);
}

TAreaImage* TFrm_Main::selectedZoneImage() const { return qobject_cast<TAreaImage*>(LMDDesigner->firstSelected()); }

QList<QWidget*> TFrm_Main::AreaImages() const
{
    QList<QWidget*> out;
    for (TAreaImage* img : m_surface->images())
        out << img;
    return out;
}

QWidget* TFrm_Main::SelectedAreaImage() const { return m_surface->selectedImage(); }

QTreeWidgetItem* TFrm_Main::zoneNode(int screen, int program, int zone) const
{
    QTreeWidgetItem* node = GetScreenNode(TntTree_Project, screen);
    if (program >= 0)
        node = GetChildNodeAt(node, program);
    if (zone >= 0)
        node = GetChildNodeAt(node, zone);
    return node;
}

void TFrm_Main::selectTreeNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    TntTree_Project->setCurrentItem(node);
    node->setSelected(true);
}

// ---- building and showing ----------------------------------------------------------

void TFrm_Main::CreatScreenPanel()
{
    m_surface = new TDesignSurface(this);
    m_surface->create(TntScrollBox1);
    ScreenPanel = m_surface->ScreenPanel;
    DesignPanel = m_surface->DesignPanel;
    AreaPanel = m_surface->AreaPanel;
    LMDDesigner = m_surface->LMDDesigner;
    connect(LMDDesigner, &TDesigner::changed, this, [this] { LMDDesignerChange(); });
    connect(LMDDesigner, &TDesigner::selectionChanged, this, [this] { LMDDesignerChangeSelection(); });
    connect(LMDDesigner, &TDesigner::keyDown, this,
            [this](int& key, Qt::KeyboardModifiers shift) { LMDDesignerKeyDown(key, shift); });
    connect(LMDDesigner, &TDesigner::keyUp, this,
            [this](int& key, Qt::KeyboardModifiers shift) { LMDDesignerKeyUp(key, shift); });
    connect(LMDDesigner, &TDesigner::doubleClicked, this, [this] { LMDDesignerDblClick(); });
    for (auto [button, fn] : {std::pair{tnttlbtn_Hleft, &TFrm_Main::tnttlbtn_HleftClick},
                              std::pair{tnttlbtn_Hright, &TFrm_Main::tnttlbtn_HrightClick},
                              std::pair{tnttlbtn_Vtop, &TFrm_Main::tnttlbtn_VtopClick},
                              std::pair{tnttlbtn_Vbottom, &TFrm_Main::tnttlbtn_VbottomClick}})
        connect(button, &QAction::triggered, this, fn);
}

void TFrm_Main::ClearAllAreaImage()
{
    m_surface->clearImages();
    showBoundsCut();
}

void TFrm_Main::ShowFirstProject(int screen, int program)
{
    // The surface and the limits and colours of the sheets for the screen:
    // nothing of it is an edit.
    const LoadingScope loading(m_edit.loading);
    // The status pane tells of the files this program shows, whichever way it ends.
    const auto boundsCut = qScopeGuard([this] { showBoundsCut(); });
    m_shownScreen = screen;
    m_shownProgram = program;
    if (!m_store->isScreenValid(screen) || screen >= m_store->documentCount()) {
        m_surface->clearImages();
        m_surface->locate(0, 0, 0);
        return;
    }
    const bool valid = m_store->isProgramValid(screen, program);
    // 1. The images of the last program are reused; the surplus goes.
    if (m_surface->imageCount() > 0) {
        SetAreaProper(screen, program >= 0 ? borderOf(screen, program) : 0);
        m_surface->prepareImages(std::min(m_surface->imageCount(), valid ? m_store->areaCount(screen, program) : 0));
    } else {
        SetAreaProper(screen, 0);
    }
    // 2.
    UpdateLockScreenButton(screen);
    if (program >= 0)
        UpdateLockProgramButton(screen, program);
    // 3.
    if (m_store->programCount(screen) == 0)
        return;
    // A program that is not there shows the screen alone: no zone step runs for it.
    if (!valid) {
        m_surface->clearImages();
        SetScreenLocateAndSize(screen, -1);
        return;
    }
    // 4. The screen placed, its border drawn at the screen's size. The zones
    //    drawn below leave the border as it is, so it is drawn this once.
    SetScreenLocateAndSize(screen, program);
    const int count = m_store->areaCount(screen, program);
    if (count > 0)
        CreateAreaImages(screen, program, count);
    // 5. The text checker works on the next zone's file while one is drawn.
    PrefetchZoneTextChecks(jArr(std::as_const(*m_store).program(screen, program), "Pro_lstArea"), m_programFolder,
                           true, TextCheckLane::Window);
    for (int z = 0; z < count; ++z) {
        const Json& area = m_store->area(screen, program, z);
        const bool firstFile = AreaHasFileList(jInt(area, "Area_type")) && !jArr(area, "Area_lstfile").empty();
        DrawAreaData(screen, program, z, firstFile ? 0 : -1, m_surface->image(z));
    }
}

void TFrm_Main::prepareZoneImage(int screen, int program, int zone, int last)
{
    TAreaImage* img = m_surface->image(zone);
    if (!img || !m_store->isAreaValid(screen, program, zone))
        return;
    const Json& area = m_store->area(screen, program, zone);
    // The kind is set each time the image is used for a zone, so a reused
    // image draws and stores as the zone it now shows.
    img->setObjectName(MakeAreaImageName(screen, program, zone, last));
    TDesignSurface::place(img, area, frameWidthOf(screen, program));
    const int type = jInt(area, "Area_type");
    const bool withName = (type == 3 || type == 4 || type == 5) || jArr(area, "Area_lstfile").empty();
    m_surface->drawPlaceholder(img, area, withName);
}

void TFrm_Main::CreateAreaImages(int screen, int program, int count)
{
    m_surface->prepareImages(count);
    for (int z = 0; z < count; ++z)
        prepareZoneImage(screen, program, z, z);
}

void TFrm_Main::SetScreenLocateAndSize(int screen, int program)
{
    const LoadingScope loading(m_edit.loading);
    const Json& scr = m_store->screen(screen);
    const int width = jInt(scr, "Screen_Width");
    const int height = jInt(scr, "Screen_Height");
    // 1.-3. The screen centred in the box, the design area inside the border.
    m_surface->locate(width, height, program >= 0 ? borderOf(screen, program) : 0);
    // 4. The border.
    DrawProgramFrame(screen, program, 0, ScreenPanel->width(), ScreenPanel->height(), ScreenPanel);
    // 5. The size fields of the font and sensor sheets show their minimum.
    for (ZoneSheet sheet : {ZoneSheet::TW, ZoneSheet::Temperature, ZoneSheet::Humidity, ZoneSheet::Noise}) {
        for (GeometryField f : {GeometryField::Width, GeometryField::Height}) {
            const QSignalBlocker hold(m_geometry[int(sheet)]->field(f));
            m_geometry[int(sheet)]->field(f)->setValue(0);
        }
    }
}

void TFrm_Main::DrawProgramFrame(int screen, int program, int, int width, int height, TPanelImage* panel)
{
    if (!panel)
        return;
    const QImage border = m_store->isProgramValid(screen, program)
                              ? DrawProgramFrameImage(m_store->program(screen, program), width, height, m_programFolder)
                              : DrawProgramFrameImage(Json::object(), width, height, m_programFolder);
    panel->setGlyph(border);
}

void TFrm_Main::ModiProgramAllAreaLocateAndSize(int screen, int program)
{
    if (m_shownScreen != screen || m_shownProgram != program || !m_store->isProgramValid(screen, program))
        return;
    const int b = borderOf(screen, program);
    const int pw = AreaPanel->width(), ph = AreaPanel->height();
    for (int i = 0; i < m_surface->imageCount() && i < m_store->areaCount(screen, program); ++i) {
        TAreaImage* img = m_surface->image(i);
        const Json& area = m_store->area(screen, program, i);
        // 1.-2. Placed again, pushed inside the area panel, cut to it when wider.
        QRect g(std::max(0, jInt(area, "Area_X") - b), std::max(0, jInt(area, "Area_Y") - b),
                std::max(1, jInt(area, "Area_Width")), std::max(1, jInt(area, "Area_Height")));
        if (g.width() >= pw) {
            g.moveLeft(0);
            g.setWidth(std::max(1, pw));
        } else if (g.x() + g.width() > pw) {
            g.moveLeft(pw - g.width());
        }
        if (g.height() >= ph) {
            g.moveTop(0);
            g.setHeight(std::max(1, ph));
        } else if (g.y() + g.height() > ph) {
            g.moveTop(ph - g.height());
        }
        img->setGeometry(g);
        // 3. Redrawn; the pushed-in place becomes the stored one.
        const int type = jInt(area, "Area_type");
        const bool firstFile = (type == 1 || type == 6) && !jArr(area, "Area_lstfile").empty();
        DrawAreaData(screen, program, i, firstFile ? 0 : -1, img);
    }
}

namespace {

// The geometry keys whose stored reading differs from the image (a missing
// key reads as 0, as everywhere), so that drawing a zone where it stands
// writes nothing.
KeyValues geometryEdits(const Json& area, const QRect& g, int d)
{
    KeyValues out;
    const int values[] = {g.x() + d, g.y() + d, g.width(), g.height()};
    for (int i = 0; i < 4; ++i)
        if (jInt(area, kAreaGeometryKeys[i]) != values[i])
            out.emplace_back(kAreaGeometryKeys[i], values[i]);
    return out;
}

} // namespace

void TFrm_Main::ModiAreaSizeProper(int screen, int program, int zone, QWidget* image)
{
    if (!image || !m_store->isAreaValid(screen, program, zone))
        return;
    const KeyValues edits =
        geometryEdits(m_store->area(screen, program, zone), image->geometry(), frameWidthOf(screen, program));
    if (!edits.empty())
        m_store->Edit(EditTarget::Zone(screen, program, zone), edits);
}

// ---- the designer's events -------------------------------------------------------------

void TFrm_Main::SetSharedLock(bool on)
{
    // Zones of a shared program can be selected but neither moved nor sized.
    m_sharedLock = on;
    LMDDesigner->lockAll(on);
    SetSharedLockSheets(on); // the locked sheets and the caption
}

void TFrm_Main::SelectAreaImage(int zone)
{
    TAreaImage* img = m_surface->image(zone);
    if (!img) {
        LMDDesigner->clearSelection();
        if (zone >= 0)
            ShowAreaProper(m_shownScreen, m_shownProgram, zone, -1);
        return;
    }
    // The designer's selection handler shows the zone's sheet.
    LMDDesigner->select(img);
}

AreaImageName TFrm_Main::takeAreaContext(const TAreaImage* image)
{
    AreaImageName n = SplitAreaImageName(image ? image->objectName() : QString());
    n.valid = n.valid && m_store->isAreaValid(n.screen, n.program, n.zone);
    if (n.valid) {
        m_selectedAreaContext.screen = n.screen;
        m_selectedAreaContext.program = n.program;
        m_selectedAreaContext.zone = n.zone;
    }
    return n;
}

int TFrm_Main::fileListRow(ZoneSheet sheet) const
{
    const TZoneFileList* files = m_fileLists[int(sheet)];
    return files && files->list() ? files->list()->currentRow() : -1;
}

void TFrm_Main::LMDDesignerChange()
{
    TAreaImage* img = selectedZoneImage();
    const AreaImageName n = takeAreaContext(img);
    if (!n.valid)
        return;
    ModiAreaSizeProper(n.screen, n.program, n.zone, img);
    selectTreeNode(zoneNode(n.screen, n.program, n.zone));
    // The file entry: the selection of the zone kind's file list (the sensor zones have none).
    const int type = jInt(m_store->area(n.screen, n.program, n.zone), "Area_type");
    ShowAreaProper(n.screen, n.program, n.zone,
                   AreaHasFileList(type) ? fileListRow(SheetOfAreaType(type)) : -1);
}

void TFrm_Main::LMDDesignerChangeSelection()
{
    const QList<QWidget*> sel = LMDDesigner->selection();
    if (sel.isEmpty())
        return;
    auto* first = qobject_cast<TAreaImage*>(sel.first());
    if (sel.size() >= 2) {
        // The designer keeps one zone selected: the first.
        if (!first)
            return;
        m_surface->setSelectedImage(first);
        LMDDesigner->bringToFront(first);
        LMDDesigner->select(first); // runs this handler again for the one image
        return;
    }
    if (first) {
        LMDDesigner->bringToFront(first);
        m_surface->setSelectedImage(first);
        const AreaImageName n = takeAreaContext(first);
        if (!n.valid)
            return;
        QTreeWidgetItem* node = zoneNode(n.screen, n.program, n.zone);
        selectTreeNode(node);
        ShowAreaProper(n.screen, n.program, n.zone, first->Tag() == 1 ? fileListRow(ZoneSheet::TW) : -1);
        SetSharedLock(node && node->parent() && nodeKind(node->parent()) == NodeKind::ProgramShared);
        return;
    }
    // The empty panel was clicked: the sheet of what the tree has selected.
    if (!TntTree_Project->currentItem())
        return;
    QString src;
    int s = -1;
    QTreeWidgetItem* node = TntTree_Project->currentItem();
    if (isScreenKind(nodeKind(node)) && GetScreenIndex(node, m_store->screenList(), src, s)) {
        ShowScreenProper(s, m_store->programCount(s) == 0 ? -1 : 0);
        selectTreeNode(node);
    }
    node = TntTree_Project->currentItem();
    if (isProgramKind(nodeKind(node)) && GetScreenIndex(node->parent(), m_store->screenList(), src, s)) {
        m_edit.screen = s;
        m_edit.program = nodePosition(node);
        ShowProjectProper(s, m_edit.program, 1);
        SetSharedLock(nodeKind(node) == NodeKind::ProgramShared);
    }
    node = TntTree_Project->currentItem();
    if (isZoneKind(nodeKind(node)) && node->parent()
        && GetScreenIndex(node->parent()->parent(), m_store->screenList(), src, s)) {
        QTreeWidgetItem* programNode = node->parent();
        m_edit.screen = s;
        m_edit.program = nodePosition(programNode);
        ShowProjectProper(s, m_edit.program, 1);
        selectTreeNode(programNode);
        SetSharedLock(nodeKind(programNode) == NodeKind::ProgramShared);
    }
}

void TFrm_Main::LMDDesignerKeyDown(int& key, Qt::KeyboardModifiers)
{
    switch (key) {
    case Qt::Key_Delete:
        key = 0;
        DelProgramsArea();
        return;
    case Qt::Key_Space:
        key = 0;
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Arrow keys move the selected zone up to its neighbour, never by a pixel.
        if (!selectedZoneImage())
            return;
        {
            const int k = key;
            key = 0;
            if (k == Qt::Key_Left)
                tnttlbtn_HleftClick();
            else if (k == Qt::Key_Up)
                tnttlbtn_VtopClick();
            else if (k == Qt::Key_Right)
                tnttlbtn_HrightClick();
            else
                tnttlbtn_VbottomClick();
        }
        return;
    default:
        return;
    }
}

void TFrm_Main::LMDDesignerKeyUp(int& key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return;
    key = 0;
    TAreaImage* img = selectedZoneImage();
    if (!img)
        return;
    const AreaImageName n = SplitAreaImageName(img->objectName());
    QTreeWidgetItem* node = n.valid ? zoneNode(n.screen, n.program, n.zone) : nullptr;
    if (!node)
        return;
    selectTreeNode(node);
    TntTree_ProjectClick();
}

void TFrm_Main::LMDDesignerDblClick()
{
    if (PropertyPage->currentIndex() != 3)
        return;
    // The font zone's file list opens the selected entry on its double click.
    if (QListWidget* list = m_fileLists[int(ZoneSheet::TW)] ? m_fileLists[int(ZoneSheet::TW)]->list() : nullptr)
        if (QListWidgetItem* item = list->currentItem())
            Q_EMIT list->itemDoubleClicked(item);
}

// ---- alignment ---------------------------------------------------------------------------

void TFrm_Main::tnttlbtn_HleftClick() { alignSelected(AlignDirection::Left); }
void TFrm_Main::tnttlbtn_HrightClick() { alignSelected(AlignDirection::Right); }
void TFrm_Main::tnttlbtn_VtopClick() { alignSelected(AlignDirection::Top); }
void TFrm_Main::tnttlbtn_VbottomClick() { alignSelected(AlignDirection::Bottom); }

void TFrm_Main::alignSelected(AlignDirection direction)
{
    TAreaImage* img = selectedZoneImage();
    // A locked (shared) program keeps its zones where they are.
    if (!img || LMDDesigner->isLocked() || !m_store->isAreaValid(m_edit.screen, m_edit.program, m_edit.zone))
        return;
    alignArea(direction, m_edit.screen, m_edit.program, m_edit.zone, img);
    LMDDesignerChange();
}

void TFrm_Main::AlignAreaLeft(int s, int p, int z, QWidget* image) { alignArea(AlignDirection::Left, s, p, z, image); }
void TFrm_Main::AlignAreaRight(int s, int p, int z, QWidget* image) { alignArea(AlignDirection::Right, s, p, z, image); }
void TFrm_Main::AlignAreaTop(int s, int p, int z, QWidget* image) { alignArea(AlignDirection::Top, s, p, z, image); }
void TFrm_Main::AlignAreaBottom(int s, int p, int z, QWidget* image) { alignArea(AlignDirection::Bottom, s, p, z, image); }

void TFrm_Main::alignArea(AlignDirection direction, int s, int p, int z, QWidget* image)
{
    if (!image || !image->parentWidget() || !m_store->isAreaValid(s, p, z))
        return;
    // The stored rectangles, not where the images stand.
    const int b = borderOf(s, p);
    auto rectOf = [&](int i) {
        const Json& a = m_store->area(s, p, i);
        return QRect(jInt(a, "Area_X") - b, jInt(a, "Area_Y") - b, jInt(a, "Area_Width"), jInt(a, "Area_Height"));
    };
    QList<QRect> others;
    for (int i = 0; i < m_store->areaCount(s, p); ++i)
        if (i != z)
            others << rectOf(i);
    const QRect moving = rectOf(z);
    const QPoint to = AlignArea(direction, moving, others, image->parentWidget()->size());
    LMDDesigner->placeComponent(image, QRect(to, QSize(std::max(1, moving.width()), std::max(1, moving.height()))));
}

} // namespace kestrova
