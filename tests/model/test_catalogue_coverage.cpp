// Every text the program translates is in the translation catalogues, keyed
// exactly as the program passes it, and the translations keep the source's
// placeholders and edge spaces.
//
// A text added to the sources without running
//   python3 resources/translations/make_ts.py
// makes EveryTextOfTheSourcesIsInEveryCatalogue fail. Whether a text is
// translated is not checked here beyond the handful named below: a text that
// is present but unfinished shows in English.
#include "model/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace kestrova;

namespace {

QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "test_catalogue_coverage";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// The source tree: this file is tests/model/test_catalogue_coverage.cpp in it.
QString sourceRoot()
{
    QDir dir = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();
    if (!dir.cdUp() || !dir.cdUp())
        return {};
    return dir.exists(QStringLiteral("resources/translations/make_ts.py")) ? dir.absolutePath() : QString();
}

QString catalogueFile(const QString& root, const QString& code)
{
    return root + QStringLiteral("/resources/translations/") + code + QStringLiteral(".ts");
}

// A text as the program translates it: its source and its disambiguation
// (empty for none); a catalogue keys its messages by both.
struct TextKey {
    QString source;
    QString disambiguation;
    bool operator<(const TextKey& o) const
    {
        return std::tie(source, disambiguation) < std::tie(o.source, o.disambiguation);
    }
    std::string shown() const
    {
        return (disambiguation.isEmpty() ? source : source + QStringLiteral(" (") + disambiguation + ')')
            .toStdString();
    }
};

// The messages of a .ts file: (source, disambiguation) -> (translation, finished).
struct TsMessage {
    QString translation;
    bool finished = false;
};
std::map<TextKey, TsMessage> readTs(const QString& path, QString* error)
{
    std::map<TextKey, TsMessage> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return out;
    }
    QXmlStreamReader xml(&f);
    TextKey key;
    TsMessage msg;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            key = {};
            msg = {};
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            key.source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("comment")) {
            key.disambiguation = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            msg.finished = type.isEmpty();
            msg.translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            out.emplace(key, msg);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return out;
}

QStringList catalogueCodes()
{
    QStringList codes;
    for (int n = 1; n < kLanguageCount; ++n)
        codes << LanguageCode(n);
    return codes;
}

// What the catalogue writer prints when run with an option on the source
// tree; why is set when it cannot run at all.
struct MakeTsRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};
MakeTsRun runMakeTs(const QString& root, const QString& option, QString* why)
{
    MakeTsRun run;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        *why = QStringLiteral("python3 is not installed");
        return run;
    }
    QProcess p;
    p.start(python, {root + QStringLiteral("/resources/translations/make_ts.py"), option, QStringLiteral("--root"),
                     root});
    if (!p.waitForStarted(10000)) {
        *why = QStringLiteral("python3 did not start");
        return run;
    }
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        ADD_FAILURE() << "make_ts.py " << option.toStdString() << " did not finish within 60 s";
        return run;
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    run.exitCode = p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

// The texts the sources translate, as the catalogue writer extracts them (a
// text with a disambiguation is listed as the pair [text, disambiguation]).
std::vector<TextKey> extractedTexts(const QString& root, QString* why)
{
    const MakeTsRun run = runMakeTs(root, QStringLiteral("--list"), why);
    if (!why->isEmpty() || run.exitCode == -1)
        return {};
    const QByteArray& out = run.out;
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(out, &err);
    EXPECT_EQ(err.error, QJsonParseError::NoError) << err.errorString().toStdString();
    std::vector<TextKey> texts;
    for (const QJsonValue& v : doc.array()) {
        if (v.isArray())
            texts.push_back({v.toArray().at(0).toString(), v.toArray().at(1).toString()});
        else
            texts.push_back({v.toString(), QString()});
    }
    return texts;
}

QString tr(const char* text) { return QCoreApplication::translate("Kestrova", text); }

class CatalogueCoverage : public ::testing::Test {
protected:
    void SetUp() override { app(); }
    void TearDown() override { SwitchLanguage(1); }
};

} // namespace

TEST_F(CatalogueCoverage, EveryTextOfTheSourcesIsInEveryCatalogue)
{
    const QString root = sourceRoot();
    if (root.isEmpty())
        GTEST_SKIP() << "the source tree is not beside the test";
    QString why;
    const std::vector<TextKey> texts = extractedTexts(root, &why);
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // The extraction finds the texts of every folder; an empty or tiny list is
    // a broken extraction, not a program without texts.
    ASSERT_GT(texts.size(), 200u);

    // The compiled English catalogue holds every key, as the English .ts
    // gives it, and its text is English: an English source maps to itself
    // (or to its corrected English), a text the system wrote in Chinese to
    // its English text.
    QTranslator english;
    ASSERT_TRUE(english.load(CatalogueResourcePath(kLanguageEnglish)));
    QString englishError;
    const auto englishTs = readTs(catalogueFile(root, QStringLiteral("en")), &englishError);
    ASSERT_TRUE(englishError.isEmpty()) << "en.ts: " << englishError.toStdString();
    std::vector<TextKey> missing;
    for (const TextKey& text : texts) {
        const QByteArray source = text.source.toUtf8();
        const QByteArray disambiguation = text.disambiguation.toUtf8();
        const QString shown = english.translate("Kestrova", source.constData(),
                                                text.disambiguation.isEmpty() ? nullptr : disambiguation.constData());
        const auto ts = englishTs.find(text);
        const bool inEnglish =
            std::all_of(shown.begin(), shown.end(), [](QChar c) { return !c.isLetter() || c.unicode() < 0x80; });
        if (shown.isEmpty() || !inEnglish || ts == englishTs.end() || shown != ts->second.translation)
            missing.push_back(text);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts are not in the compiled English catalogue, e.g. \""
                                 << (missing.empty() ? std::string() : missing.front().shown())
                                 << "\"; run python3 resources/translations/make_ts.py";

    // Every catalogue holds every text, translated or unfinished.
    for (const QString& code : catalogueCodes()) {
        QString error;
        const auto messages = readTs(catalogueFile(root, code), &error);
        ASSERT_TRUE(error.isEmpty()) << code.toStdString() << ".ts: " << error.toStdString();
        std::vector<TextKey> lacking;
        for (const TextKey& text : texts)
            if (!messages.count(text))
                lacking.push_back(text);
        EXPECT_TRUE(lacking.empty()) << code.toStdString() << ".ts lacks " << lacking.size() << " texts, e.g. \""
                                     << (lacking.empty() ? std::string() : lacking.front().shown())
                                       << "\"; run python3 resources/translations/make_ts.py";
    }
}

// Every message of every catalogue shows the operator a text of the
// language: none is empty or unfinished, none merely repeats the English
// source unless the text reads the same in the language, and the English
// catalogue gives the sources the system wrote in Chinese an English text.
TEST_F(CatalogueCoverage, EveryMessageIsTranslated)
{
    const QString root = sourceRoot();
    if (root.isEmpty())
        GTEST_SKIP() << "the source tree is not beside the test";
    QString why;
    const MakeTsRun run = runMakeTs(root, QStringLiteral("--check"), &why);
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
}

TEST_F(CatalogueCoverage, TranslationsKeepPlaceholdersAndEdgeSpaces)
{
    const QString root = sourceRoot();
    if (root.isEmpty())
        GTEST_SKIP() << "the source tree is not beside the test";
    const QRegularExpression placeholder(QStringLiteral("%(\\d+|[sd])"));
    auto marks = [&](const QString& s) {
        QStringList out;
        for (auto it = placeholder.globalMatch(s); it.hasNext();)
            out << it.next().captured(0);
        out.sort();
        return out;
    };
    auto edges = [](const QString& s) {
        qsizetype lead = 0, trail = 0;
        while (lead < s.size() && s[lead] == QLatin1Char(' '))
            ++lead;
        while (trail < s.size() - lead && s[s.size() - 1 - trail] == QLatin1Char(' '))
            ++trail;
        return std::make_pair(lead, trail);
    };
    int translated = 0;
    for (const QString& code : catalogueCodes()) {
        QString error;
        const auto messages = readTs(catalogueFile(root, code), &error);
        ASSERT_TRUE(error.isEmpty()) << code.toStdString() << ".ts: " << error.toStdString();
        for (const auto& [key, msg] : messages) {
            const QString& source = key.source;
            if (msg.translation.isEmpty())
                continue;
            ++translated;
            EXPECT_EQ(marks(source), marks(msg.translation))
                << code.toStdString() << ": " << source.toStdString() << " -> " << msg.translation.toStdString();
            EXPECT_EQ(edges(source), edges(msg.translation))
                << code.toStdString() << ": " << source.toStdString() << " -> " << msg.translation.toStdString();
        }
    }
    EXPECT_GT(translated, 0);
}

// Texts written here exactly as in the sources (escapes, joined literals,
// edge spaces), so the compiler builds the same bytes the program passes;
// each is in the catalogues and translated through the program's own switch.
TEST_F(CatalogueCoverage, KnownTextsOfEachFolderAreKeyedAsTheProgramPassesThem)
{
    struct Case {
        const char* source;
        const char* zh_cn; // nullptr: only checked to be translated
        const char* de;
        const char* en = nullptr; // the English catalogue's corrected English of a source with a typo
    };
    const Case cases[] = {
        // model
        {"   Single-color", "   单色", "   Einfarbig"},
        {"%1 could not be read and was renamed to %2; defaults are used in its place.", nullptr, nullptr},
        // convert
        {"The text \"%1\" of the zone \"%2\" is too large for the controller\'s font.",
         "区域“%2”的文字“%1”超出控制器字库的容量。", "Der Text „%1“ der Zone „%2“ ist für die Schrift des Controllers zu groß."},
        {"The picture file's header is damaged.", nullptr, nullptr},
        // link
        {" Successfully!", " 成功!", " erfolgreich!"},
        {" failed!", " 失败!", " fehlgeschlagen!"},
        {"Error:", "错误:", "Fehler:"},
        {" Other unknown error", " 其他未知错误", " Sonstiger unbekannter Fehler"},
        {"......", "......", "......"},
        {"IP address", "IP地址", "IP-Adresse"},
        // editor
        {"The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one "
         "file, please select another file.",
         nullptr, nullptr},
        {" Setup", " 设置", " Einrichtung"},
        {"Delete the selected objects", "删除所选对象", "Ausgewählte Objekte löschen"},
        {"Continue to exit Kestrova 2016?", "确定退出 Kestrova 2016 吗?", "Kestrova 2016 beenden?"},
        // maintenance
        {"Reset controller on-screen reference information will be deleted all programs, clear "
         "timer switches to restore the maximum brightness, continue?",
         nullptr, nullptr,
         "Resetting the screen parameters deletes all programs of the controller, clears the timed switching and "
         "restores the maximum brightness. Continue?"},
        {"Set control card password unit can only be applied after the fourth version of the "
         "control card.",
         nullptr, nullptr, "A controller password can only be set on controllers of the fourth generation or later."},
        {"Please Enter the Password", "请输入密码", "Bitte Passwort eingeben"},
    };
    QTranslator english;
    ASSERT_TRUE(english.load(CatalogueResourcePath(kLanguageEnglish)));
    for (const Case& c : cases) {
        const QString source = QString::fromUtf8(c.source);
        EXPECT_EQ(english.translate("Kestrova", c.source), c.en ? QString::fromUtf8(c.en) : source) << c.source;
        for (int language : {2, 10}) {
            ASSERT_EQ(SwitchLanguage(language), language);
            const QString shown = tr(c.source);
            const char* expected = language == 2 ? c.zh_cn : c.de;
            if (expected)
                EXPECT_EQ(shown, QString::fromUtf8(expected)) << language << ": " << c.source;
            else
                EXPECT_TRUE(!shown.isEmpty() && shown != source) << language << ": " << c.source;
        }
    }
}
