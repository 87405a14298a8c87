// A send whose program shows a text file the text checker refuses (Qt takes
// seconds to read it): the send fails while converting, naming the zone and
// the file and why, and nothing reaches the controller. Nothing is ever sent
// reshaped.
#include "test_maintenance_fixture.h"

#include "convert/ProgramFile.h"
#include "convert/ZoneText.h"
#include "support/ConvertFixtures.h"

using namespace kestrova;
using namespace kestrova::test;

namespace {

class RefusedFilesSendTest : public MaintenanceWindowTest {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("Documents"))));
        const QString file = path(QStringLiteral("Documents/") + name);
        EXPECT_TRUE(writeFileAtomic(file, bytes));
        return file;
    }
    // An image/text zone of program p (a graphic program) at (x, 0), 32 x 16,
    // showing the files.
    void zoneWith(int p, int x, const QList<std::pair<QString, int>>& files)
    {
        DocumentStore& st = w->store();
        ASSERT_TRUE(st.Edit(EditTarget::Program(0, p), "Pro_Type", 1).applied);
        const AddResult r = st.AddArea(0, p, 0);
        ASSERT_TRUE(r.added) << r.refusal.toStdString();
        Json list = Json::array();
        for (const auto& [file, style] : files)
            list.push_back(MakeZoneFileEntry(file, style, style == FileStyleTxts ? 1 : 0));
        ASSERT_TRUE(st.Edit(EditTarget::Zone(0, p, r.zone),
                            {{"Area_X", x}, {"Area_Y", 0}, {"Area_Width", 32}, {"Area_Height", 16},
                             {"Area_lstfile", list}})
                        .applied);
    }
};

} // namespace

TEST_F(RefusedFilesSendTest, TheSendFailsNamingTheZoneAndTheFileAndNothingIsSent)
{
    open(false);
    const QString deep = write(QStringLiteral("Deep.txtf"), NestedRichText("Deep"));
    QTextDocument plainDoc;
    PrepareZoneDocument(plainDoc);
    plainDoc.setPlainText(QStringLiteral("Plain"));
    const QString plain = write(QStringLiteral("Plain.txtf"), ZoneRichTextBytes(plainDoc));
    // The refused ".txtf" in the second zone of the first program; the
    // second program shows the plain file alone.
    zoneWith(0, 0, {{plain, FileStyleTxtf}});
    zoneWith(0, 32, {{plain, FileStyleTxtf}, {deep, FileStyleTxtf}});
    const AddResult second = w->store().AddProgram(0);
    ASSERT_TRUE(second.added) << second.refusal.toStdString();
    zoneWith(second.program, 0, {{plain, FileStyleTxtf}});
    ASSERT_TRUE(w->store().saveScreenList());
    w->ReadDeviceSP();
    selectScreen(0);

    trigger("tnttlbtn_Send_Program");
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed) << statusText().toStdString();
    // The reason names the file and why; the log keeps it.
    const QString status = statusText();
    EXPECT_TRUE(status.contains(QDir::toNativeSeparators(deep))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("refused"))) << status.toStdString();
    EXPECT_TRUE(logLines().join('\n').contains(QDir::toNativeSeparators(deep))) << logLines().join('\n').toStdString();
    // Nothing of the programs reached the controller.
    EXPECT_TRUE(emu.core().files().isEmpty());
}
