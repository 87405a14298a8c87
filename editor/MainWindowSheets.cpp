// The design surface and the property sheets as far as the project tree
// drives them: the screen area with its zone images, and a summary of the
// shown screen, program or zone on its sheet. The run-time designer, the
// zone previews, the border and the editing controls of each sheet are
// built on these.
#include "editor/MainWindow.h"

#include "model/DocumentStore.h"
#include "model/Tables.h"
#include "model/Zones.h"

#include <QAction>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace kestrova {

namespace {

QString ktr(const char* text) { return QCoreApplication::translate("Kestrova", text); }

const char* const kTextProperty = "kestrovaText";
const char* const kHintProperty = "kestrovaHint";

// One zone on the design surface: its placeholder picture (the name in small
// red letters on black, a white dotted outline) and, while selected, the
// designer's handles.
class AreaImageWidget : public QWidget {
public:
    AreaImageWidget(QWidget* parent, std::function<void()> onPress) : QWidget(parent), m_onPress(std::move(onPress))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QImage picture;
    bool selected = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, picture);
        if (selected) {
            p.setPen(QPen(QColor(0, 255, 255), 1));
            p.setBrush(QColor(0, 255, 255));
            const int w = width() - 1, h = height() - 1, s = 4;
            for (QPoint c : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(w, 0), QPoint(w, h / 2), QPoint(w, h),
                             QPoint(w / 2, h), QPoint(0, h), QPoint(0, h / 2)})
                p.drawRect(QRect(std::clamp(c.x() - s / 2, 0, std::max(0, w - s)),
                                 std::clamp(c.y() - s / 2, 0, std::max(0, h - s)), s, s));
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        e->accept();
        if (m_onPress)
            m_onPress();
    }

private:
    std::function<void()> m_onPress;
};

int frameWidthOf(const Json& program)
{
    const Json& frames = jArr(program, "Pro_tagFrameSetting");
    if (frames.empty())
        return 0;
    return jInt(frames[0], "Pro_Frame_DispWidth");
}

int borderOf(const Json& program)
{
    const Json& frames = jArr(program, "Pro_tagFrameSetting");
    if (frames.empty() || jInt(frames[0], "Pro_Frame_DispFlag") == 0)
        return 0;
    return std::max(0, jInt(frames[0], "Pro_Frame_DispWidth"));
}

QString listEntry(const QStringList& table, int index)
{
    return index >= 0 && index < table.size() ? ktr(table[index].toUtf8().constData()) : QString::number(index);
}

} // namespace

// ---- the design surface ---------------------------------------------------

void TFrm_Main::CreatScreenPanel()
{
    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("TntScrollBox1_Host"));
    host->setAutoFillBackground(true);
    QPalette pal = host->palette();
    pal.setColor(QPalette::Window, QColor(0x5a, 0x5f, 0x66));
    host->setPalette(pal);
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(12, 12, 12, 12);

    ScreenPanel = new QWidget(host);
    ScreenPanel->setObjectName(QStringLiteral("ScreenPanel"));
    ScreenPanel->setAutoFillBackground(true);
    pal = ScreenPanel->palette();
    pal.setColor(QPalette::Window, Qt::black);
    ScreenPanel->setPalette(pal);
    ScreenPanel->setFixedSize(0, 0);
    grid->addWidget(ScreenPanel, 0, 0, Qt::AlignCenter);

    DesignPanel = new QWidget(ScreenPanel);
    DesignPanel->setObjectName(QStringLiteral("DesignPanel"));
    DesignPanel->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    DesignPanel->setPalette(pal);

    AreaPanel = new QWidget(DesignPanel);
    AreaPanel->setObjectName(QStringLiteral("AreaPanel"));
    AreaPanel->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, Qt::black);
    AreaPanel->setPalette(pal);
    AreaPanel->setContextMenuPolicy(Qt::NoContextMenu);

    TntScrollBox1->setWidget(host);
}

void TFrm_Main::ClearAllAreaImage()
{
    for (int i = int(m_areaImages.size()) - 1; i >= 0; --i)
        delete m_areaImages[i];
    m_areaImages.clear();
    m_selectedAreaImage = nullptr;
}

QWidget* TFrm_Main::makeAreaImage(int screen, int program, int zone, const Json& area, int frameWidth)
{
    const int kind = jInt(area, "Area_type");
    auto* img = new AreaImageWidget(AreaPanel, [this, zone] {
        // A click on a zone selects its node in the tree, as the designer does.
        QTreeWidgetItem* screenNode = GetScreenNode(TntTree_Project, m_shownScreen);
        QTreeWidgetItem* zoneNode = GetChildNodeAt(GetChildNodeAt(screenNode, m_shownProgram), zone);
        if (!zoneNode)
            return;
        TntTree_Project->setCurrentItem(zoneNode);
        TntTree_ProjectClick();
    });
    img->setObjectName(QStringLiteral("Image_%1_%2_%3_%4").arg(screen).arg(program).arg(zone).arg(jInt(area, "Area_Id")));
    img->setProperty("Tag", kind);
    const int w = std::max(1, jInt(area, "Area_Width"));
    const int h = std::max(1, jInt(area, "Area_Height"));
    img->setGeometry(jInt(area, "Area_X") - frameWidth, jInt(area, "Area_Y") - frameWidth, w, h);
    QImage pic(w, h, QImage::Format_RGB32);
    pic.fill(Qt::black);
    QPainter p(&pic);
    const bool hasFiles = AreaHasFileList(kind) && !jArr(area, "Area_lstfile").empty();
    if (!hasFiles) {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(11);
        f.setStyleStrategy(QFont::NoAntialias);
        p.setFont(f);
        p.setPen(Qt::red);
        p.drawText(QRect(1, 1, w - 2, h - 2), Qt::AlignLeft | Qt::AlignTop, jStr(area, "Area_Name"));
    }
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    p.end();
    img->picture = pic;
    img->show();
    return img;
}

void TFrm_Main::ShowFirstProject(int screen, int program)
{
    ClearAllAreaImage();
    m_shownScreen = screen;
    m_shownProgram = program;
    if (!m_store->isScreenValid(screen) || screen >= m_store->documentCount()) {
        ScreenPanel->setFixedSize(0, 0);
        return;
    }
    UpdateLockScreenButton(screen);
    if (program >= 0)
        UpdateLockProgramButton(screen, program);
    if (m_store->programCount(screen) == 0)
        return;
    // The screen area, the panel inside the border, and the zones.
    const Json& scr = m_store->screen(screen);
    const int W = std::max(0, jInt(scr, "Screen_Width"));
    const int H = std::max(0, jInt(scr, "Screen_Height"));
    const bool valid = m_store->isProgramValid(screen, program);
    const int b = valid ? borderOf(m_store->program(screen, program)) : 0;
    ScreenPanel->setFixedSize(W, H);
    DesignPanel->setGeometry(b, b, std::max(0, W - 2 * b), std::max(0, H - 2 * b));
    AreaPanel->setGeometry(0, 0, DesignPanel->width(), DesignPanel->height());
    TntScrollBox1->ensureVisible(0, 0);
    if (!valid)
        return;
    const int fw = frameWidthOf(m_store->program(screen, program));
    for (int z = 0; z < m_store->areaCount(screen, program); ++z)
        m_areaImages << makeAreaImage(screen, program, z, m_store->area(screen, program, z), fw);
}

void TFrm_Main::SelectAreaImage(int zone)
{
    for (int i = 0; i < m_areaImages.size(); ++i) {
        auto* img = static_cast<AreaImageWidget*>(m_areaImages[i]);
        const bool on = i == zone;
        if (img->selected != on) {
            img->selected = on;
            img->update();
        }
    }
    if (zone < 0 || zone >= m_areaImages.size()) {
        m_selectedAreaImage = nullptr;
        return;
    }
    m_selectedAreaImage = m_areaImages[zone];
    m_areaImages[zone]->raise();
    ShowAreaProper(m_shownScreen, m_shownProgram, zone, -1);
}

void TFrm_Main::SetSharedLock(bool on)
{
    m_sharedLock = on;
    for (QWidget* img : m_areaImages)
        img->setEnabled(!on);
    SetSharedLockSheets(on); // the locked sheets and the caption
}

// ---- the sheets -------------------------------------------------------------

void TFrm_Main::fillSummary(QWidget* page, const QList<QPair<QString, QString>>& rows)
{
    auto* form = qobject_cast<QFormLayout*>(page->layout());
    if (!form)
        return;
    while (form->rowCount() > 0)
        form->removeRow(0);
    for (const auto& [label, value] : rows) {
        auto* v = new QLabel(value, page);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label + QLatin1Char(':'), v);
    }
}

void TFrm_Main::ShowScreenProper(int screen, int program)
{
    Q_UNUSED(program);
    if (!m_store->isScreenValid(screen))
        return;
    const Json& s = m_store->screen(screen);
    PropertyPage->setCurrentIndex(1);
    const ControllerTypeMatch c = m_store->controllerOf(screen);
    fillSummary(PropertyPage->widget(1),
                {{ktr("Screen name"), jStr(s, "Screen_name")},
                 {ktr("Controller"), c.record.name()},
                 {ktr("Width"), QString::number(jInt(s, "Screen_Width"))},
                 {ktr("Height"), QString::number(jInt(s, "Screen_Height"))},
                 {ktr("Color"), listEntry(ColorTypeNameTable(), jInt(s, "Screen_color") - 1)},
                 {ktr("Communication"), listEntry(SendModeNameTable(), jInt(s, "Screen_SendMode"))},
                 {ktr("Address"), QString::number(jInt(s, "Com_address"))},
                 {ktr("Programs"), QString::number(m_store->programCount(screen))}});
    SetNavigation(screen, NodeKind::ScreenOnline);
}

void TFrm_Main::ShowProjectProper(int screen, int program, int showFlag)
{
    if (!m_store->isProgramValid(screen, program))
        return;
    const Json& p = m_store->program(screen, program);
    QString play;
    if (jInt(p, "Pro_length") == 0)
        play = ktr("Order Play") + QStringLiteral(" (%1)").arg(jInt(p, "Pro_times"));
    else
        play = ktr("Time Play") + QStringLiteral(" (%1 s)").arg(jInt(p, "Pro_length"));
    QString validity = ktr("Always");
    if (jInt(p, "Pro_playDay_Year") != 65535)
        validity = QStringLiteral("%1-%2-%3 .. %4-%5-%6")
                       .arg(jInt(p, "Pro_playDay_Year"))
                       .arg(jInt(p, "Pro_playDay_Month"), 2, 10, QLatin1Char('0'))
                       .arg(jInt(p, "Pro_playDay_Day"), 2, 10, QLatin1Char('0'))
                       .arg(jInt(p, "Pro_endDay_Year"))
                       .arg(jInt(p, "Pro_endDay_Month"), 2, 10, QLatin1Char('0'))
                       .arg(jInt(p, "Pro_endDay_Day"), 2, 10, QLatin1Char('0'));
    const int style = jInt(p, "Pro_showstyle");
    fillSummary(PropertyPage->widget(2),
                {{ktr("Program name"), jStr(p, "Pro_name")},
                 {ktr("Program type"), jInt(p, "Pro_Type") == 1 ? ktr("Graphic program") : ktr("Font program")},
                 {ktr("Kind"), style == 8 ? ktr("Shared Program") : style == 24 ? ktr("Dynamic") : ktr("Normal")},
                 {ktr("Zones"), QString::number(m_store->areaCount(screen, program))},
                 {ktr("Play mode"), play},
                 {ktr("Play aging"), validity}});
    if (showFlag == 1) {
        PropertyPage->setCurrentIndex(2);
        SetNavigation(screen, NodeKind::ProgramKind6);
        UpdateLockProgramButton(screen, program);
    }
}

void TFrm_Main::ShowAreaProper(int screen, int program, int zone, int file)
{
    if (!m_store->isAreaValid(screen, program, zone))
        return;
    SetNavigation(screen, NodeKind::ZoneFont);
    m_edit.screen = screen;
    m_edit.program = program;
    m_edit.zone = zone;
    m_edit.file = file;
    const Json& a = m_store->area(screen, program, zone);
    const int type = jInt(a, "Area_type");
    int page = 9;
    switch (type) {
    case 1: page = 3; break;
    case 3: page = 4; break;
    case 4: page = 5; break;
    case 5: page = 6; break;
    case 6: page = 7; break;
    case 7: page = 8; break;
    default: page = 9; break;
    }
    PropertyPage->setCurrentIndex(page);
    const AreaKindInfo info = AreaKind(type);
    QList<QPair<QString, QString>> rows{{ktr("Zone name"), jStr(a, "Area_Name")},
                                        {ktr("Kind"), ktr(info.namePrefix).remove(QLatin1Char('-')).trimmed()},
                                        {ktr("X"), QString::number(jInt(a, "Area_X"))},
                                        {ktr("Y"), QString::number(jInt(a, "Area_Y"))},
                                        {ktr("Width"), QString::number(jInt(a, "Area_Width"))},
                                        {ktr("Height"), QString::number(jInt(a, "Area_Height"))}};
    if (AreaHasFileList(type))
        rows << qMakePair(ktr("Files"), QString::number(jArr(a, "Area_lstfile").size()));
    fillSummary(PropertyPage->widget(page), rows);
}

void TFrm_Main::FillFrameColorLists()
{
    // The border pattern lists of the program sheet are filled with the sheet.
}

void TFrm_Main::InitCombFontList()
{
    // The font lists of the sensor zone sheets are filled with the sheets.
}

void TFrm_Main::EnableScreenCommands(bool on)
{
    for (QAction* a : {tntmntm_Send_Ping, tntmntm_Send_Parameter, tntmntm_Send_SystemReset, tntmntm_Firmware,
                       tntmntm_Send_Light, tntmntm_Send_ResiveTime, tntmntm_Send_PowerON, tntmntm_Send_PowerOFF,
                       tntmntm_Send_TimerONOFF, tntmntm_Readtest, tnttlbtn_AdjustLight, tnttlbtn_ResiveTime,
                       tnttlbtn_PowerON, tnttlbtn_PowerOFF, tnttlbtn_Send_Program})
        a->setEnabled(on);
}

void TFrm_Main::SetSendModeHints(int sendStyle)
{
    tntmntm_SingleSend->setChecked(false);
    static const char* const hints[3][5] = {
        {"Switch on the current screen", "Switch off the current screen", "Adjust current screen brightness",
         "Correct Time", "Send the programs of current screen"},
        {"Switch on all the screens", "Switch off all the screens", "Adjust brightness of all the screens",
         "Correct time of all the screens", "Send the programs of all the screens"},
        {"Switch on the selected screens", "Switch off the selected screens",
         "Adjust brightness of the selected screens", "Correct time of the selected screens",
         "Send the programs of the selected screens"}};
    QAction* buttons[5] = {tnttlbtn_PowerON, tnttlbtn_PowerOFF, tnttlbtn_AdjustLight, tnttlbtn_ResiveTime,
                           tnttlbtn_Send_Program};
    for (int i = 0; i < 5; ++i) {
        const char* hint = sendStyle >= 0 && sendStyle <= 2 ? hints[sendStyle][i] : "";
        buttons[i]->setProperty(kHintProperty, QString::fromLatin1(hint));
        buttons[i]->setToolTip(*hint ? ktr(hint) : QString());
    }
}

void TFrm_Main::UpdateLockScreenButton(int screen)
{
    const bool locked = m_store->isScreenValid(screen) && jBool(m_store->screen(screen), "Screen_LockScreen");
    const char* caption = locked ? "Unlock Screen" : "Lock Screen";
    tnttlbtn_Nonvolatile->setProperty(kTextProperty, QString::fromLatin1(caption));
    tnttlbtn_Nonvolatile->setProperty(kHintProperty, QString::fromLatin1(caption));
    tnttlbtn_Nonvolatile->setText(ktr(caption));
    tnttlbtn_Nonvolatile->setToolTip(ktr(caption));
}

void TFrm_Main::UpdateLockProgramButton(int screen, int program)
{
    const bool locked = m_store->isScreenValid(screen)
        && jStr(m_store->screen(screen), "Screen_LockProgram") == QStringLiteral("P%1").arg(program, 3, 10, QLatin1Char('0'));
    const char* caption = locked ? "Unlock Program" : "Lock Program";
    tntbtn_LockProgram->setProperty(kTextProperty, QString::fromLatin1(caption));
    if (auto* b = qobject_cast<QPushButton*>(tntbtn_LockProgram))
        b->setText(ktr(caption));
    tntbtn_LockProgram->setToolTip(ktr(caption));
}

} // namespace kestrova
