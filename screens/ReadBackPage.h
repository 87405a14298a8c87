#pragma once
// The page "Parameters Read-back" (`TntTabSheet1`) of the parameters
// dialog, with the button "Write parameters" below the pages: writes the
// selected screen's parameter file "C000" to its controller, reads the
// controller's parameters back, shows every read value beside the stored
// one (a value that differs from the screen's record in red) and exports
// the read values into the record.
#include "screens/DeviceListPage.h"
#include "screens/logic/ReadBack.h"

#include <QList>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kestrova {

class TReadBackPage : public TDeviceListPage {
    Q_OBJECT
public:
    explicit TReadBackPage(TFrm_DeviceList& dialog);

    const char* caption() const override;
    void enableEditor(int screen, bool on) override;
    void nodeSelected(QTreeWidgetItem* node, int screen) override;
    void receiveReadBack(const QString& screenSrc, const QByteArray& reply) override;
    void readBackFailed() override;

    void tntbtn_ParameterDownloadClick();
    void tntbtn_ReadDeviceClick();
    void tntbtn_ReadDevice_ImportClick();
    // The dialog's ReceiveReadBack: copies the reply of the controller of
    // the screen whose "Screen_src" is screenSrc, then decodes it. The reply
    // belongs to that screen: it is exported into that screen only.
    void ReceiveReadBack(const QString& screenSrc, const QByteArray& reply);
    // Fills the read-back fields from the buffer and marks the differences.
    void DecodeReadBack();
    // A read failed: what the page showed of an earlier reply is no longer
    // the controller's state. The fields are emptied and nothing can be
    // exported until a new reply came.
    void ClearReadBack();

    const QByteArray& readBackBuffer() const { return m_buffer; }
    // The "Screen_src" of the screen whose reply the page shows; empty when none.
    const QString& readBackScreen() const { return m_bufferScreen; }
    // Whether a field shows a value that differs from the selected screen's.
    static bool isMarked(const QLineEdit* field);

    // The controls (member names are their object names).
    QPushButton* tntbtn_ParameterDownload = nullptr; // below the pages
    QPushButton* tntbtn_ReadDevice = nullptr;
    QPushButton* tntbtn_ReadDevice_Import = nullptr;
    QLineEdit* tntedt_ReadScreen_Address = nullptr;
    QLineEdit* tntedt_ReadDevice_Control = nullptr;
    QLineEdit* tntedt_ReadDevice_Baud = nullptr;
    QLineEdit* tntedt_ReadDevice_Width = nullptr;
    QLineEdit* tntedt_ReadDevice_Height = nullptr;
    QLineEdit* tntedt_ReadDevice_Color = nullptr;
    QLineEdit* tntedt_ReadDevice_Pixel = nullptr;
    QLineEdit* tntedt_ReadDevice_DA = nullptr;
    QLineEdit* tntedt_ReadDevice_OE = nullptr;
    QLineEdit* tntedt_ReadDevice_Freq = nullptr;
    QLineEdit* tntedt_ReadDevice_RowOrder = nullptr;
    QLineEdit* tntedt_ReadDevice_MirrorMode = nullptr;
    QLineEdit* tntedt_ReadOEFront = nullptr;
    QLineEdit* tntedt_ReadScan = nullptr;
    QLineEdit* tntedt_ReadFlow = nullptr;

private:
    // One compared field: what the reply shows in it (nothing: the reply is
    // too short or holds no shown value) and what the screen's own value
    // shows; a field differs when the two texts differ, unless differs says.
    struct CompareRow {
        QLineEdit* field = nullptr;
        std::function<std::optional<QString>(const ReadBackValues&)> shown;
        std::function<QString(const Json& screen)> own;
        std::function<bool(const ReadBackValues&, const Json& screen)> differs;
        bool marked = false;  // shown by the last reply
    };

    void createControls();
    void buildRows();
    void markDifferences();
    int targetScreen() const;
    static void setMarked(QLineEdit* field, bool marked);

    QList<CompareRow> m_rows;
    QByteArray m_buffer;
    QString m_bufferScreen;     // "Screen_src" of the screen that was read
};

} // namespace kestrova
