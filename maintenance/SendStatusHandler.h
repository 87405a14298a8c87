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

#include <QList>
#include <QString>
#include <QStringList>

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

    // What a command handler sends itself while it prepares and starts a
    // request for a screen: its own status texts ("Sending Program...",
    // "Completed data converting!", a payload that could not be built) and
    // the refusal StartSend sends back when a request still runs there.
    // These are shown and logged and complete nothing: the screen's slot
    // still holds its earlier request, which is not completed twice, nor a
    // running one cut short. Only the reports sent while the scope stands
    // count as the handler's own. A request of the screen that ends in the
    // meantime (while a message box of the handler is open, say) reports
    // its end outside the scope and is completed like every other end: its
    // result is applied on confirmation and its slot closed.
    class OwnReports {
    public:
        OwnReports(TSendStatusHandler& handler, int screenIndex);
        ~OwnReports();
        OwnReports(const OwnReports&) = delete;
        OwnReports& operator=(const OwnReports&) = delete;

    private:
        TSendStatusHandler& m_handler;
        int m_previous;
    };

    // ---- closing ----
    // One line for the closing question per running request whose result
    // waits for its controller: the program waits for its answer.
    QStringList ClosingNotice() const;
    // The program closes: the requests of ClosingNotice are asked to finish
    // (a request on its way is given its reply wait, nothing new starts; one
    // still in its handshake is stopped and sends nothing) and waited for,
    // at most the closing wait, while their ends are handled as every end
    // is (a confirmed result is written, through the edit path); the
    // operator's input waits meanwhile. Every other task is asked to stop.
    // What is still running after the closing wait is stopped. The operator
    // is told, per screen, of each request whose outcome stays unknown (the
    // controller neither confirmed nor refused it) and what to check.
    void FinishRequests();
    // The longest the closing waits for those requests (tests shorten it).
    void setClosingWait(int ms) { m_closingWaitMs = ms; }
    static constexpr int kClosingWaitMs = 45000; // above the longest default reply wait (GPRS, 40 s)

    TSendStatusLog& log() { return m_log; }
    // The results waiting for the end of their request.
    TRequestResults& results() { return m_results; }

private:
    // A running request whose result waits for its controller.
    struct AwaitedRequest {
        int screenIndex = -1;
        QString screenSrc;
        QString screenName;
        QString caption;
    };
    QList<AwaitedRequest> awaitedRequests() const;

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
    int m_ownReportsScreen = -1; // the screen whose command handler is reporting itself
    int m_closingWaitMs = kClosingWaitMs;
};

} // namespace kestrova
