// Program files of a screen on the main window: New, Open and Save As with
// the size and colour check, a file that is no program document, and the
// refusal of a file that another screen keeps its programs in.
#include "test_main_window_fixture.h"

#include "model/FileUtil.h"
#include "model/ProgramOps.h"
#include "model/Programs.h"
#include "support/Translated.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace kestrova;
using namespace kestrova::test;

// Texts as gtest prints them when a check fails.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class ProgramFilesTest : public MainWindowTest {
protected:
    // Screens S0..S{n-1} at the top level, copies of the default screen
    // with the addresses 1..n, each with its own program document.
    void makeScreens(TFrm_Main& w, int n)
    {
        DocumentStore& st = w.store();
        const Json base = st.screen(0);
        st.screenList().clear();
        for (int i = 0; i < n; ++i) {
            Json s = base;
            s["Screen_name"] = toStd(QStringLiteral("S%1").arg(i));
            s["Screen_src"] = toStd(QStringLiteral("SC%1").arg(i));
            s["Com_address"] = i + 1;
            s["Screen_ProjectName"] = "";
            st.screenList().push_back(s);
        }
        ASSERT_TRUE(st.saveScreenList());
        w.ReadDeviceSP();
        ASSERT_EQ(w.projectTree()->topLevelItemCount(), n);
    }

    QTreeWidgetItem* screenNode(TFrm_Main& w, int i) { return w.projectTree()->topLevelItem(i); }

    // A program document for a screen of that size and colour, with two
    // programs: "First" (ticked, one font zone) and "Second" (not ticked).
    QString writeProgramFile(const QString& name, int width, int height, int color)
    {
        Json screen = Json::object();
        screen["Screen_control"] = 83;
        screen["Screen_Width"] = width;
        screen["Screen_Height"] = height;
        screen["Screen_color"] = color;
        Json programs = Json::array();
        programs.push_back(DefaultProgramItem(screen, 0, QStringLiteral("First"), 7));
        programs.push_back(DefaultProgramItem(screen, 1, QStringLiteral("Second"), 7));
        programs[1]["Pro_SelectStatus"] = false;
        Json zone = Json::object();
        zone["Area_type"] = 1;
        zone["Area_Id"] = 0;
        zone["Area_Name"] = "Font-1";
        zone["Area_Width"] = 16;
        zone["Area_Height"] = 8;
        programs[0]["Pro_lstArea"].push_back(zone);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeFileAtomic(path, dumpJsonBytes(MakeProjectDocument(QStringLiteral("1.0"), screen, programs))));
        return path;
    }

    void setScreenSize(TFrm_Main& w, int s, int width, int height, int color)
    {
        Json& scr = w.store().screen(s);
        scr["Screen_Width"] = width;
        scr["Screen_Height"] = height;
        scr["Screen_color"] = color;
    }
};

} // namespace

TEST_F(ProgramFilesTest, NewMakesOneProgramInTheFileNamedByTheAddress)
{
    auto w = open();
    makeScreens(*w, 2);
    DocumentStore& st = w->store();
    st.screen(0)["Com_address"] = 3;
    ASSERT_TRUE(st.saveScreenList());
    ASSERT_TRUE(st.AddProgram(0).added);
    w->ReadDeviceSP();
    const QString oldFile = jStr(st.screen(0), "Screen_ProjectName");
    const QByteArray oldBytes = ReadFileBytes(oldFile);
    clickNode(*w, screenNode(*w, 0)->child(1));

    // Declined: nothing changes.
    prompt.confirmAnswers = {false};
    action(*w, "tnttlbtn_NewProgramFile")->trigger();
    EXPECT_EQ(prompt.messages.value(0), T("Continue to create full new program for %s ?").replace("%s", "S0"));
    EXPECT_EQ(st.programCount(0), 2);
    EXPECT_EQ(jStr(st.screen(0), "Screen_ProjectName"), oldFile);

    // Confirmed (from the screen's pop-up item).
    prompt.messages.clear();
    action(*w, "tntpopmntm_NewProject")->trigger();
    const QString qvled3 = dir.filePath(QStringLiteral("projectlist/QVLED3.pj"));
    EXPECT_EQ(prompt.messages.size(), 1); // no other screen uses QVLED3.pj: one question
    EXPECT_TRUE(SameFilePath(jStr(st.screen(0), "Screen_ProjectName"), qvled3));
    ASSERT_EQ(st.programCount(0), 1);
    EXPECT_EQ(jInt(st.program(0, 0), "Pro_id"), 0);
    EXPECT_EQ(jStr(st.program(0, 0), "Pro_name"), QStringLiteral("Program-1"));
    const Json file = readJson(QStringLiteral("projectlist/QVLED3.pj"));
    ASSERT_EQ(file["Project"].size(), 1u);
    EXPECT_EQ(jStr(file["Project"][0], "Pro_name"), QStringLiteral("Program-1"));
    EXPECT_EQ(jInt(file, "Screen_Width"), jInt(st.screen(0), "Screen_Width"));
    EXPECT_TRUE(jStr(file, "ProgramVersion").size() > 0);
    EXPECT_TRUE(SameFilePath(jStr(readJson(QStringLiteral("projectlist/screenlist.json"))["ScreenList"][0],
                                  "Screen_ProjectName"),
                             qvled3));
    EXPECT_EQ(ReadFileBytes(oldFile), oldBytes); // the file used before stays
    // the tree: one ticked normal program, selected and shown
    QTreeWidgetItem* s0 = screenNode(*w, 0);
    ASSERT_EQ(s0->childCount(), 1);
    EXPECT_EQ(nodeKind(s0->child(0)), NodeKind::ProgramNormal);
    EXPECT_EQ(nodeState(s0->child(0)), NodeCheckState::Ticked);
    EXPECT_EQ(w->projectTree()->currentItem(), s0->child(0));
    EXPECT_EQ(w->treeClickState().lastShownProgram, 0);

    // New again replaces the screen's own file without a further question.
    prompt.messages.clear();
    action(*w, "tnttlbtn_NewProgramFile")->trigger();
    EXPECT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(st.programCount(0), 1);
}

TEST_F(ProgramFilesTest, NewAsksBeforeItReplacesTheFileOfAnotherScreen)
{
    auto w = open();
    makeScreens(*w, 2);
    DocumentStore& st = w->store();
    // S1 keeps its programs in QVLED1.pj, the name New gives S0 (address 1).
    ASSERT_TRUE(st.AddProgram(1).added);
    st.screen(1)["Screen_ProjectName"] = toStd(dir.filePath(QStringLiteral("projectlist/QVLED1.pj")));
    ASSERT_TRUE(st.SaveScreenProjectDoc(1));
    ASSERT_TRUE(st.saveScreenList());
    st.screen(0)["Screen_ProjectName"] = toStd(dir.filePath(QStringLiteral("projectlist/elsewhere.pj")));
    ASSERT_TRUE(st.SaveScreenProjectDoc(0));
    const QByteArray s1Bytes = ReadFileBytes(dir.filePath(QStringLiteral("projectlist/QVLED1.pj")));
    clickNode(*w, screenNode(*w, 0));

    prompt.confirmAnswers = {true, false};
    action(*w, "tnttlbtn_NewProgramFile")->trigger();
    ASSERT_EQ(prompt.messages.size(), 2);
    EXPECT_TRUE(prompt.messages[1].contains(QStringLiteral("S1"))) << prompt.messages[1].toStdString();
    EXPECT_EQ(ReadFileBytes(dir.filePath(QStringLiteral("projectlist/QVLED1.pj"))), s1Bytes);
    EXPECT_TRUE(jStr(st.screen(0), "Screen_ProjectName").endsWith(QStringLiteral("elsewhere.pj")));
    EXPECT_EQ(screenNode(*w, 0)->childCount(), 1);

    prompt.confirmAnswers = {true, true};
    action(*w, "tnttlbtn_NewProgramFile")->trigger();
    EXPECT_TRUE(jStr(st.screen(0), "Screen_ProjectName").endsWith(QStringLiteral("QVLED1.pj")));
    EXPECT_NE(ReadFileBytes(dir.filePath(QStringLiteral("projectlist/QVLED1.pj"))), s1Bytes);
}

TEST_F(ProgramFilesTest, OpenTakesAFileForAScreenNoLargerAndTicksEveryProgram)
{
    auto w = open();
    makeScreens(*w, 2);
    DocumentStore& st = w->store();
    setScreenSize(*w, 0, 128, 32, 3);
    const QString small = writeProgramFile(QStringLiteral("small.pj"), 64, 16, 1);
    const QByteArray smallBytes = ReadFileBytes(small);
    clickNode(*w, screenNode(*w, 0)->child(0));

    prompt.fileAnswers = {small};
    action(*w, "tnttlbtn_OpenProgram")->trigger();
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(jStr(st.screen(0), "Screen_ProjectName"), small);
    EXPECT_EQ(jStr(readJson(QStringLiteral("projectlist/screenlist.json"))["ScreenList"][0], "Screen_ProjectName"),
              small);
    EXPECT_EQ(ReadFileBytes(small), smallBytes); // not written until the next edit
    EXPECT_EQ(jInt(st.projectDocument(0), "Screen_Width"), 64); // the document keeps the file's screen keys
    QTreeWidgetItem* s0 = screenNode(*w, 0);
    EXPECT_EQ(childTexts(s0), (QStringList{"First", "Second"}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(nodeState(s0->child(i)), NodeCheckState::Ticked) << i;
        EXPECT_TRUE(jBool(st.program(0, i), "Pro_SelectStatus")) << i; // tree and document agree
    }
    ASSERT_EQ(s0->child(0)->childCount(), 1);
    EXPECT_EQ(nodeKind(s0->child(0)->child(0)), NodeKind::ZoneFont);
    EXPECT_EQ(w->AreaImages().size(), 1); // the first program is shown
    EXPECT_EQ(w->treeClickState().lastShownScreen, 0);

    // The next edit goes to the opened file.
    clickNode(*w, s0->child(1));
    action(*w, "tnttlbtn_Font")->trigger();
    EXPECT_EQ(readJson(QStringLiteral("small.pj"))["Project"][1]["Pro_lstArea"].size(), 1u);
}

TEST_F(ProgramFilesTest, OpenRefusesLargerFilesOtherScreensFilesAndNonPrograms)
{
    auto w = open();
    makeScreens(*w, 2);
    DocumentStore& st = w->store();
    setScreenSize(*w, 0, 64, 32, 1);
    QFile junk(dir.filePath(QStringLiteral("junk.pj")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("{ this is not a program file");
    junk.close();
    const QString s1File = jStr(st.screen(1), "Screen_ProjectName");
    struct Case {
        const char* what;
        QString path;
        QString message; // empty: nothing said
    };
    const Case cases[] = {
        {"wider screen", writeProgramFile(QStringLiteral("wide.pj"), 128, 32, 1),
         T("To open the file size is larger than the current screen size, please select it again!")},
        {"more colours", writeProgramFile(QStringLiteral("colour.pj"), 64, 32, 2),
         T("To open the file size is larger than the current screen size, please select it again!")},
        {"not a program file", dir.filePath(QStringLiteral("junk.pj")), QStringLiteral("not a program file")},
        {"the screen list", dir.filePath(QStringLiteral("projectlist/screenlist.json")),
         QStringLiteral("not a program file")},
        {"another screen's file", s1File, QStringLiteral("S1")},
        {"cancelled", QString(), QString()},
        {"missing", dir.filePath(QStringLiteral("gone.pj")), QString()},
    };
    const QString before = jStr(st.screen(0), "Screen_ProjectName");
    const Json beforeDoc = st.projectDocument(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickNode(*w, screenNode(*w, 0));
        prompt.messages.clear();
        prompt.fileAnswers = {c.path};
        action(*w, "tntmntm_OpenProject")->trigger();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompt.messages.isEmpty());
        } else {
            ASSERT_EQ(prompt.messages.size(), 1);
            EXPECT_TRUE(prompt.messages[0].contains(c.message)) << prompt.messages[0].toStdString();
        }
        EXPECT_EQ(jStr(st.screen(0), "Screen_ProjectName"), before);
        EXPECT_EQ(st.projectDocument(0), beforeDoc);
        EXPECT_EQ(childTexts(screenNode(*w, 0)), QStringList{"Program-1"});
    }
}

TEST_F(ProgramFilesTest, SaveAsMovesTheScreenToTheNewFileAndLeavesTheOldOne)
{
    auto w = open();
    makeScreens(*w, 2);
    DocumentStore& st = w->store();
    const QString oldFile = jStr(st.screen(0), "Screen_ProjectName");
    const QByteArray oldBytes = ReadFileBytes(oldFile);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("elsewhere")));
    clickNode(*w, screenNode(*w, 0)->child(0));

    // Another screen's file is refused.
    prompt.fileAnswers = {jStr(st.screen(1), "Screen_ProjectName")};
    action(*w, "tnttlbtn_SaveProgram")->trigger();
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("S1")));
    EXPECT_EQ(jStr(st.screen(0), "Screen_ProjectName"), oldFile);

    // The screen list and the shared programs are no program files.
    for (const char* own : {"projectlist/screenlist.json", "projectlist/ShareProgram.pj"}) {
        prompt.messages.clear();
        const QByteArray kept = ReadFileBytes(dir.filePath(QString::fromLatin1(own)));
        prompt.fileAnswers = {dir.filePath(QString::fromLatin1(own))};
        action(*w, "tnttlbtn_SaveProgram")->trigger();
        EXPECT_EQ(prompt.messages.size(), 1) << own;
        EXPECT_EQ(ReadFileBytes(dir.filePath(QString::fromLatin1(own))), kept) << own;
        EXPECT_EQ(jStr(st.screen(0), "Screen_ProjectName"), oldFile);
    }

    // Cancelled: nothing.
    action(*w, "tntmntm_SaveProject")->trigger();
    EXPECT_EQ(jStr(st.screen(0), "Screen_ProjectName"), oldFile);

    // A new name (".pj" is added).
    prompt.fileAnswers = {dir.filePath(QStringLiteral("elsewhere/hall"))};
    action(*w, "tntpopmntm_SaveProject")->trigger();
    const QString saved = dir.filePath(QStringLiteral("elsewhere/hall.pj"));
    EXPECT_EQ(jStr(st.screen(0), "Screen_ProjectName"), saved);
    EXPECT_EQ(readJson(QStringLiteral("elsewhere/hall.pj")), st.projectDocument(0));
    EXPECT_EQ(jStr(readJson(QStringLiteral("projectlist/screenlist.json"))["ScreenList"][0], "Screen_ProjectName"),
              saved);

    // The next edit goes to the new file only.
    clickNode(*w, screenNode(*w, 0)->child(0));
    action(*w, "tnttlbtn_Font")->trigger();
    EXPECT_EQ(readJson(QStringLiteral("elsewhere/hall.pj"))["Project"][0]["Pro_lstArea"].size(), 1u);
    EXPECT_EQ(ReadFileBytes(oldFile), oldBytes);
}

namespace {

// Makes the atomic writes of the files matching pattern fail as on a full disk while it lives.
struct FullDiskFor {
    explicit FullDiskFor(const QString& pattern) { failAtomicWritesForTesting(pattern, ENOSPC); }
    ~FullDiskFor() { failAtomicWritesForTesting(QString(), 0); }
};

// The programs each screen shows after a start from what is on disk.
QList<QStringList> programsAfterAStart(const QString& folder)
{
    DocumentStore next(folder);
    next.ReadDeviceSP();
    EXPECT_TRUE(next.takeWarnings().isEmpty());
    QList<QStringList> programs;
    for (int s = 0; s < next.screenCount(); ++s) {
        QStringList names;
        for (const Json& p : next.programList(s))
            names << jStr(p, "Pro_name");
        programs << names;
    }
    return programs;
}

// S0's record copied by hand next to it ("S0 copy": the same identity,
// address and program file) and loaded while the copy's own file cannot be
// written: the copy waits on S0's file.
void addWaitingCopyOfS0(TFrm_Main& w)
{
    DocumentStore& st = w.store();
    Json copy = st.screen(0);
    copy["Screen_name"] = "S0 copy";
    st.screenList().insert(st.screenList().begin() + 1, copy);
    ASSERT_TRUE(st.saveScreenList());
    failAtomicWritesForTesting(QStringLiteral("/QVLED1_\\d+\\.pj$"), ENOSPC);
    w.ReadDeviceSP();
    failAtomicWritesForTesting(QString(), 0);
    ASSERT_EQ(st.screenCount(), 3);
    ASSERT_EQ(st.screensWaitingOn(jStr(st.screen(0), "Screen_ProjectName")), QList<int>{1});
}

} // namespace

TEST_F(ProgramFilesTest, NewInTheFileOfAnotherScreenLeavesThatScreenItsProgramsInAFileOfItsOwn)
{
    // S0 keeps "S0 One" and "S0 Two" in QVLED1.pj. A new program file on a
    // screen whose address is S0's replaces that file once the operator says
    // so; S0 keeps its programs in a file of its own, and each screen's
    // changes reach its own file only.
    struct Case {
        const char* what;
        std::function<void(TFrm_Main&)> arrange; // makes screen 1 take S0's address
        QString asking;
    };
    const Case cases[] = {
        {"a screen given S0's address",
         [](TFrm_Main& w) {
             ASSERT_TRUE(w.store().Edit(EditTarget::Screen(1), "Com_address", 1).saved);
             w.ReadDeviceSP(); // as the screen parameters dialog does when it closes
         },
         QStringLiteral("S1")},
        {"S0's copy waiting for a file of its own", [](TFrm_Main& w) { addWaitingCopyOfS0(w); },
         QStringLiteral("S0 copy")},
    };
    const FullDiskFor none{QString()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        auto w = open(true, folder.path());
        makeScreens(*w, 2);
        DocumentStore& st = w->store();
        ASSERT_TRUE(st.AddProgram(0).added);
        ASSERT_TRUE(st.Edit(EditTarget::Program(0, 0), "Pro_name", "S0 One").saved);
        ASSERT_TRUE(st.Edit(EditTarget::Program(0, 1), "Pro_name", "S0 Two").saved);
        w->ReadDeviceSP();
        c.arrange(*w);
        const QString qvled1 = QDir(folder.path()).filePath(QStringLiteral("projectlist/QVLED1.pj"));
        ASSERT_TRUE(SameFilePath(jStr(st.screen(0), "Screen_ProjectName"), qvled1));

        prompt.messages.clear();
        clickNode(*w, screenNode(*w, 1));
        prompt.confirmAnswers = {true, true};
        action(*w, "tnttlbtn_NewProgramFile")->trigger();
        const QString s0File = jStr(st.screen(0), "Screen_ProjectName");
        EXPECT_EQ(prompt.messages.size(), 3) << prompt.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(prompt.messages.value(1),
                  T("The program file %1 holds the programs of the screen %2. Replace it with the new program file "
                    "of %3?")
                      .arg(QDir::toNativeSeparators(qvled1), QStringLiteral("S0"), c.asking));
        EXPECT_EQ(prompt.messages.value(2), T("The programs of the screen %1 are now kept in the program file %2.")
                                          .arg(QStringLiteral("S0"), QDir::toNativeSeparators(s0File)));
        EXPECT_FALSE(SameFilePath(s0File, qvled1));
        EXPECT_TRUE(SameFilePath(jStr(st.screen(1), "Screen_ProjectName"), qvled1));
        EXPECT_EQ(childTexts(screenNode(*w, 0)), (QStringList{"S0 One", "S0 Two"}));
        EXPECT_EQ(childTexts(screenNode(*w, 1)), QStringList{"Program-1"});

        // Each screen's change is saved, in its own file.
        EXPECT_TRUE(st.Edit(EditTarget::Program(1, 0), "Pro_name", "S1New").saved);
        EXPECT_TRUE(st.Edit(EditTarget::Program(0, 1), "Pro_name", "S0 Edited").saved);
        QList<QStringList> shown = programsAfterAStart(folder.path());
        ASSERT_GE(shown.size(), 2);
        EXPECT_EQ(shown[0], (QStringList{"S0 One", "S0 Edited"}));
        EXPECT_EQ(shown[1], QStringList{"S1New"});
    }
}

TEST_F(ProgramFilesTest, ASaveAsThatCannotBeWrittenKeepsTheScreenOnItsFile)
{
    // S0 is saved under another name while its copy still waits on S0's old
    // file; S1 is then saved under that old name on a full disk. The
    // operator is told, and S1 stays on its own file in the window, in the
    // list on disk and after a start.
    auto w = open();
    makeScreens(*w, 2);
    DocumentStore& st = w->store();
    ASSERT_TRUE(st.Edit(EditTarget::Program(1, 0), "Pro_name", "BetaOne").saved);
    addWaitingCopyOfS0(*w);
    const QString s0Old = jStr(st.screen(0), "Screen_ProjectName");
    const QString s1File = jStr(st.screen(2), "Screen_ProjectName");
    const QString moved = dir.filePath(QStringLiteral("projectlist/S0Moved.pj"));

    clickNode(*w, screenNode(*w, 0));
    prompt.messages.clear();
    prompt.fileAnswers = {moved};
    action(*w, "tnttlbtn_SaveProgram")->trigger();
    ASSERT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(jStr(st.screen(0), "Screen_ProjectName"), moved);

    clickNode(*w, screenNode(*w, 2));
    prompt.fileAnswers = {s0Old};
    {
        const FullDiskFor full(QStringLiteral("/QVLED1\\.pj$"));
        action(*w, "tnttlbtn_SaveProgram")->trigger();
    }
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QDir::toNativeSeparators(s0Old) + QStringLiteral(" could not be saved: ")
                                            + QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << prompt.messages[0].toStdString();
    EXPECT_EQ(jStr(st.screen(2), "Screen_ProjectName"), s1File);
    EXPECT_EQ(named<QLabel>(*w, "tntlbl_ProjectValue")->text(), s1File);
    EXPECT_EQ(jStr(readJson(QStringLiteral("projectlist/screenlist.json"))["ScreenList"][2], "Screen_ProjectName"),
              s1File);
    const QList<QStringList> shown = programsAfterAStart(dir.path());
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringList{"Program-1"});
    EXPECT_EQ(shown[1], QStringList{"Program-1"});
    EXPECT_EQ(shown[2], QStringList{"BetaOne"});
}
