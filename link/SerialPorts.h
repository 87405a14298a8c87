#pragma once
// The serial ports of this PC as the operator sees them: "COM<n>".
//
// Devices are found with QSerialPortInfo. Each device path gets a number
// that stays with it: "Setup.ini" section "SerialPorts" keeps
// "COM<n>=<device path>", and a device seen for the first time gets the
// smallest free n (from 1). The lists show "COM<n>"; "Com_port" stays n.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kestrova {

// The numbering kept in one "Setup.ini" (an empty path keeps it in memory).
class SerialPortNumbering {
public:
    explicit SerialPortNumbering(const QString& setupIniPath = QString());

    // Gives every device a number (new ones the smallest free one, written
    // to the ini file) and returns their "COM<n>" names in the devices' order.
    QStringList assign(const QStringList& devicePaths);
    // The device path of "COM<n>" (case-insensitive); empty when unknown.
    QString devicePath(const QString& comName) const;
    // "COM<n>" of a device path; empty when it has no number.
    QString comName(const QString& devicePath) const;
    const QString& lastError() const { return m_lastError; }

private:
    void load();

    QString m_iniPath;
    std::vector<std::pair<int, QString>> m_numbers; // (n, device path)
    QString m_lastError;
};

// Process-wide numbering used by ListSerialPorts and SerialOpen. Start-up
// points it at the program folder's "Setup.ini".
void SetSerialPortsIniPath(const QString& setupIniPath);
// The device lister (tests); an empty one restores QSerialPortInfo.
void SetSerialDeviceLister(std::function<QStringList()> lister);
// The device path behind "COM<n>" (after ListSerialPorts numbered it);
// empty when unknown.
QString SerialDevicePath(const QString& comName);

// The "COM<n>" names of the serial ports of this PC, sorted as text
// ("COM10" before "COM2"). Empty when none is found.
void ListSerialPorts(QStringList& names);

// The start-up probe: opens each port at 57600 8N1, writes 01 02 FE FF and
// reads what comes back. A port that echoes those bytes, or that cannot be
// opened, written or read, goes to excluded ("<name>;" each); the others
// are usable: the first becomes firstUsable and each gets an entry of
// SerialPortTable. Also stores FirstComPortName ("COM0" when none passed)
// and ExcludedComPorts.
void ProbeSerialPorts(const QStringList& names, QString& firstUsable, QString& excluded);

// Results of the last probe.
QString FirstComPortName();
QString ExcludedComPorts();
inline QString BusySerialPorts() { return ExcludedComPorts(); }

// The usable ports found by the probe, with the cluster send's busy flags.
struct SerialPortEntry {
    int portNumber = 0;
    int busy = 0;
};
std::vector<SerialPortEntry> SerialPortTable();
void ClearSerialPortTable();
// A port without an entry counts as free; setting its flag does nothing.
bool IsComPortBusy(int portNumber);
void SetComPortBusy(int portNumber, bool busy);

} // namespace kestrova
