#pragma once
// The parameters dialog over a main window whose screen list the test sets:
// screen 0 changed by the test, and copies of it as further screens, each
// with its own identity, name ("Screen 2", ...) and address, changed by its
// own edit.
#include "device_list_fixture.h"

#include <functional>
#include <vector>

namespace kestrova::test {

class NetworkScreensTest : public DeviceListTest {
protected:
    using ScreenEdit = std::function<void(Json&)>;

    void openWith(const ScreenEdit& first, const std::vector<ScreenEdit>& others = {})
    {
        w = open();
        DocumentStore& st = w->store();
        if (first)
            first(st.screen(0));
        const Json base = st.screen(0);
        int n = 1;
        for (const ScreenEdit& edit : others) {
            Json s = base;
            s["Screen_src"] = toStd(QStringLiteral("SCNET%1").arg(n));
            s["Screen_name"] = toStd(QStringLiteral("Screen %1").arg(n + 1));
            s["Screen_ProjectName"] = "";
            s["Com_address"] = n + 1;
            edit(s);
            st.screenList().push_back(s);
            ++n;
        }
        ASSERT_TRUE(st.saveScreenList());
        w->ReadDeviceSP();
        openDialog();
    }
};

} // namespace kestrova::test
