// The controller commands of the parameters dialog and its network dialogs.
#include "screens/DeviceList.h"

#include "editor/Prompt.h"
#include "screens/FieldHelpers.h"

namespace kestrova {

bool TFrm_DeviceList::RunDeviceCommand(const DeviceListRequest& request)
{
    if (!requestRunner) {
        const QString text = request.caption + ktrNet(" failed!");
        SetStatusText(text);
        prompt().message(this, text, Prompt::Icon::Warning);
        return false;
    }
    return requestRunner(request);
}

} // namespace kestrova
