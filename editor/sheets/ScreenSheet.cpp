/*
 * Builds a read-only summary of one screen: the constructor lays out one group of caption and
 * value labels, and load fills the value labels from the screen's stored JSON using the three text
 * helpers above it. Load finds each value label again by an object name derived from its caption's
 * name, so the constructor must have created the labels first. When the store rejects a screen
 * index, load changes nothing and the previous screen stays shown. documentChanged reloads the
 * last loaded screen when a key change targets it.
 */
#include "editor/sheets/ScreenSheet.h"

#include "editor/MainWindow.h"
#include "link/GprsTransport.h"
#include "model/DocumentStore.h"
#include "model/Settings.h"
#include "model/Tables.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>

namespace kestrova {

// Marks a literal for translation extraction under the "Kestrova" context; at run time it yields
// the literal unchanged.
#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

namespace {

// Joins the five Screen_WiFi_ values into one comma-separated line. ap chooses only the mode title
// and the network-name qualifier; the other captions are the same in both modes, and the values
// appear as stored.
QString wifiText(const Json& s, bool ap)
{
    const QString sep = QStringLiteral(", ");
    const QString colon = QStringLiteral(": ");
    return ktr(ap ? "Direct link mode(AP)" : "Fixed IP mode(STA)") + sep + ktr("Network Name") + QLatin1Char('(')
        + ktr(ap ? "Zo-ZuVa" : "Wireless router") + QLatin1Char(')') + colon + jStr(s, "Screen_WiFi_Name") + sep
        + ktr("IP address") + colon + jStr(s, "Screen_WiFi_NetIP") + sep + ktr("Subnet mask") + colon
        + jStr(s, "Screen_WiFi_NetSubMark") + sep + ktr("Gateway") + colon + jStr(s, "Screen_WiFi_Gateway") + sep
        + ktr("Port") + colon + jStr(s, "Screen_WiFi_NetPort");
}

} // namespace

// Handles send modes 0, 1, 2 and 4; mode 3 and any other number give an empty string.
QString ScreenSendModeText(const Json& s, const QString& programFolder, const QString& defaultServerIp)
{
    const QString two = QStringLiteral("  ");
    switch (jInt(s, "Screen_SendMode")) {
    case 0: {
        const int port = jInt(s, "Com_port");
        // A port of 0 means no serial port is set; for example, Com_port 3 shows " Com3".
        const QString where = port != 0 ? QStringLiteral(" Com") + QString::number(port) : ktr("No serial port");
        return ktr("Serial communication") + ktr("Serial:") + where + two + ktr(",BaudRate:")
            + QString::number(jInt(s, "Com_baudrate")) + two + ktr(",Screen No.:")
            + QString::number(jInt(s, "Com_address"));
    }
    case 1: {
        // When the settings file is absent (existed false), the shown address is empty and the
        // port 0 whatever defaultServerIp is.
        const GprsServerSetting server = ReadGprsServerSetting(programFolder, defaultServerIp);
        const QString ip = server.existed ? server.ip : QString();
        const int port = server.existed ? server.port : 0;
        const int style = jInt(s, "Gprs_style");
        // Only styles 0 and 1 have names; any other style shows its number, so style 7 shows "7".
        const QString module = style == 0 ? QStringLiteral("ZI-DIRA")
                               : style == 1 ? QStringLiteral("RM-GPRS")
                                            : QString::number(style);
        return ktr("GPRS Communication") + ktr(",GPRS module type: ") + module + ktr(", The server IP address: ") + ip
            + ktr(", The server port: ") + QString::number(port) + ktr(", GPRS Terminal Number: ")
            + jStr(s, "Gprs_id") + ktr(", SIM number: ") + jStr(s, "Gprs_sim");
    }
    case 2:
        return ktr("Network Communication") + ktr(" IP Address: ") + jStr(s, "Net_IP") + ktr(", Port: ")
            + jStr(s, "Net_port") + ktr(", Subnet Mask: ") + jStr(s, "Net_mark") + ktr(", Gateway: ")
            + jStr(s, "Net_gateway");
    // Only the exact, case-sensitive texts "AP" and "STA" produce a summary; any other mode text
    // gives an empty string.
    case 4: {
        const QString mode = jStr(s, "Screen_WiFi_EnWiFIMode");
        if (mode == QLatin1String("AP"))
            return wifiText(s, true);
        if (mode == QLatin1String("STA"))
            return wifiText(s, false);
        return QString();
    }
    default:
        return QString();
    }
}

QString ScreenDimensionsText(const Json& s)
{
    const int color = jInt(s, "Screen_color");
    // The table is 0-based and Screen_color is 1-based, so colour 2 shows names[1]. Colour 0, a
    // negative number or one beyond the table shows the plain number.
    const QStringList& names = ColorTypeNameTable();
    // A colour type the catalogue does not offer shows its number.
    const QString name = color >= 1 && color <= names.size() ? ktr(names[color - 1].toUtf8().constData())
                                                             : QString::number(color);
    return name + QStringLiteral(", ") + QString::number(jInt(s, "Screen_Width")) + QLatin1Char('*')
        + QString::number(jInt(s, "Screen_Height"));
}

QString ScreenMemoryText(const Json& s)
{
    // Both values are divided by 1024. The first uses integer division, so 3000 shows "2"; the
    // second keeps fractions, so 1536 shows "1.5".
    const long long all = jInt64(s, "Screen_Memory");
    const double reality = double(jInt64(s, "Screen_Reality_Memory")) / 1024.0;
    // "0.##": at most two decimals, none when whole.
    QString r = QString::number(reality, 'f', 2);
    // Trims trailing zeros and then a bare point: "2.00" becomes "2.0", then "2.", then "2", and
    // the loop stops because no point is left.
    while (r.contains(QLatin1Char('.')) && (r.endsWith(QLatin1Char('0')) || r.endsWith(QLatin1Char('.'))))
        r.chop(1);
    return QString::number(all / 1024) + QStringLiteral("MBytes/") + r + QStringLiteral("MBytes");
}

// Each value label's name comes from its caption's name, with "Caption" replaced by "Value"
// (tntlbl_ControlCaption becomes tntlbl_ControlValue). These are the names load looks up.
TScreenSheet::TScreenSheet(TFrm_Main& main, QWidget* parent) : TPropertySheet(main, "tntbsht_Screen", parent)
{
    QGroupBox* g = group("tntgrpbx_Screen", N("Screen"));
    auto* form = new QFormLayout(g);
    form->setLabelAlignment(Qt::AlignRight);
    form->setHorizontalSpacing(16);
    const std::pair<const char*, const char*> rows[] = {
        {"tntlbl_ControlCaption", N("Controller Type:")},
        {"tntlbl_DimensionsCaption", N("Display Specifications:")},
        {"tntlbl_MemoryCaption", N("Storage Volume/Effective Storage Volume:")},
        {"tntlbl_SendModeCaption", N("Communication mode:")},
        {"tntlbl_ProjectCaption", N("Play File:")}};
    for (const auto& [name, text] : rows) {
        QByteArray value(name);
        value.replace("Caption", "Value");
        auto* v = new QLabel(g);
        v->setObjectName(QString::fromLatin1(value));
        // The text can be selected and copied but not edited.
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v->setWordWrap(true);
        form->addRow(label(name, text, g), v);
    }
    addToBody(g, true);
}

void TScreenSheet::load(int screen)
{
    const DocumentStore& store = m_main.store();
    // An invalid index returns before m_screen is set, so later reloads still use the last valid
    // screen.
    if (!store.isScreenValid(screen))
        return;
    m_screen = screen;
    const Json& s = store.screen(screen);
    control<QLabel>("tntlbl_ControlValue")->setText(store.controllerOf(screen).record.name());
    control<QLabel>("tntlbl_DimensionsValue")->setText(ScreenDimensionsText(s));
    // The PC's address (a walk over its interfaces) is the default server of
    // the GPRS mode only.
    const QString defaultServerIp = jInt(s, "Screen_SendMode") == 1 ? LocalIPAddress() : QString();
    control<QLabel>("tntlbl_SendModeValue")->setText(ScreenSendModeText(s, m_main.programFolder(), defaultServerIp));
    control<QLabel>("tntlbl_MemoryValue")->setText(ScreenMemoryText(s));
    control<QLabel>("tntlbl_ProjectValue")->setText(jStr(s, "Screen_ProjectName"));
}

void TScreenSheet::documentChanged(const DocumentChange& change)
{
    // Only key changes whose target is the shown screen trigger a reload; any other change is
    // ignored.
    if (change.kind == ChangeKind::Keys && change.target == target())
        load(m_screen);
}

} // namespace kestrova
