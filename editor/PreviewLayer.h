#pragma once
// The preview and text-editor layer of the main window: the calls the window
// makes to have zone previews drawn and the ".txtf"/".txts" editors opened.
// It lives in-process; its answers (an edited file name, a preview bitmap)
// reach the window through the sink it was created with, the way copy-data
// messages reached it.
#include <QByteArray>
#include <QString>

namespace kestrova {

// What the layer answers to.
class CopyDataSink {
public:
    virtual ~CopyDataSink() = default;
    // dataKind: the whole kind value; payload: a UTF-16 file name or BMP bytes.
    virtual void WMCopyData(unsigned dataKind, const QByteArray& payload) = 0;
};

class PreviewLayer {
public:
    // The preview part ("other" files: pictures, plain text, RTF).
    void createotherform(CopyDataSink* target);
    void initotherfile();
    void freeotherfile();
    // The ".txtf" and ".txts" editor parts.
    void createtxtfform(CopyDataSink* target);
    void inittxtffile();
    void createtxtsform(CopyDataSink* target);
    void inittxtsfile();

    bool otherReady() const { return m_otherTarget && m_otherInit; }
    bool txtfReady() const { return m_txtfTarget && m_txtfInit; }
    bool txtsReady() const { return m_txtsTarget && m_txtsInit; }
    CopyDataSink* target() const { return m_otherTarget; }

    // The preview and editor calls (Openotherfile, Opentxtffile, Opentxtsfile,
    // showtxtfform, showtxtsform) are added with the zone previews; they draw
    // with our own renderer and answer through the target above.

private:
    CopyDataSink* m_otherTarget = nullptr;
    CopyDataSink* m_txtfTarget = nullptr;
    CopyDataSink* m_txtsTarget = nullptr;
    bool m_otherInit = false;
    bool m_txtfInit = false;
    bool m_txtsInit = false;
};

} // namespace kestrova
