/*
 * Connects one zone sheet's file list and its tool bar actions to the document store. Each handler
 * reads the screen, program and zone from the main window's edit context and changes the zone's
 * "Area_lstfile" through the store's Insert, Remove or Move. It then picks a row with selectRow
 * and runs Click so the sheet shows that entry. The list is rebuilt only by refresh, which
 * documentChanged calls for changes to the edited zone's entries when that zone is of this list's
 * sheet kind. The traits table gives each sheet kind its action names, offered file styles, new
 * text file kinds and whether openEditor uses the rich-text or the plain editor.
 */
#include "editor/filelists/ZoneFileList.h"

#include "convert/ZoneBlocks.h"
#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "editor/controls/ListBoxExtent.h"
#include "editor/sheets/ZoneSheet.h"
#include "editor/textedit/Textedit.h"
#include "model/DocumentStore.h"
#include "model/Settings.h"
#include "model/Translate.h"
#include "model/ZoneFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolBar>

namespace kestrova {

// N only marks a label for translation in the "Kestrova" context; ktr translates it where the text
// is used.
#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

namespace {

// The plain members make ".txt" files from both kinds, while TW2 makes ".txtf" from "Text" and
// ".txts", counted and edited as a subtitle, from "Subtitle".
constexpr NewTextFileKind kPlainText{N("Text"), ".txt", false};
constexpr NewTextFileKind kRichText{N("Text"), ".txtf", false};
constexpr NewTextFileKind kRichSubtitle{N("Subtitle"), ".txts", true};

// The patterns of a `FileStyle` in the open dialog (JPEG pictures under both names).
struct OfferedKind {
    // A FileStyle value: the entry is listed only when the member's offered list contains it.
    int style;
    const char* label;
    const char* patterns;
};
// The open dialog lists its entries in this order, whatever the order of a member's offered list.
constexpr OfferedKind kOffered[] = {
    {FileStyleTxtf, "Txtf", "*.txtf"}, {FileStyleTxts, "Txts", "*.txts"}, {FileStyleTxt, "Txt", "*.txt"},
    {FileStyleRtf, "Rtf", "*.rtf"},    {FileStyleBmp, "Bmp", "*.bmp"},    {FileStyleJpg, "Jpg", "*.jpg *.jpeg"},
    {FileStyleGif, "Gif", "*.gif"},
};

} // namespace

const QList<ZoneFileListTraits>& ZoneFileListTraitsTable()
{
    // Built on the first call. TW2 is the only member with a subtitle action and rich editors, and
    // Dynamic2 names no up or down actions, so no move handler is connected for it.
    static const QList<ZoneFileListTraits> table = {
        {ZoneSheet::TW2, "tlbtn_TW2_OpenList", "tlbtn_TW2_Text", "tlbtn_TW2_SingleText", "tlbtn_TW2_UpList",
         "tlbtn_TW2_DownList", "tlbtn_TW2_DelFile", kRichText, kRichSubtitle, true,
         {FileStyleTxtf, FileStyleTxts, FileStyleTxt, FileStyleRtf, FileStyleBmp, FileStyleJpg, FileStyleGif}},
        {ZoneSheet::TW, "tnttlbtn_AreaBmpText_OpenList", "tnttlbtn_AreaBmpText_Text", nullptr,
         "tnttlbtn_AreaBmpText_UpList", "tnttlbtn_AreaBmpText_DownList", "tnttlbtn_AreaBmpText_DelFile", kPlainText,
         kPlainText, false, {FileStyleTxt, FileStyleRtf, FileStyleBmp, FileStyleJpg}},
        {ZoneSheet::Dynamic, "tnttlbtn_AreaDY_OpenList", "tnttlbtn_AreaDY_Text", nullptr, "tnttlbtn_AreaDY_UpList",
         "tnttlbtn_AreaDY_DownList", "tnttlbtn_AreaDY_DelFile", kPlainText, kPlainText, false,
         {FileStyleTxt, FileStyleBmp, FileStyleJpg}},
        {ZoneSheet::Dynamic2, "tnttlbtn_AreaDY2_OpenList", "tnttlbtn_AreaDY2_Text", nullptr, nullptr, nullptr,
         "tnttlbtn_AreaDY2_DelFile", kPlainText, kPlainText, false, {FileStyleTxt}},
    };
    return table;
}

TZoneFileList::TZoneFileList(TFrm_Main& main, const ZoneFileListTraits& traits, QObject* parent)
    : QObject(parent), m_main(main), m_traits(traits)
{
    // The list widget is found by the name SheetInfo gives for the sheet, and the assert requires
    // each sheet kind in the table to have one.
    m_list = sheet()->control<QListWidget>(SheetInfo(traits.sheet).fileList);
    Q_ASSERT(m_list);
    // The list's click handler is the sheet's; its double click opens the entry.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { DblClick(); });
    // A handler is connected only when the member names an action and the main window has an
    // action by that name; each connected action is enabled here.
    const std::pair<const char*, void (TZoneFileList::*)()> buttons[] = {
        {traits.open, &TZoneFileList::OpenListClick}, {traits.text, &TZoneFileList::TextClick},
        {traits.subtitle, &TZoneFileList::SubtitleClick}, {traits.up, &TZoneFileList::UpListClick},
        {traits.down, &TZoneFileList::DownListClick}, {traits.del, &TZoneFileList::DelFileClick}};
    for (const auto& [name, handler] : buttons) {
        if (QAction* a = action(name)) {
            connect(a, &QAction::triggered, this, handler);
            a->setEnabled(true);
        }
    }
    // The tool bar keeps every button in sight (captions under the icons
    // make it wider in some languages): the sheet grows with it.
    if (QAction* a = action(traits.open))
        for (QObject* o : a->associatedObjects())
            if (auto* bar = qobject_cast<QToolBar*>(o))
                m_bar = bar;
    // The filter watches the tool bar's layout requests, where its minimum width is kept at its
    // size hint.
    if (m_bar)
        m_bar->installEventFilter(this);
}

bool TZoneFileList::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_bar && e->type() == QEvent::LayoutRequest) {
        const int wide = m_bar->sizeHint().width();
        // The width is set only when it differs, so a layout request that changes nothing leaves
        // the bar as it is.
        if (m_bar->minimumWidth() != wide)
            m_bar->setMinimumWidth(wide);
    }
    // The event is never consumed, so the tool bar still handles it as usual.
    return QObject::eventFilter(watched, e);
}

TZoneSheet* TZoneFileList::sheet() const { return m_main.zoneSheet(m_traits.sheet); }

QAction* TZoneFileList::action(const char* name) const
{
    // A null name, which the traits use for an action a member lacks, yields no action.
    return name ? m_main.findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

bool TZoneFileList::showsItsZone() const
{
    const EditContext& e = m_main.editContext();
    const DocumentStore& store = m_main.store();
    // True only when the zone exists and its "Area_type" maps to this list's sheet kind, so each
    // list reacts only to zones of its own kind.
    return store.isAreaValid(e.screen, e.program, e.zone)
        && SheetOfAreaType(jInt(store.area(e.screen, e.program, e.zone), "Area_type")) == m_traits.sheet;
}

QString TZoneFileList::openFilter() const
{
    QStringList entries, all;
    for (const OfferedKind& k : kOffered) {
        if (!m_traits.offered.contains(k.style))
            continue;
        // For the TW member this gives "Files a zone shows (*.txt *.rtf *.bmp *.jpg *.jpeg);;Txt
        // (*.txt);;Rtf (*.rtf);;Bmp (*.bmp);;Jpg (*.jpg *.jpeg)". Dynamic2 offers Txt only and
        // gets just "Txt (*.txt)", with no combined entry.
        entries << QStringLiteral("%1 (%2)").arg(QLatin1String(k.label), QLatin1String(k.patterns));
        all << QString::fromLatin1(k.patterns);
    }
    // Every kind at once first, then each kind on its own.
    if (entries.size() > 1)
        entries.prepend(QStringLiteral("%1 (%2)").arg(ktr("Files a zone shows"), all.join(QLatin1Char(' '))));
    return entries.join(QStringLiteral(";;"));
}

// ---- following the documents -------------------------------------------------------------------

void TZoneFileList::documentChanged(const DocumentChange& change)
{
    const EditContext& e = m_main.editContext();
    const EditTarget& t = change.target;
    // The change must target the edited zone. entries is true for a single file entry change, or
    // for a key edit of the zone itself that touches "Area_lstfile".
    const bool itsZone = t.screen == e.screen && t.program == e.program && t.zone == e.zone;
    const bool entries = t.kind == EditTargetKind::FileEntry
        || (t.kind == EditTargetKind::Zone && change.kind == ChangeKind::Keys && change.touches("Area_lstfile"));
    if (itsZone && entries && showsItsZone())
        refresh();
}

void TZoneFileList::refresh()
{
    if (!showsItsZone())
        return;
    const EditContext& e = m_main.editContext();
    const Json& zone = m_main.store().area(e.screen, e.program, e.zone);
    const Json& files = jArr(zone, "Area_lstfile");
    const bool entries = sheet()->listsEntries(zone);
    // The current row is kept before clearing and restored clamped to the new count. With row 4
    // selected and three entries left, row 2 is selected; a list with no selection stays without
    // one.
    const int row = m_list->currentRow();
    {
        // The blocker stops the list's selection signals while it is cleared and refilled.
        const QSignalBlocker hold(m_list);
        m_list->clear();
        // A zone whose sheet does not list entries shows an empty list even when "Area_lstfile"
        // has entries.
        if (entries)
            for (const Json& entry : files)
                m_list->addItem(jStr(entry, "File_Name"));
        if (row >= 0 && m_list->count() > 0)
            m_list->setCurrentRow(std::min(row, m_list->count() - 1));
    }
    UpdateListBoxExtent(m_list);
}

void TZoneFileList::selectRow(int row)
{
    const QSignalBlocker hold(m_list);
    // Any row outside 0..count-1, including -1, clears the selection. Because signals are blocked,
    // callers run Click themselves when the sheet should follow.
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
    else
        m_list->setCurrentRow(-1);
}

// ---- the operations ----------------------------------------------------------------------------

void TZoneFileList::ShowFile(int file) { sheet()->ShowFile(file); }

// The current row is -1 when nothing is selected.
void TZoneFileList::Click() { ShowFile(m_list->currentRow()); }

QString TZoneFileList::askForFile(TFrm_Main& main, const QString& filter)
{
    const QString chosen = prompt().openFileName(&main, ktr("Open"), main.documentsFolder(), filter);
    // A cancelled dialog's empty name is passed straight through. A name that FileStyleOfName maps
    // to a nonzero style is accepted; any other gets the warning and an empty result.
    if (chosen.isEmpty() || FileStyleOfName(chosen) != 0)
        return chosen;
    // The previews and the conversion know the kinds by their extension only.
    prompt().message(&main,
                     ktr("The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and "
                         "pictures (.bmp, .jpg, .jpeg, .gif) can.")
                         .arg(QDir::toNativeSeparators(chosen)),
                     Prompt::Icon::Warning);
    return QString();
}

void TZoneFileList::AddFile(int s, int p, int z)
{
    DocumentStore& store = m_main.store();
    if (!store.isAreaValid(s, p, z))
        return;
    const QString chosen = askForFile(m_main, openFilter());
    if (chosen.isEmpty())
        return;
    // The chosen file is placed relative to the documents folder first. Its entry is then inserted
    // at -1 with the placed path, and the store reports the position it took.
    const DocumentsPlacement placed = PlaceInDocuments(chosen, m_main.documentsFolder());
    const EditResult r = store.Insert(EditTarget::FileEntry(s, p, z, -1), MakeAreaFileItem(placed.path, 0));
    // When the store refuses the insert, the selection and the sheet are left as they were.
    if (!r.applied)
        return;
    selectRow(r.position);
    Click();
}

void TZoneFileList::DeleteFile(int s, int p, int z, int file)
{
    DocumentStore& store = m_main.store();
    // Nothing is removed from an empty list or from a zone that no longer exists.
    if (m_list->count() == 0 || !store.isAreaValid(s, p, z))
        return;
    // The index is checked against the stored entries rather than the list's rows.
    const int count = int(jArr(store.area(s, p, z), "Area_lstfile").size());
    if (file < 0 || file >= count || !store.Remove(EditTarget::FileEntry(s, p, z, file)).applied)
        return;
    // The entry before a removed last one, else the first.
    selectRow(file == count - 1 ? file - 1 : 0);
    // While rows remain, the selected entry is shown and Click redraws the zone.
    if (m_list->count() > 0) {
        Click();
        return;
    }
    // No files left: the zone shows what a zone without files shows.
    m_main.editContext().file = -1;
    if (QWidget* image = m_main.SelectedAreaImage())
        m_main.DrawAreaData(s, p, z, -1, image);
}

void TZoneFileList::MoveFile(int s, int p, int z, int file, int direction)
{
    // Direction 0 moves up one row and any other value moves down. For example, file 2 with
    // direction 0 gives to = 1, and the store moves the entry by to - file = -1.
    const int to = file + (direction == 0 ? -1 : 1);
    // The bounds are the list's rows, so moving row 0 up or the last row down changes nothing.
    if (m_list->count() == 0 || file < 0 || to < 0 || to >= m_list->count())
        return; // at the ends nothing moves
    // The selection follows the entry only when the store applied the move.
    if (m_main.store().Move(EditTarget::FileEntry(s, p, z, file), to - file).applied)
        selectRow(to);
}

void TZoneFileList::AddTextFile(int s, int p, int z, bool subtitle)
{
    DocumentStore& store = m_main.store();
    if (!store.isAreaValid(s, p, z))
        return;
    const NewTextFileKind& kind = subtitle ? m_traits.subtitleFile : m_traits.textFile;
    // The name: the counter's value, raised at once and kept in "Setup.ini";
    // a name a file has already is passed over.
    FileNameCounters& counters = m_main.fileNameCounters();
    // The counter is taken by reference and SaveFileOrd runs before the insert, so the raised
    // counter is saved even when the store refuses the entry.
    int& counter = kind.subtitle ? counters.ncurtxtsOrd : counters.ncurtxtfOrd;
    const QString path = NewZoneTextFilePath(m_main.documentsFolder(), ktr(kind.word),
                                             jInt(store.screen(s), "Com_address"),
                                             QString::fromLatin1(kind.extension), counter);
    SaveFileOrd(m_main.programFolder(), counters);
    const EditResult r = store.Insert(EditTarget::FileEntry(s, p, z, -1), MakeAreaFileItem(path, 1));
    if (!r.applied)
        return;
    // The edit context's file points at the new entry before its editor opens.
    m_main.editContext().file = r.position;
    selectRow(r.position);
    // Our rich-text editors make their file when the operator saves it; the
    // plain text editor makes it as it opens.
    openEditor(s, p, z, path, 0, kind.subtitle);
    selectRow(m_list->count() - 1);
    Click();
}

bool TZoneFileList::openEditor(int s, int p, int z, const QString& path, int mode, bool subtitle)
{
    const DocumentStore& store = m_main.store();
    const Json& area = store.area(s, p, z);
    // The editor is sized to the zone's width and height and takes the screen's colour model.
    const int width = jInt(area, "Area_Width"), height = jInt(area, "Area_Height");
    const int color = jInt(store.screen(s), "Screen_color");
    const EditContext& e = m_main.editContext();
    // The rich editors open through the preview layer's txts or txtf form at the edit context's
    // editor position, and this always counts as shown.
    if (m_traits.richEditors) {
        m_main.modleshow();
        const auto show = subtitle ? &PreviewLayer::showtxtsform : &PreviewLayer::showtxtfform;
        (m_main.previewLayer().*show)(mode, m_main.UiLanguage(), color, path, e.editorLeft, e.editorTop, width,
                                      height, &m_main);
        return true;
    }
    // With a plain editor already open, nothing is shown and false is returned.
    if (Ttntfrm_Textedit::current())
        return false; // one at a time
    m_main.modleshow();
    // If the editor was destroyed elsewhere, the QPointer's data is null and deleting it does
    // nothing. A nonzero ShowModal result counts as shown.
    QPointer<Ttntfrm_Textedit> editor = new Ttntfrm_Textedit(&m_main);
    editor->FileName = path;
    editor->Mode = mode;
    editor->AreaWidth = width;
    editor->AreaHeight = height;
    editor->ScreenColor = color;
    editor->setPlace(e.editorLeft, e.editorTop);
    const bool shown = editor->ShowModal() != 0;
    delete editor.data();
    return shown;
}

void TZoneFileList::openEntry(int row)
{
    EditContext& e = m_main.editContext();
    const int s = e.screen, p = e.program, z = e.zone;
    // When the store has no entry for the row, nothing opens and the context's file is left
    // unchanged.
    const Json* entry = m_main.store().object(EditTarget::FileEntry(s, p, z, row));
    if (!entry)
        return;
    // The context's file is set before the editability check, so an entry with no editor still
    // becomes the context's file on a double click.
    e.file = row;
    const int style = jInt(*entry, "File_Style"), show = jInt(*entry, "File_ShowStyle");
    const bool subtitle = style == FileStyleTxts && show == 1;
    // Rich members edit a Txtf entry with show style 0 or a Txts entry with show style 1. Plain
    // members edit only a Txt entry with show style 0.
    const bool editable = m_traits.richEditors ? (style == FileStyleTxtf && show == 0) || subtitle
                                             : style == FileStyleTxt && show == 0;
    if (!editable)
        return; // other entries have no editor
    // The stored file name is resolved against the program folder before it reaches the editor.
    const QString path = ResolveMediaPath(m_main.programFolder(), jStr(*entry, "File_Name"));
    // A rich-text editor's answer redraws the zone; after the plain one the
    // zone shows the text as it was saved.
    if (openEditor(s, p, z, path, 1, subtitle) && !m_traits.richEditors && m_list->currentRow() == row)
        Click();
}

// ---- the handlers ----------------------------------------------------------------------------

void TZoneFileList::DblClick()
{
    // A locked (shared) program's sheet is disabled: its entries open nothing.
    if (!m_list->isEnabled() || m_list->currentRow() < 0)
        return;
    openEntry(m_list->currentRow());
}

void TZoneFileList::OpenListClick()
{
    const EditContext& e = m_main.editContext();
    AddFile(e.screen, e.program, e.zone);
}

void TZoneFileList::TextClick()
{
    const EditContext& e = m_main.editContext();
    AddTextFile(e.screen, e.program, e.zone, false);
}

void TZoneFileList::SubtitleClick()
{
    const EditContext& e = m_main.editContext();
    AddTextFile(e.screen, e.program, e.zone, true);
}

void TZoneFileList::moveSelected(int direction)
{
    // Without a selection the first row is taken. Up then moves nothing, and Down moves the first
    // entry to row 1.
    if (m_list->count() > 0 && m_list->currentRow() < 0)
        selectRow(0);
    const EditContext& e = m_main.editContext();
    if (m_list->currentRow() >= 0)
        MoveFile(e.screen, e.program, e.zone, m_list->currentRow(), direction);
    // Click runs even when nothing moved, so the current entry is shown again.
    Click();
}

void TZoneFileList::UpListClick() { moveSelected(0); }
void TZoneFileList::DownListClick() { moveSelected(1); }

void TZoneFileList::DelFileClick()
{
    // Delete with no selection removes the first entry.
    if (m_list->count() > 0 && m_list->currentRow() < 0)
        selectRow(0);
    const EditContext& e = m_main.editContext();
    if (m_list->currentRow() >= 0)
        DeleteFile(e.screen, e.program, e.zone, m_list->currentRow());
    // An emptied list turns off the sheet's effect settings.
    if (m_list->count() == 0)
        sheet()->enableEffects(false);
}

} // namespace kestrova
