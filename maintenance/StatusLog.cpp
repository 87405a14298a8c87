/*
 * Writes the status log one line at a time: each Append opens the file of that hour in the log
 * folder for appending, writes one ANSI line ended by CR LF, flushes it and closes it, so no file
 * stays open between messages. Every failure goes through fail, which keeps the latest error and
 * calls the handler only the first time.
 */
#include "maintenance/StatusLog.h"

#include "model/TextCodec.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace kestrova {

namespace {

// The locale's long time format without the time zone (the log keeps local
// wall-clock times, as the status bar shows them).
QString longTimeFormat()
{
    // Walks the format and keeps quoted literals as they are; an unquoted 't' is dropped together
    // with the blanks before it, so "HH:mm:ss t" becomes "HH:mm:ss".
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            continue;
        }
        if (!quoted && c == QLatin1Char('t')) {
            // drop the zone and the blank before it
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            continue;
        }
        out += c;
    }
    // A format that was nothing but a zone falls back to HH:mm:ss.
    return out.trimmed().isEmpty() ? QStringLiteral("HH:mm:ss") : out.trimmed();
}

} // namespace

TSendStatusLog::TSendStatusLog(const QString& folder) : m_folder(folder) {}

QString TSendStatusLog::FileNameFor(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy-MM-HH")) + QStringLiteral(".txt");
}

QString TSendStatusLog::LineFor(const QString& statusText, const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(when.time(), longTimeFormat()) + QStringLiteral("     ") + statusText;
}

void TSendStatusLog::fail(const QString& error)
{
    m_lastError = error;
    // Every failure updates lastError, but once a failure has been reported the handler stays
    // silent for the life of this log.
    if (m_failureReported)
        return;
    m_failureReported = true;
    if (m_onFailure)
        m_onFailure(ktr("The status log could not be written: %1").arg(error));
}

bool TSendStatusLog::Append(const QString& statusText, const QDateTime& when)
{
    // A missing folder is not a failure, so fail is not called and nothing is reported.
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir())
        return false; // no log folder: logging is off
    const QString path = QDir(m_folder).filePath(FileNameFor(when));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        fail(QDir::toNativeSeparators(path) + QStringLiteral(": ") + file.errorString());
        return false;
    }
    QByteArray line = toAnsi(LineFor(statusText, when));
    line += "\r\n";
    // A short write or a failed flush both count as a failure of the file.
    const bool written = file.write(line) == line.size();
    const bool flushed = file.flush();
    file.close();
    if (!written || !flushed) {
        fail(QDir::toNativeSeparators(path) + QStringLiteral(": ") + file.errorString());
        return false;
    }
    return true;
}

} // namespace kestrova
