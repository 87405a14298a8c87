#pragma once
// The parameters dialog with a runner that records its requests in place
// of starting send tasks: what it would send (payload, CommandId, SendKind,
// caption, the record's addressing, who owns the slot). The tests hand the
// replies and results back to the dialog as the send-status handler does.
#include "device_list_fixture.h"

#include "link/SendEngine.h"
#include "screens/DeviceListRequest.h"

#include <QListWidget>
#include <QPushButton>

#include <vector>

namespace kestrova::test {

struct SentRequest {
    DeviceListRequest request;
    CommandPayload payload;
    SendInfoRecord record;
    bool started = true; // what the runner answered
};

class DeviceListRequestTest : public DeviceListTest {
protected:
    // The dialog (and the main window when none is open), its requests recorded.
    void openWithRunner(int mode = DeviceListNormal)
    {
        openDialog(mode);
        dialog->requestRunner = [this](const DeviceListRequest& r) {
            SentRequest sent;
            sent.request = r;
            EXPECT_TRUE(r.build && r.build(sent.payload, nullptr));
            sent.record = PrepareSendInfo(store().screen(r.screenIndex), {}, SendInfoRecord{});
            if (r.adjustRecord)
                r.adjustRecord(sent.record);
            sent.started = startAnswers.empty() ? true : startAnswers.front();
            if (!startAnswers.empty())
                startAnswers.erase(startAnswers.begin());
            sent.record.MediumCode = 0;
            requests.push_back(sent);
            return sent.started;
        };
    }

    void clickRow(QListWidget* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr) << row;
        list->scrollToItem(item);
        ClickWidget(list->viewport(), list->visualItemRect(item).center());
        pump();
    }

    std::vector<SentRequest> requests;
    std::vector<bool> startAnswers; // StartSend's answers in order (empty: started)
};

} // namespace kestrova::test
