#pragma once
// Closing the screen parameters dialog: every screen's program document is
// brought in line with the screen's parameters, or set aside.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace kestrova {

class DocumentStore;

struct ReconcileOutcome {
    // A document that no longer fits its screen, kept under another name.
    struct Backup {
        int screen = -1;
        QString screenName;
        QString oldPath;    // the file the document was in
        QString backupPath; // the file it is kept in now
    };
    QList<Backup> backups;
    QStringList problems; // translated texts of what could not be done
    bool saved = false;   // "screenlist.json" holds the screens' document names
};

// `ReconcileProjects`. For every screen with a program document:
//  - a document made for a screen no wider, no taller, of no more colours and
//    of the same controller type takes the screen's size and colour type and
//    is written again; its programs stay;
//  - any other document is renamed beside itself
//    ("<name>.backup-<yyyyMMdd-HHmmss>.pj") and the screen gets a new one.
// Every screen without a document (added in the dialog, or whose document
// was set aside) then gets a new default program document in a file that
// neither exists nor is named by another screen, so no screen ever takes
// over another's programs. Last, the screens' "Screen_ProjectName" go into
// the screen list through the edit path.
// A document that cannot be renamed stays where it is, with the screen; a
// problem says so. So does one that another screen still waits on (a copy
// whose own file is not written yet, DocumentStore::releaseProgramFile) when
// that screen's file cannot be written first.
ReconcileOutcome ReconcileProjects(DocumentStore& store, const QDateTime& now = QDateTime::currentDateTime());

// The text that tells the operator where set-aside documents are kept;
// empty when nothing was set aside and nothing failed.
QString ReconcileReportText(const ReconcileOutcome& outcome);

} // namespace kestrova
