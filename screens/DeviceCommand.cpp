// The controller commands of the parameters dialog and its network dialogs.
#include "screens/DeviceList.h"

#include "editor/Prompt.h"
#include "screens/FieldHelpers.h"

namespace kestrova {

bool TFrm_DeviceList::RunDeviceCommand(int screenIndex, const DeviceCommand& command)
{
    if (!m_commandRunner) {
        const QString text = command.caption + ktrNet(" failed!");
        SetStatusText(text);
        prompt().message(this, text, Prompt::Icon::Warning);
        return false;
    }
    return m_commandRunner(screenIndex, command);
}

} // namespace kestrova
