#include "convert/RichTextWriter.h"

#include "convert/ZoneText.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace kestrova {

namespace {

// ---- values as markup -------------------------------------------------------------------

QString number(qreal v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

// Text as the reader reads it back: its own characters, but for the three
// of markup and half a surrogate pair alone (which UTF-8 cannot hold: a
// character reference can).
QString escapeText(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default:
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += c;
                out += text[++i];
            } else if (c.isSurrogate()) {
                out += QLatin1String("&#x") + QString::number(c.unicode(), 16) + QLatin1Char(';');
            } else {
                out += c;
            }
            break;
        }
    }
    return out;
}

QString escapeAttribute(const QString& value)
{
    QString out = escapeText(value);
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

// A colour as the reader reads it back: #rrggbb, #aarrggbb where it is not
// opaque; a colour that is not valid as a name the reader knows no colour of
// (which it reads as a colour that is not valid; "none" it reads as none).
QString colorCss(const QColor& c)
{
    if (!c.isValid())
        return QStringLiteral("invalid");
    return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
}

// A brush as a colour; false for a brush no colour is (none, a gradient, a
// pattern, a picture), which the reader reads from no markup.
bool brushColor(const QBrush& b, QString* out)
{
    if (b.style() != Qt::SolidPattern)
        return false;
    *out = colorCss(b.color());
    return true;
}

// A background picture by its name, as the reader reads it back.
QString pictureCss(const QString& url) { return QLatin1String("url(") + url + QLatin1Char(')'); }

QString familyCss(const QString& family)
{
    if (!family.contains(QLatin1Char('\'')))
        return QLatin1Char('\'') + family + QLatin1Char('\'');
    return QLatin1Char('"') + family + QLatin1Char('"');
}

// A length the reader reads in whole pixels (margins, paddings, cell
// borders), rounded as it rounds.
QString pixels(qreal v) { return QString::number(qRound(v)) + QLatin1String("px"); }

// A width or height as the reader reads it: a number of pixels or a
// percentage; empty for none.
QString lengthAttribute(const QTextLength& l)
{
    if (l.type() == QTextLength::FixedLength)
        return number(l.rawValue());
    if (l.type() == QTextLength::PercentageLength)
        return number(l.rawValue()) + QLatin1Char('%');
    return QString();
}

const char* borderStyleName(int s)
{
    static const char* const names[] = {"none",         "dotted", "dashed", "solid", "double", "dot-dash",
                                        "dot-dot-dash", "groove", "ridge",  "inset", "outset"};
    return s >= 0 && s <= 10 ? names[s] : nullptr;
}

const QHash<int, QString>& listStyleNames()
{
    static const QHash<int, QString> names{{QTextListFormat::ListStyleUndefined, QStringLiteral("none")},
                                           {QTextListFormat::ListDisc, QStringLiteral("disc")},
                                           {QTextListFormat::ListCircle, QStringLiteral("circle")},
                                           {QTextListFormat::ListSquare, QStringLiteral("square")},
                                           {QTextListFormat::ListDecimal, QStringLiteral("decimal")},
                                           {QTextListFormat::ListLowerAlpha, QStringLiteral("lower-alpha")},
                                           {QTextListFormat::ListUpperAlpha, QStringLiteral("upper-alpha")},
                                           {QTextListFormat::ListLowerRoman, QStringLiteral("lower-roman")},
                                           {QTextListFormat::ListUpperRoman, QStringLiteral("upper-roman")}};
    return names;
}

QString pageBreak(int policy, QTextFormat::PageBreakFlag flag)
{
    return policy & flag ? QStringLiteral("always") : QStringLiteral("auto");
}

// ---- elements --------------------------------------------------------------------------

// An element as the writer writes it: its name, attributes and the
// declarations of its style (in order: a later one wins).
struct Element {
    Element() = default;
    explicit Element(QString elementName) : name(std::move(elementName)) {}

    QString name;
    QList<QPair<QString, QString>> attributes;
    QList<QPair<QString, QString>> style;

    void attribute(const QString& a, const QString& v) { attributes.append({a, v}); }
    void declare(const QString& property, const QString& value) { style.append({property, value}); }
    bool empty() const { return attributes.isEmpty() && style.isEmpty(); }
    bool operator==(const Element&) const = default;
    bool declares(const QString& property) const
    {
        return std::any_of(style.cbegin(), style.cend(), [&](const auto& d) { return d.first == property; });
    }

    QString open() const
    {
        QString out = QLatin1Char('<') + name;
        for (const auto& [a, v] : attributes)
            out += QLatin1Char(' ') + a + QLatin1String("=\"") + escapeAttribute(v) + QLatin1Char('"');
        if (!style.isEmpty()) {
            QStringList declarations;
            for (const auto& [p, v] : style)
                declarations.append(p + QLatin1Char(':') + v);
            out += QLatin1String(" style=\"") + escapeAttribute(declarations.join(QLatin1String("; ")))
                   + QLatin1Char('"');
        }
        out += QLatin1Char('>');
        return out;
    }
    QString openClosed() const { return open().chopped(1) + QLatin1String(" />"); }
    QString close() const { return QLatin1String("</") + name + QLatin1Char('>'); }
};

// Elements around an inner part, outer to inner.
QString wrapped(const QList<Element>& around, const QString& inner)
{
    QString out;
    for (const Element& e : around)
        out += e.open();
    out += inner;
    for (qsizetype i = around.size() - 1; i >= 0; --i)
        out += around[i].close();
    return out;
}

// ---- the reader's markup for letter formats -------------------------------------------
//
// Qt's reader (QTextDocument::setHtml, as ReadZoneRichText calls it) gives
// the letters in an element the format the element's style and attributes
// set, over what they inherit from the elements around them. The writer
// writes each run of letters in elements of its own, inside elements that
// give them nothing they do not write over, and each property of the run's
// format as the markup of this table, which the reader reads back as that
// property alone. What the table
// has no markup for (a face's stretch, hinting or style strategy, an
// outline, a baseline offset, brushes other than one colour...) is not
// written; reading the written text back tells it (WriteZoneRichText).
//
// A run is written in up to four elements, outer to inner, where within one
// element the reader would let one declaration undo another:
//   <a>      a link (the reader gives a link's letters a colour and an
//            underline, which the elements inside it write over);
//   <font>   a size relative to the text's beyond the steps CSS names;
//   <span>   (outer) the size in pixels or points that the other size of
//            the run lies over (the inner one is the one its font takes), and
//            "none" of the lines over and through the letters under an
//            underline of another style;
//   <span>   every other property.
struct RunElements {
    Element link{QStringLiteral("a")};
    Element step{QStringLiteral("font")};
    Element outer{QStringLiteral("span")};
    Element run{QStringLiteral("span")};
    bool linked = false;
    QStringList anchorNames; // the reader gives the names of empty <a name> before the run to its first letter

    bool operator==(const RunElements&) const = default;

    // The elements of a run, outer to inner.
    QList<const Element*> used() const
    {
        QList<const Element*> out;
        if (linked)
            out.append(&link);
        for (const Element* e : {&step, &outer, &run})
            if (!e->empty())
                out.append(e);
        return out;
    }
    // The outer elements, which a paragraph's element can only be written in.
    QList<Element> around() const
    {
        QList<Element> out;
        for (const Element* e : used())
            if (e != &run)
                out.append(*e);
        return out;
    }
};

struct CharMarkup {
    QList<int> properties; // written, and read back, together
    const char* markup;    // for the record
    std::function<void(const QTextCharFormat&, RunElements&)> write;
};

bool has(const QTextFormat& f, int p) { return f.hasProperty(p); }

// The letter spacing in em that the reader reads back as `percent` (it
// reads (em + 1) * 100); empty when none does.
QString spacingEm(qreal percent)
{
    const double em = percent / 100.0 - 1.0;
    for (const double candidate : {em, std::nextafter(em, 1e9), std::nextafter(em, -1e9)}) {
        const QString text = QString::number(candidate, 'g', 17);
        if ((text.toDouble() + 1.0) * 100 == percent)
            return text + QLatin1String("em");
    }
    return QString();
}

QString underlineStyleName(int style)
{
    switch (style) {
    case QTextCharFormat::NoUnderline: return QStringLiteral("none");
    case QTextCharFormat::SingleUnderline: return QStringLiteral("solid");
    case QTextCharFormat::DashUnderline: return QStringLiteral("dashed");
    case QTextCharFormat::DotLine: return QStringLiteral("dotted");
    case QTextCharFormat::DashDotLine: return QStringLiteral("dot-dash");
    case QTextCharFormat::DashDotDotLine: return QStringLiteral("dot-dot-dash");
    case QTextCharFormat::WaveUnderline: return QStringLiteral("wave");
    default: return QString();
    }
}

const QList<CharMarkup>& charMarkup()
{
    static const QList<CharMarkup> table = {
        {{QTextFormat::FontFamilies}, "font-family:'A','B'",
         [](const QTextCharFormat& f, RunElements& e) {
             QStringList families;
             for (const QString& family : f.fontFamilies().toStringList())
                 families.append(familyCss(family));
             if (!families.isEmpty())
                 e.run.declare(QStringLiteral("font-family"), families.join(QLatin1Char(',')));
         }},
        // Points as a real number; pixels as a whole number. A run has both
        // only by inheriting one and setting the other, and its font takes
        // the one its format holds after the other (the reader adds the size
        // an element sets after those it inherits, or in the place of an
        // inherited one of the same unit): where it has both, the size its
        // font takes is written inner, the other outer, so that the reader
        // sets it after the other again.
        {{QTextFormat::FontPointSize, QTextFormat::FontPixelSize}, "font-size:Xpt; font-size:Npx",
         [](const QTextCharFormat& f, RunElements& e) {
             const QString pt = number(f.fontPointSize()) + QLatin1String("pt");
             const QString px = QString::number(f.intProperty(QTextFormat::FontPixelSize)) + QLatin1String("px");
             const bool points = has(f, QTextFormat::FontPointSize), pixels = has(f, QTextFormat::FontPixelSize);
             if (points && pixels) {
                 const bool pixelsWin = f.font().pointSizeF() <= 0;
                 e.outer.declare(QStringLiteral("font-size"), pixelsWin ? pt : px);
                 e.run.declare(QStringLiteral("font-size"), pixelsWin ? px : pt);
             } else {
                 e.run.declare(QStringLiteral("font-size"), points ? pt : px);
             }
         }},
        {{QTextFormat::FontSizeAdjustment}, "font-size:small|medium|large|x-large|xx-large; <font size=\"+n\">",
         [](const QTextCharFormat& f, RunElements& e) {
             static const char* const steps[] = {"small", "medium", "large", "x-large", "xx-large"};
             const int a = f.intProperty(QTextFormat::FontSizeAdjustment);
             if (a >= -1 && a <= 3)
                 e.run.declare(QStringLiteral("font-size"), QLatin1String(steps[a + 1]));
             else
                 e.step.attribute(QStringLiteral("size"), (a >= 0 ? QLatin1String("+") : QLatin1String()) + QString::number(a));
         }},
        {{QTextFormat::FontWeight}, "font-weight:N",
         [](const QTextCharFormat& f, RunElements& e) {
             e.run.declare(QStringLiteral("font-weight"), QString::number(f.intProperty(QTextFormat::FontWeight)));
         }},
        {{QTextFormat::FontItalic}, "font-style:italic|normal",
         [](const QTextCharFormat& f, RunElements& e) {
             e.run.declare(QStringLiteral("font-style"), f.fontItalic() ? QStringLiteral("italic") : QStringLiteral("normal"));
         }},
        // The lines: "text-decoration" sets the lines it names, "none" all
        // three to none; "text-underline-style" sets the underline alone.
        // Either sets FontUnderline with the underline's style.
        {{QTextFormat::TextUnderlineStyle, QTextFormat::FontUnderline, QTextFormat::FontOverline, QTextFormat::FontStrikeOut},
         "text-decoration:none underline overline line-through; text-underline-style:solid|dashed|...",
         [](const QTextCharFormat& f, RunElements& e) {
             const bool over = has(f, QTextFormat::FontOverline), through = has(f, QTextFormat::FontStrikeOut);
             const bool underline = has(f, QTextFormat::TextUnderlineStyle);
             const int style = f.intProperty(QTextFormat::TextUnderlineStyle);
             const QString styleName = underlineStyleName(style);
             if ((over && !f.fontOverline()) || (through && !f.fontStrikeOut())) {
                 QStringList lines{QStringLiteral("none")};
                 if (f.fontOverline())
                     lines.append(QStringLiteral("overline"));
                 if (f.fontStrikeOut())
                     lines.append(QStringLiteral("line-through"));
                 const bool plain = style == QTextCharFormat::NoUnderline || style == QTextCharFormat::SingleUnderline;
                 if (style == QTextCharFormat::SingleUnderline)
                     lines.append(QStringLiteral("underline"));
                 (plain ? e.run : e.outer).declare(QStringLiteral("text-decoration"), lines.join(QLatin1Char(' ')));
                 if (!plain && !styleName.isEmpty())
                     e.run.declare(QStringLiteral("text-underline-style"), styleName);
                 return;
             }
             QStringList lines;
             if (over)
                 lines.append(QStringLiteral("overline"));
             if (through)
                 lines.append(QStringLiteral("line-through"));
             if (!lines.isEmpty())
                 e.run.declare(QStringLiteral("text-decoration"), lines.join(QLatin1Char(' ')));
             if (underline && !styleName.isEmpty())
                 e.run.declare(QStringLiteral("text-underline-style"), styleName);
         }},
        {{QTextFormat::FontCapitalization}, "font-variant:normal|small-caps; text-transform:uppercase|lowercase",
         [](const QTextCharFormat& f, RunElements& e) {
             switch (f.fontCapitalization()) {
             case QFont::MixedCase: e.run.declare(QStringLiteral("font-variant"), QStringLiteral("normal")); break;
             case QFont::SmallCaps: e.run.declare(QStringLiteral("font-variant"), QStringLiteral("small-caps")); break;
             case QFont::AllUppercase: e.run.declare(QStringLiteral("text-transform"), QStringLiteral("uppercase")); break;
             case QFont::AllLowercase: e.run.declare(QStringLiteral("text-transform"), QStringLiteral("lowercase")); break;
             default: break; // capitals for each word: no markup
             }
         }},
        // Read back only together: pixels as absolute spacing, em as a percentage.
        {{QTextFormat::FontLetterSpacing, QTextFormat::FontLetterSpacingType}, "letter-spacing:Xpx|Yem",
         [](const QTextCharFormat& f, RunElements& e) {
             const qreal v = f.fontLetterSpacing();
             if (f.fontLetterSpacingType() == QFont::AbsoluteSpacing)
                 e.run.declare(QStringLiteral("letter-spacing"), number(v) + QLatin1String("px"));
             else if (const QString em = spacingEm(v); !em.isEmpty())
                 e.run.declare(QStringLiteral("letter-spacing"), em);
         }},
        {{QTextFormat::FontWordSpacing}, "word-spacing:Xpx",
         [](const QTextCharFormat& f, RunElements& e) {
             e.run.declare(QStringLiteral("word-spacing"), number(f.fontWordSpacing()) + QLatin1String("px"));
         }},
        {{QTextFormat::FontKerning}, "font-kerning:normal|none",
         [](const QTextCharFormat& f, RunElements& e) {
             e.run.declare(QStringLiteral("font-kerning"), f.fontKerning() ? QStringLiteral("normal") : QStringLiteral("none"));
         }},
        {{QTextFormat::ForegroundBrush}, "color:#rrggbb",
         [](const QTextCharFormat& f, RunElements& e) {
             if (QString c; brushColor(f.foreground(), &c))
                 e.run.declare(QStringLiteral("color"), c);
         }},
        // A picture's name without its brush (which letters inherit from
        // the element whose picture the reader gave the frame it made of
        // it, the body's or a table's) paints nothing: written, it would
        // paint the picture behind them.
        {{QTextFormat::BackgroundBrush, QTextFormat::BackgroundImageUrl}, "background-color:#rrggbb; background-image:url(u)",
         [](const QTextCharFormat& f, RunElements& e) {
             const QString url = f.stringProperty(QTextFormat::BackgroundImageUrl);
             if (!has(f, QTextFormat::BackgroundBrush))
                 return;
             if (f.background().style() == Qt::TexturePattern && !url.isEmpty())
                 e.run.declare(QStringLiteral("background-image"), pictureCss(url));
             else if (QString c; brushColor(f.background(), &c))
                 e.run.declare(QStringLiteral("background-color"), c);
         }},
        {{QTextFormat::TextUnderlineColor}, "text-decoration-color:#rrggbb",
         [](const QTextCharFormat& f, RunElements& e) {
             e.run.declare(QStringLiteral("text-decoration-color"), colorCss(f.underlineColor()));
         }},
        {{QTextFormat::TextVerticalAlignment}, "vertical-align:baseline|sub|super|middle|top|bottom",
         [](const QTextCharFormat& f, RunElements& e) {
             static const QHash<int, QString> names{{QTextCharFormat::AlignNormal, QStringLiteral("baseline")},
                                                    {QTextCharFormat::AlignSubScript, QStringLiteral("sub")},
                                                    {QTextCharFormat::AlignSuperScript, QStringLiteral("super")},
                                                    {QTextCharFormat::AlignMiddle, QStringLiteral("middle")},
                                                    {QTextCharFormat::AlignTop, QStringLiteral("top")},
                                                    {QTextCharFormat::AlignBottom, QStringLiteral("bottom")}};
             if (const auto it = names.constFind(f.intProperty(QTextFormat::TextVerticalAlignment)); it != names.constEnd())
                 e.run.declare(QStringLiteral("vertical-align"), *it);
         }},
        {{QTextFormat::TextToolTip}, "title=\"t\"",
         [](const QTextCharFormat& f, RunElements& e) { e.run.attribute(QStringLiteral("title"), f.toolTip()); }},
        // <a href> also gives its letters the link's colour and an
        // underline, which the run writes over; <a> alone is a link
        // without an address.
        {{QTextFormat::IsAnchor, QTextFormat::AnchorHref}, "<a href=\"h\">",
         [](const QTextCharFormat& f, RunElements& e) {
             e.linked = true;
             if (const QString href = f.anchorHref(); !href.isEmpty())
                 e.link.attribute(QStringLiteral("href"), href);
         }},
        {{QTextFormat::AnchorName}, "<a name=\"n\"></a> before the run; a picture's <img id=\"n\">",
         [](const QTextCharFormat& f, RunElements& e) { e.anchorNames = f.anchorNames(); }},
        // A picture's own properties are written by its <img> (picture()).
    };
    return table;
}

RunElements runElements(const QTextCharFormat& f)
{
    RunElements e;
    for (const CharMarkup& m : charMarkup())
        if (std::any_of(m.properties.cbegin(), m.properties.cend(), [&](int p) { return f.hasProperty(p); }))
            m.write(f, e);
    return e;
}

// ---- the reader's markup for paragraph formats -----------------------------------------

bool isEmptyParagraph(const QTextBlock& b) { return b.length() == 1; }

// What an element passes on to the paragraph elements in it, which they
// must write over where they hold otherwise.
struct Inherited {
    std::optional<int> alignment;
    std::optional<int> direction;
    bool nonBreakable = false; // "white-space:pre"; else the body's "pre-wrap"
    // The element gives the paragraph elements in it its background (a
    // cell's <td> that declares one: the reader gives it to each paragraph
    // element in the cell, and to its letters).
    bool background = false;
};

// The alignment as markup: align="left|right" (absolute), align="center"
// (centred horizontally), align="justify", text-align:left|right (to the
// direction), text-align:center (centred both ways).
void writeAlignment(int a, Element& e)
{
    switch (a) {
    case int(Qt::AlignLeft | Qt::AlignAbsolute): e.attribute(QStringLiteral("align"), QStringLiteral("left")); break;
    case int(Qt::AlignRight | Qt::AlignAbsolute): e.attribute(QStringLiteral("align"), QStringLiteral("right")); break;
    case int(Qt::AlignHCenter): e.attribute(QStringLiteral("align"), QStringLiteral("center")); break;
    case int(Qt::AlignJustify): e.attribute(QStringLiteral("align"), QStringLiteral("justify")); break;
    case int(Qt::AlignLeft): e.declare(QStringLiteral("text-align"), QStringLiteral("left")); break;
    case int(Qt::AlignRight): e.declare(QStringLiteral("text-align"), QStringLiteral("right")); break;
    case int(Qt::AlignCenter): e.declare(QStringLiteral("text-align"), QStringLiteral("center")); break;
    default: break; // no markup
    }
}

// The direction as "dir", over the one the element inherits ("ltr" as none).
void writeDirection(const QTextBlockFormat& f, const Inherited& in, Element& e)
{
    if (f.hasProperty(QTextFormat::LayoutDirection) && f.layoutDirection() != Qt::LayoutDirectionAuto)
        e.attribute(QStringLiteral("dir"),
                    f.layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"));
    else if (in.direction && !f.hasProperty(QTextFormat::LayoutDirection))
        e.attribute(QStringLiteral("dir"), QStringLiteral("ltr"));
}

// The element a paragraph's formats are written on, for what it makes of margins.
enum class BlockElement {
    Paragraph, // <div>, <p>, <li>: all four margins
    Cell,      // <td>: top and bottom (the cell's first paragraph's left and right are none)
};

struct BlockMarkup {
    QList<int> properties;
    const char* markup;
    std::function<void(const QTextBlockFormat&, BlockElement, const Inherited&, Element&)> write;
};

const QList<BlockMarkup>& blockMarkup()
{
    static const QList<BlockMarkup> table = {
        {{QTextFormat::BlockTopMargin, QTextFormat::BlockRightMargin, QTextFormat::BlockBottomMargin,
          QTextFormat::BlockLeftMargin},
         "margin:Tpx Rpx Bpx Lpx (whole pixels)",
         [](const QTextBlockFormat& f, BlockElement where, const Inherited&, Element& e) {
             if (where == BlockElement::Cell) {
                 e.declare(QStringLiteral("margin-top"), pixels(f.topMargin()));
                 e.declare(QStringLiteral("margin-bottom"), pixels(f.bottomMargin()));
                 return;
             }
             e.declare(QStringLiteral("margin"), pixels(f.topMargin()) + QLatin1Char(' ') + pixels(f.rightMargin())
                                                     + QLatin1Char(' ') + pixels(f.bottomMargin()) + QLatin1Char(' ')
                                                     + pixels(f.leftMargin()));
         }},
        {{QTextFormat::BlockIndent}, "-qt-block-indent:N",
         [](const QTextBlockFormat& f, BlockElement, const Inherited&, Element& e) {
             e.declare(QStringLiteral("-qt-block-indent"), QString::number(f.indent()));
         }},
        {{QTextFormat::TextIndent}, "text-indent:Xpx",
         [](const QTextBlockFormat& f, BlockElement, const Inherited&, Element& e) {
             e.declare(QStringLiteral("text-indent"), number(f.textIndent()) + QLatin1String("px"));
         }},
        {{QTextFormat::LineHeight, QTextFormat::LineHeightType},
         "line-height:X% (proportional); line-height:Xpx (at least); -qt-line-height-type:fixed|line-distance|single",
         [](const QTextBlockFormat& f, BlockElement, const Inherited&, Element& e) {
             const QString h = number(f.lineHeight());
             switch (f.lineHeightType()) {
             case QTextBlockFormat::ProportionalHeight:
                 e.declare(QStringLiteral("line-height"), h + QLatin1Char('%'));
                 break;
             case QTextBlockFormat::MinimumHeight:
                 e.declare(QStringLiteral("line-height"), h + QLatin1String("px"));
                 break;
             case QTextBlockFormat::FixedHeight:
             case QTextBlockFormat::LineDistanceHeight:
             case QTextBlockFormat::SingleHeight:
                 e.declare(QStringLiteral("line-height"), h + QLatin1String("px"));
                 e.declare(QStringLiteral("-qt-line-height-type"),
                           f.lineHeightType() == QTextBlockFormat::FixedHeight          ? QStringLiteral("fixed")
                           : f.lineHeightType() == QTextBlockFormat::LineDistanceHeight ? QStringLiteral("line-distance")
                                                                                        : QStringLiteral("single"));
                 break;
             default: break;
             }
         }},
        {{QTextFormat::BlockNonBreakableLines}, "white-space:pre",
         [](const QTextBlockFormat& f, BlockElement, const Inherited& in, Element& e) {
             if (f.nonBreakableLines() && !in.nonBreakable)
                 e.declare(QStringLiteral("white-space"), QStringLiteral("pre"));
         }},
        {{QTextFormat::BlockAlignment}, "align=\"left|right|center|justify\"; text-align:left|right|center",
         [](const QTextBlockFormat& f, BlockElement, const Inherited&, Element& e) {
             writeAlignment(f.intProperty(QTextFormat::BlockAlignment), e);
         }},
        {{QTextFormat::LayoutDirection}, "dir=\"ltr|rtl\"",
         [](const QTextBlockFormat& f, BlockElement, const Inherited& in, Element& e) { writeDirection(f, in, e); }},
        // The paragraph's element gives its background to its letter format too.
        {{QTextFormat::BackgroundBrush}, "background-color:#rrggbb",
         [](const QTextBlockFormat& f, BlockElement, const Inherited&, Element& e) {
             if (QString c; brushColor(f.background(), &c))
                 e.declare(QStringLiteral("background-color"), c);
         }},
        {{QTextFormat::PageBreakPolicy}, "page-break-before:always|auto; page-break-after:always|auto",
         [](const QTextBlockFormat& f, BlockElement, const Inherited&, Element& e) {
             const int p = f.intProperty(QTextFormat::PageBreakPolicy);
             e.declare(QStringLiteral("page-break-before"), pageBreak(p, QTextFormat::PageBreak_AlwaysBefore));
             e.declare(QStringLiteral("page-break-after"), pageBreak(p, QTextFormat::PageBreak_AlwaysAfter));
         }},
        // A list item's own mark, on its <li> (a paragraph outside a list draws none).
        {{QTextFormat::ListStyle}, "<li style=\"list-style-type:none|disc|...\">",
         [](const QTextBlockFormat& f, BlockElement, const Inherited&, Element& e) {
             if (e.name != QLatin1String("li"))
                 return;
             const auto it = listStyleNames().constFind(f.intProperty(QTextFormat::ListStyle));
             if (it != listStyleNames().constEnd())
                 e.declare(QStringLiteral("list-style-type"), *it);
         }},
        {{QTextFormat::BlockMarker}, "<li class=\"checked|unchecked\">",
         [](const QTextBlockFormat& f, BlockElement, const Inherited&, Element& e) {
             if (e.name == QLatin1String("li") && f.marker() != QTextBlockFormat::MarkerType::NoMarker)
                 e.attribute(QStringLiteral("class"), f.marker() == QTextBlockFormat::MarkerType::Checked
                                                          ? QStringLiteral("checked")
                                                          : QStringLiteral("unchecked"));
         }},
        // Written by the elements around the paragraph: the list it is an
        // item of (<ul>, <ol>) and the rule it draws (<hr>). Headings,
        // quotes and code, which draw nothing of their own, have markup only
        // together with sizes, margins and faces: not written.
    };
    return table;
}

// The paragraph's format as the declarations of element e, over what e inherits.
void writeBlockFormat(const QTextBlockFormat& f, BlockElement where, const Inherited& in, Element& e)
{
    for (const BlockMarkup& m : blockMarkup())
        if (std::any_of(m.properties.cbegin(), m.properties.cend(), [&](int p) { return f.hasProperty(p); }))
            m.write(f, where, in, e);
    // What e would inherit otherwise, as the paragraph's none.
    if (in.alignment && !f.hasProperty(QTextFormat::BlockAlignment))
        e.declare(QStringLiteral("text-align"), QStringLiteral("left"));
    if (!f.hasProperty(QTextFormat::LayoutDirection))
        writeDirection(f, in, e);
    if (in.nonBreakable && !f.nonBreakableLines())
        e.declare(QStringLiteral("white-space"), QStringLiteral("pre-wrap"));
    // A background no colour gives (none, which the reader reads back from
    // "transparent" as a colour that paints nothing).
    if (QString c; in.background && !(f.hasProperty(QTextFormat::BackgroundBrush) && brushColor(f.background(), &c)))
        e.declare(QStringLiteral("background-color"), QStringLiteral("transparent"));
}

// A paragraph's letter format (of its empty lines, of a list item's mark, of
// a cell) as the paragraph's element is to give it: without what belongs to
// the table or frame it is in or after, and what a cell's own element
// writes. The paragraph's element gives its background to the paragraph
// too: the letter format's (which draws only as a cell's) is written only
// where it is the paragraph's (`paragraph`; null for a cell's).
QTextCharFormat paragraphLetters(QTextCharFormat f, const QTextBlockFormat* paragraph)
{
    const QMap<int, QVariant> all = f.properties();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (it.key() == QTextFormat::ObjectIndex || it.key() == QTextFormat::ObjectType
            || (it.key() >= QTextFormat::TableCellTopPadding && it.key() <= QTextFormat::TableCellRightBorderBrush)
            || it.key() == QTextFormat::TableCellRowSpan || it.key() == QTextFormat::TableCellColumnSpan)
            f.clearProperty(it.key());
    if (paragraph && f.hasProperty(QTextFormat::BackgroundBrush) && f.background() != paragraph->background())
        f.clearProperty(QTextFormat::BackgroundBrush);
    return f;
}

// The letter format as declarations of the paragraph's element, and the
// elements around it for what one element cannot hold (`around`; null where
// the element cannot be written in others).
void writeBlockCharFormat(const QTextCharFormat& letters, Element& e, QList<Element>* around)
{
    RunElements r = runElements(letters);
    if (around) {
        around->append(r.around());
    } else if (const auto outer = std::find_if(r.outer.style.cbegin(), r.outer.style.cend(),
                                               [](const auto& d) { return d.first == QLatin1String("font-size"); });
               outer != r.outer.style.cend()) {
        // Of two sizes, the element gives the one its letters' own elements
        // set the other after: a size it gave first the reader would keep
        // first, whatever they set.
        for (auto& d : r.run.style)
            if (d.first == QLatin1String("font-size"))
                d.second = outer->second;
    }
    e.style.append(r.run.style);
    e.attributes.append(r.run.attributes);
}

// Whether a format names every property of `letters` (but its background,
// which an element gives its paragraph): written in an element that gives
// `letters`, its own declarations write each of them over.
bool namesEvery(const QTextCharFormat& f, const QTextCharFormat& letters)
{
    const QMap<int, QVariant> all = letters.properties();
    for (auto p = all.cbegin(); p != all.cend(); ++p)
        if (p.key() != QTextFormat::BackgroundBrush && !f.hasProperty(p.key()))
            return false;
    return true;
}

// The same for every run of letters of a paragraph.
bool lettersNameEvery(const QTextBlock& b, const QTextCharFormat& letters)
{
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
        if (!namesEvery(it.fragment().charFormat(), letters))
            return false;
    return true;
}

// Whether the paragraph's letters may be written in its element, which
// gives them its letter format (but its background): where each of them
// names every property of it, their own declarations write it over.
bool lettersMayInherit(const QTextCharFormat& letters, const QTextBlock& b)
{
    return runElements(letters).around().isEmpty() && !isEmptyParagraph(b) && lettersNameEvery(b, letters);
}

// Whether a run of letters is what the reader makes of the letters after a
// named one in one text: it gives the names of empty <a name> before a
// text to its first letter alone, with a link's mark, and the rest of the
// text its element's format without that mark. Written after the named
// letter in one text, they read back as the two runs they are.
bool restOfNamedText(const QTextFragment& named, const QTextFragment& rest)
{
    const QTextCharFormat f = named.charFormat();
    if (named.length() != 1 || f.anchorNames().isEmpty() || f.isImageFormat() || rest.charFormat().isImageFormat()
        || named.text() == QChar::LineSeparator || rest.text().contains(QChar::LineSeparator))
        return false;
    QTextCharFormat element = f;
    element.clearProperty(QTextFormat::AnchorName);
    element.clearProperty(QTextFormat::IsAnchor);
    return element.properties() == rest.charFormat().properties();
}

// ---- lists, tables, cells -------------------------------------------------------------

Element listElement(const QTextListFormat& f)
{
    const int style = f.style();
    const bool numbered = style <= QTextListFormat::ListDecimal && style >= QTextListFormat::ListUpperRoman;
    Element e{numbered ? QStringLiteral("ol") : QStringLiteral("ul")};
    // A list's top margin goes to its first item, its bottom margin to its
    // last, its left and right margins to all: none, the items have their own.
    e.declare(QStringLiteral("margin"), QStringLiteral("0px"));
    if (const auto it = listStyleNames().constFind(style); it != listStyleNames().constEnd())
        e.declare(QStringLiteral("list-style-type"), *it);
    e.declare(QStringLiteral("-qt-list-indent"), QString::number(f.indent()));
    auto quoted = [](QString s) {
        s.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QLatin1Char('"') + s + QLatin1Char('"');
    };
    if (f.hasProperty(QTextFormat::ListNumberPrefix))
        e.declare(QStringLiteral("-qt-list-number-prefix"), quoted(f.numberPrefix()));
    if (f.hasProperty(QTextFormat::ListNumberSuffix))
        e.declare(QStringLiteral("-qt-list-number-suffix"), quoted(f.numberSuffix()));
    return e;
}

// The name of the picture a frame's background paints: the reader gives
// the picture of an element it makes a frame of (the body, a table) to the
// frame, and its name alone to the letters in it. The first such name in
// the frame whose picture, as the document reads it, is the one the frame
// paints; empty when none is.
QString framePicture(const QTextDocument& doc, const QTextFrame* frame)
{
    const QBrush brush = frame->frameFormat().background();
    if (brush.style() != Qt::TexturePattern)
        return QString();
    QSet<QString> tried;
    for (QTextBlock b = doc.findBlock(frame->firstPosition()); b.isValid() && b.position() <= frame->lastPosition();
         b = b.next()) {
        QList<QTextCharFormat> formats{b.charFormat()};
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
            formats.append(it.fragment().charFormat());
        for (const QTextCharFormat& f : std::as_const(formats)) {
            const QString url = f.stringProperty(QTextFormat::BackgroundImageUrl);
            if (url.isEmpty() || tried.contains(url))
                continue;
            tried.insert(url);
            if (doc.resource(QTextDocument::ImageResource, QUrl(url)).value<QImage>() == brush.textureImage())
                return url;
        }
    }
    return QString();
}

// A frame's background: a colour, or its picture by name (`picture`,
// framePicture); a brush of neither the reader reads from no markup.
void writeFrameBackground(const QTextFrameFormat& f, const QString& picture, Element& e)
{
    if (QString c; f.hasProperty(QTextFormat::BackgroundBrush) && brushColor(f.background(), &c))
        e.declare(QStringLiteral("background-color"), c);
    else if (!picture.isEmpty())
        e.declare(QStringLiteral("background-image"), pictureCss(picture));
}

// A table's or another frame's format as <table>. `listDepth`: the lists it
// is written in (the reader adds 40 pixels of left margin for each);
// `inherited`: what it takes from the element it is in; `picture`: the name
// of its background's picture.
Element tableElement(const QTextFrameFormat& f, bool table, int listDepth, const Inherited& inherited,
                     const QString& picture)
{
    Element e{QStringLiteral("table")};
    if (!table)
        e.declare(QStringLiteral("-qt-table-type"), QStringLiteral("frame"));
    // Whole pixels; where all four are one, the reader sets FrameMargin too.
    e.declare(QStringLiteral("margin"), pixels(f.topMargin()) + QLatin1Char(' ') + pixels(f.rightMargin())
                                            + QLatin1Char(' ') + pixels(f.bottomMargin()) + QLatin1Char(' ')
                                            + pixels(f.leftMargin() - listDepth * 40));
    e.attribute(QStringLiteral("border"), number(f.border()));
    QString c;
    if (f.hasProperty(QTextFormat::FrameBorderBrush) && brushColor(f.borderBrush(), &c))
        e.attribute(QStringLiteral("bordercolor"), c);
    if (f.hasProperty(QTextFormat::FrameBorderStyle))
        if (const char* name = borderStyleName(f.borderStyle()))
            e.declare(QStringLiteral("border-style"), QLatin1String(name));
    if (const QString w = lengthAttribute(f.width()); !w.isEmpty())
        e.attribute(QStringLiteral("width"), w);
    if (const QString h = lengthAttribute(f.height()); !h.isEmpty())
        e.attribute(QStringLiteral("height"), h);
    if (f.position() == QTextFrameFormat::FloatLeft)
        e.declare(QStringLiteral("float"), QStringLiteral("left"));
    else if (f.position() == QTextFrameFormat::FloatRight)
        e.declare(QStringLiteral("float"), QStringLiteral("right"));
    if (f.hasProperty(QTextFormat::PageBreakPolicy)) {
        const int p = f.intProperty(QTextFormat::PageBreakPolicy);
        e.declare(QStringLiteral("page-break-before"), pageBreak(p, QTextFormat::PageBreak_AlwaysBefore));
        e.declare(QStringLiteral("page-break-after"), pageBreak(p, QTextFormat::PageBreak_AlwaysAfter));
    }
    // Its own direction draws nothing (the layout sets the columns from the
    // left whatever it is), but the reader would pass it on to each
    // paragraph in it: a paragraph of none (laid out in the direction of its
    // letters, as in a table the reader makes for a cell between rows)
    // would take it. Not written: the paragraphs write their own. One that
    // reaches it from the element around it, "ltr" as none.
    if (inherited.direction)
        e.attribute(QStringLiteral("dir"), QStringLiteral("ltr"));
    writeFrameBackground(f, picture, e);
    if (table) {
        const QTextTableFormat tf = f.toTableFormat();
        e.attribute(QStringLiteral("cellspacing"), number(tf.cellSpacing()));
        e.attribute(QStringLiteral("cellpadding"), number(tf.cellPadding()));
        if (tf.borderCollapse())
            e.declare(QStringLiteral("border-collapse"), QStringLiteral("collapse"));
        if (f.hasProperty(QTextFormat::BlockAlignment))
            writeAlignment(f.intProperty(QTextFormat::BlockAlignment), e);
        else if (inherited.alignment)
            e.declare(QStringLiteral("text-align"), QStringLiteral("left")); // as none
    }
    return e;
}

// A cell's own properties (paddings, borders) as declarations of its <td>.
void writeCellFormat(const QTextTableCellFormat& f, Element& e)
{
    struct Side {
        const char* name;
        int padding, width, style, brush;
    };
    static const Side sides[] = {
        {"top", QTextFormat::TableCellTopPadding, QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
         QTextFormat::TableCellTopBorderBrush},
        {"right", QTextFormat::TableCellRightPadding, QTextFormat::TableCellRightBorder,
         QTextFormat::TableCellRightBorderStyle, QTextFormat::TableCellRightBorderBrush},
        {"bottom", QTextFormat::TableCellBottomPadding, QTextFormat::TableCellBottomBorder,
         QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellBottomBorderBrush},
        {"left", QTextFormat::TableCellLeftPadding, QTextFormat::TableCellLeftBorder,
         QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellLeftBorderBrush},
    };
    for (const Side& s : sides) {
        const QString border = QLatin1String("border-") + QLatin1String(s.name);
        if (f.hasProperty(s.padding))
            e.declare(QLatin1String("padding-") + QLatin1String(s.name), pixels(f.doubleProperty(s.padding)));
        if (f.hasProperty(s.width))
            e.declare(border + QLatin1String("-width"), pixels(f.doubleProperty(s.width)));
        if (f.hasProperty(s.style))
            if (const char* name = borderStyleName(f.intProperty(s.style)))
                e.declare(border + QLatin1String("-style"), QLatin1String(name));
        if (QString c; f.hasProperty(s.brush) && brushColor(f.brushProperty(s.brush), &c))
            e.declare(border + QLatin1String("-color"), c);
    }
}

// ---- the document ---------------------------------------------------------------------


// Whether a paragraph has the formats the reader gives the paragraph it
// makes after a table or frame, where no paragraph element sets others.
bool afterFrameFormats(const QTextBlock& b)
{
    if (!b.blockFormat().properties().isEmpty() || b.textList())
        return false;
    QTextCharFormat f = b.charFormat();
    f.clearProperty(QTextFormat::ObjectIndex);
    f.clearProperty(QTextFormat::ObjectType);
    return f.properties().isEmpty();
}

// The writer follows the reader's state as it reads what is written: which
// paragraph the next paragraph element goes into. The reader begins with
// one paragraph, and makes one in each cell and after each table or frame;
// a paragraph element takes the paragraph at hand while it is "open" (no
// letters nor pictures were read into it since it was made or taken) and
// begins a new one otherwise. So the writer writes each paragraph as an
// empty element with its formats (<div>, which passes nothing on to what
// follows it) and its letters after it, or as that element around its
// letters where they name all it gives them; an empty paragraph as a
// closed element followed by an empty inline one, after which the reader
// begins a new paragraph for the next; a list item as <li> around its
// letters; and leaves the paragraph the reader makes after a table or frame
// to its letters where it has the formats the reader gives it.
class Writer {
public:
    explicit Writer(const QTextDocument& doc) : m_doc(doc) {}

    QString html()
    {
        m_out = QStringLiteral("<meta charset=\"utf-8\" />");
        Element body{QStringLiteral("body")};
        // Every blank as written, which the reader collapses otherwise.
        body.declare(QStringLiteral("white-space"), QStringLiteral("pre-wrap"));
        documentFont(body);
        writeFrameBackground(m_doc.rootFrame()->frameFormat(), framePicture(m_doc, m_doc.rootFrame()), body);
        m_out += body.open();
        // The first paragraph element takes the reader's first paragraph,
        // the body lets it take it even as an empty one.
        m_open = true;
        Scope scope;
        scope.items = children(m_doc.rootFrame()->begin());
        scope.root = true;
        content(scope);
        if (!m_endOpen)
            m_out += body.close();
        return m_out;
    }

private:
    // The document's face and size where they are not those the reader's
    // documents have (PrepareZoneDocument): the body gives them every run.
    void documentFont(Element& body)
    {
        QTextDocument reader;
        PrepareZoneDocument(reader);
        const QFont own = reader.defaultFont(), font = m_doc.defaultFont();
        if (font == own && font.families() == own.families())
            return;
        QTextCharFormat f, o;
        f.setFont(font, QTextCharFormat::FontPropertiesAll);
        o.setFont(own, QTextCharFormat::FontPropertiesAll);
        QTextCharFormat differing;
        const QMap<int, QVariant> all = f.properties();
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            if (o.property(it.key()) != it.value())
                differing.setProperty(it.key(), it.value());
        body.style.append(runElements(differing).run.style);
    }

    // A frame's or cell's paragraphs and frames in order.
    struct Item {
        QTextBlock block;
        QTextFrame* frame = nullptr;
    };
    static QList<Item> children(QTextFrame::iterator it)
    {
        QList<Item> out;
        for (; !it.atEnd(); ++it)
            out.append(it.currentFrame() ? Item{QTextBlock(), it.currentFrame()} : Item{it.currentBlock(), nullptr});
        return out;
    }

    // The paragraphs and frames of the document, a cell or a frame, written
    // in the element that holds them.
    struct Scope {
        QList<Item> items;
        Inherited inherited;
        bool cell = false;          // the first paragraph's letter format is the cell's format
        bool firstWritten = false;  // <td> wrote the first paragraph's formats
        bool keepOpenAtEnd = false; // the reader's paragraph after the table is to take a paragraph element
        bool root = false;          // nothing follows the last paragraph (else the next cell, or the paragraph after the table)
        QList<QPair<QString, QString>> given; // what the element gives the letters of the first paragraph
    };

    void content(Scope& scope)
    {
        // Lists are open from their first item to their last (the items of
        // one <ul> are those of one list), paragraphs between them written in them.
        QHash<const QTextList*, qsizetype> lastItem;
        for (qsizetype i = 0; i < scope.items.size(); ++i)
            if (!scope.items[i].frame && scope.items[i].block.textList())
                lastItem[scope.items[i].block.textList()] = i;
        QList<QPair<const QTextList*, QString>> open;
        auto closeTo = [&](qsizetype keep) {
            while (open.size() > keep)
                m_out += open.takeLast().second;
        };
        for (qsizetype i = 0; i < scope.items.size(); ++i) {
            while (!open.isEmpty() && lastItem.value(open.last().first, -1) < i)
                closeTo(open.size() - 1);
            const Item& item = scope.items[i];
            if (item.frame) {
                frame(item.frame, int(open.size()), scope.inherited);
                continue;
            }
            const QTextBlock& b = item.block;
            if (const QTextList* list = b.textList()) {
                const auto at = std::find_if(open.cbegin(), open.cend(), [&](const auto& l) { return l.first == list; });
                if (at != open.cend()) {
                    closeTo(at - open.cbegin() + 1);
                } else {
                    const Element e = listElement(list->format());
                    m_out += e.open();
                    open.append({list, e.close()});
                }
            }
            const bool afterFrame = i > 0 && scope.items[i - 1].frame;
            const bool last = i + 1 == scope.items.size();
            const bool beforeFrame = !last && scope.items[i + 1].frame;
            if (i == 0 && scope.firstWritten && b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
                // A rule first in the cell: <td> gave its paragraph the rest
                // (but its background, which the reader gives no rule).
                rule(b, scope.inherited, /*afterElement=*/false);
                if (!isEmptyParagraph(b)) {
                    m_out += QLatin1String("<span style=\"white-space:normal\"> </span>");
                    letters(b);
                }
                continue;
            }
            if ((afterFrame && !m_open) || (i == 0 && scope.firstWritten)) {
                // The reader's paragraph after a frame (its formats as the
                // reader gives it) or the cell's first paragraph, whose <td>
                // wrote its formats: its letters alone.
                letters(b, i == 0 ? scope.given : QList<QPair<QString, QString>>());
                if (i == 0 && scope.firstWritten && isEmptyParagraph(b) && !beforeFrame && !(last && scope.keepOpenAtEnd))
                    closeCellEmpty();
                else if (isEmptyParagraph(b) && !last && !beforeFrame && m_open)
                    closeEmpty();
                continue;
            }
            const qsizetype from = m_out.size();
            paragraph(b, scope.inherited, !open.isEmpty(), scope.cell && i == 0,
                      /*leaveOpen=*/last && scope.keepOpenAtEnd, /*closeAfterEmpty=*/!beforeFrame && !(last && scope.root));
            if (last && scope.root && isEmptyParagraph(b)
                && !b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
                // The reader gives an empty paragraph that ends the text
                // the formats of its element only while the element is
                // open at the end of the file: closed, the last paragraph
                // keeps none (nor its list). Its elements, the lists and
                // the body are left open.
                while (m_out.size() > from && m_out.endsWith(QLatin1Char('>'))) {
                    const qsizetype tag = m_out.lastIndexOf(QLatin1Char('<'));
                    if (tag < from || !QStringView(m_out).mid(tag).startsWith(QLatin1String("</")))
                        break;
                    m_out.truncate(tag);
                }
                m_endOpen = true;
                return;
            }
        }
        closeTo(0);
    }

    // An empty inline element after a closed paragraph element: the reader
    // makes the next paragraph element begin a new paragraph, and the next
    // cell's element give nothing to this one.
    void closeEmpty()
    {
        m_out += QLatin1String("<span></span>");
        m_open = false;
    }

    // The same for an empty paragraph whose formats its cell's <td> wrote:
    // a paragraph element would give it its own margins and the cell's
    // background, so the element closed before the inline one is an empty
    // list, which gives no paragraph anything. Else the next paragraph
    // element would take this paragraph, and the next cell's <td> (or the
    // next row's <tr>) would give it its own paragraph formats in place of
    // those of this cell's <td>.
    void closeCellEmpty()
    {
        m_out += QLatin1String("<ul></ul>");
        closeEmpty();
    }

    void paragraph(const QTextBlock& b, const Inherited& in, bool inList, bool cellFormat, bool leaveOpen,
                   bool closeAfterEmpty)
    {
        const QTextBlockFormat bf = b.blockFormat();
        // A cell's first paragraph's letter format is the cell's: its
        // background is written whatever the paragraph's.
        const QTextBlockFormat* paragraphBackground = cellFormat ? nullptr : &bf;
        const bool empty = isEmptyParagraph(b);
        QTextBlockFormat own = bf;
        if (inList && !b.textList() && !own.hasProperty(QTextFormat::BlockIndent))
            own.setIndent(0); // the reader indents a paragraph among list items as deep as the lists
        if (b.textList()) {
            listItem(b, own, in, paragraphBackground, leaveOpen, closeAfterEmpty);
            return;
        }
        const bool ruled = bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        Element e{empty && !leaveOpen && !ruled ? QStringLiteral("p") : QStringLiteral("div")};
        if (ruled)
            own.clearProperty(QTextFormat::BackgroundBrush); // the rule's
        writeBlockFormat(own, BlockElement::Paragraph, in, e);
        QTextCharFormat letterFormat = paragraphLetters(b.charFormat(), ruled ? nullptr : paragraphBackground);
        // The element would give the paragraph its letters' background too,
        // which <hr> takes as the rule's colour; a rule's letter background
        // draws nothing where it has no letters.
        if (ruled && empty)
            letterFormat.clearProperty(QTextFormat::BackgroundBrush);
        QList<Element> around;
        writeBlockCharFormat(letterFormat, e, &around);
        if (e.name == QLatin1String("p") && !e.declares(QStringLiteral("margin")))
            e.declare(QStringLiteral("margin"), QStringLiteral("0px")); // <p> has margins of its own
        if (!ruled && lettersMayInherit(letterFormat, b) && !(bf.nonBreakableLines() && b.text().contains(QLatin1Char('\r')))) {
            // The letters in the element, which declare only what it does not.
            m_out += e.open();
            m_open = true;
            letters(b, e.style);
            m_out += e.close();
            return;
        }
        m_out += wrapped(around, e.open() + e.close());
        m_open = true;
        if (ruled) {
            rule(b, in, /*afterElement=*/true);
            if (!empty) {
                // The reader begins a new paragraph for letters right after
                // a rule, but not after blanks it drops there.
                m_out += QLatin1String("<span style=\"white-space:normal\"> </span>");
                letters(b);
            }
            return;
        }
        if (!empty)
            letters(b);
        else if (closeAfterEmpty && !leaveOpen)
            closeEmpty();
    }

    // <hr> gives the paragraph at hand its width, top and bottom margins,
    // background and direction (its own, else the one it inherits: the
    // paragraph element before it gave the rest, `afterElement`, with the
    // background of its letters, which draws the rule where the rule's
    // paragraph has none).
    void rule(const QTextBlock& b, const Inherited& in, bool afterElement)
    {
        const QTextBlockFormat bf = b.blockFormat();
        Element hr{QStringLiteral("hr")};
        if (const QString w = lengthAttribute(bf.lengthProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
            !w.isEmpty())
            hr.attribute(QStringLiteral("width"), w);
        hr.declare(QStringLiteral("margin-top"), pixels(bf.topMargin()));
        hr.declare(QStringLiteral("margin-bottom"), pixels(bf.bottomMargin()));
        if (QString c; bf.hasProperty(QTextFormat::BackgroundBrush) && brushColor(bf.background(), &c))
            hr.declare(QStringLiteral("background-color"), c);
        else if (afterElement && b.charFormat().hasProperty(QTextFormat::BackgroundBrush) && !isEmptyParagraph(b))
            hr.declare(QStringLiteral("background-color"), QStringLiteral("transparent")); // over the letter format's
        if (bf.hasProperty(QTextFormat::BlockAlignment))
            writeAlignment(bf.intProperty(QTextFormat::BlockAlignment), hr);
        else if (in.alignment)
            hr.declare(QStringLiteral("text-align"), QStringLiteral("left"));
        writeDirection(bf, in, hr);
        m_out += hr.openClosed();
        m_open = false;
    }

    // A list item: <li> with its paragraph format around its letters, its
    // letter format (its mark's) on an empty element in it, so that the
    // letters take nothing of it. An empty item is an <li> with both.
    void listItem(const QTextBlock& b, QTextBlockFormat own, const Inherited& in,
                  const QTextBlockFormat* paragraphBackground, bool leaveOpen, bool closeAfterEmpty)
    {
        const QTextBlockFormat bf = b.blockFormat();
        own.clearProperty(QTextFormat::BlockNonBreakableLines); // on the element in it, which passes it on to no letters
        Element li{QStringLiteral("li")};
        writeBlockFormat(own, BlockElement::Paragraph, in, li);
        const QTextCharFormat letterFormat = paragraphLetters(b.charFormat(), paragraphBackground);
        if (isEmptyParagraph(b)) {
            if (bf.nonBreakableLines() && !in.nonBreakable)
                li.declare(QStringLiteral("white-space"), QStringLiteral("pre"));
            QList<Element> around;
            writeBlockCharFormat(letterFormat, li, &around);
            m_out += wrapped(around, li.open() + li.close());
            m_open = true;
            if (closeAfterEmpty && !leaveOpen)
                closeEmpty();
            return;
        }
        if (lettersMayInherit(letterFormat, b) && !bf.nonBreakableLines()) {
            // The letters take the item's letter format from it, and write it over.
            writeBlockCharFormat(letterFormat, li, nullptr);
            m_out += li.open();
            letters(b, li.style);
            m_out += li.close();
            m_open = false;
            return;
        }
        m_out += li.open();
        Element format{QStringLiteral("div")};
        QList<Element> around;
        writeBlockCharFormat(letterFormat, format, &around);
        if (bf.nonBreakableLines() && !in.nonBreakable)
            format.declare(QStringLiteral("white-space"), QStringLiteral("pre"));
        if (!format.empty() || !around.isEmpty()) {
            // The reader sets the item's bottom margin from this element,
            // and its left and right margins from the paragraph elements it
            // is in up to the first element of letters: the item's, or its
            // own where letter elements are around it.
            const qreal side = around.isEmpty() ? 0 : 1;
            format.style.prepend({QStringLiteral("margin"), pixels(0) + QLatin1Char(' ') + pixels(side * bf.rightMargin())
                                                                + QLatin1Char(' ') + pixels(bf.bottomMargin())
                                                                + QLatin1Char(' ') + pixels(side * bf.leftMargin())});
            m_out += wrapped(around, format.open() + format.close());
        }
        letters(b);
        m_out += li.close();
        m_open = false;
    }

    // The letters of a paragraph, run by run, in an element whose
    // declarations (`given`) they inherit and need not repeat. What every run
    // declares alike is written once, in an element around them all. Neither
    // is left to inheriting where a link or a run's outer element writes it
    // over in between.
    void letters(const QTextBlock& b, const QList<QPair<QString, QString>>& given = {})
    {
        QList<QTextFragment> fragments;
        QStringList texts;
        QList<RunElements> runs;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            if (!fragments.isEmpty() && restOfNamedText(fragments.last(), it.fragment())) {
                texts.last() += it.fragment().text();
                continue;
            }
            fragments.append(it.fragment());
            texts.append(it.fragment().text());
            runs.append(runElements(it.fragment().charFormat()));
            // Names on more letters (typed or pasted before a named one)
            // the reader would give the first of them alone, and split the
            // run: they draw nothing, and are left out.
            if (it.fragment().length() > 1 && !it.fragment().charFormat().isImageFormat())
                runs.last().anchorNames.clear();
            // Runs of two formats that read back as one would be set as one
            // run: the layout shapes and breaks each run on its own. The
            // second is written as a link without an address (its address,
            // where it has one, left out), which draws nothing and keeps
            // them two.
            const qsizetype i = runs.size() - 1;
            if (i > 0 && fragments[i].charFormatIndex() != fragments[i - 1].charFormatIndex()
                && runs[i] == runs[i - 1]) {
                runs[i].linked = true;
                runs[i].link.attributes.clear();
            }
        }
        auto writtenOver = [](const RunElements& r) {
            QSet<QString> out;
            if (r.linked)
                out += {QStringLiteral("color"), QStringLiteral("text-decoration"), QStringLiteral("text-underline-style")};
            if (!r.outer.empty() || !r.step.empty())
                out += {QStringLiteral("font-size"), QStringLiteral("text-decoration"), QStringLiteral("text-underline-style")};
            return out;
        };
        for (RunElements& r : runs) {
            // A paragraph element's background is not its letters' (the reader gives it the paragraph).
            QSet<QString> over = writtenOver(r);
            over += {QStringLiteral("background-color"), QStringLiteral("background-image")};
            r.run.style.removeIf([&](const auto& d) { return given.contains(d) && !over.contains(d.first); });
        }
        Element around{QStringLiteral("span")};
        if (runs.size() > 1) {
            QSet<QString> over;
            for (const RunElements& r : std::as_const(runs))
                over += writtenOver(r);
            for (const auto& declaration : std::as_const(runs.first().run.style))
                if (!over.contains(declaration.first)
                    && std::all_of(runs.cbegin() + 1, runs.cend(),
                                   [&](const RunElements& r) { return r.run.style.contains(declaration); }))
                    around.style.append(declaration);
            for (RunElements& r : runs)
                r.run.style.removeIf([&](const auto& d) { return around.style.contains(d); });
        }
        // Letters right after the element's tag are its own text, which has
        // its background too: they are written in an element of their own.
        const bool givenBackground = std::any_of(given.cbegin(), given.cend(), [](const auto& d) {
            return d.first == QLatin1String("background-color") || d.first == QLatin1String("background-image");
        });
        if (!around.empty())
            m_out += around.open();
        for (qsizetype i = 0; i < fragments.size(); ++i)
            run(fragments[i].charFormat(), texts[i], runs[i], i == 0 && givenBackground && around.empty());
        if (!around.empty())
            m_out += around.close();
        if (!fragments.isEmpty())
            m_open = false;
    }

    void run(const QTextCharFormat& f, const QString& text, const RunElements& e, bool inElement = false)
    {
        // The reader gives the names of empty <a name> before a run to the
        // next letters it reads, not to a picture (they would go to the
        // letters after it, and split their run): a picture takes its name
        // from its own "id".
        if (!f.isImageFormat())
            for (const QString& name : e.anchorNames)
                m_out += QLatin1String("<a name=\"") + escapeAttribute(name) + QLatin1String("\"></a>");
        QList<const Element*> layers = e.used();
        // Text of blanks alone after a paragraph element (one blank, or
        // blanks before a line break) the reader drops: in an element of its
        // own it keeps it.
        const qsizetype lineBreak = text.indexOf(QChar::LineSeparator);
        const QStringView head = lineBreak < 0 ? QStringView(text) : QStringView(text).left(lineBreak);
        const bool blanks = !head.isEmpty() && std::all_of(head.begin(), head.end(), [](QChar c) { return c.isSpace(); })
                            && (head.size() == 1 || head.size() < text.size());
        if (layers.isEmpty() && (inElement || blanks))
            layers.append(&e.run);
        for (const Element* l : layers)
            m_out += l->open();
        if (f.isImageFormat())
            pictures(f.toImageFormat(), text.size());
        else
            letterText(text);
        for (qsizetype i = layers.size() - 1; i >= 0; --i)
            m_out += layers[i]->close();
    }

    // Letters, a line break as <br />. The mark of an object that is none
    // of a picture (a picture's, pasted as text) the reader reads as a
    // letter: written by its number, readable.
    void letterText(const QString& text)
    {
        qsizetype from = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != QChar::LineSeparator && text[i] != QChar::ObjectReplacementCharacter)
                continue;
            m_out += escapeText(text.mid(from, i - from));
            if (i < text.size())
                m_out += text[i] == QChar::LineSeparator ? QLatin1String("<br />") : QLatin1String("&#xfffc;");
            from = i + 1;
        }
    }

    void pictures(const QTextImageFormat& f, qsizetype count)
    {
        Element img{QStringLiteral("img")};
        img.attribute(QStringLiteral("src"), f.name());
        if (f.hasProperty(QTextFormat::ImageWidth))
            img.attribute(QStringLiteral("width"), number(f.width()));
        if (f.hasProperty(QTextFormat::ImageHeight))
            img.attribute(QStringLiteral("height"), number(f.height()));
        if (f.hasProperty(QTextFormat::ImageAltText))
            img.attribute(QStringLiteral("alt"), f.stringProperty(QTextFormat::ImageAltText));
        if (f.hasProperty(QTextFormat::ImageTitle))
            img.attribute(QStringLiteral("title"), f.stringProperty(QTextFormat::ImageTitle));
        // Its name (the reader reads one alone, and makes it an anchor).
        if (const QStringList names = f.anchorNames(); !names.isEmpty())
            img.attribute(QStringLiteral("id"), names.first());
        // A picture beside the text: the frame the reader makes for it.
        if (const auto* frame = qobject_cast<const QTextFrame*>(m_doc.objectForFormat(f))) {
            if (frame->frameFormat().position() == QTextFrameFormat::FloatLeft)
                img.declare(QStringLiteral("float"), QStringLiteral("left"));
            else if (frame->frameFormat().position() == QTextFrameFormat::FloatRight)
                img.declare(QStringLiteral("float"), QStringLiteral("right"));
        }
        const QString tag = img.openClosed();
        for (qsizetype i = 0; i < count; ++i)
            m_out += tag;
    }

    // A table or another frame. Where the paragraph the reader makes after
    // it is to take a paragraph element's formats, its last paragraph is
    // left open.
    void frame(QTextFrame* frame, int listDepth, const Inherited& inherited)
    {
        auto* table = qobject_cast<QTextTable*>(frame);
        const Element t =
            tableElement(frame->frameFormat(), table != nullptr, listDepth, inherited, framePicture(m_doc, frame));
        m_out += t.open();
        const QTextBlock after = m_doc.findBlock(frame->lastPosition() + 1);
        const bool mergeAfter = after.isValid() && !afterFrameFormats(after);
        if (table) {
            cells(table, mergeAfter, t);
        } else {
            m_out += QLatin1String("<tr><td>");
            Scope scope;
            scope.items = children(frame->begin());
            scope.keepOpenAtEnd = mergeAfter;
            scope.inherited.alignment = int(Qt::AlignLeft); // a cell's own
            m_open = true;
            content(scope);
            m_out += QLatin1String("</td></tr>");
        }
        m_out += t.close();
    }

    // The rows, and the widths the reader gives the columns: each column
    // the width of the first cell (row by row) that covers it and names one,
    // shared among the columns it spans.
    void cells(QTextTable* table, bool mergeAfter, const Element& tableTag)
    {
        const QTextTableFormat tf = table->format();
        const QList<QTextLength> widths = tf.columnWidthConstraints();
        QList<QTextLength> given(table->columns());
        const int header = tf.headerRowCount();
        for (int r = 0; r < table->rows(); ++r) {
            if (r == 0 && header > 0)
                m_out += QLatin1String("<thead>");
            m_out += QLatin1String("<tr>");
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;
                Element td{QStringLiteral("td")};
                if (cell.rowSpan() > 1)
                    td.attribute(QStringLiteral("rowspan"), QString::number(cell.rowSpan()));
                if (cell.columnSpan() > 1)
                    td.attribute(QStringLiteral("colspan"), QString::number(cell.columnSpan()));
                std::optional<QTextLength> width;
                bool alike = true;
                for (int k = c; k < c + cell.columnSpan() && k < widths.size(); ++k) {
                    if (given[k].type() != QTextLength::VariableLength)
                        continue;
                    if (!width)
                        width = widths[k];
                    else if (!(*width == widths[k]))
                        alike = false;
                }
                if (width && alike && width->type() != QTextLength::VariableLength) {
                    const QTextLength w(width->type(), width->rawValue() * cell.columnSpan());
                    td.attribute(QStringLiteral("width"), lengthAttribute(w));
                    for (int k = c; k < c + cell.columnSpan() && k < given.size(); ++k)
                        if (given[k].type() == QTextLength::VariableLength)
                            given[k] = *width;
                }
                const bool lastCell = r + cell.rowSpan() >= table->rows() && c + cell.columnSpan() >= table->columns();
                Inherited inherited;
                inherited.alignment = int(Qt::AlignLeft); // <td> has its own
                for (const auto& [a, v] : tableTag.attributes)
                    if (a == QLatin1String("dir"))
                        inherited.direction = v == QLatin1String("rtl") ? int(Qt::RightToLeft) : int(Qt::LeftToRight);
                cellContent(cell, td, inherited, lastCell && mergeAfter);
            }
            m_out += QLatin1String("</tr>");
            if (r + 1 == header)
                m_out += QLatin1String("</thead>");
        }
    }

    // A cell: <td> with its paddings and borders, then its paragraphs; its
    // first paragraph is the one the reader makes in the cell, whose letter
    // format is the cell's format (what a paragraph element taking it gives
    // its letter format, the cell takes too). The reader gives the
    // paragraph elements in a cell the cell's background as a background of
    // their own: where the first paragraph has none and the cell has one,
    // <td> writes the first paragraph's formats and the cell's letter
    // format, which the paragraphs after it inherit and write over.
    void cellContent(const QTextTableCell& cell, Element& td, const Inherited& inherited, bool keepOpen)
    {
        const QTextTableCellFormat cf = cell.format().toTableCellFormat();
        writeCellFormat(cf, td);
        Scope scope;
        scope.items = children(cell.begin());
        scope.cell = true;
        scope.keepOpenAtEnd = keepOpen;
        scope.inherited = inherited;
        const QTextBlock first = scope.items.isEmpty() ? QTextBlock() : scope.items[0].block;
        if (first.isValid() && cf.hasProperty(QTextFormat::BackgroundBrush)
            && !first.blockFormat().hasProperty(QTextFormat::BackgroundBrush) && !first.textList()) {
            const QTextBlockFormat bf = first.blockFormat();
            writeBlockFormat(bf, BlockElement::Cell, inherited, td);
            writeBlockCharFormat(cellLetters(paragraphLetters(cf, nullptr), scope.items), td, nullptr);
            scope.firstWritten = true;
            scope.given = td.style;
            scope.inherited.background =
                td.declares(QStringLiteral("background-color")) || td.declares(QStringLiteral("background-image"));
            scope.inherited.nonBreakable = bf.nonBreakableLines();
            if (bf.hasProperty(QTextFormat::BlockAlignment))
                scope.inherited.alignment = bf.intProperty(QTextFormat::BlockAlignment);
            if (bf.hasProperty(QTextFormat::LayoutDirection))
                scope.inherited.direction = int(bf.layoutDirection());
        }
        m_out += td.open();
        m_open = true;
        content(scope);
        m_out += td.close();
    }

    // What of the first paragraph's letter format <td> gives: every
    // paragraph of the cell inherits it, and those after the first write it
    // over only where they name each of its properties themselves. Where
    // one of them does not (a heading first, text of the cell's own size
    // after it), <td> gives the background alone, and the first paragraph's
    // letters write their formats themselves; its letter format draws
    // nothing then but in an empty paragraph or in a line that can begin
    // with a line break, where <td> gives it whole.
    static QTextCharFormat cellLetters(const QTextCharFormat& letters, const QList<Item>& items)
    {
        QTextCharFormat given = letters; // the background, picture too, is the cell's
        given.clearProperty(QTextFormat::BackgroundImageUrl);
        const QTextBlock first = items.first().block;
        bool inherited = isEmptyParagraph(first) || LineCanBeginWithBreak(first.text());
        for (qsizetype i = 1; i < items.size() && !inherited; ++i) {
            const QTextBlock b = items[i].block;
            if (items[i].frame || !namesEvery(b.charFormat(), given) || !lettersNameEvery(b, given))
                break;
            inherited = i + 1 == items.size();
        }
        if (inherited || items.size() == 1)
            return letters;
        QTextCharFormat background;
        for (const int p : {int(QTextFormat::BackgroundBrush), int(QTextFormat::BackgroundImageUrl)})
            if (letters.hasProperty(p))
                background.setProperty(p, letters.property(p));
        return background;
    }

    const QTextDocument& m_doc;
    QString m_out;
    bool m_open = true;     // the reader's paragraph at hand takes the next paragraph element
    bool m_endOpen = false; // the text ends in an empty paragraph whose elements are left open
};

// Rich text read as `like` was read: what it names looked for from the same
// folder, bounded alike and as laid out at the same width.
bool readLike(const QByteArray& bytes, const ZoneTextDocument& like, ZoneTextDocument& into)
{
    into.setFileFolder(like.fileFolder());
    into.setBounds(like.bounds());
    into.setLaidOutAt(like.laidOutWidth(), like.laidOutWraps());
    return ReadZoneRichText(bytes, into);
}

} // namespace

QString RichTextHtml(const QTextDocument& doc) { return Writer(doc).html(); }

ZoneRichTextWrite WriteZoneRichText(const ZoneTextDocument& doc)
{
    ZoneRichTextWrite out;
    out.bytes = ZoneRichTextBytes(doc);
    ZoneTextDocument back;
    out.lost = readLike(out.bytes, doc, back) ? RichTextDifferences(doc, back, RunSplits::Exact) : RichTextText;
    return out;
}

bool ZoneRichTextChanged(const ZoneTextDocument& doc, const QByteArray& read)
{
    if (!doc.isModified())
        return false;
    ZoneTextDocument asRead;
    return !readLike(read, doc, asRead) || RichTextDifferences(asRead, doc) != 0;
}

} // namespace kestrova
