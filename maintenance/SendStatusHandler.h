#pragma once
// The main window's handler of WM_SENDSTATUS: every single-screen request
// of the program reports here. It shows the status text and the progress,
// completes a request whose slot has ended by its CommandId and SendKind
// (hands the controller's reply to the dialog that asked, writes that
// dialog's status pane, starts the boot countdown, runs the password
// questions) and appends one line per message to the status log. It also
// finishes the results tied to requests (RequestResults.h): a request that
// ends confirmed writes what it registered into its screen's record, before
// any dialog hears of its end.
#include "link/SendEngine.h"
#include "maintenance/RequestResults.h"
#include "maintenance/StatusLog.h"

#include <QString>

namespace kestrova {

class TFrm_Main;
struct DialogPort;

class TSendStatusHandler {
public:
    explicit TSendStatusHandler(TFrm_Main& window);

    void WMSendStatus(int screenIndex, const tagSendStatus& status);
    // StartSend asks for the progress bar.
    void ShowSendProgress();
    // A command refused before anything was started (caption: the request's
    // caption; reason: why): the status pane says so, so that it never goes
    // on showing the result of an earlier request.
    void ShowRefusal(const QString& caption, const QString& reason);

    // While a command handler prepares and starts a request for a screen,
    // the messages for that screen are its own status texts or the refusal
    // of a busy slot: they are shown and logged and complete nothing, so a
    // request still running there is not completed twice or cut short.
    class Preparing {
    public:
        Preparing(TSendStatusHandler& handler, int screenIndex);
        ~Preparing();
        Preparing(const Preparing&) = delete;
        Preparing& operator=(const Preparing&) = delete;

    private:
        TSendStatusHandler& m_handler;
        int m_previous;
    };

    TSendStatusLog& log() { return m_log; }
    // The results waiting for the end of their request.
    TRequestResults& results() { return m_results; }

private:
    void complete(int screenIndex, const tagSendThread& slot, const QString& text);
    void closingSteps(int screenIndex, const tagSendThread& slot);
    void hideBar();
    void bootCountdown(int screenIndex);
    void showCopyright(const tagSendThread& slot);
    void showLogFailure(const QString& text);
    static void toPane(DialogPort* port, const QString& text);

    TFrm_Main& m_window;
    TSendStatusLog m_log;
    TRequestResults m_results;
    int m_preparingScreen = -1;
};

} // namespace kestrova
