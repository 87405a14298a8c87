#include "OrdinaryZoneFiles.h"

#include "convert/TextRender.h" // SetDocumentVShift
#include "convert/ZoneText.h"   // ZoneRichTextBytes, PrepareZoneDocument
#include "model/FileUtil.h"
#include "model/Tables.h"    // ColorIndexToQColor
#include "model/TextCodec.h" // toAnsi
#include "model/ZoneFiles.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>
#include <QTextBlockFormat>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace kestrova::test {

// ---- random numbers ---------------------------------------------------------------------

namespace {

uint64_t splitMix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

CorpusRandom CorpusRandom::ForFile(uint64_t seed, uint64_t index)
{
    return CorpusRandom(splitMix(splitMix(seed) ^ splitMix(index + 0x5DEECE66Dull)));
}

int CorpusRandom::below(int n)
{
    if (n <= 1)
        return 0;
    return int(next() % uint64_t(n));
}

int CorpusRandom::logBetween(int lo, int hi)
{
    lo = std::max(lo, 1);
    if (hi <= lo)
        return lo;
    const double v = std::exp(std::log(double(lo)) + unit() * (std::log(double(hi) + 1) - std::log(double(lo))));
    return std::clamp(int(v), lo, hi);
}

// ---- what the files say -------------------------------------------------------------------

namespace {

enum ScriptFlag {
    Rtl = 1,         // written right to left
    NoSpaces = 2,    // words are not set apart by blanks
    Gbk = 4,         // GBK holds it
    Complex = 8,     // shaped: clusters, marks placed by the font
    Cjk = 16,
    Marks = 32,
    Emoji = 64,
};

struct Script {
    const char* name;
    int flags;
    const char* const* sentences;
    int count;
};

const char* const kEnglish[] = {"Welcome to our shop", "Special prices today only", "Fresh coffee 2.50 each",
    "Open daily from 8 am to 10 pm", "Please keep your ticket", "Next train: platform 4, 12:45",
    "Wg Qy jp: the quick brown fox jumps over the lazy dog"};
const char* const kGerman[] = {"Willkommen in unserem Geschäft", "Heute große Rabatte auf alle Äpfel",
    "Öffnungszeiten: Montag bis Samstag", "Grüße aus München und Köln", "Süße Brötchen für 0,45 €"};
const char* const kFrench[] = {"Bienvenue dans notre magasin", "Prix spéciaux aujourd'hui, à bientôt",
    "Ouvert tous les jours, même le dimanche", "Crème brûlée et café noir", "Ça coûte 3,20 € la pièce"};
const char* const kSpanish[] = {"Bienvenidos a nuestra tienda", "¡Ofertas especiales hoy mismo!", "Año nuevo, precios pequeños",
    "¿Necesita ayuda? Pregunte aquí", "Mañana abrimos a las nueve"};
const char* const kPortuguese[] = {"Bem-vindo à nossa loja", "Promoções especiais de coração", "Atenção: horário de funcionamento",
    "Pão quente às sete horas", "Não perca as ofertas da semana"};
const char* const kVietnamese[] = {"Chào mừng quý khách đến với cửa hàng", "Giảm giá đặc biệt hôm nay",
    "Xin cảm ơn và hẹn gặp lại", "Phở bò và cà phê sữa đá", "Mở cửa lúc tám giờ sáng: Ệ Ỗ Ở ỹ"};
const char* const kLatvian[] = {"Laipni lūdzam mūsu veikalā", "Šodien īpašas cenas visām precēm", "Ķiploki, ņiprs, ģimene, žāvēts",
    "Paldies par pirkumu", "Atvērts katru dienu no astoņiem"};
const char* const kRussian[] = {"Добро пожаловать в наш магазин", "Сегодня специальные цены на всё",
    "Открыто ежедневно с восьми до двадцати", "Щедрый подарок к празднику", "Цена: 199 руб. за штуку"};
const char* const kThai[] = {"ยินดีต้อนรับสู่ร้านของเรา", "สินค้าลดราคาพิเศษวันนี้", "เปิดทุกวันตั้งแต่แปดโมงเช้า", "ขอบคุณที่ใช้บริการ",
    "ปี่ ที่ ผู้ นี้ ญุ ฎู"};
const char* const kArabic[] = {"مرحبا بكم في متجرنا", "تخفيضات خاصة اليوم", "مفتوح يوميا من الثامنة صباحا", "شكرا لزيارتكم",
    "السعر ٢٥ ريال فقط"};
const char* const kJapanese[] = {"ようこそ当店へ", "本日は特売日です", "毎日朝八時から営業しています", "ご来店ありがとうございました",
    "カタカナとひらがな、漢字"};
const char* const kKorean[] = {"저희 가게에 오신 것을 환영합니다", "오늘만 특별 할인", "매일 아침 여덟 시부터 영업합니다", "감사합니다",
    "신선한 과일과 채소"};
const char* const kChineseS[] = {"欢迎光临本店", "今日特价商品", "每天早上八点开始营业", "谢谢惠顾，欢迎再来", "新鲜水果每斤十二元"};
const char* const kChineseT[] = {"歡迎光臨本店", "今日特價商品", "每天早上八點開始營業", "謝謝惠顧，歡迎再來", "新鮮水果每斤十二元"};
const char* const kDevanagari[] = {"हमारी दुकान में आपका स्वागत है", "आज विशेष छूट", "प्रतिदिन सुबह आठ बजे से खुला", "धन्यवाद",
    "ताज़ा फल और सब्ज़ियाँ"};
const char* const kKhmer[] = {"សូមស្វាគមន៍មកកាន់ហាងរបស់យើង", "តម្លៃពិសេសថ្ងៃនេះ", "អរគុណច្រើន", "បើករៀងរាល់ថ្ងៃ"};
const char* const kHebrew[] = {"ברוכים הבאים לחנות שלנו", "מבצעים מיוחדים היום", "פתוח כל יום משמונה בבוקר", "תודה רבה",
    "שָׁלוֹם עֲלֵיכֶם"};
const char* const kMarks[] = {"Z\u0351\u036b\u0343\u036a\u0302 a\u0301\u0302 e\u0308\u0323 n\u0303\u0330",
    "g\u0323\u0324\u0325 o\u0328\u0304 \u1ec7\u0301 x\u20dd", "A\u030a\u0323 Q\u0327\u0306 y\u0335\u0336"};
const char* const kEmoji[] = {"Sale \U0001F600\U0001F389\U0001F44D\U0001F3FD today", "\u2764\uFE0F \U0001F1F9\U0001F1ED \u2615",
    "\U0001F468\u200D\U0001F469\u200D\U0001F467 family \u2600\uFE0F"};

template <std::size_t N>
constexpr Script script(const char* name, int flags, const char* const (&sentences)[N])
{
    return Script{name, flags, sentences, int(N)};
}
const Script kScripts[] = {
    script("English", Gbk, kEnglish),
    script("German", 0, kGerman),
    script("French", 0, kFrench),
    script("Spanish", 0, kSpanish),
    script("Portuguese", 0, kPortuguese),
    script("Vietnamese", Marks, kVietnamese),
    script("Latvian", 0, kLatvian),
    script("Russian", Gbk, kRussian),
    script("Thai", NoSpaces | Complex, kThai),
    script("Arabic", Rtl | Complex, kArabic),
    script("Japanese", NoSpaces | Gbk | Cjk, kJapanese),
    script("Korean", Cjk, kKorean),
    script("Chinese (simplified)", NoSpaces | Gbk | Cjk, kChineseS),
    script("Chinese (traditional)", NoSpaces | Cjk, kChineseT),
    script("Devanagari", Complex, kDevanagari),
    script("Khmer", NoSpaces | Complex, kKhmer),
    script("Hebrew", Rtl | Marks, kHebrew),
    script("marks", Marks, kMarks),
    script("emoji", Emoji, kEmoji),
};
constexpr int kLatinScripts = 7; // the first seven: English to Latvian

// Faces: installed ones (with the scripts they hold), ones a Windows machine
// has and this one may not, and one that exists nowhere.
const char* const kFaces[] = {
    "DejaVu Sans",          "DejaVu Serif",          "DejaVu Sans Mono",      "Noto Sans CJK SC",
    "Noto Sans CJK JP",     "Noto Serif CJK TC",     "WenQuanYi Micro Hei",   "Noto Sans Thai UI",
    "Noto Looped Thai UI",  "Noto Naskh Arabic UI",  "Noto Sans Arabic UI",   "Noto Sans Devanagari UI",
    "Noto Sans Khmer UI",   "Tahoma",                "Arial",                 "Times New Roman",
    "SimSun",               "Microsoft YaHei",       "Kestrova No Such Face", "sans-serif",
    "serif",                "monospace",
};
const char* const kMissingFace = "Kestrova No Such Face";

// Long words of one language: compounds a sign may well show.
const char* const kLongWords[] = {
    "Donaudampfschifffahrtsgesellschaft", "Rindfleischetikettierungsgesetz", "Supercalifragilisticexpialidocious",
    "Antidisestablishmentarianism",       "Weihnachtsmarktöffnungszeiten",   "Sonderangebotswochenendpreise",
    "Lebensmittelqualitätsprüfung",       "Kraftfahrzeughaftpflichtversicherung",
};

const char* const kColourNames[] = {"red", "lime", "yellow", "blue", "magenta", "cyan", "white", "green",
                                    "orange", "purple", "navy", "silver", "gray", "maroon", "olive", "teal"};

// The sizes the editor offers, and what an operator types in it.
const int kEditorPoints[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QString u(const char* text) { return QString::fromUtf8(text); }

// ---- building blocks -------------------------------------------------------------------------

// What the pictures of one ordinary file decode, in pixels of a JPEG (a
// PNG pixel counting two): a 12 MP PNG and a few small pictures.
constexpr qint64 kOrdinaryPictureUnits = 28'000'000;

class Generator {
public:
    Generator(CorpusRandom& random, const QString& folder, const CorpusOptions& options, OrdinaryZoneFile& out)
        : r(random), m_folder(folder), m_options(options), m_out(out)
    {
    }

    void feature(const QString& name)
    {
        if (!m_features.contains(name)) {
            m_features.insert(name);
            m_out.features.append(name);
        }
        if (m_runningLine
            && (name == QLatin1String("indents") || name == QLatin1String("lists") || name == QLatin1String("pictures")))
            feature(name + QStringLiteral(" in running lines"));
    }

    // The scripts of one file: most files keep to a language or two.
    void start()
    {
        const int n = r.chance(60) ? 1 : r.chance(70) ? 2 : r.between(3, 6);
        for (int i = 0; i < n; ++i) {
            // Latin scripts come up more often, as on the signs.
            const int s = r.chance(35) ? r.below(kLatinScripts) : r.below(int(std::size(kScripts)));
            if (!m_scripts.contains(s))
                m_scripts.append(s);
        }
        m_bidi = r.chance(12);
    }
    void setPasted(bool pasted) { m_pasted = pasted; }
    // Random numbers of their own for what came to the corpus later: the
    // files that do not draw it stay what they were.
    void setOwnChoices(const CorpusRandom& own) { m_own = own; }
    const Script& script() { return kScripts[m_scripts[r.below(int(m_scripts.size()))]]; }
    void noteScript(const Script& s)
    {
        if (s.flags & Complex)
            feature(QStringLiteral("complex scripts"));
        if (s.flags & Rtl)
            feature(QStringLiteral("right-to-left scripts"));
        if (s.flags & Cjk)
            feature(QStringLiteral("CJK"));
        if (s.flags & Marks)
            feature(QStringLiteral("marks"));
        if (s.flags & Emoji)
            feature(QStringLiteral("emoji"));
    }
    QString sentence(const Script& s)
    {
        noteScript(s);
        return u(s.sentences[r.below(s.count)]);
    }
    QString sentence() { return sentence(script()); }
    // A few sentences; in scripts without blanks sometimes one long run of
    // text with none at all (a Thai or Chinese paragraph as people write it).
    QString paragraphText(int sentences)
    {
        QString text;
        for (int i = 0; i < sentences; ++i) {
            const Script& s = script();
            if (!text.isEmpty())
                text += (s.flags & NoSpaces) && r.chance(60) ? QString() : QStringLiteral(" ");
            text += m_bidi && r.chance(40) ? withBidiControls(sentence(s)) : sentence(s);
            if (r.chance(25))
                text += r.chance(50) ? QStringLiteral(".") : QStringLiteral("!");
        }
        return text;
    }
    // How long a running line of RTF or plain text is: mostly a few
    // sentences to a few pages, now and then up to 64 KB.
    int runningLineBytes() { return r.chance(30) ? r.between(16000, 64000) : r.logBetween(100, 16000); }
    // A sentence between the controls of explicit direction that pasted text
    // carries (embeddings and overrides ended by U+202C, isolates by U+2069),
    // now and then left open or ended by the other kind's end.
    QString withBidiControls(const QString& text)
    {
        feature(QStringLiteral("bidi controls"));
        static const char16_t opens[] = {u'\u202A', u'\u202B', u'\u202D', u'\u202E', u'\u2066', u'\u2067', u'\u2068'};
        const char16_t open = r.pick(opens);
        const bool isolate = open >= u'\u2066';
        QString close = QString(QChar(isolate ? u'\u2069' : u'\u202C'));
        const int k = r.below(10);
        if (k == 0)
            close.clear(); // left open
        else if (k == 1)
            close = QString(QChar(isolate ? u'\u202C' : u'\u2069')); // ended by the other kind's end
        if (r.chance(30))
            feature(QStringLiteral("right-to-left scripts")), m_scripts.append(r.chance(50) ? 9 : 16);
        return QString(QChar(open)) + text + close;
    }
    // A long paragraph in a script without blanks: hundreds of characters
    // between two places the text may break at a blank.
    QString runWithoutBlanks()
    {
        QList<int> noSpace;
        for (int s : m_scripts)
            if (kScripts[s].flags & NoSpaces)
                noSpace.append(s);
        // Thai or Chinese when the file has no such script (Chinese in a file GBK must hold).
        const Script& s = !noSpace.isEmpty() ? kScripts[noSpace[r.below(int(noSpace.size()))]]
                          : m_gbkOnly || r.chance(50) ? kScripts[12]
                                                      : kScripts[8];
        noteScript(s);
        feature(QStringLiteral("long runs without blanks"));
        QString text;
        const int length = r.between(300, 900);
        while (text.size() < length)
            text += u(s.sentences[r.below(s.count)]);
        return text;
    }

    int points()
    {
        // Mostly what signs show; now and then the extremes.
        int pt;
        if (r.chance(70))
            pt = r.pick(kEditorPoints);
        else
            pt = r.logBetween(5, 500);
        if (pt >= 100)
            feature(QStringLiteral("large sizes"));
        if (pt < 8)
            feature(QStringLiteral("small sizes"));
        return pt;
    }
    QString face()
    {
        const char* f = r.pick(kFaces);
        feature(QStringLiteral("faces"));
        if (QLatin1String(f) == QLatin1String(kMissingFace))
            feature(QStringLiteral("missing face"));
        return QString::fromLatin1(f);
    }
    QString cssFace()
    {
        QString f = face();
        const bool generic = f == QLatin1String("serif") || f == QLatin1String("sans-serif") || f == QLatin1String("monospace");
        if (!generic)
            f = QLatin1Char('\'') + f + QLatin1Char('\'');
        if (r.chance(30))
            f += QStringLiteral(", ") + (r.chance(50) ? QStringLiteral("sans-serif") : QLatin1Char('\'') + face() + QLatin1Char('\''));
        return f;
    }
    QString colour()
    {
        switch (r.below(4)) {
        case 0:
            return QString::fromLatin1(r.pick(kColourNames));
        case 1:
            // The colours of the sign.
            return ColorIndexToQColor(r.between(1, 7)).name();
        default:
            return QStringLiteral("#%1").arg(uint(r.next() & 0xFFFFFF), 6, 16, QLatin1Char('0'));
        }
    }
    QColor qcolour()
    {
        return r.chance(60) ? ColorIndexToQColor(r.between(1, 7)) : QColor::fromRgb(QRgb(r.next() & 0xFFFFFF));
    }
    // A length a page gives: px mostly, pt or em now and then.
    QString length(int maxPx, bool negative = false)
    {
        int v = r.between(0, maxPx);
        if (negative && r.chance(30))
            v = -r.between(1, std::max(1, maxPx / 3));
        switch (r.below(6)) {
        case 0:
            return QStringLiteral("%1pt").arg(v * 3 / 4);
        case 1:
            // In the letters' own size: a few of them at most.
            return QStringLiteral("%1em").arg(std::min(double(v) / 16.0, 2.0), 0, 'g', 3);
        default:
            return QStringLiteral("%1px").arg(v);
        }
    }

    // A margin or padding: now and then below zero, as pasted and exported
    // pages give them (more often in those).
    QString spacing(int maxPx)
    {
        if (r.chance(m_pasted ? 25 : 6)) {
            feature(QStringLiteral("negative values"));
            const int v = r.between(1, std::max(1, maxPx / 2));
            return r.chance(70) ? QStringLiteral("-%1px").arg(v) : QStringLiteral("-%1pt").arg(v * 3 / 4 + 1);
        }
        return length(maxPx);
    }
    // A width in percent, beyond 100 now and then.
    QString percentWidth()
    {
        if (r.chance(m_pasted ? 35 : 8)) {
            feature(QStringLiteral("widths over 100 %"));
            return QStringLiteral("%1%").arg(r.between(101, 150));
        }
        return QStringLiteral("%1%").arg(r.between(30, 100));
    }
    // A size under a point: what the blank runs of exported pages hold.
    QString subPointSize()
    {
        // Below 0.372 pt Qt finds no face: it searches every fallback face,
        // which takes time for each script of letters so small (the bound
        // raises them where there are scripts enough to pass the time goal).
        feature(QStringLiteral("sizes under 1 pt"));
        return r.chance(30) ? QStringLiteral("0.0%1pt").arg(r.between(1, 9)) : QStringLiteral("0.%1pt").arg(r.between(1, 9));
    }

    // ---- what pasted pages hold ----

    // A line break as pages write it; pasted ones with slips ("</br>", "<br>").
    QString lineBreak()
    {
        if (m_pasted && r.chance(50)) {
            feature(QStringLiteral("stray tags"));
            return r.chance(60) ? QStringLiteral("</br>") : QStringLiteral("<br>");
        }
        return QStringLiteral("<br />");
    }
    // A closing tag with nothing to close, where a pasted page has one.
    QString strayTag()
    {
        static const char* const tags[] = {"</p>", "</br>", "</img>", "</hr>", "</meta>", "</span>", "</font>", "</div>", "</td>"};
        feature(QStringLiteral("stray tags"));
        return QLatin1String(r.pick(tags));
    }
    // Blocks in <center> and <font> elements, nested and now and then left open.
    QString fontAndCentre(const QString& inner)
    {
        feature(QStringLiteral("font and center nests"));
        QString open, close;
        for (int k = r.between(1, 3); k > 0; --k) {
            if (r.chance(40)) {
                open += QStringLiteral("<center>");
                close.prepend(r.chance(85) ? QStringLiteral("</center>") : QString());
            } else {
                QStringList a;
                if (r.chance(50))
                    a << QStringLiteral("face=\"%1\"").arg(face());
                if (r.chance(60))
                    a << QStringLiteral("size=\"%1\"").arg(r.chance(70) ? QString::number(r.between(1, 7))
                                                                         : QStringLiteral("+%1").arg(r.between(1, 3)));
                if (r.chance(50))
                    a << QStringLiteral("color=\"%1\"").arg(colour());
                open += QStringLiteral("<font %1>").arg(a.join(QLatin1Char(' ')));
                close.prepend(r.chance(75) ? QStringLiteral("</font>") : QString());
            }
        }
        return open + inner + close;
    }

    // ---- pictures ----

    QSize pictureSize()
    {
        const qint64 maxPixels = std::max<qint64>(m_options.maxPicturePixels, 64);
        // Up to the largest, evenly in the logarithm of the pixels.
        const double lp = std::log(64.0) + r.unit() * (std::log(double(maxPixels)) - std::log(64.0));
        const double pixels = std::exp(lp);
        const double aspects[] = {4.0 / 3, 3.0 / 2, 16.0 / 9, 1.0, 3.0 / 4, 2.0 / 3, 2.0};
        const double a = r.pick(aspects);
        const int w = std::max(1, int(std::sqrt(pixels * a)));
        const int h = std::max(1, int(pixels / w));
        return QSize(w, h);
    }
    QByteArray encodePicture(const QImage& image, bool jpeg)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, jpeg ? "jpeg" : "png");
        if (jpeg)
            writer.setQuality(r.between(60, 92));
        else
            writer.setCompression(r.between(1, 6));
        writer.write(image);
        return bytes;
    }
    // An img element: a picture written beside the file (named by its
    // absolute path, or now and then relatively) or carried as a data: URL.
    QString picture(bool small = false)
    {
        feature(QStringLiteral("pictures"));
        const bool data = small || r.chance(35);
        QSize size = pictureSize();
        if (data) {
            // A data: URL keeps the file small: a thumbnail.
            const qint64 cap = 160 * 120;
            if (qint64(size.width()) * size.height() > cap)
                size = size.scaled(160, 120, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            feature(QStringLiteral("pictures as data"));
        }
        const bool jpeg = r.chance(60);
        feature(jpeg ? QStringLiteral("JPEG") : QStringLiteral("PNG"));
        // What a file of photographs decodes in all stays what one phone
        // photograph as a PNG (12 MP) and a few small pictures decode: more
        // takes over a second to decode, and is no ordinary zone file.
        const qint64 perPixel = jpeg ? 1 : 2;
        const qint64 left = std::max<qint64>(kOrdinaryPictureUnits - m_pictureUnits, 64 * perPixel);
        if (qint64(size.width()) * size.height() * perPixel > left) {
            const double scale = std::sqrt(double(left) / double(qint64(size.width()) * size.height() * perPixel));
            size = QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)));
        }
        m_pictureUnits += qint64(size.width()) * size.height() * perPixel;
        m_out.picturePixels += qint64(size.width()) * size.height();
        if (qint64(size.width()) * size.height() > 4ll * 1024 * 1024)
            feature(QStringLiteral("pictures over 4 MP"));
        const QByteArray bytes = encodePicture(MakePhotoPicture(r, size), jpeg);
        QString src;
        if (data) {
            src = QStringLiteral("data:image/%1;base64,").arg(jpeg ? QStringLiteral("jpeg") : QStringLiteral("png"))
                  + QString::fromLatin1(bytes.toBase64());
        } else {
            const QString name = QStringLiteral("picture-%1.%2").arg(m_out.sideFiles.size()).arg(jpeg ? "jpg" : "png");
            m_out.sideFiles.append(CorpusSideFile{name, bytes});
            src = r.chance(80) ? QDir(m_folder).absoluteFilePath(name) : name;
        }
        QString img = QStringLiteral("<img src=\"%1\"").arg(src.toHtmlEscaped());
        switch (r.below(4)) {
        case 0:
            break; // its own size
        case 1:
            img += QStringLiteral(" width=\"%1\"").arg(r.logBetween(1, 400));
            feature(QStringLiteral("picture sizes"));
            break;
        default:
            img += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(r.logBetween(1, 400)).arg(r.logBetween(1, 200));
            feature(QStringLiteral("picture sizes"));
            break;
        }
        if (r.chance(15)) {
            img += r.chance(50) ? QStringLiteral(" align=\"%1\"").arg(r.chance(50) ? "left" : "right")
                                : QStringLiteral(" style=\"float:%1\"").arg(r.chance(50) ? "left" : "right");
            feature(QStringLiteral("floating pictures"));
        }
        if (r.chance(20))
            img += QStringLiteral(" alt=\"%1\"").arg(sentence().toHtmlEscaped());
        if (m_pasted && r.chance(30)) {
            feature(QStringLiteral("stray tags"));
            return img + QStringLiteral("></img>");
        }
        return img + QStringLiteral(" />");
    }

    // ---- rich text written by hand or saved from a page ----

    // The style of a paragraph: what pages give their paragraphs.
    QString paragraphStyle(int fontPt)
    {
        QStringList s;
        if (r.chance(35)) {
            const qsizetype before = s.size();
            if (r.chance(50))
                s << QStringLiteral("margin-top:%1").arg(spacing(40));
            if (r.chance(50))
                s << QStringLiteral("margin-bottom:%1").arg(spacing(40));
            if (r.chance(40)) {
                feature(QStringLiteral("indents"));
                s << QStringLiteral("margin-left:%1").arg(spacing(120));
            }
            if (r.chance(30))
                s << QStringLiteral("margin-right:%1").arg(spacing(120));
            if (r.chance(15))
                s << QStringLiteral("margin:%1 %2").arg(spacing(30), spacing(80));
            if (r.chance(m_pasted ? 15 : 4))
                s << QStringLiteral("padding:%1").arg(spacing(20));
            if (s.size() > before)
                feature(QStringLiteral("margins"));
        }
        if (r.chance(25)) {
            feature(QStringLiteral("indents"));
            s << QStringLiteral("text-indent:%1").arg(length(80, true));
        }
        if (r.chance(30)) {
            if (r.chance(50)) {
                feature(QStringLiteral("line height %"));
                s << QStringLiteral("line-height:%1%").arg(r.between(50, 300));
            } else {
                // A fixed height: about the letters' own, or any a page sets.
                feature(QStringLiteral("line height px"));
                const bool bySize = r.chance(60);
                const int px = bySize ? std::max(1, int(fontPt * 4 / 3 * (0.6 + r.unit() * 1.2))) : r.between(6, 120);
                m_sizeNeeded = m_sizeNeeded || bySize;
                s << QStringLiteral("line-height:%1px").arg(px);
            }
        }
        if (r.chance(15)) {
            feature(QStringLiteral("letter spacing"));
            s << QStringLiteral("letter-spacing:%1px").arg(r.between(-1, 12));
        }
        if (r.chance(10)) {
            feature(QStringLiteral("word spacing"));
            s << QStringLiteral("word-spacing:%1px").arg(r.between(0, 30));
        }
        if (r.chance(40)) {
            const char* const aligns[] = {"left", "right", "center", "justify"};
            const char* a = r.pick(aligns);
            feature(QLatin1String(a) == QLatin1String("justify") ? QStringLiteral("justify") : QStringLiteral("alignment"));
            s << QStringLiteral("text-align:%1").arg(QLatin1String(a));
        }
        if (r.chance(8)) {
            feature(QStringLiteral("block backgrounds"));
            s << QStringLiteral("background-color:%1").arg(colour());
        }
        return s.join(QStringLiteral("; "));
    }

    // A run of text with its own look: a span, a font element or a tag.
    QString inlineRun(const QString& text)
    {
        const QString esc = text.toHtmlEscaped();
        switch (r.below(10)) {
        case 0:
            return QStringLiteral("<b>%1</b>").arg(esc);
        case 1:
            return QStringLiteral("<i>%1</i>").arg(esc);
        case 2:
            return QStringLiteral("<u>%1</u>").arg(esc);
        case 3: {
            feature(QStringLiteral("word colours"));
            return QStringLiteral("<font color=\"%1\">%2</font>").arg(colour(), esc);
        }
        case 4:
            return r.chance(50) ? QStringLiteral("<sup>%1</sup>").arg(esc) : QStringLiteral("<sub>%1</sub>").arg(esc);
        case 5:
            return QStringLiteral("<s>%1</s>").arg(esc);
        default: {
            QStringList st;
            if (r.chance(60)) {
                feature(QStringLiteral("word colours"));
                st << QStringLiteral("color:%1").arg(colour());
            }
            if (r.chance(m_pasted ? 8 : 2))
                st << QStringLiteral("font-size:%1").arg(subPointSize());
            else if (r.chance(40))
                st << QStringLiteral("font-size:%1pt").arg(points());
            if (r.chance(25))
                st << QStringLiteral("font-family:%1").arg(cssFace());
            if (r.chance(10)) {
                feature(QStringLiteral("letter spacing"));
                st << QStringLiteral("letter-spacing:%1px").arg(r.between(0, 8));
            }
            if (r.chance(8))
                st << QStringLiteral("background-color:%1").arg(colour());
            if (r.chance(8))
                st << QStringLiteral("text-decoration:%1").arg(r.chance(50) ? "underline" : "overline");
            if (r.chance(6))
                st << QStringLiteral("vertical-align:%1").arg(r.chance(50) ? "super" : "sub");
            return QStringLiteral("<span style=\"%1\">%2</span>").arg(st.join(QStringLiteral("; ")), esc);
        }
        }
    }

    // Every letter (every cluster of a letter and its marks) of its own colour.
    QString lettersColoured(const QString& text)
    {
        feature(QStringLiteral("letter colours"));
        QString html;
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        qsizetype from = 0;
        const bool named = r.chance(30);
        for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
            const QString g = text.mid(from, to - from);
            from = to;
            if (g.trimmed().isEmpty()) {
                html += g.toHtmlEscaped();
                continue;
            }
            if (named)
                html += QStringLiteral("<font color=\"%1\">%2</font>").arg(colour(), g.toHtmlEscaped());
            else
                html += QStringLiteral("<span style=\"color:%1\">%2</span>").arg(colour(), g.toHtmlEscaped());
        }
        return html;
    }

    // The text of a paragraph, split into runs of their own look.
    QString paragraphBody(const QString& text)
    {
        QString html;
        const QStringList words = text.split(QLatin1Char(' '));
        const int look = r.below(10);
        for (int i = 0; i < words.size(); ++i) {
            if (i)
                html += r.chance(4) ? lineBreak() : QStringLiteral(" ");
            const QString& w = words[i];
            if (look < 4 || w.isEmpty())
                html += w.toHtmlEscaped();
            else if (look < 8)
                html += r.chance(35) ? inlineRun(w) : w.toHtmlEscaped();
            else if (look < 9)
                html += QStringLiteral("<span style=\"color:%1\">%2</span>").arg(colour(), w.toHtmlEscaped()),
                    feature(QStringLiteral("word colours"));
            else
                html += r.chance(40) ? lettersColoured(w) : w.toHtmlEscaped();
        }
        return html;
    }

    QString paragraph(bool allowPictures, int pictureChance = 12)
    {
        const int pt = points();
        m_sizeNeeded = false;
        QString style = paragraphStyle(pt);
        QString attrs;
        // A line height made for the letters' size comes with that size.
        if (r.chance(60) || m_sizeNeeded)
            style = QStringLiteral("font-size:%1pt; ").arg(pt) + style;
        if (r.chance(30))
            style = QStringLiteral("color:%1; ").arg(colour()) + style;
        if (r.chance(20))
            style = QStringLiteral("font-family:%1; ").arg(cssFace()) + style;
        QString text = r.chance(6) ? runWithoutBlanks() : paragraphText(r.between(1, 4));
        const Script& first = kScripts[m_scripts.first()];
        if ((first.flags & Rtl) || r.chance(5)) {
            if (r.chance(70)) {
                attrs += QStringLiteral(" dir=\"rtl\"");
                feature(QStringLiteral("right to left"));
            }
        }
        if (r.chance(8)) {
            attrs += QStringLiteral(" align=\"%1\"").arg(r.chance(50) ? "center" : "right");
            feature(QStringLiteral("alignment"));
        }
        QString body;
        if (r.chance(7)) {
            // Tabs kept as they are written.
            feature(QStringLiteral("tabs"));
            style += QStringLiteral("; white-space:pre");
            QStringList cols;
            for (int i = r.between(2, 4); i > 0; --i)
                cols << sentence().left(r.between(3, 14)).toHtmlEscaped();
            body = cols.join(QLatin1Char('\t'));
        } else {
            body = paragraphBody(text);
        }
        if (allowPictures && r.chance(pictureChance)) {
            const QString img = picture();
            const int where = r.below(3);
            if (where == 0)
                body = img + QLatin1Char(' ') + body;
            else if (where == 1)
                body = body + QLatin1Char(' ') + img;
            else {
                // Among the words, as a pasted line has it.
                const qsizetype at = body.indexOf(QLatin1Char(' '), body.size() / 2);
                body = at < 0 ? body + QLatin1Char(' ') + img : body.left(at + 1) + img + body.mid(at);
            }
        }
        const char* tag = "p";
        if (r.chance(8)) {
            static const char* const headings[] = {"h1", "h2", "h3", "h4"};
            tag = r.pick(headings);
            feature(QStringLiteral("headings"));
        } else if (r.chance(10)) {
            tag = "div";
        }
        QString html = QStringLiteral("<%1%2 style=\"%3\">%4</%1>").arg(QLatin1String(tag), attrs, style, body);
        if (m_pasted && r.chance(15))
            html = fontAndCentre(html);
        if (m_pasted && r.chance(20))
            html += strayTag();
        return html + QLatin1Char('\n');
    }

    QString list()
    {
        feature(QStringLiteral("lists"));
        const bool ordered = r.chance(40);
        QString attrs;
        if (ordered && r.chance(25))
        {
            static const char types[] = {'1', 'a', 'A', 'i', 'I'};
            attrs += QStringLiteral(" type=\"%1\"").arg(QLatin1Char(r.pick(types)));
        }
        if (r.chance(25)) {
            feature(QStringLiteral("indents"));
            attrs += QStringLiteral(" style=\"margin-left:%1\"").arg(spacing(80));
        }
        QString html = (ordered ? QStringLiteral("<ol%1>") : QStringLiteral("<ul%1>")).arg(attrs);
        for (int i = r.between(1, 6); i > 0; --i) {
            QString style;
            if (r.chance(20))
                style = QStringLiteral(" style=\"%1\"").arg(r.chance(50) ? QStringLiteral("color:%1").arg(colour())
                                                                         : QStringLiteral("margin-left:%1").arg(spacing(60)));
            html += QStringLiteral("<li%1>%2").arg(style, paragraphBody(paragraphText(1)));
            // Pasted lists leave items open.
            if (!m_pasted || r.chance(60))
                html += QStringLiteral("</li>");
            else
                feature(QStringLiteral("unclosed cells"));
        }
        return html + (ordered ? QStringLiteral("</ol>\n") : QStringLiteral("</ul>\n"));
    }

    // A small table of a page: a few rows and columns.
    QString smallTable()
    {
        feature(QStringLiteral("tables"));
        const QString table = QStringLiteral("<table border=\"%1\" cellpadding=\"%2\" cellspacing=\"%3\"")
                                  .arg(r.between(0, 2))
                                  .arg(cellSpacing(6))
                                  .arg(cellSpacing(4));
        QString html = table + (r.chance(40) ? QStringLiteral(" width=\"%1\">").arg(percentWidth()) : QStringLiteral(">"));
        const int rows = r.between(1, 6), cols = r.between(1, 5);
        for (int y = 0; y < rows; ++y) {
            html += QStringLiteral("<tr>");
            for (int x = 0; x < cols; ++x) {
                QString attrs;
                if (r.chance(15))
                    attrs += QStringLiteral(" bgcolor=\"%1\"").arg(colour());
                if (r.chance(m_pasted ? 20 : 5))
                    attrs += QStringLiteral(" width=\"%1\"").arg(percentWidth());
                html += QStringLiteral("<td%1>%2").arg(attrs, paragraphBody(sentence().left(r.between(2, 24))));
                html += cellEnd(QStringLiteral("</td>"));
            }
            html += cellEnd(QStringLiteral("</tr>")) + QLatin1Char('\n');
        }
        return html + QStringLiteral("</table>\n");
    }
    // A table's cellpadding or cellspacing: below zero now and then.
    QString cellSpacing(int max)
    {
        if (r.chance(m_pasted ? 25 : 4)) {
            feature(QStringLiteral("negative values"));
            return QString::number(-r.between(1, 3));
        }
        return QString::number(r.between(0, max));
    }
    // The end of a cell or a row: pasted tables leave them open.
    QString cellEnd(const QString& tag)
    {
        if (m_pasted && r.chance(25)) {
            feature(QStringLiteral("unclosed cells"));
            return QString();
        }
        return tag;
    }

    QString head(const QString& extra = QString())
    {
        QString html = QStringLiteral("<html><head>");
        if (r.chance(40))
            html += QStringLiteral("<meta charset=\"utf-8\" />");
        if (r.chance(70)) {
            feature(QStringLiteral("vertical placement"));
            html += QStringLiteral("<meta name=\"kestrova-vshift\" content=\"%1\" />").arg(r.below(3));
        }
        if (r.chance(30))
            html += QStringLiteral("<title>%1</title>").arg(sentence().toHtmlEscaped());
        html += extra;
        html += QStringLiteral("</head>\n");
        return html;
    }
    QString bodyOpen()
    {
        QStringList st;
        if (r.chance(30))
            st << QStringLiteral("font-family:%1").arg(cssFace());
        if (r.chance(40))
            st << QStringLiteral("font-size:%1pt").arg(points());
        if (r.chance(40))
            st << QStringLiteral("color:%1").arg(colour());
        if (r.chance(6)) {
            feature(QStringLiteral("page background"));
            st << QStringLiteral("background-color:%1").arg(colour());
        }
        return st.isEmpty() ? QStringLiteral("<body>\n") : QStringLiteral("<body style=\"%1\">\n").arg(st.join(QStringLiteral("; ")));
    }

    // ---- the families ----

    void webPage(bool runningLine)
    {
        m_out.family = runningLine ? QStringLiteral("web running line") : QStringLiteral("web page");
        m_runningLine = runningLine;
        const QString start = head() + bodyOpen();
        QString html = start;
        const int blocks = runningLine ? r.between(1, 3) : r.between(1, 12);
        for (int i = 0; i < blocks; ++i) {
            const int kind = r.below(100);
            if (runningLine) {
                // Lists, indents and pictures among the words of a running line.
                if (kind < 20) {
                    html += list();
                    feature(QStringLiteral("lists in running lines"));
                } else {
                    html += paragraph(true, 30);
                }
                continue;
            }
            if (kind < 70)
                html += paragraph(true);
            else if (kind < 78)
                html += list();
            else if (kind < 86)
                html += smallTable();
            else if (kind < 92)
                html += QStringLiteral("<p>%1</p>\n").arg(picture()), feature(QStringLiteral("pictures"));
            else if (kind < 95)
                html += (r.chance(30) ? QStringLiteral("<hr width=\"%1\" />\n").arg(percentWidth()) : QStringLiteral("<hr />\n"))
                        + (m_pasted && r.chance(40) ? QStringLiteral("</hr>") : QString()),
                    feature(QStringLiteral("rules"));
            else
                html += QStringLiteral("<pre>%1</pre>\n").arg(sentence().toHtmlEscaped() + QLatin1Char('\t')
                                                              + sentence().toHtmlEscaped()),
                    feature(QStringLiteral("tabs"));
        }
        // Now and then the page is laid out in one cell of a table, as pages
        // that frame their text are, its text long enough to cross many pages.
        if (!runningLine && r.chance(15)) {
            feature(QStringLiteral("tall cells"));
            QString more;
            for (int i = r.between(10, 30); i > 0; --i)
                more += paragraph(true);
            int border = r.between(0, 3);
            const int padding = r.between(0, 6);
            QString tableAttributes = r.chance(40) ? QStringLiteral(" width=\"%1\"").arg(percentWidth()) : QString();
            QString cellAttributes = r.chance(30) ? QStringLiteral(" bgcolor=\"%1\"").arg(r.chance(50) ? QStringLiteral("#000080")
                                                                                                   : QStringLiteral("#202020"))
                                                  : QString();
            tallCellBorders(border, tableAttributes, cellAttributes);
            html = start
                   + QStringLiteral("<table border=\"%1\" cellpadding=\"%2\"%3><tr><td%4>")
                         .arg(border)
                         .arg(padding)
                         .arg(tableAttributes, cellAttributes)
                   + html.mid(start.size()) + more + QStringLiteral("</td></tr></table>\n");
        }
        m_html = html + QStringLiteral("</body></html>\n");
    }

    // The borders of a tall cell, in every style and width: the table's
    // (set apart or collapsed) or the cell's own, 1 px dotted and dashed
    // among them.
    void tallCellBorders(int& border, QString& tableAttributes, QString& cellAttributes)
    {
        static const char* const styles[] = {"solid", "dotted", "dashed", "double", "groove", "ridge",
                                             "inset", "outset", "dot-dash", "dot-dot-dash", "none"};
        static const char* const colours[] = {"white", "#ffff00", "red", "#00ff00", "#0000ff", "silver", "#000000"};
        const int where = m_own.below(10);
        if (where < 4)
            return;
        const QString style = QString::fromLatin1(m_own.pick(styles));
        const int width = m_own.chance(50) ? 1 : m_own.between(2, 3);
        const QString colour = QString::fromLatin1(m_own.pick(colours));
        feature(style.startsWith(QLatin1String("do")) || style == QLatin1String("dashed")
                    ? QStringLiteral("tall cells with dotted or dashed borders")
                    : QStringLiteral("tall cells with borders of a style"));
        if (where < 7) {
            border = width;
            tableAttributes += QStringLiteral(" style=\"border-style:%1;border-color:%2\"").arg(style, colour);
        } else if (where < 9) {
            cellAttributes += QStringLiteral(" style=\"border:%1px %2 %3\"").arg(width).arg(style, colour);
        } else {
            border = width;
            tableAttributes += QStringLiteral(" style=\"border-collapse:collapse;border-style:%1;border-color:%2\"")
                                   .arg(style, colour);
        }
    }

    // A saved web page with a style sheet of ordinary rules and elements ten
    // or so deep that the rules reach.
    void styledPage()
    {
        m_out.family = QStringLiteral("style sheet");
        feature(QStringLiteral("style sheet"));
        const int classes = r.between(12, 40);
        auto cls = [&] { return QStringLiteral("c%1").arg(r.below(classes)); };
        const char* const types[] = {"p", "span", "div", "b", "em", "strong", "li", "td", "h1", "h2", "a", "ul"};
        auto declarations = [&] {
            QStringList d;
            for (int i = r.between(1, 4); i > 0; --i) {
                switch (r.below(12)) {
                case 0: d << QStringLiteral("color:%1").arg(colour()); break;
                case 1: d << QStringLiteral("font-size:%1pt").arg(points()); break;
                case 2: d << QStringLiteral("font-weight:bold"); break;
                case 3: d << QStringLiteral("font-style:italic"); break;
                case 4: d << QStringLiteral("text-align:%1").arg(r.chance(50) ? "center" : "right"); break;
                case 5: d << QStringLiteral("margin-left:%1").arg(length(40)), feature(QStringLiteral("margins")); break;
                case 6: d << QStringLiteral("margin-top:%1").arg(length(20)), feature(QStringLiteral("margins")); break;
                case 7: d << QStringLiteral("text-indent:%1").arg(length(40, true)), feature(QStringLiteral("indents")); break;
                case 8: d << QStringLiteral("line-height:%1%").arg(r.between(80, 200)), feature(QStringLiteral("line height %")); break;
                case 9: d << QStringLiteral("font-family:%1").arg(cssFace()); break;
                case 10: d << QStringLiteral("letter-spacing:%1px").arg(r.between(0, 4)); break;
                default: d << QStringLiteral("text-decoration:underline"); break;
                }
            }
            return d.join(QStringLiteral("; "));
        };
        QString sheet;
        const int rules = r.between(100, 300);
        for (int i = 0; i < rules; ++i) {
            QString sel;
            switch (r.below(6)) {
            case 0: sel = QLatin1String(r.pick(types)); break;
            case 1: sel = QLatin1Char('.') + cls(); break;
            case 2: sel = QLatin1String(r.pick(types)) + QLatin1Char('.') + cls(); break;
            case 3: {
                QStringList parts;
                for (int k = r.between(2, 4); k > 0; --k)
                    parts << (r.chance(50) ? QLatin1Char('.') + cls() : QString::fromLatin1(r.pick(types)));
                sel = parts.join(QLatin1Char(' '));
                break;
            }
            case 4: {
                QStringList parts;
                for (int k = r.between(2, 3); k > 0; --k)
                    parts << (r.chance(60) ? QStringLiteral("div.") + cls() : QString::fromLatin1(r.pick(types)));
                sel = parts.join(QStringLiteral(" > "));
                break;
            }
            default:
                sel = QLatin1String(r.pick(types)) + QStringLiteral(", .") + cls();
                break;
            }
            sheet += sel + QStringLiteral(" { ") + declarations() + QStringLiteral(" }\n");
        }
        QString html = head(QStringLiteral("<style type=\"text/css\">\n") + sheet + QStringLiteral("</style>")) + bodyOpen();
        // Sections of elements about ten deep.
        while (html.size() < sheet.size() + 10000) {
            const int depth = r.between(6, 10);
            QString open, close;
            for (int d = 0; d < depth - 3; ++d) {
                open += QStringLiteral("<div class=\"%1\">").arg(cls());
                close.prepend(QStringLiteral("</div>"));
            }
            html += open;
            for (int k = r.between(1, 3); k > 0; --k) {
                html += QStringLiteral("<p class=\"%1\"><span class=\"%2\">%3 <b class=\"%4\">%5</b></span> %6</p>\n")
                            .arg(cls(), cls(), sentence().toHtmlEscaped(), cls(), sentence().toHtmlEscaped(),
                                 paragraphBody(paragraphText(1)));
            }
            html += close + QLatin1Char('\n');
        }
        m_html = html + QStringLiteral("</body></html>\n");
    }

    // A page saved from a web site whose sheet was written for old
    // browsers: ordinary rules with the hacks Qt's parser reads past ("\9",
    // "_zoom", "* html", an alpha filter, "!important", a font named in
    // quotes with a query), then, mostly, a hack where its reading ends (an
    // Internet Explorer filter "progid:...", an expression with "?", a
    // stray brace, "!ie", "*zoom", "\0/", "@media \0screen", a picture
    // named with a query and no quotes, "*html") and a long list of rules
    // after it, over a long list of goods: 2,300 to 2,600 rules over 1,800
    // to 2,100 words, which Qt never reads (counted, they would be left out
    // as too slow). Inline or in a file of its own beside the page.
    void oldBrowsersPage()
    {
        m_out.family = QStringLiteral("old browsers' sheet");
        feature(QStringLiteral("style sheet"));
        feature(QStringLiteral("old browsers' hacks"));
        const int classes = r.between(8, 20);
        auto cls = [&] { return QStringLiteral("c%1").arg(r.below(classes)); };
        const char* const types[] = {"p", "span", "div", "b", "li", "a", "h2", "ul"};
        const QStringList readOn = {
            QStringLiteral("* html .%1 { zoom: 1 }"),
            QStringLiteral("*+html .%1, html>/**/body .%1 { margin-left: 1px }"),
            QStringLiteral(".%1 { _zoom: 1; _height: 1%; color: %2\\9 }"),
            QStringLiteral(".%1 { width: 100px\\9; font-weight: bold !important }"),
            QStringLiteral(".%1 { filter: alpha(opacity=80); -ms-filter: \"progid:DXImageTransform.Microsoft.Alpha(Opacity=80)\"; opacity: .8 }"),
            QStringLiteral("@font-face { font-family: %1; src: url(\"%1.eot?#iefix\") format(\"embedded-opentype\") }"),
            QStringLiteral("@media screen\\9 { .%1 { color: %2 } }"),
        };
        const QStringList stops = {
            QStringLiteral(".%1 { zoom: 1; filter: progid:DXImageTransform.Microsoft.Alpha(Opacity=80) }"),
            QStringLiteral(".%1 { width: expression(document.body.clientWidth > 800 ? \"800px\" : \"auto\") }"),
            QStringLiteral(".%1 { color: %2 } }"),
            QStringLiteral(".%1 { color: %2 !ie }"),
            QStringLiteral(".clearfix { *zoom: 1 } .%1 { color: %2 }"),
            QStringLiteral(".%1 { color: %2\\0/ }"),
            QStringLiteral("@media \\0screen { .%1 { color: %2 } }"),
            QStringLiteral(".%1 { background: url(bg.png?v=2) no-repeat }"),
            QStringLiteral("*html .%1 { color: %2 }"),
        };
        auto hack = [&](const QString& rule) {
            const QString c = cls();
            return QString(rule).replace(QStringLiteral("%1"), c).replace(QStringLiteral("%2"), colour());
        };
        QString sheet;
        for (int i = r.between(20, 60); i > 0; --i) {
            if (r.chance(20)) {
                sheet += hack(r.pick(readOn)) + QLatin1Char('\n');
                continue;
            }
            const QString sel = r.chance(50) ? QLatin1String(r.pick(types)) + QLatin1Char('.') + cls()
                                             : QLatin1String(r.pick(types));
            sheet += sel + QStringLiteral(" { color: %1; margin-left: %2px }\n").arg(colour()).arg(r.between(0, 4));
        }
        const bool stop = r.chance(80);
        const int items = stop ? r.between(1800, 2100) : r.between(20, 200);
        if (stop) {
            sheet += hack(r.pick(stops)) + QLatin1Char('\n');
            static const char* const colours[] = {"#0f0", "#f00", "#ff0", "#0ff", "#f0f", "#fff"};
            for (int i = r.between(2300, 2600); i > 0; --i) {
                const int k = r.below(20);
                const QString sel = k < 15 ? QStringLiteral("b") : k < 18 ? QStringLiteral("p b")
                                  : k == 18 ? QLatin1Char('.') + cls() : QStringLiteral("b.") + cls();
                sheet += sel + QStringLiteral("{color:") + QLatin1String(r.pick(colours)) + QLatin1Char('}');
            }
            sheet += QLatin1Char('\n');
        }
        QString style;
        if (r.chance(40)) {
            feature(QStringLiteral("linked sheet"));
            const QString name = QStringLiteral("old-%1.css").arg(r.below(1000));
            m_out.sideFiles.append(CorpusSideFile{name, sheet.toUtf8()});
            style = QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" />").arg(name);
        } else {
            style = QStringLiteral("<style type=\"text/css\">\n") + sheet + QStringLiteral("</style>");
        }
        QString html = head(style) + bodyOpen();
        html += QStringLiteral("<h2 class=\"%1\">%2</h2>\n<p class=\"%3\">%4</p>\n")
                    .arg(cls(), sentence().toHtmlEscaped(), cls(), sentence().toHtmlEscaped());
        // Goods in paragraphs of a list in small print (words of letters: Qt
        // breaks no line between numbers set apart by blanks).
        static const char* const goods[] = {"tea", "jam", "oil", "egg", "rye", "fig", "nut", "bun", "ham", "cod"};
        const QString list = QStringLiteral("<p style=\"font-size:%1pt\">").arg(r.between(7, 10));
        for (int i = 0; i < items; ++i) {
            if (i % 100 == 0)
                html += i ? QStringLiteral("</p>\n") + list : list;
            const QLatin1String good(r.pick(goods));
            html += r.chance(10) ? QStringLiteral("<b class=\"%1\">%2</b> ").arg(cls(), good)
                                 : QStringLiteral("<b>%1</b> ").arg(good);
        }
        m_html = html + QStringLiteral("</p>\n</body></html>\n");
    }

    // A sheet of fifty rules, and the text thirty divisions deep.
    void sheetInDivs()
    {
        m_out.family = QStringLiteral("sheet in divs");
        feature(QStringLiteral("style sheet"));
        feature(QStringLiteral("nesting"));
        QString sheet;
        for (int i = 0; i < 50; ++i) {
            const QString sel = r.chance(50) ? QStringLiteral(".d%1").arg(r.below(30))
                                             : QStringLiteral("div.d%1 p").arg(r.below(30));
            sheet += QStringLiteral("%1 { color:%2; margin-left:%3px }\n").arg(sel, colour()).arg(r.between(0, 3));
        }
        const QString style = QStringLiteral("<style>\n") + sheet + QStringLiteral("</style>\n");
        const bool inBody = r.chance(30);
        QString html = head(inBody ? QString() : style) + bodyOpen();
        const int divs = 30;
        for (int i = 0; i < divs; ++i) {
            html += QStringLiteral("<div class=\"d%1\">").arg(i);
            if (inBody && i == divs / 2)
                html += style;
            if (r.chance(15))
                html += QStringLiteral("<p class=\"d%1\">%2</p>").arg(r.below(30)).arg(paragraphBody(paragraphText(1)));
        }
        html += paragraph(false);
        for (int i = 0; i < divs; ++i)
            html += QStringLiteral("</div>");
        m_html = html + QStringLiteral("\n</body></html>\n");
    }

    // A price list: up to 200 rows of up to 12 columns in one or two layout
    // tables of one cell.
    void priceList()
    {
        m_out.family = QStringLiteral("price list");
        feature(QStringLiteral("tables"));
        const int layouts = r.between(1, 2);
        // As long as the price lists of ordinary pages: 200 rows in one
        // layout table, 90 in two (each nesting lays the cells out again).
        const int rows = r.logBetween(3, layouts == 1 ? 200 : 90), cols = r.between(2, 12);
        QString html = head() + bodyOpen();
        for (int l = 0; l < layouts; ++l)
            html += QStringLiteral("<table width=\"100%\" border=\"0\" cellpadding=\"%1\"><tr><td%2>")
                        .arg(r.between(0, 4))
                        .arg(r.chance(40) ? QStringLiteral(" align=\"center\"") : QString());
        html += QStringLiteral("<p style=\"font-size:%1pt\"><b>%2</b></p>\n").arg(points()).arg(sentence().toHtmlEscaped());
        html += QStringLiteral("<table border=\"%1\" cellspacing=\"%2\" cellpadding=\"%3\">\n")
                    .arg(r.between(0, 1))
                    .arg(r.between(0, 2))
                    .arg(r.between(0, 3));
        html += QStringLiteral("<tr>");
        for (int x = 0; x < cols; ++x)
            html += QStringLiteral("<th>%1</th>").arg(sentence().left(r.between(3, 10)).toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
        const QString rowColour = colour(), otherColour = colour();
        const bool stripes = r.chance(40);
        for (int y = 0; y < rows; ++y) {
            html += stripes && y % 2 ? QStringLiteral("<tr bgcolor=\"%1\">").arg(y % 4 == 1 ? rowColour : otherColour)
                                     : QStringLiteral("<tr>");
            for (int x = 0; x < cols; ++x) {
                if (x == 0)
                    html += QStringLiteral("<td>%1</td>").arg(sentence().left(r.between(4, 18)).toHtmlEscaped());
                else
                    html += QStringLiteral("<td align=\"right\">%1.%2</td>").arg(r.between(0, 999)).arg(r.between(0, 99), 2, 10, QLatin1Char('0'));
            }
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
        for (int l = 0; l < layouts; ++l)
            html += QStringLiteral("</td></tr></table>\n");
        m_html = html + QStringLiteral("</body></html>\n");
    }

    // 63 or 64 divisions one in another, as page builders nest them.
    void nestedDivs()
    {
        m_out.family = QStringLiteral("nested divs");
        feature(QStringLiteral("nesting"));
        const int divs = r.between(63, 64);
        QString html = head() + bodyOpen();
        for (int i = 0; i < divs; ++i) {
            if (r.chance(20))
                html += QStringLiteral("<div style=\"%1\">").arg(r.chance(50) ? QStringLiteral("color:%1").arg(colour())
                                                                             : QStringLiteral("margin-left:%1px").arg(r.between(0, 2)));
            else
                html += QStringLiteral("<div>");
            if (r.chance(10))
                html += paragraphBody(paragraphText(1));
        }
        html += paragraph(false);
        for (int i = 0; i < divs; ++i)
            html += QStringLiteral("</div>");
        m_html = html + QStringLiteral("\n</body></html>\n");
    }

    // Words of about thirty letters, every letter of its own colour.
    void letterColours(bool runningLine)
    {
        m_out.family = runningLine ? QStringLiteral("letter colours running line") : QStringLiteral("letter colours");
        m_runningLine = runningLine;
        QString html = head() + bodyOpen();
        for (int p = runningLine ? 1 : r.between(1, 3); p > 0; --p) {
            QString text;
            for (int w = r.between(1, 4); w > 0; --w) {
                if (!text.isEmpty())
                    text += QLatin1Char(' ');
                text += r.chance(60) ? u(r.pick(kLongWords)) : sentence();
            }
            const int pt = points();
            html += QStringLiteral("<p style=\"font-size:%1pt; %2\">%3</p>\n")
                        .arg(pt)
                        .arg(r.chance(40) ? paragraphStyle(pt) : QString())
                        .arg(lettersColoured(text));
        }
        m_html = html + QStringLiteral("</body></html>\n");
    }

    // ---- number boards, nested layout tables and converters' tables ----

    // Departure boards, lottery results, price and currency boards: only
    // numbers (times, prices with a point or a comma, rates, plain numbers,
    // lottery draws) set apart by blanks, commas or colons, some in pairs
    // joined by an arrow; each number bold, in a colour of its own (a font
    // element or a span) or plain; 10 to 2,000 of them in one paragraph or in
    // many, now and then seven paragraphs of 100 bold prices; on a body in
    // yellow letters of 10 points as the boards' own pages write it.
    void numberBoard(bool runningLine)
    {
        m_out.family = runningLine ? QStringLiteral("number board running line") : QStringLiteral("number board");
        m_runningLine = runningLine;
        feature(QStringLiteral("number board"));
        if (runningLine)
            feature(QStringLiteral("number boards in running lines"));
        enum What { Times, Prices, Rates, Numbers, Draws };
        const bool sevenOfPrices = !runningLine && r.chance(10);
        if (sevenOfPrices)
            feature(QStringLiteral("seven paragraphs of 100 bold prices"));
        const What what = sevenOfPrices ? Prices : What(r.below(5));
        const int count = sevenOfPrices ? 700 : r.logBetween(10, 2000);
        static const char* const separators[] = {" ", " ", "  ", ", ", ",", " : ", ": ", " ,"};
        const QString separator = what == Draws && r.chance(50) ? QStringLiteral(" ") : QLatin1String(r.pick(separators));
        if (separator.contains(QLatin1Char(',')))
            feature(QStringLiteral("numbers set apart by commas"));
        else if (separator.contains(QLatin1Char(':')))
            feature(QStringLiteral("numbers set apart by colons"));
        else
            feature(QStringLiteral("numbers set apart by blanks"));
        // A departure and its arrival, a rate before and after.
        const bool arrows = !sevenOfPrices && what != Draws && r.chance(25);
        const QString arrow = r.chance(50) ? QStringLiteral(" \u2192 ") : r.chance(50) ? QStringLiteral(" -&gt; ")
                                                                                      : QStringLiteral("->");
        if (arrows)
            feature(QStringLiteral("arrows between numbers"));
        // How each number looks: the whole board one way, or mixed.
        enum Look { Plain, Bold, Font, Span, Mixed };
        const Look look = sevenOfPrices ? Bold : Look(r.below(5));
        static const char* const boardColours[] = {"#ffff00", "white", "yellow", "red", "#00ff00", "lime",
                                                   "#ff0000", "cyan", "#ff8000", "magenta"};
        const bool ownColours = r.chance(60); // else two colours in turn, as arrivals and departures
        const QString first = QLatin1String(r.pick(boardColours)), second = QLatin1String(r.pick(boardColours));
        // One decimal mark a board (a point where commas set the numbers apart).
        const QChar point = separator.contains(QLatin1Char(',')) || r.chance(60) ? QLatin1Char('.') : QLatin1Char(',');
        int minutes = r.between(5 * 60, 10 * 60);
        auto number = [&]() -> QString {
            switch (what) {
            case Times:
                minutes = (minutes + r.between(0, 12)) % (24 * 60);
                return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
            case Prices:
                return QStringLiteral("%1%2%3").arg(r.logBetween(0, 2000)).arg(point).arg(r.between(0, 99), 2, 10, QLatin1Char('0'));
            case Rates:
                return QStringLiteral("%1%2%3").arg(r.between(0, 3)).arg(point).arg(r.between(0, 9999), 4, 10, QLatin1Char('0'));
            case Numbers:
                return QString::number(r.logBetween(0, 99999));
            case Draws:
                break;
            }
            return QStringLiteral("%1").arg(r.between(1, 49), 2, 10, QLatin1Char('0'));
        };
        int coloured = 0;
        auto styled = [&](const QString& text) -> QString {
            Look l = look == Mixed ? Look(r.below(4)) : look;
            const QString c = ownColours ? QLatin1String(r.pick(boardColours)) : coloured++ % 2 ? second : first;
            switch (l) {
            case Bold:
                feature(QStringLiteral("bold numbers"));
                return QStringLiteral("<b>%1</b>").arg(text);
            case Font:
                feature(QStringLiteral("numbers in colours of their own"));
                return QStringLiteral("<font color=\"%1\">%2</font>").arg(c, text);
            case Span:
                feature(QStringLiteral("numbers in colours of their own"));
                return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(c, text);
            default:
                return text;
            }
        };
        // The numbers of a paragraph: all in one, or a row of a board each.
        const int perParagraph = sevenOfPrices ? 100
                                 : runningLine || r.chance(40) ? count
                                                               : r.between(what == Draws ? 6 : 1, std::min(count, 40));
        if (perParagraph < count)
            feature(QStringLiteral("number boards of many paragraphs"));
        const bool lineBreaks = !runningLine && perParagraph < count && r.chance(30);
        const bool issuesBody = r.chance(30);
        QString html;
        if (issuesBody) {
            // As a board's own page writes it: no head, yellow letters of 10 points.
            feature(QStringLiteral("numbers on a body of yellow letters"));
            html = QStringLiteral("<html><body style=\"font-size:%1pt;color:yellow\">").arg(r.chance(70) ? 10 : points());
        } else {
            html = head() + bodyOpen();
        }
        const QString paragraphOpen = r.chance(30) ? QStringLiteral("<p style=\"font-size:%1pt%2\">")
                                                           .arg(points())
                                                           .arg(r.chance(30) ? QStringLiteral(";text-align:center") : QString())
                                                   : QStringLiteral("<p>");
        html += paragraphOpen;
        for (int i = 0; i < count && html.size() < 60000; ++i) {
            if (i && i % perParagraph == 0)
                html += lineBreaks ? QStringLiteral("<br />\n") : QStringLiteral("</p>\n") + paragraphOpen;
            else if (i)
                html += what == Draws && i % 6 == 0 && !separator.contains(QLatin1Char(',')) ? QStringLiteral(", ") : separator;
            html += styled(number());
            if (arrows)
                html += arrow + styled(number());
        }
        m_html = html + QStringLiteral("</p>\n</body></html>\n");
    }

    // An identifier of a programming interface, as documentation lists them.
    QString identifier()
    {
        static const char* const words[] = {"zone", "page", "send", "open", "close", "text", "file", "list", "node",
                                            "read", "write", "free", "new", "get", "set", "buffer", "stream", "parse"};
        QString id = QLatin1String(r.pick(words));
        for (int k = r.between(1, 3); k > 0; --k) {
            QString w = QLatin1String(r.pick(words));
            w[0] = w[0].toUpper();
            id += w;
        }
        return id;
    }

    // Layout tables nested 2 to 8 deep around what a page shows, as
    // generated documentation and portal pages lay themselves out: a cell of
    // links beside now and then, and inside, a table of rows of two cells
    // (a name and what it does), a price table or paragraphs. Each nesting
    // lays its cells out again: the deeper, the fewer rows, as such pages
    // have (the documentation's six deep around 66 rows).
    void nestedLayoutTables()
    {
        m_out.family = QStringLiteral("nested layout tables");
        feature(QStringLiteral("nested layout tables"));
        feature(QStringLiteral("tables"));
        const int depth = r.between(2, 8);
        if (depth >= 6)
            feature(QStringLiteral("layout tables nested 6 deep or more"));
        // The body of a page of documentation: letters of the sizes the editor offers.
        QString html = head()
                       + (r.chance(40) ? QStringLiteral("<body style=\"font-size:%1pt; color:%2\">\n").arg(r.pick(kEditorPoints)).arg(colour())
                                       : QStringLiteral("<body>\n"));
        QString close;
        for (int d = 0; d < depth; ++d) {
            QString attrs = QStringLiteral(" border=\"0\" cellspacing=\"%1\" cellpadding=\"%2\"").arg(r.between(0, 2)).arg(r.between(0, 4));
            if (r.chance(60))
                attrs += QStringLiteral(" width=\"100%\"");
            if (r.chance(20))
                attrs += QStringLiteral(" bgcolor=\"%1\"").arg(colour());
            html += QStringLiteral("<table%1><tr>").arg(attrs);
            if (r.chance(20)) {
                // A cell of links beside the page's own.
                feature(QStringLiteral("layout cells beside"));
                html += QStringLiteral("<td valign=\"top\" width=\"%1\">").arg(r.between(60, 160));
                for (int k = r.between(1, 4); k > 0; --k)
                    html += QStringLiteral("<a href=\"#%1\">%2</a><br />").arg(identifier(), sentence().left(r.between(4, 14)).toHtmlEscaped());
                html += QStringLiteral("</td>");
            }
            html += QStringLiteral("<td valign=\"top\">");
            QString footer;
            if (r.chance(15))
                footer = QStringLiteral("<tr><td>%1</td></tr>").arg(sentence().toHtmlEscaped());
            close.prepend(QStringLiteral("</td></tr>") + footer + QStringLiteral("</table>\n"));
        }
        // Rows inside: about as many as such pages hold at their depth (the
        // layout's work about doubles with each table around them).
        static const int mostRows[] = {0, 0, 120, 120, 120, 90, 66, 24, 10};
        const int rows = r.chance(30) ? r.between(mostRows[depth] / 2, mostRows[depth]) : r.logBetween(3, mostRows[depth]);
        const int k = r.below(10);
        if (k < 6) {
            html += QStringLiteral("<h2>%1</h2>\n<table border=\"%2\" width=\"100%\">\n").arg(sentence().toHtmlEscaped()).arg(r.between(0, 1));
            for (int y = 0; y < rows; ++y) {
                const QString id = identifier();
                html += QStringLiteral("<tr><td><a href=\"#%1\">%1</a></td><td>%2</td></tr>\n").arg(id, sentence().toHtmlEscaped());
            }
            html += QStringLiteral("</table>\n");
        } else if (k < 8) {
            html += QStringLiteral("<table border=\"1\" cellpadding=\"2\">\n");
            for (int y = 0; y < rows; ++y)
                html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2.%3</td></tr>\n")
                            .arg(sentence().left(r.between(4, 18)).toHtmlEscaped())
                            .arg(r.between(0, 999))
                            .arg(r.between(0, 99), 2, 10, QLatin1Char('0'));
            html += QStringLiteral("</table>\n");
        } else {
            for (int p = std::max(1, rows / 8); p > 0; --p)
                html += paragraph(false);
        }
        m_html = html + close + QStringLiteral("</body></html>\n");
    }

    // A word processor's table as its RTF converter writes it: a font and a
    // size around the first line, a table with a border of two, each cell on
    // a line of its own, an empty cell between rows, and the paragraph after
    // the table in a last row of its own. Qt's reader puts the rows after
    // such a cell in a table of its own inside the last cell, so that each
    // makes the table one deeper, and the layout's work doubles with each
    // (16 rows take seconds): tables of a few rows have them, longer ones none.
    void convertersTable()
    {
        m_out.family = QStringLiteral("converter's table");
        feature(QStringLiteral("tables"));
        feature(QStringLiteral("cells between rows"));
        QString html = QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html>\n<head>\n"
                                      "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\n"
                                      "<!-- Translation from RTF performed by UnRTF, version 0.21.10 -->\n"
                                      "<!--font table contains %1 fonts total-->\n</head>\n")
                           .arg(r.between(1, 4));
        html += QStringLiteral("<body><font face=\"%1\"><font size=\"%2\">%3<br>\n</font></font>")
                    .arg(face())
                    .arg(r.between(2, 4))
                    .arg(sentence().toHtmlEscaped());
        for (int t = r.chance(25) ? 2 : 1; t > 0; --t) {
            html += QStringLiteral("<table border=\"2\">\n");
            const bool between = r.chance(70);
            const int rows = between ? r.between(2, 7) : r.logBetween(2, 60), cols = r.between(2, 6);
            for (int y = 0; y < rows; ++y) {
                if (y && between)
                    html += QStringLiteral("<td></td>\n");
                html += QStringLiteral("<tr>");
                for (int x = 0; x < cols; ++x) {
                    QString cell = x == 0 ? sentence().left(r.between(3, 20)).toHtmlEscaped()
                                          : QStringLiteral("%1.%2").arg(r.between(0, 999)).arg(r.between(0, 99), 2, 10, QLatin1Char('0'));
                    const int k = r.below(10);
                    if (k == 0)
                        cell = QStringLiteral("<b>%1</b>").arg(cell);
                    else if (k == 1)
                        cell = QStringLiteral("<font color=\"%1\">%2</font>").arg(colour(), cell), feature(QStringLiteral("word colours"));
                    else if (k == 2)
                        cell += QStringLiteral("<br>\n");
                    html += QStringLiteral("<td>%1</td>\n").arg(cell);
                }
                html += QStringLiteral("</tr>\n");
            }
            if (r.chance(60))
                html += QStringLiteral("<tr><td>%1<br>\n</td>\n</tr>\n").arg(sentence().toHtmlEscaped());
            html += QStringLiteral("</table>\n");
        }
        m_html = html + QStringLiteral("</body>\n</html>\n");
    }

    // ---- black and dark over lit colour ----

    // A colour that lights the sign, for a background.
    QString litColour()
    {
        static const char* const lit[] = {"yellow", "#0000ff", "rgb(255,128,0)", "#ff0000", "lime", "cyan",
                                          "magenta", "white", "#ffff00", "orange", "#00ff00", "silver"};
        return r.chance(60) ? QString::fromLatin1(r.pick(lit)) : ColorIndexToQColor(r.between(1, 7)).name();
    }
    // Black as pages write it, or a colour dark enough to light nothing on the sign.
    QString darkColour()
    {
        static const char* const black[] = {"#000000", "#000", "black", "rgb(0,0,0)", "#000000"};
        static const char* const dark[] = {"#101010", "#0a0a0a", "#1a1a1a", "#333333", "#202020", "#050505"};
        if (r.chance(70)) {
            feature(QStringLiteral("black over lit"));
            return QString::fromLatin1(r.pick(black));
        }
        feature(QStringLiteral("dark over lit"));
        return QString::fromLatin1(r.pick(dark));
    }
    // A picture wholly black, or a photograph partly black (a band, a block,
    // a half), written beside the file or carried as a data: URL.
    QString darkPicture()
    {
        feature(QStringLiteral("pictures"));
        feature(QStringLiteral("black pictures over lit backgrounds"));
        const int side = r.chance(70) ? r.logBetween(1, 48) : r.logBetween(48, 400);
        const QSize size(side, std::max(1, r.chance(60) ? side : r.logBetween(1, 200)));
        QImage image;
        if (r.chance(50)) {
            image = QImage(size, QImage::Format_RGB32);
            image.fill(Qt::black);
        } else {
            feature(QStringLiteral("partly black pictures"));
            image = MakePhotoPicture(r, size);
            QPainter painter(&image);
            const int w = size.width(), h = size.height();
            switch (r.below(3)) {
            case 0: // the left or the lower half
                painter.fillRect(r.chance(50) ? QRect(0, 0, (w + 1) / 2, h) : QRect(0, h / 2, w, h - h / 2), Qt::black);
                break;
            case 1: // a band
                painter.fillRect(QRect(0, r.below(h), w, std::max(1, h / 4)), Qt::black);
                break;
            default: // a block
                painter.fillRect(QRect(r.below(w), r.below(h), std::max(1, w / 3), std::max(1, h / 3)), Qt::black);
                break;
            }
        }
        const bool jpeg = r.chance(20);
        feature(jpeg ? QStringLiteral("JPEG") : QStringLiteral("PNG"));
        m_out.picturePixels += qint64(size.width()) * size.height();
        const QByteArray bytes = encodePicture(image, jpeg);
        QString src;
        if (r.chance(25)) {
            feature(QStringLiteral("pictures as data"));
            src = QStringLiteral("data:image/%1;base64,").arg(jpeg ? QStringLiteral("jpeg") : QStringLiteral("png"))
                  + QString::fromLatin1(bytes.toBase64());
        } else {
            const QString name = QStringLiteral("black%1-%2.%3").arg(side).arg(m_out.sideFiles.size()).arg(jpeg ? "jpg" : "png");
            m_out.sideFiles.append(CorpusSideFile{name, bytes});
            src = r.chance(50) ? QDir(m_folder).absoluteFilePath(name) : name;
        }
        QString img = QStringLiteral("<img src=\"%1\"").arg(src.toHtmlEscaped());
        if (r.chance(70)) {
            const int w = r.chance(50) ? side : r.logBetween(1, 200);
            img += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(w).arg(r.chance(50) ? w : r.logBetween(1, 120));
        }
        return img + QStringLiteral(" />");
    }
    // Words of a paragraph over a lit background, some black or dark: a
    // highlight (in letters of the paragraph's colour, lit or dark), black
    // letters, a black picture among them.
    QString darkRuns(const QString& litUnder)
    {
        QString html;
        const QStringList words = paragraphText(r.between(1, 3)).split(QLatin1Char(' '));
        for (int i = 0; i < words.size();) {
            if (i)
                html += QLatin1Char(' ');
            const int n = std::min<int>(int(words.size()) - i, r.between(1, 6));
            const QString text = words.mid(i, n).join(QLatin1Char(' ')).toHtmlEscaped();
            i += n;
            const int k = r.below(10);
            if (k < 3) {
                html += text;
            } else if (k < 6) {
                feature(QStringLiteral("black highlights over lit backgrounds"));
                QStringList st;
                if (r.chance(50))
                    st << QStringLiteral("font-size:%1pt").arg(r.chance(60) ? r.between(12, 40) : points());
                const int c = r.below(3);
                st << QStringLiteral("color:%1").arg(c == 0 ? litUnder : c == 1 ? darkColour() : colour());
                st << QStringLiteral("%1:%2").arg(r.chance(50) ? "background" : "background-color", darkColour());
                html += QStringLiteral("<span style=\"%1\">%2</span>").arg(st.join(QLatin1Char(';')), text);
            } else if (k < 9) {
                feature(QStringLiteral("black letters over lit backgrounds"));
                const QString c = darkColour();
                html += r.chance(30) ? QStringLiteral("<font color=\"%1\">%2</font>").arg(c, text)
                                     : QStringLiteral("<span style=\"color:%1%2\">%3</span>")
                                           .arg(c, r.chance(40) ? QStringLiteral(";font-size:%1pt").arg(points()) : QString(), text);
            } else {
                html += text + QLatin1Char(' ') + darkPicture();
            }
        }
        return html;
    }
    QString litParagraph(const QString& extraStyle = QString())
    {
        feature(QStringLiteral("lit paragraph backgrounds"));
        const QString lit = litColour();
        QString style = QStringLiteral("background-color:%1;").arg(lit);
        if (r.chance(40))
            style += QStringLiteral("font-size:%1pt;").arg(points());
        if (r.chance(30))
            style += QStringLiteral("color:%1;").arg(r.chance(50) ? lit : colour());
        if (r.chance(20))
            style += paragraphStyle(12);
        return QStringLiteral("<p style=\"%1%2\">%3</p>\n").arg(style, extraStyle, darkRuns(lit));
    }
    // A black rule, as exported pages draw a line.
    QString darkRule()
    {
        feature(QStringLiteral("black borders over lit backgrounds"));
        feature(QStringLiteral("rules"));
        const QString c = darkColour();
        switch (r.below(3)) {
        case 0:
            return QStringLiteral("<hr style=\"color:%1;background-color:%1\">\n").arg(c);
        case 1:
            return QStringLiteral("<hr style=\"border:%1px solid %2\" />\n").arg(r.between(1, 4)).arg(c);
        default:
            return QStringLiteral("<hr color=\"%1\" size=\"%2\" />\n").arg(c).arg(r.between(1, 6));
        }
    }
    // A table of lit cells or on a lit background, with black borders and
    // black or dark things in its cells; now and then a head row with an
    // empty cell spanning columns.
    QString darkTable()
    {
        feature(QStringLiteral("tables"));
        QString attrs = QStringLiteral(" border=\"%1\" cellpadding=\"%2\" cellspacing=\"%3\"")
                            .arg(r.between(0, 4))
                            .arg(r.between(0, 6))
                            .arg(r.between(0, 4));
        QStringList style;
        if (r.chance(60)) {
            feature(QStringLiteral("black borders over lit backgrounds"));
            style << QStringLiteral("border-color:%1").arg(darkColour());
            if (r.chance(60))
                style << QStringLiteral("border-style:%1").arg(r.chance(70) ? "solid" : r.chance(50) ? "double" : "dotted");
        }
        const bool litTable = r.chance(50);
        if (litTable) {
            feature(QStringLiteral("lit table backgrounds"));
            if (r.chance(50))
                attrs += QStringLiteral(" bgcolor=\"%1\"").arg(litColour());
            else
                style << QStringLiteral("background-color:%1").arg(litColour());
        }
        QString html = QStringLiteral("<table%1%2>").arg(attrs, style.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(style.join(QLatin1Char(';'))));
        const int rows = r.between(1, 4), cols = r.between(1, 4);
        if (r.chance(30)) {
            html += QStringLiteral("<tr><th>%1</th><th colspan=\"%2\"></th></tr>").arg(sentence().left(r.between(3, 16)).toHtmlEscaped()).arg(r.between(1, 3));
        }
        for (int y = 0; y < rows; ++y) {
            html += QStringLiteral("<tr>");
            for (int x = 0; x < cols; ++x) {
                QString cell;
                QString lit = QStringLiteral("black");
                if (r.chance(litTable ? 30 : 70)) {
                    feature(QStringLiteral("lit cell backgrounds"));
                    lit = litColour();
                    cell += r.chance(50) ? QStringLiteral(" bgcolor=\"%1\"").arg(lit) : QStringLiteral(" style=\"background-color:%1\"").arg(lit);
                }
                QString body;
                switch (r.below(4)) {
                case 0:
                    body = darkPicture();
                    break;
                case 1:
                    body = litParagraph();
                    break;
                default:
                    body = darkRuns(lit);
                    break;
                }
                html += QStringLiteral("<td%1>%2</td>").arg(cell, body);
            }
            html += QStringLiteral("</tr>\n");
        }
        return html + QStringLiteral("</table>\n");
    }
    // A body of small black or dark letters in lit cells and after them, as
    // a running line shows a sign's greeting: the cell's words often end in
    // a blank.
    QString smallDarkLettersInALitCell()
    {
        feature(QStringLiteral("small dark letters in lit cells"));
        feature(QStringLiteral("lit cell backgrounds"));
        const QString dark = darkColour();
        QString style = QStringLiteral("font-size:%1pt;color:%2").arg(r.between(5, 11)).arg(dark);
        if (r.chance(25))
            style += QStringLiteral(";font-style:italic");
        QString html = QStringLiteral("<body style=\"%1\">\n").arg(style);
        const QString lit = litColour();
        for (int i = r.between(1, 3); i > 0; --i) {
            QString words = sentence().left(r.between(3, 24)).toHtmlEscaped();
            if (r.chance(60))
                words += QLatin1Char(' ');
            html += QStringLiteral("<table border=\"%1\" %2><tr><td>%3</td></tr></table>")
                        .arg(r.chance(70) ? 0 : r.between(1, 2))
                        .arg(r.chance(50) ? QStringLiteral("bgcolor=\"%1\"").arg(lit)
                                          : QStringLiteral("style=\"background-color:%1\"").arg(lit),
                             words);
            html += QStringLiteral("<p>%1</p>\n").arg(sentence().left(r.between(2, 30)).toHtmlEscaped());
        }
        return html;
    }
    // A frame: a block with a lit background and a black border around
    // paragraphs, as a division or a table of one cell (as Qt writes a frame).
    QString darkFrame()
    {
        feature(QStringLiteral("lit frame backgrounds"));
        const QString lit = litColour();
        QString inner;
        for (int i = r.between(1, 3); i > 0; --i)
            inner += r.chance(60) ? QStringLiteral("<p>%1</p>").arg(darkRuns(lit)) : litParagraph();
        if (r.chance(50)) {
            QString border;
            if (r.chance(60)) {
                feature(QStringLiteral("black borders over lit backgrounds"));
                border = QStringLiteral("border:%1px solid %2;").arg(r.between(1, 6)).arg(darkColour());
            }
            return QStringLiteral("<div style=\"background-color:%1;%2padding:%3px\">%4</div>\n")
                .arg(lit, border)
                .arg(r.between(0, 8))
                .arg(inner);
        }
        feature(QStringLiteral("black borders over lit backgrounds"));
        return QStringLiteral("<table border=\"%1\" style=\"border-color:%2;border-style:solid;background-color:%3\" "
                              "cellpadding=\"%4\"><tr><td>%5</td></tr></table>\n")
            .arg(r.between(1, 5))
            .arg(darkColour(), lit)
            .arg(r.between(0, 6))
            .arg(inner);
    }

    // Black and dark over lit colour: highlights, pictures wholly or partly
    // black, rules, borders and letters in paragraphs, cells, tables and
    // frames with backgrounds, on a lit page now and then.
    void darkOverLit(bool runningLine)
    {
        m_out.family = runningLine ? QStringLiteral("dark over lit running line") : QStringLiteral("dark over lit");
        m_runningLine = runningLine;
        QString html = head();
        if (runningLine && m_own.chance(40)) {
            m_html = html + smallDarkLettersInALitCell() + QStringLiteral("</body></html>\n");
            return;
        }
        if (r.chance(35)) {
            feature(QStringLiteral("lit page backgrounds"));
            html += r.chance(50) ? QStringLiteral("<body bgcolor=\"%1\">\n").arg(litColour())
                                 : QStringLiteral("<body style=\"background-color:%1%2\">\n")
                                       .arg(litColour(), r.chance(40) ? QStringLiteral(";font-size:%1pt").arg(points()) : QString());
        } else {
            html += bodyOpen();
        }
        const int blocks = runningLine ? r.between(1, 3) : r.between(1, 8);
        for (int i = 0; i < blocks; ++i) {
            const int k = r.below(100);
            if (k < 15)
                html += paragraph(true);
            else if (k < 55)
                html += litParagraph();
            else if (k < 63 && !runningLine)
                html += darkRule();
            else if (k < 80)
                html += darkTable();
            else
                html += darkFrame();
            if (runningLine)
                feature(QStringLiteral("dark over lit in running lines"));
        }
        m_html = html + QStringLiteral("</body></html>\n");
    }

    // Text and several pictures.
    void picturePage(bool runningLine)
    {
        m_out.family = runningLine ? QStringLiteral("pictures running line") : QStringLiteral("pictures");
        m_runningLine = runningLine;
        QString html = head() + bodyOpen();
        for (int i = runningLine ? 1 : r.between(1, 5); i > 0; --i) {
            if (r.chance(50))
                html += paragraph(false);
            QString line;
            for (int k = r.between(1, 3); k > 0; --k)
                line += picture() + (r.chance(50) ? QStringLiteral(" ") + paragraphBody(sentence()) + QLatin1Char(' ') : QString());
            html += QStringLiteral("<p>%1</p>\n").arg(line);
        }
        m_html = html + QStringLiteral("</body></html>\n");
    }

    // As the rich-text editor writes it: a document edited with a cursor,
    // each selection given a face, a size, a weight, a colour, and each
    // paragraph an alignment; saved as our rich text.
    QByteArray editorDocument(bool subtitle)
    {
        m_out.family = subtitle ? QStringLiteral("editor running line") : QStringLiteral("editor");
        m_runningLine = subtitle;
        QTextDocument doc;
        PrepareZoneDocument(doc);
        if (r.chance(60)) {
            feature(QStringLiteral("vertical placement"));
            SetDocumentVShift(doc, r.below(3));
        }
        QTextCursor cursor(&doc);
        const int paragraphs = subtitle ? r.between(1, 2) : r.between(1, 6);
        for (int p = 0; p < paragraphs; ++p) {
            if (p)
                cursor.insertBlock();
            QTextBlockFormat block = cursor.blockFormat();
            const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
            block.setAlignment(r.pick(aligns));
            if (block.alignment() != Qt::AlignLeft)
                feature(QStringLiteral("alignment"));
            cursor.setBlockFormat(block);
            QTextCharFormat format;
            format.setFontPointSize(r.chance(85) ? r.pick(kEditorPoints) : r.between(1, 400));
            if (format.fontPointSize() >= 100)
                feature(QStringLiteral("large sizes"));
            const QString text = r.chance(5) ? runWithoutBlanks() : paragraphText(r.between(1, 3));
            const QStringList words = text.split(QLatin1Char(' '));
            for (int w = 0; w < words.size(); ++w) {
                // The operator changes the look now and then, for the next words.
                if (w == 0 || r.chance(30)) {
                    if (r.chance(30))
                        format.setFontFamilies(QStringList{face()});
                    if (r.chance(25))
                        format.setFontPointSize(r.chance(85) ? r.pick(kEditorPoints) : r.between(1, 400));
                    if (r.chance(20))
                        format.setFontWeight(r.chance(50) ? QFont::Bold : QFont::Normal);
                    if (r.chance(15))
                        format.setFontItalic(r.chance(50));
                    if (r.chance(10))
                        format.setFontUnderline(r.chance(50));
                    if (r.chance(50)) {
                        format.setForeground(ColorIndexToQColor(r.between(1, 7)));
                        feature(QStringLiteral("word colours"));
                    }
                }
                if (r.chance(3) && words[w].size() > 1) {
                    // A word coloured letter by letter.
                    feature(QStringLiteral("letter colours"));
                    for (const QChar c : words[w]) {
                        QTextCharFormat letter = format;
                        letter.setForeground(ColorIndexToQColor(r.between(1, 7)));
                        cursor.insertText(QString(c), letter);
                    }
                } else {
                    cursor.insertText(words[w], format);
                }
                if (w + 1 < words.size())
                    cursor.insertText(QStringLiteral(" "), format);
            }
        }
        return ZoneRichTextBytes(doc);
    }

    // ---- pasted and exported pages ----

    // A page pasted from a browser or a shop system: headings in font and
    // center elements, opening hours broken by "</br>", a price table wider
    // than the page with cells left open, rules, and tags that close nothing.
    void pastedPage()
    {
        m_out.family = QStringLiteral("pasted page");
        m_pasted = true;
        QString html = r.chance(60) ? head(r.chance(30) ? QStringLiteral("<meta name=\"robots\" content=\"index\"></meta>")
                                                        : QString())
                                    : QStringLiteral("<html>");
        if (html.contains(QStringLiteral("</meta>")))
            feature(QStringLiteral("stray tags"));
        html += r.chance(70) ? bodyOpen() : QStringLiteral("<body>\n");
        if (r.chance(20))
            html += strayTag(); // "</p>" and the like before anything opens
        for (int b = r.between(2, 8); b > 0; --b) {
            const int kind = r.below(100);
            if (kind < 20) {
                html += fontAndCentre(QStringLiteral("<b>%1</b>").arg(sentence().toHtmlEscaped())) + lineBreak() + QLatin1Char('\n');
            } else if (kind < 40) {
                html += QStringLiteral("<p>%1%2%3</p>\n")
                            .arg(sentence().toHtmlEscaped(), lineBreak(), sentence().left(r.between(6, 20)).toHtmlEscaped());
            } else if (kind < 70) {
                html += pastedPriceTable();
            } else if (kind < 80) {
                feature(QStringLiteral("rules"));
                html += QStringLiteral("<hr width=\"%1\">").arg(percentWidth()) + (r.chance(50) ? QStringLiteral("</hr>\n") : QStringLiteral("\n"));
            } else if (kind < 95) {
                html += paragraph(true);
            } else {
                html += QStringLiteral("<p>%1</p>\n").arg(picture());
            }
        }
        m_html = html + (r.chance(80) ? QStringLiteral("</body></html>\n") : QString());
    }
    QString pastedPriceTable()
    {
        feature(QStringLiteral("tables"));
        QString html = QStringLiteral("<table border=\"%1\" cellspacing=\"%2\" cellpadding=\"%3\"")
                           .arg(r.between(0, 1))
                           .arg(cellSpacing(3))
                           .arg(cellSpacing(4));
        html += r.chance(60) ? QStringLiteral(" width=\"%1\">\n").arg(percentWidth()) : QStringLiteral(">\n");
        for (int y = r.between(1, 12); y > 0; --y) {
            QString name = sentence().left(r.between(4, 18)).toHtmlEscaped();
            if (r.chance(20))
                name += QLatin1Char(' ') + lineBreak() + QLatin1Char(' ') + sentence().left(r.between(3, 10)).toHtmlEscaped();
            html += QStringLiteral("<tr><td%1>%2").arg(r.chance(15) ? QStringLiteral(" width=\"%1\"").arg(percentWidth()) : QString(), name);
            html += cellEnd(QStringLiteral("</td>"));
            html += QStringLiteral("<td align=\"right\">%1.%2").arg(r.between(0, 99)).arg(r.between(0, 99), 2, 10, QLatin1Char('0'));
            html += cellEnd(QStringLiteral("</td>")) + cellEnd(QStringLiteral("</tr>")) + QLatin1Char('\n');
        }
        return html + QStringLiteral("</table>\n");
    }

    // A document a word processor or a converter exported as HTML: a sheet
    // of paragraph classes and links, paragraphs with negative margins and
    // letter spacing, numbered lists as indented paragraphs or as list items
    // with styles, tables with cell widths and paddings, preformatted text,
    // blank runs under a point, tags of their own that close nothing.
    void exportedPage()
    {
        m_out.family = QStringLiteral("exported page");
        feature(QStringLiteral("style sheet"));
        const bool converter = r.chance(40);
        const int pt = r.chance(70) ? r.pick(kEditorPoints) : points();
        QString sheet = QStringLiteral("p.MsoNormal, li.MsoNormal, div.MsoNormal\n\t{margin:0cm; margin-bottom:.0001pt; "
                                       "font-size:%1pt; font-family:%2;}\n")
                            .arg(pt)
                            .arg(cssFace());
        sheet += QStringLiteral("h1 {margin-top:12.0pt; margin-bottom:3.0pt; font-size:%1pt;}\n").arg(points());
        sheet += r.chance(50) ? QStringLiteral("a:link, span.MsoHyperlink {color:blue; text-decoration:underline;}\n")
                              : QStringLiteral("a {text-decoration:none; color:%1}\n").arg(colour());
        sheet += QStringLiteral("p.MsoListParagraph {margin-left:36.0pt; margin-bottom:%1}\n").arg(spacing(10));
        if (r.chance(40)) {
            feature(QStringLiteral("letter spacing"));
            sheet += QStringLiteral(".spaced {letter-spacing:%1px}\n").arg(r.between(1, 4));
        }
        QString html = QStringLiteral("<html><head><meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">\n"
                                      "<style>\n<!--\n%1-->\n</style></head>\n<body lang=EN-US link=blue vlink=purple>\n"
                                      "<div class=WordSection1>\n")
                           .arg(sheet);
        auto para = [&](const QString& style, const QString& body) {
            if (converter)
                return QStringLiteral("<p lang=\"en-GB\" class=\"western\" style=\"margin-bottom: 0cm; line-height: 100%; %1\">%2</p>\n")
                    .arg(style, body);
            return QStringLiteral("<p class=MsoNormal style='%1'>%2<o:p></o:p></p>\n").arg(style, body);
        };
        int number = 0;
        for (int b = r.between(2, 10); b > 0; --b) {
            const int kind = r.below(100);
            if (kind < 30) {
                QString style = QStringLiteral("margin-bottom:%1").arg(spacing(12));
                if (r.chance(25)) {
                    feature(QStringLiteral("letter spacing"));
                    style += QStringLiteral(";letter-spacing:%1px").arg(r.between(1, 3));
                }
                if (!converter)
                    feature(QStringLiteral("stray tags"));
                html += para(style, paragraphBody(paragraphText(r.between(1, 3))));
            } else if (kind < 38) {
                feature(QStringLiteral("headings"));
                html += QStringLiteral("<h1>%1</h1>\n").arg(sentence().toHtmlEscaped());
            } else if (kind < 52) {
                // A numbered list as the word processor writes it: indented
                // paragraphs, the number and a run of blanks before the text.
                feature(QStringLiteral("indents"));
                feature(QStringLiteral("negative values"));
                html += QStringLiteral("<p class=MsoListParagraph style='margin-left:36.0pt;text-indent:-18.0pt'><span>%1."
                                       "<span style='font:7.0pt \"Times New Roman\"'>&nbsp;&nbsp;&nbsp;&nbsp; </span></span>%2</p>\n")
                            .arg(++number)
                            .arg(paragraphBody(sentence()));
            } else if (kind < 64) {
                feature(QStringLiteral("lists"));
                const bool ordered = r.chance(50);
                html += ordered ? QStringLiteral("<ol style='margin-top:0cm' start=1 type=1>\n")
                                : QStringLiteral("<ul style='margin-top:0cm' type=disc>\n");
                for (int i = r.between(1, 5); i > 0; --i) {
                    if (converter)
                        html += QStringLiteral("<li><p style=\"margin-bottom: 0cm\">%1</p></li>\n").arg(paragraphBody(sentence()));
                    else
                        html += QStringLiteral("<li class=MsoNormal style='color:%1;margin-left:%2'>%3</li>\n")
                                    .arg(colour(), spacing(30), paragraphBody(sentence()));
                }
                html += ordered ? QStringLiteral("</ol>\n") : QStringLiteral("</ul>\n");
            } else if (kind < 78) {
                feature(QStringLiteral("tables"));
                feature(QStringLiteral("cell widths"));
                html += QStringLiteral("<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0 "
                                       "style='border-collapse:collapse;border:none'>\n");
                const int cols = r.between(1, 4);
                QList<int> widths;
                for (int x = 0; x < cols; ++x)
                    widths.append(r.between(30, 200));
                for (int y = r.between(1, 6); y > 0; --y) {
                    html += QStringLiteral("<tr>");
                    for (int x = 0; x < cols; ++x)
                        html += QStringLiteral("<td width=%1 valign=top style='width:%2pt;padding:0cm %3pt 0cm %3pt'>%4</td>")
                                    .arg(widths[x])
                                    .arg(widths[x] * 3 / 4)
                                    .arg(r.chance(80) ? QStringLiteral("5.4") : QString::number(r.between(0, 8)))
                                    .arg(para(QString(), sentence().left(r.between(3, 16)).toHtmlEscaped()));
                    html += QStringLiteral("</tr>\n");
                }
                html += QStringLiteral("</table>\n");
            } else if (kind < 86) {
                feature(QStringLiteral("tabs"));
                feature(QStringLiteral("preformatted"));
                html += QStringLiteral("<pre>%1\t%2\n%3</pre>\n")
                            .arg(sentence().toHtmlEscaped(), sentence().left(r.between(3, 12)).toHtmlEscaped(),
                                 sentence().toHtmlEscaped());
            } else if (kind < 93) {
                feature(QStringLiteral("links"));
                html += para(QString(), QStringLiteral("<a href=\"#part%1\">%2</a> %3")
                                            .arg(r.below(10))
                                            .arg(sentence().toHtmlEscaped(), sentence().toHtmlEscaped()));
            } else {
                html += para(QString(), QStringLiteral("<span style='font-size:%1'>&nbsp;</span>").arg(subPointSize()));
            }
        }
        m_html = html + QStringLiteral("</div>\n</body>\n</html>\n");
    }

    // ---- running lines of RTF ----

    // An RTF document of ordinary words shown as a running line: up to 64 KB,
    // at sizes up to 500 points, with indents and numbered lists as a word
    // processor writes them ("{\listtext ...}" before each item).
    QByteArray rtfRunningLine()
    {
        m_out.family = QStringLiteral("rtf running line");
        m_runningLine = true;
        const qint64 bytes = runningLineBytes();
        if (bytes > 16000)
            feature(QStringLiteral("running lines over 16 KB"));
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss " + face().toLatin1() + ";}{\\f1\\fnil "
                         + face().toLatin1() + ";}}\n{\\colortbl ;";
        const int colours = r.between(1, 4);
        for (int c = 0; c < colours; ++c) {
            const QColor q = qcolour();
            out += "\\red" + QByteArray::number(q.red()) + "\\green" + QByteArray::number(q.green()) + "\\blue"
                   + QByteArray::number(q.blue()) + ";";
        }
        out += "}\n";
        const bool list = r.chance(30);
        if (list) {
            feature(QStringLiteral("lists in running lines"));
            out += "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\leveljc0\\levelstartat1"
                   "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720}\\listid1}}\n"
                   "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}\n";
        }
        out += "\\viewkind4\\uc1";
        // Mostly one large size for all the text.
        const int pt = r.chance(60) ? r.logBetween(48, 500) : points();
        if (pt >= 100)
            feature(QStringLiteral("large sizes"));
        for (int n = 1; out.size() < bytes; ++n) {
            if (list && r.chance(70)) {
                feature(QStringLiteral("indents"));
                out += "{\\listtext\\pard\\plain\\f0\\fs" + QByteArray::number(pt * 2) + " " + QByteArray::number(n)
                       + ".\\tab}\\pard\\ls1\\fi-360\\li720";
            } else {
                out += "\\pard" + rtfParagraphSpacing();
                if (r.chance(15))
                    out += r.chance(50) ? "\\qc" : "\\qr", feature(QStringLiteral("alignment"));
            }
            out += "\\f" + QByteArray::number(r.below(2)) + "\\fs" + QByteArray::number(r.chance(85) ? pt * 2 : points() * 2);
            if (r.chance(40)) {
                out += "\\cf" + QByteArray::number(r.between(1, colours));
                feature(QStringLiteral("colour runs"));
            }
            out += ' ' + rtfText(paragraphText(r.between(1, 6)), false) + "\\par\n";
        }
        return out + "}\n";
    }

    // ---- RTF ----

    QByteArray rtf()
    {
        m_out.family = QStringLiteral("rtf");
        const bool gbkPage = r.chance(30);
        QByteArray out = "{\\rtf1\\ansi";
        out += gbkPage ? "\\ansicpg936" : "\\ansicpg1252";
        out += "\\deff0";
        // A table of faces, one of them of the Chinese character set.
        const int faces = r.between(1, 5);
        out += "{\\fonttbl";
        QList<bool> gbkFace;
        for (int f = 0; f < faces; ++f) {
            const bool chinese = r.chance(25);
            gbkFace.append(chinese);
            out += "{\\f" + QByteArray::number(f) + (r.chance(50) ? "\\fswiss" : "\\fnil") + "\\fcharset"
                   + (chinese ? "134 " : "0 ");
            if (chinese && r.chance(50))
                out += "\\'cb\\'ce\\'cc\\'e5"; // SimSun in GBK
            else
                out += face().toLatin1();
            out += ";}";
        }
        out += "}\n";
        const int colours = r.between(1, 8);
        out += "{\\colortbl ;";
        for (int c = 0; c < colours; ++c) {
            const QColor q = qcolour();
            out += "\\red" + QByteArray::number(q.red()) + "\\green" + QByteArray::number(q.green()) + "\\blue"
                   + QByteArray::number(q.blue()) + ";";
        }
        out += "}\n";
        if (r.chance(50))
            out += "{\\*\\generator Msftedit 5.41.21.2510;}";
        out += "\\viewkind4\\uc1";
        const int paragraphs = r.between(1, 8);
        for (int p = 0; p < paragraphs; ++p) {
            out += "\\pard" + rtfParagraphSpacing();
            const char* const aligns[] = {"\\ql", "\\qc", "\\qr", "\\qj", ""};
            const char* a = r.pick(aligns);
            if (*a)
                feature(QStringLiteral("alignment"));
            out += a;
            const int runs = r.between(1, 6);
            for (int k = 0; k < runs; ++k) {
                const int f = r.below(faces);
                out += "\\f" + QByteArray::number(f);
                if (r.chance(70)) {
                    out += "\\cf" + QByteArray::number(r.between(0, colours));
                    feature(QStringLiteral("colour runs"));
                }
                if (r.chance(3))
                    out += "\\fs1", feature(QStringLiteral("sizes under 1 pt"));
                else if (r.chance(60))
                    out += "\\fs" + QByteArray::number(points() * 2);
                if (r.chance(20))
                    out += r.chance(50) ? "\\b" : "\\b0";
                if (r.chance(15))
                    out += r.chance(50) ? "\\i" : "\\i0";
                if (r.chance(10))
                    out += r.chance(50) ? "\\ul" : "\\ulnone";
                if (r.chance(5))
                    out += "\\strike";
                if (r.chance(5))
                    out += "\\highlight" + QByteArray::number(r.between(1, colours));
                out += ' ';
                QString text = r.chance(4) ? runWithoutBlanks() : paragraphText(r.between(1, 2));
                if (r.chance(10)) {
                    feature(QStringLiteral("tabs"));
                    text += QLatin1Char('\t') + sentence();
                }
                out += rtfText(text, (gbkPage || gbkFace[f]) && r.chance(70));
                if (r.chance(10))
                    out += "\\line ";
                else
                    out += ' ';
            }
            out += "\\par\n";
        }
        out += "}\n";
        return out;
    }
    // The indents and spacing of an RTF paragraph: below zero now and then,
    // as word processors write them.
    QByteArray rtfParagraphSpacing()
    {
        QByteArray out;
        auto value = [&](int lo, int hi) {
            if (r.chance(8)) {
                feature(QStringLiteral("negative values"));
                return QByteArray::number(-r.between(1, std::max(10, hi / 4)));
            }
            return QByteArray::number(r.between(lo, hi));
        };
        if (r.chance(30)) {
            feature(QStringLiteral("indents"));
            out += "\\li" + value(0, 1440);
        }
        if (r.chance(25)) {
            feature(QStringLiteral("indents"));
            out += "\\fi" + QByteArray::number(r.between(-360, 720));
        }
        if (r.chance(20)) {
            feature(QStringLiteral("margins"));
            out += "\\ri" + value(0, 1440);
        }
        if (r.chance(30)) {
            feature(QStringLiteral("margins"));
            out += "\\sb" + value(0, 600);
        }
        if (r.chance(30)) {
            feature(QStringLiteral("margins"));
            out += "\\sa" + value(0, 600);
        }
        return out;
    }
    // Text in RTF: ASCII as it is, tabs as \tab, the rest as \uN with a
    // fallback, or as GBK bytes \'hh in a Chinese face or code page.
    QByteArray rtfText(const QString& text, bool gbkBytes)
    {
        QByteArray out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const ushort code = c.unicode();
            if (code == '\t') {
                out += "\\tab ";
            } else if (code == '\\' || code == '{' || code == '}') {
                out += '\\';
                out += char(code);
            } else if (code >= 0x20 && code < 0x7F) {
                out += char(code);
            } else {
                QByteArray gbk;
                if (gbkBytes && !c.isSurrogate()) {
                    gbk = toAnsi(QString(c));
                    if (gbk == "?")
                        gbk.clear();
                }
                if (!gbk.isEmpty()) {
                    for (const char b : gbk)
                        out += QByteArray("\\'") + QByteArray::number(uchar(b), 16).rightJustified(2, '0');
                } else {
                    out += "\\u" + QByteArray::number(int(short(code))) + '?';
                }
            }
        }
        return out;
    }

    // ---- plain text ----

    // Plain text; shown as a running line, up to 64 KB of it.
    QByteArray plainText(QString& encodingName, bool runningLine = false)
    {
        m_out.family = runningLine ? QStringLiteral("txt running line") : QStringLiteral("txt");
        m_runningLine = runningLine;
        const int encoding = r.below(5); // 0 UTF-8, 1 UTF-8 with mark, 2 UTF-16 LE, 3 UTF-16 BE, 4 GBK
        if (encoding == 4) {
            // GBK holds these.
            m_gbkOnly = true;
            m_bidi = false;
            m_scripts.clear();
            const int gbkScripts[] = {0, 7, 10, 12};
            m_scripts.append(r.pick(gbkScripts));
            if (r.chance(50))
                m_scripts.append(r.pick(gbkScripts));
        }
        QString text;
        const int lines = runningLine ? INT_MAX : r.logBetween(1, 60);
        const qint64 bytes = runningLine ? runningLineBytes() : 0;
        if (bytes > 16000)
            feature(QStringLiteral("running lines over 16 KB"));
        const QString eol = r.chance(50) ? QStringLiteral("\r\n") : QStringLiteral("\n");
        qint64 written = 0;
        qsizetype counted = 0;
        for (int i = 0; i < lines; ++i) {
            written += encodedSize(text.mid(counted), encoding);
            counted = text.size();
            if (runningLine && written >= bytes)
                break;
            if (i)
                text += eol;
            if (r.chance(10))
                continue; // an empty line
            text += r.chance(5) ? runWithoutBlanks() : paragraphText(r.between(1, 5));
            if (r.chance(8)) {
                feature(QStringLiteral("tabs"));
                text += QLatin1Char('\t') + sentence();
            }
        }
        if (r.chance(50))
            text += eol;
        return encodeText(text, encoding, encodingName);
    }
    static qint64 encodedSize(const QString& text, int encoding)
    {
        return encoding == 2 || encoding == 3 ? 2 * text.size() : encoding == 4 ? toAnsi(text).size() : text.toUtf8().size();
    }
    static QByteArray encodeText(const QString& text, int encoding, QString& encodingName)
    {
        switch (encoding) {
        case 0:
            encodingName = QStringLiteral("UTF-8");
            return text.toUtf8();
        case 1:
            encodingName = QStringLiteral("UTF-8 with mark");
            return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        case 2: {
            encodingName = QStringLiteral("UTF-16 LE");
            QStringEncoder e(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
            return e.encode(text);
        }
        case 3: {
            encodingName = QStringLiteral("UTF-16 BE");
            QStringEncoder e(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
            return e.encode(text);
        }
        default:
            encodingName = QStringLiteral("GBK");
            return toAnsi(text);
        }
    }

    QString html() const { return m_html; }
    // Whether GBK holds every script of the file.
    bool gbkHoldsScripts() const
    {
        return !m_features.contains(QStringLiteral("bidi controls"))
               && std::all_of(m_scripts.cbegin(), m_scripts.cend(), [](int s) { return kScripts[s].flags & Gbk; });
    }

private:
    CorpusRandom& r;
    CorpusRandom m_own{0};
    QString m_folder;
    CorpusOptions m_options;
    OrdinaryZoneFile& m_out;
    QSet<QString> m_features;
    QList<int> m_scripts;
    bool m_gbkOnly = false;
    bool m_bidi = false;   // sentences between controls of explicit direction
    bool m_pasted = false; // the slips of pages pasted from browsers and shops
    bool m_runningLine = false;
    qint64 m_pictureUnits = 0;
    bool m_sizeNeeded = false; // the paragraph's style was made for its letters' size
    QString m_html;
};

} // namespace

// ---- pictures --------------------------------------------------------------------------------

QImage MakePhotoPicture(CorpusRandom& random, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    auto colour = [&] { return QColor::fromRgb(QRgb(random.next() & 0xFFFFFF)); };
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        // A sky or a wall: a smooth gradient over the whole picture.
        QLinearGradient back(QPointF(random.unit() * size.width(), 0),
                             QPointF(random.unit() * size.width(), size.height()));
        back.setColorAt(0, colour());
        back.setColorAt(0.4 + random.unit() * 0.3, colour());
        back.setColorAt(1, colour());
        p.fillRect(image.rect(), back);
        // Things in it: soft round shapes and polygons lit from one side.
        const int shapes = random.between(3, 9);
        const qreal scale = std::max(size.width(), size.height());
        for (int i = 0; i < shapes; ++i) {
            const QPointF c(random.unit() * size.width(), random.unit() * size.height());
            const qreal radius = scale * (0.05 + random.unit() * 0.35);
            QRadialGradient light(c, radius, c + QPointF(radius * 0.3, -radius * 0.3));
            QColor a = colour(), b = colour();
            b.setAlpha(random.between(60, 255));
            light.setColorAt(0, a);
            light.setColorAt(1, b);
            p.setPen(Qt::NoPen);
            p.setBrush(light);
            if (random.chance(60)) {
                p.drawEllipse(c, radius, radius * (0.4 + random.unit()));
            } else {
                QPainterPath path;
                path.moveTo(c);
                for (int k = random.between(3, 6); k > 0; --k)
                    path.lineTo(c + QPointF((random.unit() - 0.5) * 2 * radius, (random.unit() - 0.5) * 2 * radius));
                path.closeSubpath();
                p.drawPath(path);
            }
        }
    }
    // Sensor noise over everything.
    const int amplitude = random.between(4, 24);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        uint64_t bits = 0;
        int left = 0;
        for (int x = 0; x < size.width(); ++x) {
            if (left < 3) {
                bits = random.next();
                left = 8;
            }
            auto jitter = [&](int v) {
                const int n = int(bits & 0xFF) % (2 * amplitude + 1) - amplitude;
                bits >>= 8;
                --left;
                return std::clamp(v + n, 0, 255);
            };
            const QRgb px = line[x];
            const int red = jitter(qRed(px)), green = jitter(qGreen(px)), blue = jitter(qBlue(px));
            line[x] = qRgb(red, green, blue);
        }
    }
    return image;
}

// ---- zones -----------------------------------------------------------------------------------

QSize PickCorpusZone(CorpusRandom& random)
{
    static const QSize common[] = {{64, 16},  {64, 32},  {96, 16},   {128, 32},  {160, 32},  {192, 32},
                                   {192, 64}, {256, 64}, {320, 64},  {384, 32},  {512, 64},  {1024, 64},
                                   {2048, 64}, {4096, 16}, {32, 16}, {80, 20},  {128, 128}, {256, 256}};
    static const QSize edges[] = {{1, 1},  {1, 16},  {16, 1},  {2, 2},    {3, 7},   {1, 64},
                                  {4096, 1}, {4096, 16}, {7, 5}, {13, 11}, {8, 8}, {4095, 15}};
    const int kind = random.below(100);
    if (kind < 30)
        return random.pick(common);
    if (kind < 45)
        return random.pick(edges);
    // Any size, odd ones mostly, up to the widest zone.
    const int w = random.logBetween(1, 4096);
    int h = random.logBetween(1, 256);
    while (qint64(w) * h > 4096ll * 64)
        h /= 2;
    return QSize(w, std::max(h, 1));
}

// ---- files -----------------------------------------------------------------------------------

namespace {

// Sizes in pixels under a root sized in points, as documentation manuals'
// sheets give them (html { font-size:11pt } beside p.menu { font-size:13px }):
// the root's size in points, in its own style or a sheet's rule, and some
// paragraphs, cells and list items sized in pixels, in their own style or
// by a class the sheet sizes. The letters of those take the pixels (set
// after the points they inherit). False where the page has no such place.
bool sizePixelsUnderPoints(QString& html, CorpusRandom& r)
{
    const qsizetype root = html.indexOf(QLatin1String("<html>"));
    const qsizetype headEnd = html.indexOf(QLatin1String("</head>"));
    if (root < 0 || headEnd < 0)
        return false;
    const bool sheet = r.chance(50);
    const int points = r.between(7, 16);
    QString rules;
    int sized = 0;
    for (const char* tag : {"<p>", "<td>", "<li>"}) {
        const QString plain = QLatin1String(tag);
        const QString name = plain.mid(1, plain.size() - 2);
        for (qsizetype at = html.indexOf(plain); at >= 0; at = html.indexOf(plain, at + 1)) {
            if (!r.chance(50))
                continue;
            const int pixels = r.between(8, 40);
            QString sizedTag;
            if (sheet) {
                const QString cls = QStringLiteral("kpx%1").arg(sized);
                rules += QStringLiteral("%1.%2 { font-size:%3px }\n").arg(name, cls).arg(pixels);
                sizedTag = QStringLiteral("<%1 class=\"%2\">").arg(name, cls);
            } else {
                sizedTag = QStringLiteral("<%1 style=\"font-size:%2px\">").arg(name).arg(pixels);
            }
            html.replace(at, plain.size(), sizedTag);
            ++sized;
        }
    }
    if (sized == 0)
        return false;
    if (sheet)
        html.insert(html.indexOf(QLatin1String("</head>")),
                    QStringLiteral("<style>\nhtml { font-size:%1pt }\n").arg(points) + rules + QStringLiteral("</style>"));
    html.replace(html.indexOf(QLatin1String("<html>")), 6,
                 sheet ? QStringLiteral("<html>") : QStringLiteral("<html style=\"font-size:%1pt\">").arg(points));
    return true;
}

// The start tags of an element in the page, where they are.
QList<QRegularExpressionMatch> startTags(const QString& html, const char* element)
{
    QList<QRegularExpressionMatch> out;
    const QRegularExpression tag(QStringLiteral("<%1(\\s[^>]*)?>").arg(QLatin1String(element)),
                                 QRegularExpression::CaseInsensitiveOption);
    for (auto it = tag.globalMatch(html); it.hasNext();)
        out.append(it.next());
    return out;
}

// What documentation pages and pages copied without their pictures hold:
// paragraphs with ids that begin with links holding spans (or a link
// holding a span in a span with an id); right-to-left tables whose cells
// begin with a rule or a heading (now and then one left open across a
// row); pictures as backgrounds of the page, of tables, cells and
// paragraphs, beside the page or missing. A page holds one or more of them.
void documentationShapes(QString& html, CorpusRandom& r, OrdinaryZoneFile& out)
{
    const bool ids = r.chance(50), rtl = r.chance(50), backgrounds = (!ids && !rtl) || r.chance(50);
    static const char* const words[] = {"Home", "Prices", "Offers", "Contents", "generator", "Index", "Next"};
    auto word = [&] { return QString::fromLatin1(r.pick(words)); };
    // Some of the element's start tags edited, from the last on, so that the
    // places of those before stay where they were found; whether any was.
    auto eachTag = [&](const char* element, int percent, const std::function<QString(const QString& tag)>& edit) {
        const QList<QRegularExpressionMatch> tags = startTags(html, element);
        bool any = false;
        for (qsizetype i = tags.size() - 1; i >= 0; --i) {
            if (!r.chance(percent))
                continue;
            html.replace(tags[i].capturedStart(), tags[i].capturedLength(), edit(tags[i].captured()));
            any = true;
        }
        return any;
    };
    auto withAttribute = [](const QString& tag, const QString& attribute) { return tag.chopped(1) + attribute + u'>'; };
    if (ids) {
        int n = 0;
        const bool linked = eachTag("p", 30, [&](const QString& tag) {
            const QString page = QStringLiteral("page-%1.html").arg(++n);
            if (r.chance(70) && !tag.contains(QLatin1String(" id="), Qt::CaseInsensitive))
                return withAttribute(tag, QStringLiteral(" id=\"p%1\"").arg(n))
                       + QStringLiteral("<a href=\"%1\">%2 <span>%3</span></a> ").arg(page, word(), word());
            return tag
                   + QStringLiteral("<span id=\"s%1\"><a href=\"%2\"><span>%3</span> %4</a></span> ")
                         .arg(QString::number(n), page, word(), word());
        });
        if (linked)
            out.features.append(QStringLiteral("ids before links"));
    }
    if (rtl) {
        bool rightToLeft = startTags(html, "td").isEmpty();
        if (rightToLeft) {
            const qsizetype end = html.lastIndexOf(QLatin1String("</body>"));
            html.insert(end < 0 ? html.size() : end, QStringLiteral("<table dir=\"rtl\" border=\"1\"><tr>"
                                                                    "<td>Bread 1.20</td><td>Milk</td></tr></table>"));
        }
        rightToLeft |= eachTag("table", 60, [&](const QString& tag) {
            if (tag.contains(QLatin1String(" dir="), Qt::CaseInsensitive))
                return tag;
            return withAttribute(tag, QStringLiteral(" dir=\"rtl\""));
        });
        const bool first = eachTag("td", 40, [&](const QString& tag) {
            switch (r.below(6)) {
            case 0: return tag + QStringLiteral("<h2>") + word(); // left open
            case 1:
            case 2: return tag + QStringLiteral("<h%1>%2</h%1>").arg(QString::number(r.between(1, 4)), word());
            default:
                return tag + (r.chance(50) ? QStringLiteral("<hr />")
                                           : QStringLiteral("<hr width=\"%1%\" />").arg(r.between(20, 90)));
            }
        });
        if (first && rightToLeft)
            out.features.append(QStringLiteral("right-to-left tables with rules or headings first in cells"));
    }
    if (backgrounds) {
        bool present = false, missing = false;
        auto picture = [&] {
            if (r.chance(50)) {
                missing = true;
                return QStringLiteral("gone-%1.png").arg(r.below(1000));
            }
            present = true;
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            MakePhotoPicture(r, QSize(r.between(4, 48), r.between(4, 48))).save(&buffer, "PNG");
            const QString name = QStringLiteral("background-%1.png").arg(out.sideFiles.size());
            out.sideFiles.append(CorpusSideFile{name, bytes});
            return name;
        };
        // By its style where the tag has none, else (but for a paragraph) by its attribute.
        auto withPicture = [&](const QString& tag) {
            if (!tag.contains(QLatin1String("style="), Qt::CaseInsensitive) && r.chance(50))
                return withAttribute(tag, QStringLiteral(" style=\"background-image:url(%1)\"").arg(picture()));
            if (tag.startsWith(QLatin1String("<p"), Qt::CaseInsensitive)
                || tag.contains(QLatin1String(" background="), Qt::CaseInsensitive))
                return tag;
            return withAttribute(tag, QStringLiteral(" background=\"%1\"").arg(picture()));
        };
        if (r.chance(70) && startTags(html, "body").size() == 1)
            eachTag("body", 100, withPicture);
        eachTag("table", 20, withPicture);
        eachTag("td", 20, withPicture);
        eachTag("p", 10, withPicture);
        if (present)
            out.features.append(QStringLiteral("background pictures"));
        if (missing)
            out.features.append(QStringLiteral("missing background pictures"));
    }
}

} // namespace

OrdinaryZoneFile MakeOrdinaryZoneFile(uint64_t seed, uint64_t index, const QString& folder,
                                      const CorpusOptions& options)
{
    CorpusRandom r = CorpusRandom::ForFile(seed, index);
    OrdinaryZoneFile out;
    Generator g(r, folder, options, out);
    g.start();
    g.setOwnChoices(CorpusRandom::ForFile(seed ^ 0x7A11CE11ull, index));
    // Black and dark over lit colour, drawn from random numbers of their
    // own: every other file of a seed stays what it was before they came.
    CorpusRandom darkChoice = CorpusRandom::ForFile(seed ^ 0xDA4C0Full, index);
    const bool darkOverLit = darkChoice.chance(14);
    // Sheets written for old browsers likewise.
    const bool oldBrowsers = !darkOverLit && CorpusRandom::ForFile(seed ^ 0x01DB40Full, index).chance(10);
    // Number boards, nested layout tables and converters' tables likewise.
    CorpusRandom tableChoice = CorpusRandom::ForFile(seed ^ 0xB0A4D5ull, index);
    const int boardsAndTables = darkOverLit || oldBrowsers ? 100 : tableChoice.below(100);
    const int kind = darkOverLit || oldBrowsers || boardsAndTables < 12 ? -1 : r.below(100);
    QString extension = QStringLiteral("txtf");
    if (boardsAndTables < 12) {
        if (boardsAndTables < 2) {
            g.numberBoard(true);
            extension = QStringLiteral("txts");
        } else if (boardsAndTables < 6) {
            g.numberBoard(false);
        } else if (boardsAndTables < 10) {
            g.nestedLayoutTables();
        } else {
            g.convertersTable();
        }
        // As written: no sizes in pixels, no other encoding.
        out.bytes = g.html().toUtf8();
    } else if (oldBrowsers) {
        g.oldBrowsersPage();
    } else if (darkOverLit) {
        const bool line = darkChoice.chance(25);
        g.darkOverLit(line);
        if (line)
            extension = QStringLiteral("txts");
    } else if (kind < 12) {
        out.bytes = g.editorDocument(false);
    } else if (kind < 27) {
        // Pages saved from a browser, a few of them with the slips of pasted ones.
        g.setPasted(r.chance(25));
        g.webPage(false);
    } else if (kind < 32) {
        g.styledPage();
    } else if (kind < 35) {
        g.sheetInDivs();
    } else if (kind < 40) {
        g.setPasted(r.chance(30));
        g.priceList();
    } else if (kind < 43) {
        g.nestedDivs();
    } else if (kind < 47) {
        g.letterColours(false);
    } else if (kind < 53) {
        g.picturePage(false);
    } else if (kind < 60) {
        g.pastedPage();
    } else if (kind < 66) {
        g.exportedPage();
    } else if (kind < 75) {
        out.bytes = g.rtf();
        extension = QStringLiteral("rtf");
    } else if (kind < 82) {
        QString encoding;
        out.bytes = g.plainText(encoding);
        out.features.append(QStringLiteral("encoding ") + encoding);
        extension = QStringLiteral("txt");
    } else if (kind < 86) {
        out.bytes = g.rtfRunningLine();
        extension = QStringLiteral("rtf");
        out.showStyle = 1;
    } else if (kind < 88) {
        QString encoding;
        out.bytes = g.plainText(encoding, true);
        out.features.append(QStringLiteral("encoding ") + encoding);
        extension = QStringLiteral("txt");
        out.showStyle = 1;
    } else {
        // A running line, as the subtitle editor or a page writes it.
        const int line = r.below(100);
        if (line < 30) {
            out.bytes = g.editorDocument(true);
        } else if (line < 75) {
            g.setPasted(r.chance(30));
            g.webPage(true);
        } else if (line < 87) {
            g.letterColours(true);
        } else {
            g.picturePage(true);
        }
        extension = QStringLiteral("txts");
    }
    if (out.bytes.isEmpty()) {
        QString html = g.html();
        // Drawn from random numbers of their own, as black over lit colour.
        CorpusRandom pixelChoice = CorpusRandom::ForFile(seed ^ 0x9C5123Eull, index);
        if (pixelChoice.chance(30) && sizePixelsUnderPoints(html, pixelChoice))
            out.features.append(QStringLiteral("sizes in px under a root in pt"));
        CorpusRandom documentationChoice = CorpusRandom::ForFile(seed ^ 0xD0C5A6E5ull, index);
        if (documentationChoice.chance(30))
            documentationShapes(html, documentationChoice, out);
        if (g.gbkHoldsScripts() && r.chance(30)) {
            // Saved by a Chinese page: GBK, and said so.
            html.replace(QStringLiteral("<head>"), QStringLiteral("<head><meta http-equiv=\"Content-Type\" "
                                                                  "content=\"text/html; charset=gbk\" />"));
            out.bytes = toAnsi(html);
            out.features.append(QStringLiteral("encoding GBK"));
        } else {
            out.bytes = html.toUtf8();
        }
    }
    out.fileName = QStringLiteral("corpus-%1-%2.%3").arg(seed).arg(index).arg(extension);
    out.fileStyle = FileStyleOfName(out.fileName);
    // ".rtf" and ".txt" shown as a running line keep the style given them above.
    out.showStyle = std::max(out.showStyle, FileShowStyleOfName(out.fileName));
    return out;
}

bool WriteZoneFileAndSides(const QString& fileName, const QByteArray& bytes, const QList<CorpusSideFile>& sideFiles,
                           const QString& folder)
{
    const QDir dir(folder);
    for (const CorpusSideFile& side : sideFiles)
        if (!writeFileAtomic(dir.filePath(side.name), side.bytes))
            return false;
    return writeFileAtomic(dir.filePath(fileName), bytes);
}

bool WriteOrdinaryZoneFile(const OrdinaryZoneFile& file, const QString& folder)
{
    return WriteZoneFileAndSides(file.fileName, file.bytes, file.sideFiles, folder);
}

} // namespace kestrova::test
