// The controller commands of the parameters dialog and its network dialogs.
#include "screens/DeviceList.h"

#include "editor/Prompt.h"
#include "screens/FieldHelpers.h"

namespace kestrova {

bool TFrm_DeviceList::RunDeviceCommand(int screenIndex, const DeviceCommand& command)
{
    if (!requestRunner) {
        const QString text = command.caption + ktrNet(" failed!");
        SetStatusText(text);
        prompt().message(this, text, Prompt::Icon::Warning);
        return false;
    }
    DeviceListRequest request;
    request.screenIndex = screenIndex;
    request.commandId = command.commandId;
    request.sendKind = command.sendKind;
    request.caption = command.caption;
    request.build = command.build;
    return requestRunner(request);
}

} // namespace kestrova
