#pragma once
// The screen sheet (page 1): a read-only summary of one screen, its
// controller type, colour type and size, memory, how it is reached, and its
// program file. ShowScreenProper of the main window shows it.
#include "editor/sheets/PropertySheet.h"

namespace kestrova {

// The texts of the summary. Translated pieces are looked up in the
// language in use; everything else is shown as stored.
// The communication summary by "Screen_SendMode"; a GPRS screen shows the
// server of "Setup.ini" in programFolder (the address defaults to
// defaultServerIp; without the file the address is empty and the port 0).
QString ScreenSendModeText(const Json& screen, const QString& programFolder, const QString& defaultServerIp);
// The colour type name of "Screen_color", ", ", width "*" height.
QString ScreenDimensionsText(const Json& screen);
// "Screen_Memory" / 1024 (whole), "MBytes/", "Screen_Reality_Memory" / 1024 (at most two decimals), "MBytes".
QString ScreenMemoryText(const Json& screen);

class TScreenSheet : public TPropertySheet {
    Q_OBJECT
public:
    explicit TScreenSheet(TFrm_Main& main, QWidget* parent = nullptr);
    // Fills the labels from screen s and its controller type.
    void load(int screen);
    // A change of the shown screen shows again.
    void documentChanged(const DocumentChange& change) override;

protected:
    EditTarget target() const override { return EditTarget::Screen(m_screen); }

private:
    int m_screen = -1;
};

} // namespace kestrova
