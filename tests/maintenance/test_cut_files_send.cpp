// A send whose programs show text files that a bound cut: the status log
// names each such file once with what was left out, and the send goes on as
// any other; what the controller receives is what the conversion makes.
#include "test_maintenance_fixture.h"

#include "convert/ProgramFile.h"
#include "convert/ZoneText.h"
#include "support/ConvertFixtures.h"

using namespace kestrova;
using namespace kestrova::test;

namespace {

class CutFilesSendTest : public MaintenanceWindowTest {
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
    static QStringList cutOf(const QString& file, int style)
    {
        ZoneTextDocument doc;
        LoadZoneTextDocument(doc, file, style, style == FileStyleTxts ? 1 : 0);
        return doc.boundsCut();
    }
};

} // namespace

TEST_F(CutFilesSendTest, TheLogNamesEachCutFileOnceAndTheSendGoesOn)
{
    open(false);
    const QString deep = write(QStringLiteral("Deep.txtf"), NestedRichText("Deep"));
    const QString line = write(QStringLiteral("DeepLine.txts"), NestedRichText("Line"));
    QTextDocument plainDoc;
    PrepareZoneDocument(plainDoc);
    plainDoc.setPlainText(QStringLiteral("Plain"));
    const QString plain = write(QStringLiteral("Plain.txtf"), ZoneRichTextBytes(plainDoc));
    const QStringList deepCut = cutOf(deep, FileStyleTxtf), lineCut = cutOf(line, FileStyleTxts);
    ASSERT_FALSE(deepCut.isEmpty());
    ASSERT_FALSE(lineCut.isEmpty());
    ASSERT_TRUE(cutOf(plain, FileStyleTxtf).isEmpty());
    // The cut ".txtf" in two zones of the first program (the second zone
    // takes the pages the first made) and in the second program.
    zoneWith(0, 0, {{deep, FileStyleTxtf}, {plain, FileStyleTxtf}});
    zoneWith(0, 32, {{deep, FileStyleTxtf}, {line, FileStyleTxts}});
    const AddResult second = w->store().AddProgram(0);
    ASSERT_TRUE(second.added) << second.refusal.toStdString();
    zoneWith(second.program, 0, {{plain, FileStyleTxtf}, {deep, FileStyleTxtf}});
    ASSERT_TRUE(w->store().saveScreenList());
    w->ReadDeviceSP();
    selectScreen(0);

    trigger("tnttlbtn_Send_Program");
    ASSERT_TRUE(waitIdle());
    // The notes make nothing fail: the programs arrive as they are converted.
    EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
    const QList<ReceivedFile> files = emu.core().files();
    ASSERT_EQ(files.size(), 2);
    for (int p = 0; p < 2; ++p) {
        const ConvertResult expected = ConvertProgramToFile(w->projectFolder(), 0, p, 7);
        ASSERT_TRUE(expected.ok) << expected.reason.toStdString();
        EXPECT_EQ(files[p].data, expected.bytes) << p;
    }

    // One line a cut file, naming it and what was left out; none for the
    // file sent as written.
    const QStringList lines = logLines();
    auto linesNaming = [&](const QString& file) {
        QStringList found;
        for (const QString& l : lines)
            if (l.contains(QDir::toNativeSeparators(file)))
                found << l;
        return found;
    };
    const QStringList deepLines = linesNaming(deep), lineLines = linesNaming(line);
    ASSERT_EQ(deepLines.size(), 1) << lines.join('\n').toStdString();
    ASSERT_EQ(lineLines.size(), 1) << lines.join('\n').toStdString();
    for (const QString& what : deepCut)
        EXPECT_TRUE(deepLines[0].contains(what)) << deepLines[0].toStdString();
    for (const QString& what : lineCut)
        EXPECT_TRUE(lineLines[0].contains(what)) << lineLines[0].toStdString();
    EXPECT_TRUE(linesNaming(plain).isEmpty()) << lines.join('\n').toStdString();
    // The lines come while converting, before the transfer.
    const qsizetype converted = lines.indexOf(
        QRegularExpression(QStringLiteral(".*") + QRegularExpression::escape(T("Completed program data converting"))));
    ASSERT_GE(converted, 0);
    EXPECT_LT(lines.indexOf(deepLines[0]), converted);
}
