// The document store: loading a project folder, defaults, bad files,
// failed writes, media files, the tree layout and the add operations.
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/ProgramOps.h"
#include "model/Programs.h"
#include "model/ScreenList.h"
#include "model/Zones.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace kestrova;

namespace {

// Counts the emissions of a signal.
struct Counter {
    int n = 0;
    int count() const { return n; }
};
template <typename Signal>
std::shared_ptr<Counter> spy(DocumentStore* store, Signal signal)
{
    auto c = std::make_shared<Counter>();
    QObject::connect(store, signal, store, [c] { ++c->n; });
    return c;
}

class StoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString root() const { return dir.path() + QLatin1Char('/'); }
    QString project(const QString& name = QString()) const { return root() + QStringLiteral("projectlist/") + name; }

    QByteArray read(const QString& path) const
    {
        QByteArray b;
        readWholeFile(path, b);
        return b;
    }
    Json readJson(const QString& path) const
    {
        Json j;
        EXPECT_TRUE(parseJsonLenient(read(path), j)) << path.toStdString();
        return j;
    }
    void write(const QString& path, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(writeFileAtomic(path, bytes));
    }
    void writeJson(const QString& path, const Json& j) const { write(path, dumpJsonBytes(j)); }
    QStringList asideFiles(const QString& name) const
    {
        return QDir(project()).entryList({name + QStringLiteral(".bad-*")}, QDir::Files);
    }
    // A screen list with these screens (each from the default record, with overrides).
    Json screenList(std::vector<Json> overrides) const
    {
        Json doc = EmptyScreenListDocument(QStringLiteral("1.0"));
        int n = 0;
        for (const Json& o : overrides) {
            DefaultScreenInput in;
            in.screenSrc = QStringLiteral("SC%1").arg(++n);
            Json s = DefaultScreenRecord(ControllerTypeTable::builtin(), in);
            s.update(o);
            doc["ScreenList"].push_back(s);
        }
        return doc;
    }
};

} // namespace

TEST_F(StoreTest, FirstStartWritesTheDefaultsOnceAndASecondLoadKeepsThem)
{
    DocumentStore store(root());
    auto loaded = spy(&store, &DocumentStore::documentsLoaded);
    store.ReadDeviceSP();
    EXPECT_EQ(loaded->count(), 1);
    EXPECT_TRUE(store.warnings().isEmpty()) << store.warnings().join(QLatin1Char('\n')).toStdString();

    const Json list = readJson(project(QStringLiteral("screenlist.json")));
    ASSERT_EQ(list["ScreenList"].size(), 1u);
    EXPECT_TRUE(list["GroupScreenList"].empty());
    EXPECT_EQ(list["ProgramVersion"], KESTROVA_VERSION);
    const Json& scr = list["ScreenList"][0];
    EXPECT_EQ(scr.size(), 123u);
    EXPECT_EQ(scr["ParentIndex"], 0);
    EXPECT_EQ(scr["Com_address"], 1);
    EXPECT_EQ(jStr(scr, "Screen_ProjectName"), project(QStringLiteral("QVLED1.pj")));
    EXPECT_EQ(QFile(project(QStringLiteral("screenlist.json"))).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    const Json doc = readJson(project(QStringLiteral("QVLED1.pj")));
    EXPECT_EQ(doc["Screen_control"], 83);
    EXPECT_EQ(doc["Screen_Width"], 384);
    EXPECT_EQ(doc["Screen_Height"], 64);
    EXPECT_EQ(doc["Screen_color"], 1);
    ASSERT_EQ(doc["Project"].size(), 1u);
    EXPECT_EQ(doc["Project"][0]["Pro_name"], "Program-1");
    EXPECT_EQ(doc["Project"][0]["Pro_SelectStatus"], -1);
    EXPECT_EQ(doc["Project"][0]["Pro_showstyle"], 7);
    EXPECT_EQ(doc["Project"][0]["Pro_tagFrameSetting"][0]["Pro_Frame_DispLine"], 11); // single colour, 64 high

    const Json shared = readJson(project(QStringLiteral("ShareProgram.pj")));
    EXPECT_TRUE(shared["SharedProgram"].is_array());
    EXPECT_TRUE(shared["SharedProgram"].empty());

    // In memory: the same, and the tree shows the screen with its ticked program.
    EXPECT_EQ(store.screenCount(), 1);
    EXPECT_EQ(store.programCount(0), 1);
    EXPECT_EQ(store.screenNodeKind(0), NodeScreenOnline);
    EXPECT_EQ(ProgramNodeKind(store.program(0, 0)), 7);
    EXPECT_EQ(store.lastLoadedNode().screen, 0);
    EXPECT_EQ(store.lastLoadedNode().program, 0);
    EXPECT_EQ(store.lastLoadedNode().zone, -1);

    const QStringList files = {QStringLiteral("screenlist.json"), QStringLiteral("QVLED1.pj"), QStringLiteral("ShareProgram.pj")};
    std::vector<QByteArray> bytes;
    std::vector<QDateTime> times;
    for (const QString& f : files) {
        bytes.push_back(read(project(f)));
        times.push_back(QFileInfo(project(f)).lastModified());
    }
    QThread::msleep(20);
    DocumentStore again(root());
    again.ReadDeviceSP();
    EXPECT_TRUE(again.warnings().isEmpty());
    for (size_t i = 0; i < bytes.size(); ++i) {
        EXPECT_EQ(read(project(files[int(i)])), bytes[i]) << files[int(i)].toStdString();
        EXPECT_EQ(QFileInfo(project(files[int(i)])).lastModified(), times[i]) << files[int(i)].toStdString();
    }
    EXPECT_EQ(QDir(project()).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(again.screenListDocument(), store.screenListDocument());
    EXPECT_EQ(again.projectDocument(0), store.projectDocument(0));
}

TEST_F(StoreTest, CorruptScreenListIsRenamedAsideAndReplacedByDefaults)
{
    write(project(QStringLiteral("screenlist.json")), "{\"ScreenList\": [ {\"Screen_src\": ");
    DocumentStore store(root());
    auto warned = spy(&store, &DocumentStore::warningRaised);
    store.ReadDeviceSP();
    EXPECT_EQ(store.screenCount(), 1);
    EXPECT_EQ(store.programCount(0), 1);
    ASSERT_EQ(store.warnings().size(), 1);
    EXPECT_EQ(warned->count(), 1);
    EXPECT_TRUE(store.warnings()[0].contains(QStringLiteral("renamed")));
    const QStringList aside = asideFiles(QStringLiteral("screenlist.json"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(read(project(aside[0])), QByteArray("{\"ScreenList\": [ {\"Screen_src\": "));
    EXPECT_EQ(readJson(project(QStringLiteral("screenlist.json")))["ScreenList"].size(), 1u);

    // A document of the wrong shape counts as bad as well.
    QDir(project()).removeRecursively();
    write(project(QStringLiteral("screenlist.json")), "{\"ScreenList\": {\"a\": 1}}");
    DocumentStore other(root());
    other.ReadDeviceSP();
    EXPECT_EQ(other.screenCount(), 1);
    EXPECT_EQ(asideFiles(QStringLiteral("screenlist.json")).size(), 1);
}

TEST_F(StoreTest, CorruptProgramAndSharedDocumentsAreRenamedAside)
{
    Json list = screenList({Json{{"Screen_ProjectName", toStd(project(QStringLiteral("mine.pj")))}}});
    writeJson(project(QStringLiteral("screenlist.json")), list);
    write(project(QStringLiteral("mine.pj")), "not json");
    write(project(QStringLiteral("ShareProgram.pj")), "[1,2,3]");
    DocumentStore store(root());
    store.ReadDeviceSP();
    EXPECT_EQ(store.warnings().size(), 2);
    EXPECT_EQ(asideFiles(QStringLiteral("mine.pj")).size(), 1);
    EXPECT_EQ(asideFiles(QStringLiteral("ShareProgram.pj")).size(), 1);
    // The screen got a default document under its default name; the shared programs are empty.
    EXPECT_EQ(jStr(store.screen(0), "Screen_ProjectName"), project(QStringLiteral("QVLED1.pj")));
    EXPECT_EQ(store.programCount(0), 1);
    EXPECT_TRUE(QFileInfo::exists(project(QStringLiteral("QVLED1.pj"))));
    EXPECT_TRUE(store.sharedPrograms().empty());
    EXPECT_TRUE(readJson(project(QStringLiteral("ShareProgram.pj")))["SharedProgram"].empty());
}

TEST_F(StoreTest, AnExistingDefaultDocumentIsAdoptedNotReplaced)
{
    // No screen list, but a QVLED1.pj from earlier work.
    Json mine = DefaultProjectDocument(QStringLiteral("1.0"), screenList({Json::object()})["ScreenList"][0]);
    mine["Project"][0]["Pro_name"] = "Keep me";
    mine["Project"].push_back(mine["Project"][0]);
    writeJson(project(QStringLiteral("QVLED1.pj")), mine);
    const QByteArray before = read(project(QStringLiteral("QVLED1.pj")));

    DocumentStore store(root());
    store.ReadDeviceSP();
    EXPECT_EQ(read(project(QStringLiteral("QVLED1.pj"))), before);
    EXPECT_EQ(store.programCount(0), 2);
    EXPECT_EQ(jStr(store.program(0, 0), "Pro_name"), QStringLiteral("Keep me"));

    // Two screens of one address and no documents do not share a file.
    QDir(project()).removeRecursively();
    writeJson(project(QStringLiteral("screenlist.json")), screenList({Json::object(), Json::object()}));
    DocumentStore two(root());
    two.ReadDeviceSP();
    const QString a = jStr(two.screen(0), "Screen_ProjectName");
    const QString b = jStr(two.screen(1), "Screen_ProjectName");
    EXPECT_EQ(a, project(QStringLiteral("QVLED1.pj")));
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(b).isFile());
}

TEST_F(StoreTest, UnwritableFolderKeepsTheDocumentsInMemory)
{
    // "projectlist" is a file: the folder cannot be made, no document can be written.
    write(root() + QStringLiteral("projectlist"), "in the way");
    DocumentStore store(root());
    store.ReadDeviceSP();
    EXPECT_TRUE(store.isLoaded());
    EXPECT_EQ(store.screenCount(), 1);
    EXPECT_EQ(store.programCount(0), 1);
    EXPECT_EQ(store.sharedPrograms().size(), 0u);
    EXPECT_GE(store.warnings().size(), 3); // the folder, the program document, the screen list, the shared programs
    store.takeWarnings();

    const AddResult r = store.AddProgram(0, 7);
    EXPECT_TRUE(r.added);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(store.programCount(0), 2); // the change stays in memory
    EXPECT_EQ(store.warnings().size(), 1);
    EXPECT_FALSE(store.saveScreenList());
    EXPECT_FALSE(store.saveSharedPrograms());

    EXPECT_FALSE(SaveScreenProjectDoc(store.projectDocument(0), root() + QStringLiteral("nowhere/x.pj")));
    EXPECT_FALSE(SaveScreenProjectDoc(store.projectDocument(0), QString()));
    EXPECT_TRUE(SaveScreenProjectDoc(store.projectDocument(0), root() + QStringLiteral("x.pj")));
    EXPECT_EQ(readJson(root() + QStringLiteral("x.pj")), store.projectDocument(0));
}

TEST_F(StoreTest, LoadEditSaveLoadKeepsEveryKey)
{
    // A screen with keys the load does not know and values of every kind.
    Json list = screenList({Json{{"Screen_name", "Gate \xE6\xB5\x8B"}, {"Screen_LOGOInfo", "Hi"}, {"Screen_SmartScan", Json::array({{{"RowsPerChn", 4}}})}},
                            Json{{"Com_address", 2}, {"ParentIndex", 1}}});
    list["GroupScreenList"].push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Hall")));
    writeJson(project(QStringLiteral("screenlist.json")), list);

    DocumentStore store(root());
    store.ReadDeviceSP();
    ASSERT_EQ(store.screenCount(), 2);
    // Edits: a screen key, a program key, a new program, a new zone, a shared program.
    store.screen(0)["Screen_Light"] = 7;
    store.screen(1)["Screen_SelectStatus"] = false;
    ASSERT_TRUE(store.saveScreenList());
    store.program(0, 0)["Pro_Type"] = 1;
    store.program(0, 0)["Pro_lstPeriodSetting"].push_back(MakePeriodSetting(8, 0, 0, 18, 30, 0));
    ASSERT_TRUE(store.SaveScreenProjectDoc(0));
    EXPECT_TRUE(store.AddArea(0, 0, AreaImageText).saved);
    EXPECT_TRUE(store.AddProgram(1, 8).saved);
    EXPECT_TRUE(store.AddArea(1, 0, AreaTemperature).saved);

    DocumentStore again(root());
    again.ReadDeviceSP();
    EXPECT_TRUE(again.warnings().isEmpty());
    EXPECT_EQ(again.screenListDocument(), store.screenListDocument());
    for (int s = 0; s < 2; ++s)
        EXPECT_EQ(again.projectDocument(s), store.projectDocument(s)) << s;
    EXPECT_EQ(again.sharedProgramDocument(), store.sharedProgramDocument());
    EXPECT_EQ(jStr(again.screen(0), "Screen_name"), QString::fromUtf8("Gate \xE6\xB5\x8B"));
    EXPECT_EQ(again.screen(0)["Screen_SmartScan"][0]["RowsPerChn"], 4);
    EXPECT_EQ(again.areaCount(0, 0), 1);
    EXPECT_EQ(again.sharedPrograms().size(), 1u);
    EXPECT_EQ(again.lastLoadedNode().screen, 1);
    EXPECT_EQ(again.lastLoadedNode().program, 1);
    EXPECT_EQ(again.lastLoadedNode().zone, -1);
}

TEST_F(StoreTest, MovedDocumentsAndMissingMediaFiles)
{
    // The program document moved into Documents/Movie; its stored path names another system's folder.
    Json list = screenList({Json{{"Screen_ProjectName", "D:\\Signs\\projectlist\\gate.pj"}}});
    writeJson(project(QStringLiteral("screenlist.json")), list);
    Json doc = DefaultProjectDocument(QStringLiteral("1.0"), list["ScreenList"][0]);
    Json zone = DefaultAreaItem(AreaTemplateInput{});
    for (const char* f : {"D:\\media\\one.bmp", "D:\\media\\two.bmp", "D:\\media\\three.txt"})
        zone["Area_lstfile"].push_back({{"File_Name", f}, {"File_Style", 7}});
    Json sensor = zone;
    sensor["Area_type"] = 3; // a sensor zone's list is not walked
    doc["Project"][0]["Pro_lstArea"] = Json::array({zone, sensor});
    writeJson(root() + QStringLiteral("Documents/Movie/gate.pj"), doc);
    write(root() + QStringLiteral("Documents/one.bmp"), "1");
    write(root() + QStringLiteral("AutoFit/three.txt"), "3");

    DocumentStore store(root());
    store.ReadDeviceSP();
    EXPECT_EQ(jStr(store.screen(0), "Screen_ProjectName"), root() + QStringLiteral("Documents/Movie/gate.pj"));
    EXPECT_EQ(jStr(readJson(project(QStringLiteral("screenlist.json")))["ScreenList"][0], "Screen_ProjectName"),
              root() + QStringLiteral("Documents/Movie/gate.pj"));
    const Json& files = store.area(0, 0, 0)["Area_lstfile"];
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(jStr(files[0], "File_Name"), root() + QStringLiteral("Documents/one.bmp"));
    EXPECT_EQ(jStr(files[1], "File_Name"), root() + QStringLiteral("AutoFit/three.txt"));
    EXPECT_EQ(store.area(0, 0, 1)["Area_lstfile"].size(), 3u);
    EXPECT_EQ(store.lastLoadedNode().zone, 1);
    // The document file itself is not written by the load.
    EXPECT_EQ(readJson(root() + QStringLiteral("Documents/Movie/gate.pj")), doc);

    // A name that cannot be found anywhere: a default document takes its place.
    QFile::remove(root() + QStringLiteral("Documents/Movie/gate.pj"));
    DocumentStore lost(root());
    lost.ReadDeviceSP();
    EXPECT_EQ(jStr(lost.screen(0), "Screen_ProjectName"), project(QStringLiteral("QVLED1.pj")));
    EXPECT_EQ(lost.programCount(0), 1);
    EXPECT_EQ(lost.warnings().size(), 1);
}

// The program documents of a load are read and prepared side by side: the
// result is that of reading them one after another.
TEST_F(StoreTest, ManyDocumentsLoadAsOneByOne)
{
    constexpr int kScreens = 12;
    std::vector<Json> overrides;
    for (int s = 0; s < kScreens; ++s) {
        // Screens 10 and 11 share the document of screen 2.
        const int owner = s >= 10 ? 2 : s;
        overrides.push_back(Json{{"Com_address", s + 1},
                                 {"Screen_ProjectName", toStd(project(QStringLiteral("doc%1.pj").arg(owner)))}});
    }
    const Json list = screenList(overrides);
    writeJson(project(QStringLiteral("screenlist.json")), list);
    write(root() + QStringLiteral("Documents/here.bmp"), "1");
    for (int s = 0; s < 10; ++s) {
        Json doc = DefaultProjectDocument(QStringLiteral("1.0"), list["ScreenList"][size_t(s)]);
        doc["Project"][0]["Pro_name"] = toStd(QStringLiteral("Program of %1").arg(s));
        Json zone = DefaultAreaItem(AreaTemplateInput{});
        for (const char* f : {"D:\\media\\here.bmp", "D:\\media\\gone.bmp"})
            zone["Area_lstfile"].push_back({{"File_Name", f}, {"File_Style", 7}});
        doc["Project"][0]["Pro_lstArea"] = Json::array({zone});
        if (s == 5)
            write(project(QStringLiteral("doc5.pj")), "{ damaged");
        else if (s == 7)
            write(project(QStringLiteral("doc7.pj")), "// written by hand\n" + dumpJsonBytes(doc)); // not plain JSON
        else
            writeJson(project(QStringLiteral("doc%1.pj").arg(s)), doc);
    }

    DocumentStore store(root());
    store.ReadDeviceSP();
    ASSERT_EQ(store.screenCount(), kScreens);
    // the damaged document, and the two screens that named the document of
    // screen 2: each now keeps a copy of it in a file of its own
    EXPECT_EQ(store.warnings().size(), 2) << store.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(asideFiles(QStringLiteral("doc5.pj")).size(), 1);
    for (int s = 0; s < kScreens; ++s) {
        const int owner = s >= 10 ? 2 : s;
        if (owner == 5) {
            EXPECT_EQ(jStr(store.screen(s), "Screen_ProjectName"), project(QStringLiteral("QVLED6.pj")));
            continue;
        }
        const QString document = s >= 10 ? QStringLiteral("QVLED%1.pj").arg(s + 1) : QStringLiteral("doc%1.pj").arg(s);
        EXPECT_EQ(jStr(store.screen(s), "Screen_ProjectName"), project(document)) << s;
        EXPECT_EQ(jStr(store.program(s, 0), "Pro_name"), QStringLiteral("Program of %1").arg(owner)) << s;
        const Json& files = store.area(s, 0, 0)["Area_lstfile"];
        ASSERT_EQ(files.size(), 1u) << s;
        EXPECT_EQ(jStr(files[0], "File_Name"), root() + QStringLiteral("Documents/here.bmp")) << s;
    }
}

namespace {

// What a load leaves, in a form that does not depend on the folder it ran in
// nor on the time: the folder named "@ROOT@", the stamps of set-aside files
// and of identities made during the load replaced.
QString stable(QString text, const QString& root)
{
    static const QRegularExpression aside(QStringLiteral(R"(\.bad-\d{8}-\d{6}(-\d+)?)"));
    static const QRegularExpression stamps(QStringLiteral(R"re("(Pro_idname|Area_Idname)": "[^"]*")re"));
    text.replace(root, QStringLiteral("@ROOT@/"));
    text.replace(QDir::toNativeSeparators(root), QStringLiteral("@ROOT@/"));
    text.replace(aside, QStringLiteral(".bad-STAMP"));
    text.replace(stamps, QStringLiteral(R"("\1": "STAMP")"));
    return text;
}

struct LoadOutcome {
    QStringList warnings;
    QString memory; // the screen list, every program document and the shared programs as held
    QMap<QString, QString> files; // every file of the folder afterwards
};

LoadOutcome loadFolder(const QString& root, bool readAhead)
{
    DocumentStore store(root);
    store.settings().readAhead = readAhead;
    store.ReadDeviceSP();
    LoadOutcome out;
    for (const QString& w : store.warnings())
        out.warnings << stable(w, root);
    QString memory = QString::fromStdString(store.screenListDocument().dump(1));
    for (int s = 0; s < store.documentCount(); ++s)
        memory += QString::fromStdString(store.projectDocument(s).dump(1));
    memory += QString::fromStdString(store.sharedProgramDocument().dump(1));
    out.memory = stable(memory, root);
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QByteArray bytes;
        readWholeFile(path, bytes);
        out.files.insert(stable(path, root), stable(QString::fromUtf8(bytes), root));
    }
    return out;
}

} // namespace

// The documents of a load are read, parsed and their media files looked up
// ahead, side by side; the load without that (each document read when the
// load comes to it) gives the same: held documents, warnings, files written
// and set aside. Documents of every kind the reading ahead must leave to the
// load (damaged, not plain JSON, of another shape, missing, shared by two
// screens, a default name that another screen's document holds), and media
// names of every kind of lookup.
TEST_F(StoreTest, ReadingAheadLoadsAsTheLoadDoesWithoutIt)
{
    // One zone file list that names media files of every kind of lookup.
    const char* const media[] = {
        "D:\\m\\one.bmp", "E:\\other\\one.bmp", "D:\\m\\movie.gif", "pl.bmp", "cfg.bmp", "D:\\fit.txt",
        "Documents/rel.bmp", "@ROOT@/Documents/one.bmp", "gone.bmp", "", "ONE.BMP", "D:\\m\\", "Documents",
    };
    Json zone = DefaultAreaItem(AreaTemplateInput{});
    zone["Area_Idname"] = "AREA1";
    for (const char* m : media)
        zone["Area_lstfile"].push_back({{"File_Name", m}, {"File_Style", 7}});
    zone["Area_lstfile"].push_back({{"File_Name", 12}, {"File_Style", 7}});
    Json sensor = zone;
    sensor["Area_type"] = 3; // a sensor zone's list is not walked
    Json noList = zone;
    noList.erase("Area_lstfile");
    Json nullList = zone;
    nullList["Area_lstfile"] = nullptr;

    std::vector<Json> overrides;
    QList<QPair<QString, QByteArray>> files; // written into the folder, "@ROOT@" replaced
    // A screen whose document is written where `file` says (null: nowhere).
    auto screenWith = [&](const QString& stored, const char* file, const QByteArray& bytes) {
        overrides.push_back(Json{{"Com_address", int(overrides.size()) + 1}, {"Screen_ProjectName", toStd(stored)}});
        if (file)
            files.append({QString::fromLatin1(file), bytes});
    };
    const Json list0 = screenList({Json::object()});
    Json doc = DefaultProjectDocument(QStringLiteral("1.0"), list0["ScreenList"][0]);
    doc["Project"][0]["Pro_idname"] = "PJ1";
    doc["Project"][0]["Pro_lstArea"] = Json::array({zone, sensor, noList, nullList});
    const QByteArray plain = dumpJsonBytes(doc);
    Json named = doc;
    named["Project"][0]["Pro_name"] = "\xE8\x8A\x82\xE7\x9B\xAE"; // written raw below: not plain JSON
    const QString pl = QStringLiteral("@ROOT@/projectlist/");

    screenWith(pl + "plain.pj", "projectlist/plain.pj", plain);
    screenWith(pl + "comment.pj", "projectlist/comment.pj", "// by hand\n" + plain);
    screenWith(pl + "raw.pj", "projectlist/raw.pj", QByteArray::fromStdString(named.dump(2)));
    screenWith(pl + "bom.pj", "projectlist/bom.pj", "\xEF\xBB\xBF" + plain);
    screenWith(pl + "comma.pj", "projectlist/comma.pj", "{\"Project\": [" + QByteArray::fromStdString(doc["Project"][0].dump()) + ",],}");
    screenWith(pl + "damaged.pj", "projectlist/damaged.pj", "{ damaged");
    screenWith(pl + "empty.pj", "projectlist/empty.pj", "");
    screenWith(pl + "array.pj", "projectlist/array.pj", "[]");
    screenWith(pl + "number.pj", "projectlist/number.pj", R"({"Project": 5})");
    screenWith(pl + "zones.pj", "projectlist/zones.pj", R"({"Project": [{"Pro_lstArea": 3}]})");
    screenWith(pl + "list.pj", "projectlist/list.pj", R"({"Project": [{"Pro_lstArea": [{"Area_type": 1, "Area_lstfile": 7}]}]})");
    screenWith(pl + "null.pj", "projectlist/null.pj", R"({"Project": null})");
    screenWith(pl + "bare.pj", "projectlist/bare.pj", "{}");
    screenWith("D:\\elsewhere\\moved.pj", "Documents/Movie/moved.pj", plain);
    screenWith("projectlist/relative.pj", "projectlist/relative.pj", plain);
    screenWith(pl + "plain.pj", nullptr, {});                  // the first screen's document again
    screenWith(QStringLiteral("@ROOT@/projectlist/./plain.pj"), nullptr, {}); // the same file, spelt otherwise
    screenWith(pl + "folder.pj", "projectlist/folder.pj/inside", "x"); // a folder where the document should be
    screenWith(QString(), nullptr, {});                          // no document
    screenWith(QStringLiteral("D:\\lost.pj"), nullptr, {});       // found nowhere: a default takes its place
    // Its default name is the document of the next screen (found among the media folders).
    screenWith(QStringLiteral("X:\\QVLED20.pj"), "projectlist/QVLED20.pj", plain);
    files.append({QStringLiteral("projectlist/ShareProgram.pj"), R"({"SharedProgram": [], /* by hand */ "ProgramVersion": "1.0"})"});
    for (const char* m : {"Documents/one.bmp", "Documents/Movie/movie.gif", "projectlist/pl.bmp", "projectlist/Config/cfg.bmp",
                          "AutoFit/fit.txt", "Documents/rel.bmp"})
        files.append({QString::fromLatin1(m), "m"});

    const Json list = screenList(overrides);
    QTemporaryDir aheadDir, plainDir;
    for (const QString& root : {aheadDir.path() + "/", plainDir.path() + "/"}) {
        auto place = [&](QString text) { return text.replace(QStringLiteral("@ROOT@/"), root); };
        write(root + "projectlist/screenlist.json", place(QString::fromUtf8(dumpJsonBytes(list))).toUtf8());
        for (const auto& [name, bytes] : files)
            write(root + name, bytes.contains("@ROOT@") ? place(QString::fromUtf8(bytes)).toUtf8() : bytes);
    }

    // A first load (documents set aside, defaults written, copies made), then one of what it left.
    for (int round = 0; round < 2; ++round) {
        const LoadOutcome ahead = loadFolder(aheadDir.path() + "/", true);
        const LoadOutcome oneByOne = loadFolder(plainDir.path() + "/", false);
        EXPECT_EQ(ahead.warnings, oneByOne.warnings) << round;
        EXPECT_EQ(ahead.memory.toStdString(), oneByOne.memory.toStdString()) << round;
        EXPECT_EQ(ahead.files.keys(), oneByOne.files.keys()) << round;
        for (const QString& name : ahead.files.keys())
            EXPECT_EQ(ahead.files.value(name).toStdString(), oneByOne.files.value(name).toStdString())
                << name.toStdString() << " " << round;
        if (round == 0) {
            // The table reached what it is meant to: documents set aside, a default adopted, copies made.
            EXPECT_GE(ahead.warnings.size(), 3) << ahead.warnings.join('\n').toStdString();
            EXPECT_TRUE(ahead.memory.contains("@ROOT@/Documents/one.bmp"));
        }
    }
}

TEST_F(StoreTest, TreeLayoutOfGroupsAndScreens)
{
    Json list = screenList({Json{{"ParentIndex", 2}}, Json{{"ParentIndex", 9}}, Json{{"ParentIndex", 0}}, Json{{"ParentIndex", 4}}});
    Json& g = list["GroupScreenList"];
    g.push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("A")));
    g.push_back(MakeGroupRecord(1, 2, 1, QStringLiteral("A.1")));
    g.push_back(MakeGroupRecord(0, 3, 7, QStringLiteral("B"))); // level 0: "ParentIndex" ignored
    g.push_back(MakeGroupRecord(1, 4, 8, QStringLiteral("orphan")));
    g.push_back(MakeGroupRecord(3, 5, 2, QStringLiteral("too deep"))); // after a level without groups
    const ProjectTreeLayout t = BuildProjectTreeLayout(list);
    ASSERT_EQ(t.groups.size(), 3u);
    EXPECT_EQ(t.groups[0].text, QStringLiteral("A"));
    EXPECT_EQ(t.groups[0].parentNode, -1);
    EXPECT_EQ(t.groups[1].text, QStringLiteral("B"));
    EXPECT_EQ(t.groups[1].parentNode, -1);
    EXPECT_EQ(t.groups[2].text, QStringLiteral("A.1"));
    EXPECT_EQ(t.groups[2].parentNode, 0);
    // Screens: under A.1; group 9 has no node: top level; top level; "orphan" has no node: top level.
    EXPECT_EQ(t.screenParent, (std::vector<int>{2, -1, -1, -1}));
    EXPECT_EQ(list["ScreenList"][1]["ParentIndex"], 9);

    // Through the store: a list with groups and no screens loads, is written back, shared programs are made.
    Json empty = EmptyScreenListDocument(QStringLiteral("1.0"));
    empty["GroupScreenList"].push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("A")));
    writeJson(project(QStringLiteral("screenlist.json")), empty);
    DocumentStore store(root());
    store.ReadDeviceSP();
    EXPECT_EQ(store.screenCount(), 0);
    EXPECT_EQ(store.documentCount(), 0);
    EXPECT_EQ(store.treeLayout().groups.size(), 1u);
    EXPECT_EQ(store.lastLoadedNode().screen, -1);
    EXPECT_TRUE(QFileInfo::exists(project(QStringLiteral("ShareProgram.pj"))));
    EXPECT_FALSE(store.AddProgram(0, 7).added);
}

TEST_F(StoreTest, NodeKinds)
{
    struct Case {
        int mode, server;
        const char *gprs, *net;
        int kind;
    };
    const Case cases[] = {
        {0, 0, "", "", 3}, {4, 0, "", "", 3}, {3, 0, "", "", 23},
        {1, 0, "", "", 23}, {1, 0, "QV-GP000001;", "", 3},
        {2, 0, "", "", 3}, {2, 1, "", "", 23}, {2, 1, "", "x\nQV-NET000001\ny", 3}, {2, 2, "", "QV-NET000001", 23},
        // an id is online only as a whole entry of the list, never inside a longer one
        {1, 0, "QV-GP0000012;QV-GP00000", "", 23}, {1, 0, "a,QV-GP000001|b", "", 3},
        {2, 1, "", "QV-NET0000011", 23}, {2, 1, "", "QV-NET000001\nQV-NET000002", 3},
    };
    for (const Case& c : cases) {
        Json s = {{"Screen_SendMode", c.mode}, {"Net_ServerMode", c.server}, {"Gprs_id", "QV-GP000001"}, {"Network_ID", "QV-NET000001"}};
        EXPECT_EQ(ScreenNodeKind(s, QString::fromLatin1(c.gprs), QString::fromLatin1(c.net)), c.kind) << c.mode << " " << c.server;
    }
    EXPECT_EQ(ScreenNodeKind(Json{{"Screen_SendMode", 1}, {"Gprs_id", ""}}, QStringLiteral("anything")), 23);
    // A server-mode screen is online when a connected controller is its
    // controller by the rule of the send (MatchNetworkId): the id it spells,
    // or the field the program writes into it (padded with "0" to 12
    // characters). The list holds one announced id per line; an id may hold
    // spaces, commas, semicolons and "|".
    const struct {
        const char *id, *net;
        int kind;
    } server[] = {
        {"NET0042", "NET0042", 3},  {"NET0042", "a\nNET004200000", 3}, {"NET0042", "0042", 23},
        {"0042", "NET0042", 23},    {"0042", "NET004200000", 23},      {"0042", "004200000000\nx", 3},
        {"", "000000000000", 23},   {"NET0042", "", 23},
        {"NET42", "NET420", 23},    {"NET420", "NET42", 23},           {"NET42", "NET420000000", 3},
        {"QV NET 1", "QV NET 10000", 3}, {"10000", "QV NET 10000", 23}, {"NET", "QV NET 10000", 23},
        {"a;b", "a;b", 3},          {"b", "a;b", 23},                  {"x|y", "1\nx|y", 3},
    };
    for (const auto& c : server) {
        Json s = {{"Screen_SendMode", 2}, {"Net_ServerMode", 1}, {"Network_ID", c.id}};
        EXPECT_EQ(ScreenNodeKind(s, QString(), QString::fromLatin1(c.net)), c.kind) << c.id << " in " << c.net;
        EXPECT_EQ(NetworkOnlineListHas(QString::fromLatin1(c.net), QString::fromLatin1(c.id)), c.kind == 3);
    }
    // The list text the monitor makes of the announced ids keeps each one whole.
    const QString list = NetworkOnlineListText({QStringLiteral("QV NET 10000"), QStringLiteral("NET42"),
                                                QStringLiteral("A\nNET7"), QStringLiteral("a;b")});
    EXPECT_EQ(list, QStringLiteral("QV NET 10000\nNET42\na;b"));
    for (const char* on : {"QV NET 1", "NET42", "a;b"})
        EXPECT_TRUE(NetworkOnlineListHas(list, QString::fromLatin1(on))) << on;
    for (const char* off : {"10000", "QV", "NET420", "NET7", "a", "b"})
        EXPECT_FALSE(NetworkOnlineListHas(list, QString::fromLatin1(off))) << off;
    EXPECT_TRUE(OnlineListHas(QStringLiteral("5; 12 ,7|9"), QStringLiteral("12")));
    EXPECT_TRUE(OnlineListHas(QStringLiteral("12"), QStringLiteral(" 12 ")));
    EXPECT_FALSE(OnlineListHas(QStringLiteral("3123"), QStringLiteral("12")));
    EXPECT_FALSE(OnlineListHas(QStringLiteral(";;"), QString()));
    EXPECT_EQ(ProgramNodeKind(Json{{"Pro_showstyle", 24}}), 24);
    EXPECT_EQ(ProgramNodeKind(Json{{"Pro_showstyle", 10}}), NodeNoKind);
    EXPECT_TRUE(IsZoneNodeKind(AreaNodeKind(7)));
    EXPECT_FALSE(IsZoneNodeKind(17));
    EXPECT_TRUE(IsProgramNodeKind(9));
    EXPECT_FALSE(IsProgramNodeKind(10));
}

TEST_F(StoreTest, AddProgramIdsNamesAndLimit)
{
    DocumentStore store(root());
    store.ReadDeviceSP();
    auto added = spy(&store, &DocumentStore::documentChanged);
    Json& programs = store.programList(0);
    programs.push_back(programs[0]);
    programs.push_back(programs[0]);
    programs[1]["Pro_id"] = 1;
    programs[2]["Pro_id"] = 3;
    AddResult r = store.AddProgram(0, 7);
    ASSERT_TRUE(r.added);
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(r.id, 2);
    EXPECT_EQ(r.program, 3);
    EXPECT_EQ(r.name, QStringLiteral("Program-3"));
    EXPECT_EQ(store.program(0, 3)["Pro_name"], "Program-3");
    EXPECT_EQ(store.program(0, 3)["Pro_SelectStatus"], -1);
    EXPECT_EQ(added->count(), 1);
    EXPECT_EQ(readJson(project(QStringLiteral("QVLED1.pj")))["Project"].size(), 4u);

    // Shared: entered into the shared programs with the screen's keys.
    r = store.AddProgram(0, 8);
    EXPECT_EQ(r.name, QStringLiteral("Shared Program-5"));
    ASSERT_EQ(store.sharedPrograms().size(), 1u);
    EXPECT_EQ(store.sharedPrograms()[0]["Pro_idname"], store.program(0, 4)["Pro_idname"]);
    EXPECT_EQ(store.sharedPrograms()[0]["Screen_control"], 83);
    EXPECT_EQ(readJson(project(QStringLiteral("ShareProgram.pj")))["SharedProgram"].size(), 1u);

    {
        // A shared-program file without "ProgramVersion" keeps what it holds
        // when a shared program is added (it gains the version).
        QTemporaryDir other;
        writeJson(other.path() + QStringLiteral("/projectlist/ShareProgram.pj"),
                  Json{{"SharedProgram", Json::array({Json{{"Pro_idname", "PJ-earlier"}}})}});
        DocumentStore kept(other.path());
        kept.ReadDeviceSP();
        ASSERT_TRUE(kept.AddProgram(0, 8).added);
        const Json onDisk = readJson(other.path() + QStringLiteral("/projectlist/ShareProgram.pj"));
        ASSERT_EQ(onDisk["SharedProgram"].size(), 2u);
        EXPECT_EQ(onDisk["SharedProgram"][0]["Pro_idname"], "PJ-earlier");
        EXPECT_EQ(onDisk["ProgramVersion"], KESTROVA_VERSION);
    }

    while (store.programCount(0) < 32)
        ASSERT_TRUE(store.AddProgram(0, 7).added);
    const QByteArray before = read(project(QStringLiteral("QVLED1.pj")));
    r = store.AddProgram(0, 7);
    EXPECT_FALSE(r.added);
    EXPECT_EQ(r.refusal, QStringLiteral("QV-M20 controller supports a maximum 32 program!"));
    EXPECT_EQ(store.programCount(0), 32);
    EXPECT_EQ(read(project(QStringLiteral("QVLED1.pj"))), before);
    EXPECT_FALSE(store.AddProgram(5, 7).added);
    EXPECT_TRUE(store.AddProgram(5, 7).refusal.isEmpty());
}

TEST_F(StoreTest, AddAreaGeometryIdsAndRefusals)
{
    writeJson(project(QStringLiteral("screenlist.json")),
              screenList({Json{{"Screen_Width", 128}, {"Screen_Height", 32}}, Json{{"Screen_Width", 48}, {"Screen_Height", 16}, {"Com_address", 2}}}));
    DocumentStore store(root());
    store.settings().defaultFontName = QStringLiteral("SimSun");
    store.ReadDeviceSP();
    auto added = spy(&store, &DocumentStore::documentChanged);

    AddResult r = store.AddArea(0, 0, AreaFont);
    ASSERT_TRUE(r.added);
    EXPECT_TRUE(r.saved);
    Json a = store.area(0, 0, 0);
    EXPECT_EQ(a["Area_X"], 0);
    EXPECT_EQ(a["Area_Y"], 0);
    EXPECT_EQ(a["Area_Width"], 64);
    EXPECT_EQ(a["Area_Height"], 32);
    r = store.AddArea(0, 0, AreaTemperature);
    a = store.area(0, 0, r.zone);
    EXPECT_EQ(a["Area_Width"], 64);
    EXPECT_EQ(a["Area_Height"], 16);
    EXPECT_EQ(a["Area_StaticFont"], "SimSun");

    // A border of width 2 on a 48 x 16 screen.
    store.program(1, 0)["Pro_tagFrameSetting"][0]["Pro_Frame_DispFlag"] = 1;
    store.program(1, 0)["Pro_tagFrameSetting"][0]["Pro_Frame_DispWidth"] = 2;
    r = store.AddArea(1, 0, AreaFont);
    a = store.area(1, 0, 0);
    EXPECT_EQ(a["Area_X"], 2);
    EXPECT_EQ(a["Area_Y"], 2);
    EXPECT_EQ(a["Area_Width"], 44);
    EXPECT_EQ(a["Area_Height"], 12);

    // Ids count per kind: font, font, noise give 0, 1, 0.
    EXPECT_EQ(store.AddArea(1, 0, AreaFont).name, QStringLiteral("Font-2"));
    r = store.AddArea(1, 0, AreaNoise);
    EXPECT_EQ(r.id, 0);
    EXPECT_EQ(r.name, QStringLiteral("Noise-1"));
    EXPECT_EQ(store.AddArea(1, 0, AreaDynamic2).name, QStringLiteral("Dynamic 2-1"));
    EXPECT_EQ(added->count(), 6);
    EXPECT_EQ(readJson(project(QStringLiteral("QVLED2.pj")))["Project"][0]["Pro_lstArea"].size(), 4u);

    // Refusals change nothing.
    const int before = store.areaCount(0, 0);
    r = store.AddArea(0, 0, AreaImageText);
    EXPECT_FALSE(r.added);
    EXPECT_EQ(r.refusal, QStringLiteral("The current program for font program, you can not add graphic area."));
    store.program(0, 0)["Pro_Type"] = 1;
    EXPECT_TRUE(store.AddArea(0, 0, AreaImageText).added);
    r = store.AddArea(0, 0, AreaFont);
    EXPECT_EQ(r.refusal, QStringLiteral("The current program for graphic program, you can not add font graphic area."));
    EXPECT_FALSE(store.AddArea(0, 0, 2).added);
    store.program(0, 0)["Pro_showstyle"] = 8;
    r = store.AddArea(0, 0, AreaNoise);
    EXPECT_EQ(r.refusal, QStringLiteral("The program has been shared lock, for editing,the canceled programs sharing"));
    store.program(0, 0)["Pro_showstyle"] = 7;
    EXPECT_EQ(store.areaCount(0, 0), before + 1);

    while (store.areaCount(0, 0) < 32)
        ASSERT_TRUE(store.AddArea(0, 0, AreaDynamic).added);
    for (int kind : {0, 3, 4, 5, 6, 7}) {
        r = store.AddArea(0, 0, kind);
        EXPECT_EQ(r.refusal, QStringLiteral("QV-M20 controller, the largest single program to support 32 zones")) << kind;
    }
    // The count on the design surface decides when it is given.
    EXPECT_FALSE(store.AddArea(1, 0, AreaNoise, 32).added);
    EXPECT_TRUE(store.AddArea(1, 0, AreaNoise, 31).added);
}

TEST_F(StoreTest, SparseRecordsGainNothingButTheirDocumentName)
{
    Json doc = EmptyScreenListDocument(QStringLiteral("1.0"));
    doc["ScreenList"].push_back({{"Screen_src", "SC1"}, {"Screen_ProjectName", toStd(project(QStringLiteral("a.pj")))}});
    doc["ScreenList"].push_back({{"Screen_src", "SC2"}, {"Com_address", 4}});
    writeJson(project(QStringLiteral("screenlist.json")), doc);
    writeJson(project(QStringLiteral("a.pj")), Json{{"Project", Json::array({Json{{"Pro_name", "only a name"}}})}});
    DocumentStore store(root());
    store.ReadDeviceSP();
    EXPECT_TRUE(store.warnings().isEmpty());
    EXPECT_EQ(store.screen(0).size(), 2u);
    EXPECT_EQ(store.screen(1).size(), 3u); // its new document's name
    EXPECT_EQ(jStr(store.screen(1), "Screen_ProjectName"), project(QStringLiteral("QVLED4.pj")));
    EXPECT_EQ(store.program(0, 0).size(), 1u);
    EXPECT_EQ(store.controllerOf(0).record.name(), QStringLiteral("QV-M20")); // type code 0: the default type
    EXPECT_EQ(store.screenNodeKind(0), NodeScreenOnline);                     // send mode 0
    EXPECT_EQ(store.areaCount(0, 0), 0);
    // Invalid indices read as empty objects.
    EXPECT_TRUE(store.screen(9).empty());
    EXPECT_TRUE(store.program(0, 9).empty());
    EXPECT_TRUE(store.area(0, 0, 0).empty());
    EXPECT_EQ(store.programCount(9), 0);
}

TEST_F(StoreTest, TheListNamesAProgramFileOnlyOnceItIsWritten)
{
    // Screen 0 is given the new file QVLED1.pj, which cannot be written (a
    // full disk): "screenlist.json" keeps the name it had, the screen shows
    // its new document, and the first save that can write the file names it.
    const QString newFile = project(QStringLiteral("QVLED1.pj"));
    const QString other = project(QStringLiteral("Other.pj"));
    struct Case {
        const char* what;
        QString listed;                              // the name on disk before, and meanwhile
        std::function<void(DocumentStore&)> giveFile; // under the full disk
    };
    const Case cases[] = {
        {"a default document made at load", QString(), [](DocumentStore& store) { store.ReadDeviceSP(); }},
        {"a new program file", other,
         [](DocumentStore& store) {
             store.ReadDeviceSP();
             EXPECT_FALSE(NewProgramFile(store, 0).saved);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(project()).removeRecursively();
        writeJson(project(QStringLiteral("screenlist.json")),
                  screenList({Json{{"Screen_ProjectName", toStd(c.listed)}}}));
        Json mine = DefaultProjectDocument(QStringLiteral("1.0"), screenList({Json::object()})["ScreenList"][0]);
        mine["Project"][0]["Pro_name"] = "Mine";
        writeJson(other, mine);
        const QByteArray otherBytes = read(other);

        DocumentStore store(root());
        failAtomicWritesForTesting(QStringLiteral("/QVLED1\\.pj$"), ENOSPC);
        c.giveFile(store);
        EXPECT_EQ(jStr(store.screen(0), "Screen_ProjectName"), newFile);
        EXPECT_EQ(jStr(store.program(0, 0), "Pro_name"), QStringLiteral("Program-1"));
        EXPECT_EQ(jStr(readJson(project(QStringLiteral("screenlist.json")))["ScreenList"][0], "Screen_ProjectName"), c.listed);
        EXPECT_FALSE(QFileInfo::exists(newFile));
        const QStringList warnings = store.takeWarnings();
        ASSERT_FALSE(warnings.isEmpty());
        EXPECT_TRUE(warnings.last().contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << warnings.last().toStdString();
        EXPECT_FALSE(store.Edit(EditTarget::Program(0, 0), "Pro_name", "Morning").saved);
        EXPECT_EQ(jStr(readJson(project(QStringLiteral("screenlist.json")))["ScreenList"][0], "Screen_ProjectName"), c.listed);
        failAtomicWritesForTesting(QString(), 0);

        EXPECT_TRUE(store.Edit(EditTarget::Program(0, 0), "Pro_name", "Evening").saved);
        EXPECT_EQ(jStr(readJson(project(QStringLiteral("screenlist.json")))["ScreenList"][0], "Screen_ProjectName"), newFile);
        EXPECT_EQ(jStr(readJson(newFile)["Project"][0], "Pro_name"), QStringLiteral("Evening"));
        EXPECT_EQ(read(other), otherBytes);
        DocumentStore next(root());
        next.ReadDeviceSP();
        EXPECT_TRUE(next.takeWarnings().isEmpty());
        EXPECT_EQ(jStr(next.program(0, 0), "Pro_name"), QStringLiteral("Evening"));
    }
}
