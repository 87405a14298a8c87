// The help menu: each item opens its help file from the "Res" folder with
// the viewer the desktop has for it.
#include "editor/MainWindow.h"

#include "editor/Prompt.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kestrova {

void TFrm_Main::OpenHelpFile(const QString& fileName)
{
    const QString path = m_resourceFolder + fileName;
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        prompt().message(this, ktr("The help file %1 is not installed.").arg(shown), Prompt::Icon::Information);
        return;
    }
    // The path goes to the viewer as one argument, whatever it holds.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        prompt().message(this, ktr("The help file %1 could not be opened.").arg(shown), Prompt::Icon::Warning);
}

void TFrm_Main::tntmntmy_HelpClick()
{
    // The manual in Chinese for both Chinese languages, else in English.
    const bool chinese = m_uiLanguage == 2 || m_uiLanguage == 3;
    OpenHelpFile(chinese ? QStringLiteral("Marlune Help.chm") : QStringLiteral("Marlune Help_En.chm"));
}

void TFrm_Main::tntmntm_ExplainClick() { OpenHelpFile(QStringLiteral("Release Notes.chm")); }

void TFrm_Main::tntmntm_UserTipsClick() { OpenHelpFile(QStringLiteral("Tips.chm")); }

void TFrm_Main::tntmntm_USBClick() { OpenHelpFile(QStringLiteral("USB Users Manual.chm")); }

} // namespace kestrova
