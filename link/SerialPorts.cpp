/*
 * Gives each serial device path a lasting "COM<n>" name and keeps process-wide port state behind
 * one mutex. SerialPortNumbering rereads its ini section before every assignment, gives a device
 * seen for the first time the smallest free number and writes only the new pairs back.
 * ListSerialPorts gets the device paths outside the lock and numbers them inside it.
 * SerialDevicePath, and through it probePort, can resolve only names numbered this way.
 * ProbeSerialPorts opens each listed port and records the usable ones in a table whose busy flags
 * are later read and set by port number.
 */
#include "link/SerialPorts.h"

#include "link/LinkFrame.h"
#include "link/SerialTransport.h"
#include "model/IniFile.h"

#include <QElapsedTimer>
#include <QSerialPortInfo>

#include <algorithm>
#include <mutex>

namespace kestrova {

static const QString kSection = QStringLiteral("SerialPorts");

// The number n of a key "COM<n>"; 0 when the key is not one.
static int comNumber(const QString& name)
{
    // At least one character must follow "COM", in any case. "COM", "COMx" and "COM-3" all give 0,
    // because only positive numbers count.
    if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) || name.size() < 4)
        return 0;
    bool ok = false;
    int n = name.mid(3).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

SerialPortNumbering::SerialPortNumbering(const QString& setupIniPath) : m_iniPath(setupIniPath) { load(); }

void SerialPortNumbering::load()
{
    m_numbers.clear();
    if (m_iniPath.isEmpty())
        return;
    IniFile ini(m_iniPath);
    // Keys are trimmed before parsing, and keys with no valid number or an empty path are skipped.
    // If an earlier key already holds the number or the path, the entry is dropped, so the first
    // one wins and numbers and paths stay unique.
    for (const QString& key : ini.sectionKeys(kSection)) {
        int n = comNumber(key.trimmed());
        QString path = ini.readString(kSection, key).trimmed();
        if (n <= 0 || path.isEmpty())
            continue;
        bool taken = std::any_of(m_numbers.begin(), m_numbers.end(),
                                 [&](const auto& e) { return e.first == n || e.second == path; });
        if (!taken)
            m_numbers.emplace_back(n, path);
    }
}

QStringList SerialPortNumbering::assign(const QStringList& devicePaths)
{
    load(); // another instance (or the operator) may have changed the file
    QStringList names;
    // Only the pairs that are new in this call, so the file is written once and only with them.
    std::vector<std::pair<int, QString>> added;
    for (const QString& path : devicePaths) {
        auto it = std::find_if(m_numbers.begin(), m_numbers.end(), [&](const auto& e) { return e.second == path; });
        if (it == m_numbers.end()) {
            // Searches for the smallest free number from 1. With 1, 2 and 4 taken the loop stops
            // at 3. The pair is stored at once, so the next new device in the same list gets 5.
            int n = 1;
            while (std::any_of(m_numbers.begin(), m_numbers.end(), [n](const auto& e) { return e.first == n; }))
                ++n;
            m_numbers.emplace_back(n, path);
            added.emplace_back(n, path);
            names << QStringLiteral("COM%1").arg(n);
        } else {
            names << QStringLiteral("COM%1").arg(it->first);
        }
    }
    // Cleared on every call, so it holds only this call's write failure. When no device is new,
    // nothing is written.
    m_lastError.clear();
    if (!added.empty() && !m_iniPath.isEmpty()) {
        IniFile ini(m_iniPath);
        ini.beginBatch();
        for (const auto& [n, path] : added)
            ini.writeString(kSection, QStringLiteral("COM%1").arg(n), path);
        if (!ini.endBatch())
            m_lastError = ini.lastError(); // the numbers hold for this run
    }
    return names;
}

QString SerialPortNumbering::devicePath(const QString& comName) const
{
    // load and assign store only numbers of 1 or more. A name that comNumber turns into 0
    // therefore matches nothing and gives an empty path.
    int n = comNumber(comName);
    for (const auto& e : m_numbers)
        if (e.first == n)
            return e.second;
    return QString();
}

QString SerialPortNumbering::comName(const QString& devicePath) const
{
    for (const auto& e : m_numbers)
        if (e.second == devicePath)
            return QStringLiteral("COM%1").arg(e.first);
    return QString();
}

// ---------------------------------------------------------------------------
// Process-wide state: the numbering, the device lister, the probe results.

namespace {
struct PortState {
    std::mutex mutex;
    SerialPortNumbering numbering;
    std::function<QStringList()> lister;
    QString firstComPortName = QStringLiteral("COM0");
    QString excludedComPorts;
    std::vector<SerialPortEntry> table;
};

PortState& state()
{
    // Built on first use. Its default numbering has an empty path and so lives only in memory
    // until SetSerialPortsIniPath.
    static PortState s;
    return s;
}

QStringList systemDevicePaths()
{
    QStringList paths;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        paths << info.systemLocation();
    return paths;
}
} // namespace

void SetSerialPortsIniPath(const QString& setupIniPath)
{
    PortState& s = state();
    std::lock_guard lock(s.mutex);
    // The new numbering loads from the new file, and numbers held only in memory before this are
    // dropped.
    s.numbering = SerialPortNumbering(setupIniPath);
}

void SetSerialDeviceLister(std::function<QStringList()> lister)
{
    PortState& s = state();
    std::lock_guard lock(s.mutex);
    s.lister = std::move(lister);
}

QString SerialDevicePath(const QString& comName)
{
    PortState& s = state();
    std::lock_guard lock(s.mutex);
    return s.numbering.devicePath(comName);
}

void ListSerialPorts(QStringList& names)
{
    PortState& s = state();
    // The lister is copied under the lock and called outside it. A slow listing then blocks no
    // other user of the port state, and a lister replaced in the meantime does not change this
    // call.
    std::function<QStringList()> lister;
    {
        std::lock_guard lock(s.mutex);
        lister = s.lister;
    }
    // An empty std::function means no test lister was set.
    QStringList devices = lister ? lister() : systemDevicePaths();
    devices.removeDuplicates();
    {
        std::lock_guard lock(s.mutex);
        names = s.numbering.assign(devices);
    }
    std::sort(names.begin(), names.end()); // as text: "COM10" before "COM2"
}

// True when the port opened at the probe settings and did not echo the probe.
static bool probePort(const QString& name)
{
    // A name that ListSerialPorts has not numbered has no device, so it fails the probe.
    QString device = SerialDevicePath(name);
    if (device.isEmpty())
        return false;
    std::shared_ptr<SerialPortIo> port = CreateSerialPort(device);
    if (!port)
        return false;
    SerialPortSettings settings;
    settings.baudRate = 57600;
    settings.inputSize = 1024;
    settings.outputSize = 1024;
    if (!port->open(settings)) {
        port->close();
        return false;
    }
    const QByteArray probe("\x01\x02\xFE\xFF", 4);
    bool usable = false;
    // The write timeout is 100 ms per byte plus 1000 ms, so the four probe bytes get 1400 ms.
    if (port->write(probe, 100 * int(probe.size()) + 1000)) {
        // Give an echo a moment to come back; a port with nothing attached
        // reads nothing and counts as usable.
        QByteArray echo;
        QElapsedTimer clock;
        clock.start();
        bool ok = true;
        // Stops once four bytes have come, a read fails, or 100 ms have passed. Each read waits
        // only for the time that is left.
        while (ok && echo.size() < probe.size() && clock.elapsed() < 100)
            ok = port->read(echo, 4096, int(100 - clock.elapsed()));
        // Receiving nothing, fewer bytes or other bytes all count as usable. Only an exact echo or
        // a failed read makes the port unusable.
        usable = ok && echo != probe;
    }
    port->close();
    return usable;
}

void ProbeSerialPorts(const QStringList& names, QString& firstUsable, QString& excluded)
{
    std::vector<SerialPortEntry> found;
    for (const QString& name : names) {
        if (probePort(name)) {
            if (firstUsable.isEmpty())
                firstUsable = name;
            found.push_back(SerialPortEntry{ DigitsToIntW(name), 0 });
        } else {
            // Appends to what the caller passed, e.g. "COM2;COM5;".
            excluded += name + QLatin1Char(';');
        }
    }
    PortState& s = state();
    std::lock_guard lock(s.mutex);
    s.firstComPortName = firstUsable.isEmpty() ? QStringLiteral("COM0") : firstUsable;
    s.excludedComPorts = excluded;
    // Entries are appended, not replaced, so ClearSerialPortTable starts a new table. Lookups by
    // number stop at the first matching entry.
    s.table.insert(s.table.end(), found.begin(), found.end());
}

QString FirstComPortName()
{
    PortState& s = state();
    std::lock_guard lock(s.mutex);
    return s.firstComPortName;
}

QString ExcludedComPorts()
{
    PortState& s = state();
    std::lock_guard lock(s.mutex);
    return s.excludedComPorts;
}

std::vector<SerialPortEntry> SerialPortTable()
{
    PortState& s = state();
    std::lock_guard lock(s.mutex);
    return s.table;
}

void ClearSerialPortTable()
{
    PortState& s = state();
    std::lock_guard lock(s.mutex);
    s.table.clear();
}

bool IsComPortBusy(int portNumber)
{
    PortState& s = state();
    std::lock_guard lock(s.mutex);
    // The first entry with the number decides.
    for (const auto& e : s.table)
        if (e.portNumber == portNumber)
            return e.busy != 0;
    return false;
}

void SetComPortBusy(int portNumber, bool busy)
{
    PortState& s = state();
    std::lock_guard lock(s.mutex);
    for (auto& e : s.table)
        if (e.portNumber == portNumber) {
            e.busy = busy ? 1 : 0;
            return;
        }
}

} // namespace kestrova
