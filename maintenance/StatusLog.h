#pragma once
// The status log: one line per send-status message in the folder "LogFiles"
// beside the executable. A file per year, month and hour of the day
// ("YYYY-MM-HH.txt": the day of the month is not part of the name, so the
// lines of the same hour of every day of a month share one file). A line is
// the date in the system's short date format, a blank, the time in its long
// time format, five blanks and the status text, in the ANSI code page, ended
// by CR LF.
//
// The folder is never created: without it nothing is logged and nothing is
// reported (the operator turned the log off). Any other failure to create or
// write a file never stops a send; it is reported once through the failure
// handler. Status texts never carry passwords or access codes.
#include <QDateTime>
#include <QString>

#include <functional>

namespace kestrova {

class TSendStatusLog {
public:
    explicit TSendStatusLog(const QString& folder = QString());

    void setFolder(const QString& folder) { m_folder = folder; }
    const QString& folder() const { return m_folder; }

    // Called once, with a translated text, the first time a line could not be written.
    void setFailureHandler(std::function<void(const QString&)> handler) { m_onFailure = std::move(handler); }

    // Appends the line of one status text; false when no line was written.
    bool Append(const QString& statusText, const QDateTime& when = QDateTime::currentDateTime());

    bool failureReported() const { return m_failureReported; }
    const QString& lastError() const { return m_lastError; }

    // "YYYY-MM-HH.txt" of a moment.
    static QString FileNameFor(const QDateTime& when);
    // The line of a text (without the CR LF).
    static QString LineFor(const QString& statusText, const QDateTime& when);

private:
    void fail(const QString& error);

    QString m_folder;
    std::function<void(const QString&)> m_onFailure;
    bool m_failureReported = false;
    QString m_lastError;
};

} // namespace kestrova
