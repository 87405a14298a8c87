#include "convert/RichTextCompare.h"

#include "convert/BitPlanes.h"
#include "convert/TextRender.h" // DocumentVShift
#include "model/Translate.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextLength>
#include <QTextOption>
#include <QTextList>
#include <QTextTable>

#include <optional>

namespace kestrova {

namespace {

using Properties = QMap<int, QVariant>;

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    if (a.typeId() == QMetaType::QBrush && b.typeId() == QMetaType::QBrush) {
        // A picture's brush, made anew each time the picture is read: the
        // same where it paints the same picture.
        const QBrush x = a.value<QBrush>(), y = b.value<QBrush>();
        if (x.style() == Qt::TexturePattern && y.style() == Qt::TexturePattern)
            return x.textureImage() == y.textureImage() && x.transform() == y.transform();
    }
    return a == b;
}

// Properties whose absence means something else than any value they can
// take: a cell's padding and borders stand in for the table's, a picture's
// size for its own size, a rule's width for no rule.
bool hasNoMissingValue(int property)
{
    switch (property) {
    case QTextFormat::BlockTrailingHorizontalRulerWidth:
    case QTextFormat::FrameBorder:
    case QTextFormat::TableCellSpacing:
    case QTextFormat::ImageWidth:
    case QTextFormat::ImageHeight:
        return true;
    default:
        return property >= QTextFormat::TableCellTopPadding && property <= QTextFormat::TableCellRightBorderBrush;
    }
}

// Whether a picture is clear all over (a picture the text names but cannot
// find is read as one clear pixel): a brush of it paints nothing.
bool clearPicture(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                return false;
    return true;
}

// Whether a property set to `v` draws as the format without it draws.
bool drawsAsMissing(int property, const QVariant& v)
{
    if (!v.isValid())
        return true;
    if (hasNoMissingValue(property))
        return false;
    if (property == QTextFormat::LayoutDirection)
        return v.toInt() == Qt::LayoutDirectionAuto;
    if (isNumber(v))
        return v.toDouble() == 0;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isEmpty();
    case QMetaType::QStringList:
        return v.toStringList().isEmpty();
    case QMetaType::QVariantList: {
        // Widths of columns that give none are none.
        const QVariantList list = v.toList();
        return std::all_of(list.cbegin(), list.cend(), [](const QVariant& e) {
            return e.typeId() == QMetaType::QTextLength && e.value<QTextLength>().type() == QTextLength::VariableLength;
        });
    }
    case QMetaType::QBrush: {
        const QBrush brush = v.value<QBrush>();
        return brush.style() == Qt::NoBrush
               || (brush.style() == Qt::SolidPattern && brush.color().isValid() && brush.color().alpha() == 0)
               || (brush.style() == Qt::TexturePattern && clearPicture(brush.textureImage()));
    }
    case QMetaType::QPen:
        return v.value<QPen>().style() == Qt::NoPen;
    case QMetaType::QTextLength:
        return v.value<QTextLength>().type() == QTextLength::VariableLength;
    default:
        return false;
    }
}

// What draws nothing, and what is compared in another way (the objects a
// format belongs to, the document's margin as the root frame holds it).
bool leftOut(int property)
{
    switch (property) {
    case QTextFormat::ObjectIndex:
    case QTextFormat::IsAnchor:
    case QTextFormat::AnchorHref:
    case QTextFormat::AnchorName:
    case QTextFormat::TextToolTip:
    case QTextFormat::ImageTitle:
    case QTextFormat::ImageAltText:
    case QTextFormat::HeadingLevel: // the sizes and weights it gave are the letters' own
    case QTextFormat::BlockQuoteLevel: // likewise its margins
    case QTextFormat::BlockCodeLanguage:
    case QTextFormat::BlockCodeFence:
    case QTextFormat::FullWidthSelection:
    case QTextFormat::BackgroundImageUrl: // the name of the picture the background brush paints
        return true;
    default:
        return property >= QTextFormat::UserProperty;
    }
}

// A brush as it paints: one of no valid colour paints black.
QVariant paintedBrush(const QVariant& v)
{
    QBrush brush = v.value<QBrush>();
    if (brush.style() == Qt::SolidPattern && !brush.color().isValid())
        brush.setColor(Qt::black);
    return brush;
}

// A format's properties as they draw: those that draw as missing dropped,
// brushes as they paint.
Properties drawnProperties(const QTextFormat& format)
{
    Properties out;
    const QMap<int, QVariant> all = format.properties();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (!leftOut(it.key()) && !drawsAsMissing(it.key(), it.value()))
            out.insert(it.key(), it.value().typeId() == QMetaType::QBrush ? paintedBrush(it.value()) : it.value());
    return out;
}

// The keys in which two property sets differ.
QList<int> differingKeys(const Properties& a, const Properties& b)
{
    QList<int> keys;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (!b.contains(it.key()) || !sameValue(it.value(), b.value(it.key())))
            keys.append(it.key());
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            keys.append(it.key());
    return keys;
}

bool isFontProperty(int p) { return p >= QTextFormat::FirstFontProperty && p <= QTextFormat::LastFontProperty; }

bool isCellProperty(int p) { return p >= QTextFormat::TableCellRowSpan && p <= QTextFormat::TableCellRightBorderBrush; }

RichTextAspect charAspect(int p)
{
    if (isFontProperty(p))
        return p == QTextFormat::FontLetterSpacing || p == QTextFormat::FontLetterSpacingType
                       || p == QTextFormat::FontWordSpacing
                   ? RichTextSpacing
                   : RichTextFonts;
    switch (p) {
    case QTextFormat::TextUnderlineColor:
    case QTextFormat::TextUnderlineStyle:
    case QTextFormat::TextVerticalAlignment:
    case QTextFormat::TextSuperScriptBaseline:
    case QTextFormat::TextSubScriptBaseline:
    case QTextFormat::TextBaselineOffset:
        return RichTextFonts;
    case QTextFormat::ForegroundBrush:
    case QTextFormat::BackgroundBrush:
    case QTextFormat::TextOutline:
        return RichTextColors;
    case QTextFormat::CssFloat:
    case QTextFormat::ImageName:
    case QTextFormat::ImageQuality:
    case QTextFormat::ImageWidth:
    case QTextFormat::ImageHeight:
        return RichTextPictures;
    default:
        return p >= QTextFormat::TableCellRowSpan && p <= QTextFormat::TableCellRightBorderBrush ? RichTextTables
                                                                                             : RichTextOther;
    }
}

// A letter format as it draws: its font as the document resolved it against
// its default font, with the underline the layout draws (the underline
// style where the format names one, else the font's flag); the rest of its
// properties as they draw.
struct DrawnChar {
    QFont font;
    Properties rest;
};

DrawnChar drawnChar(const QTextDocument& doc, const QTextCharFormat& format)
{
    DrawnChar out;
    // A document's formats hold their fonts resolved against its default font.
    out.font = format.font();
    const int underline = format.hasProperty(QTextFormat::TextUnderlineStyle)
                              ? format.intProperty(QTextFormat::TextUnderlineStyle)
                              : (format.boolProperty(QTextFormat::FontUnderline) ? QTextCharFormat::SingleUnderline
                                                                                 : QTextCharFormat::NoUnderline);
    out.font.setUnderline(underline == QTextCharFormat::SingleUnderline);
    // No spacing is no spacing, however it is given (a font that names none
    // holds 0 %, which the layout takes as none).
    if (out.font.letterSpacing() == 0
        || (out.font.letterSpacingType() == QFont::PercentageSpacing && out.font.letterSpacing() == 100))
        out.font.setLetterSpacing(QFont::PercentageSpacing, 100);
    out.rest = drawnProperties(format);
    for (auto it = out.rest.begin(); it != out.rest.end();)
        it = isFontProperty(it.key()) ? out.rest.erase(it) : std::next(it);
    out.rest.remove(QTextFormat::TextUnderlineStyle);
    if (underline != QTextCharFormat::NoUnderline && underline != QTextCharFormat::SingleUnderline)
        out.rest.insert(QTextFormat::TextUnderlineStyle, underline);
    if (!format.isImageFormat()) {
        // Letters draw no picture, whatever a picture's format they took on
        // (letters typed after a picture take its format).
        for (int p : {int(QTextFormat::ImageName), int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight),
                      int(QTextFormat::ImageQuality)})
            out.rest.remove(p);
    } else {
        // A picture draws no letters: its colour and lines draw nothing, its
        // font places it only where it is set in the middle or on the baseline.
        out.rest.remove(QTextFormat::ForegroundBrush);
        out.rest.remove(QTextFormat::TextOutline);
        out.rest.remove(QTextFormat::TextUnderlineColor);
        out.rest.remove(QTextFormat::TextUnderlineStyle);
        const int v = format.verticalAlignment();
        if (v != QTextCharFormat::AlignMiddle && v != QTextCharFormat::AlignBaseline)
            out.font = QFont();
        else
            out.font.setUnderline(false), out.font.setOverline(false), out.font.setStrikeOut(false);
        if (const auto* frame = qobject_cast<const QTextFrame*>(doc.objectForFormat(format)))
            out.rest.insert(QTextFormat::CssFloat, int(frame->frameFormat().position()));
    }
    return out;
}

// A cell's format as it draws: what it holds of letters draws nothing, the
// letters have their own formats.
DrawnChar drawnCell(const QTextDocument& doc, const QTextTableCellFormat& format)
{
    DrawnChar out = drawnChar(doc, format);
    out.font = QFont();
    for (auto it = out.rest.begin(); it != out.rest.end();) {
        const int p = it.key();
        const bool drawn = p == QTextFormat::BackgroundBrush || p == QTextFormat::TextVerticalAlignment
                           || p == QTextFormat::ObjectType
                           || (p >= QTextFormat::TableCellRowSpan && p <= QTextFormat::TableCellRightBorderBrush);
        it = drawn ? std::next(it) : out.rest.erase(it);
    }
    // The layout places a cell's content at its top unless it is centred or
    // at its bottom: top and the baseline are as none.
    if (const auto it = out.rest.constFind(QTextFormat::TextVerticalAlignment); it != out.rest.constEnd()) {
        const int v = it->toInt();
        if (v == QTextCharFormat::AlignNormal || v == QTextCharFormat::AlignTop || v == QTextCharFormat::AlignBaseline)
            out.rest.remove(QTextFormat::TextVerticalAlignment);
    }
    return out;
}

// The aspects in which two fonts differ.
RichTextAspects fontDifferences(QFont a, QFont b)
{
    RichTextAspects out = 0;
    if (a.letterSpacingType() != b.letterSpacingType() || a.letterSpacing() != b.letterSpacing()
        || a.wordSpacing() != b.wordSpacing())
        out |= RichTextSpacing;
    for (QFont* f : {&a, &b}) {
        f->setLetterSpacing(QFont::PercentageSpacing, 100);
        f->setWordSpacing(0);
    }
    if (!(a == b) || a.families() != b.families())
        out |= RichTextFonts;
    return out;
}

// Whether two fonts set the height of a line without letters otherwise:
// the layout makes such a line as high as the ascent, descent and leading
// of the face it takes for letters common to every script, in the font's
// size on the conversion's 96 dpi image (not the lines, spacing, weight or
// capitals it would draw letters with, where they do not change those).
bool lineHeightDiffers(const QFont& a, const QFont& b)
{
    static const QImage device = ZoneRaster::makeImage(1, 1);
    const QFontMetricsF ma(QFont(a, &device)), mb(QFont(b, &device));
    return ma.ascent() != mb.ascent() || ma.descent() != mb.descent() || ma.leading() != mb.leading();
}

// A list item's mark is drawn in the face, size and colour of its
// paragraph's letter format, and nothing else of it.
RichTextAspects markDifferences(const QTextCharFormat& a, const QTextCharFormat& b)
{
    RichTextAspects out = fontDifferences(a.font(), b.font());
    if (!sameValue(paintedBrush(a.property(QTextFormat::ForegroundBrush)),
                   paintedBrush(b.property(QTextFormat::ForegroundBrush))))
        out |= RichTextColors;
    return out;
}

RichTextAspects charDifferences(const DrawnChar& a, const DrawnChar& b, RichTextAspect otherwise)
{
    RichTextAspects out = fontDifferences(a.font, b.font);
    for (int key : differingKeys(a.rest, b.rest)) {
        const RichTextAspect aspect = charAspect(key);
        out |= aspect == RichTextOther ? otherwise : aspect;
    }
    return out;
}

// A paragraph format as it draws: the direction the layout takes (its own,
// else the document's, else that of its first letters), its alignment as
// the layout reads it (left for none; vertical bits, which paragraphs do
// not read, left out; absolute only where it tells left from right), a line
// height only where its kind reads one, a list item's own mark.
Properties drawnBlock(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    Properties p = drawnProperties(format);
    p.insert(QTextFormat::LayoutDirection, int(block.textDirection()));
    int align = format.intProperty(QTextFormat::BlockAlignment) & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute);
    if ((align & Qt::AlignHorizontal_Mask) == 0)
        align |= Qt::AlignLeft;
    if (!(align & (Qt::AlignLeft | Qt::AlignRight)))
        align &= ~Qt::AlignAbsolute;
    if (align == Qt::AlignLeft)
        p.remove(QTextFormat::BlockAlignment);
    else
        p.insert(QTextFormat::BlockAlignment, align);
    if (format.lineHeightType() == QTextBlockFormat::SingleHeight)
        p.remove(QTextFormat::LineHeight);
    // A list item's own mark draws in place of its list's, "none" (0) too;
    // a paragraph that is no list item draws no mark.
    if (block.textList() && format.hasProperty(QTextFormat::ListStyle))
        p.insert(QTextFormat::ListStyle, format.intProperty(QTextFormat::ListStyle));
    else
        p.remove(QTextFormat::ListStyle);
    if (!block.textList())
        p.remove(QTextFormat::BlockMarker);
    // A rule is drawn in the paragraph's background colour where it has
    // one: a transparent one draws no rule, none draws it in the default
    // colour.
    if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
        && format.hasProperty(QTextFormat::BackgroundBrush))
        p.insert(QTextFormat::BackgroundBrush, paintedBrush(format.property(QTextFormat::BackgroundBrush)));
    return p;
}

// Whether a paragraph's background paints, over the table cell that holds
// the paragraph, nothing but the cell's own background: one solid colour,
// the cell's, within the cell. It is taken to stay within the cell only
// where nothing moves the paragraph's lines out of it (no margin, indent or
// first-line indent below zero) and its lines wrap at the cell's width.
bool backgroundIsItsCells(const QTextBlock& block)
{
    const QTextBlockFormat f = block.blockFormat();
    const QBrush brush = paintedBrush(f.property(QTextFormat::BackgroundBrush)).value<QBrush>();
    if (brush.style() != Qt::SolidPattern || f.leftMargin() < 0 || f.rightMargin() < 0 || f.textIndent() < 0
        || f.indent() < 0 || f.nonBreakableLines()
        || block.document()->defaultTextOption().wrapMode() == QTextOption::NoWrap)
        return false;
    const QTextCursor at(block);
    const QTextTable* table = at.currentTable();
    if (!table)
        return false;
    const QBrush cell =
        paintedBrush(table->cellAt(block.position()).format().property(QTextFormat::BackgroundBrush)).value<QBrush>();
    return cell.style() == Qt::SolidPattern && cell.color() == brush.color();
}

// A frame's format as it draws: its margins side by side; of its alignment
// (a table's place in its line) the layout reads the horizontal part
// alone, and places a table on the left unless it is right or centred. Its
// direction draws nothing of its own (the layout sets a table's columns
// from the left whatever it is): the reader passes it on to the paragraphs
// in it, whose own directions are compared. (A table the reader makes for a
// cell between rows has none, where one nested in a table of "ltr" has the
// table's: they draw alike.)
Properties drawnFrame(const QTextFrameFormat& format)
{
    Properties p = drawnProperties(format);
    p.remove(QTextFormat::LayoutDirection);
    // Each side's margin as the layout takes it: its own, else the frame's margin.
    p.remove(QTextFormat::FrameMargin);
    const std::pair<int, qreal> sides[] = {{QTextFormat::FrameTopMargin, format.topMargin()},
                                           {QTextFormat::FrameBottomMargin, format.bottomMargin()},
                                           {QTextFormat::FrameLeftMargin, format.leftMargin()},
                                           {QTextFormat::FrameRightMargin, format.rightMargin()}};
    for (const auto& [side, margin] : sides)
        if (margin == 0)
            p.remove(side);
        else
            p.insert(side, margin);
    if (p.contains(QTextFormat::BlockAlignment)) {
        const int align = format.intProperty(QTextFormat::BlockAlignment) & Qt::AlignHorizontal_Mask;
        if (align != Qt::AlignRight && align != Qt::AlignHCenter)
            p.remove(QTextFormat::BlockAlignment);
        else
            p.insert(QTextFormat::BlockAlignment, align);
    }
    return p;
}

RichTextAspect blockAspect(int p)
{
    switch (p) {
    case QTextFormat::ForegroundBrush:
    case QTextFormat::BackgroundBrush:
        return RichTextColors;
    case QTextFormat::BlockMarker:
    case QTextFormat::ListStyle:
        return RichTextLists;
    default:
        return RichTextParagraphs;
    }
}

// Where the runs of letters of a paragraph end: where one format ends and
// another begins. The layout sets each run of one format on its own (it
// shapes its letters together, and a line holding any of them is as high
// as every face the run's letters were set in makes it), even where the
// formats on either side draw alike.
QList<int> runEnds(const QTextBlock& block)
{
    QList<int> out;
    int format = -1;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (format != -1 && f.charFormatIndex() != format)
            out.append(f.position() - block.position());
        format = f.charFormatIndex();
    }
    return out;
}

// How the layout sets a paragraph's letters: its glyphs, in their faces and
// sizes, where they go along its lines unwrapped; and, laid out again with
// a line for each letter (and the marks on it), the height that letter
// gives a line it is on.
struct Setting {
    struct Glyph {
        QString face;
        qreal size = 0;
        int weight = 0;
        int style = 0;
        quint32 index = 0;
        QPointF position;
        bool operator==(const Glyph&) const = default;
    };
    struct Line {
        int start = 0;
        int length = 0;
        qreal ascent = 0;
        qreal descent = 0;
        qreal leading = 0;
        bool operator==(const Line&) const = default;
    };
    QList<Glyph> glyphs;
    QList<Line> lines;
    bool operator==(const Setting&) const = default;
};

// Laid out as on a 96 dpi canvas, as the conversion lays documents out,
// whatever layout either document has been given: each run of one format
// is a run of the layout, in its font as the document resolves it.
Setting settingOf(const QTextBlock& block)
{
    static const QImage device = ZoneRaster::makeImage(1, 1);
    QList<QTextLayout::FormatRange> runs;
    int format = -1;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.charFormatIndex() == format && !runs.isEmpty()) {
            runs.last().length += f.length();
            continue;
        }
        format = f.charFormatIndex();
        QTextCharFormat run = f.charFormat();
        run.setFont(run.font(), QTextCharFormat::FontPropertiesAll);
        runs.append({f.position() - block.position(), f.length(), run});
    }
    Setting out;
    QTextLayout layout(block.text(), QFont(block.document()->defaultFont(), &device), &device);
    layout.setFormats(runs);
    QTextOption option = block.document()->defaultTextOption();
    option.setTextDirection(block.textDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line;
    while ((line = layout.createLine()).isValid()) // a line for each line break it holds
        line.setLineWidth(1e6);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        // A line's runs come in the order it draws them.
        for (const QGlyphRun& run : layout.lineAt(i).glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < indexes.size() && g < positions.size(); ++g)
                out.glyphs.append({RawFontFamily(font), font.pixelSize(), font.weight(), int(font.style()), indexes[g],
                                   positions[g]});
        }
    }
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while ((line = layout.createLine()).isValid()) {
        line.setNumColumns(1);
        out.lines.append({line.textStart(), line.textLength(), line.ascent(), line.descent(), line.leading()});
    }
    layout.endLayout();
    return out;
}

class Comparison {
public:
    Comparison(const QTextDocument& a, const QTextDocument& b, RunSplits splits) : m_a(a), m_b(b), m_splits(splits) {}

    RichTextAspects run()
    {
        if (DocumentVShift(m_a) != DocumentVShift(m_b))
            m_out |= RichTextParagraphs;
        frame(m_a.rootFrame(), m_b.rootFrame());
        return m_out;
    }

private:
    void frame(const QTextFrame* a, const QTextFrame* b)
    {
        const bool root = a == m_a.rootFrame();
        const auto* ta = qobject_cast<const QTextTable*>(a);
        const auto* tb = qobject_cast<const QTextTable*>(b);
        if (root != (b == m_b.rootFrame()) || !ta != !tb) {
            m_out |= RichTextText;
            return;
        }
        Properties fa = drawnFrame(a->frameFormat()), fb = drawnFrame(b->frameFormat());
        if (root)
            for (int margin : {QTextFormat::FrameMargin, QTextFormat::FrameTopMargin, QTextFormat::FrameBottomMargin,
                               QTextFormat::FrameLeftMargin, QTextFormat::FrameRightMargin})
                fa.remove(margin), fb.remove(margin);
        for (int key : differingKeys(fa, fb))
            m_out |= key == QTextFormat::BackgroundBrush || key == QTextFormat::ForegroundBrush ? RichTextColors
                     : ta                                                                      ? RichTextTables
                                                                                               : RichTextParagraphs;
        if (ta && !table(ta, tb))
            return;
        QTextFrame::iterator ia = a->begin(), ib = b->begin();
        // The layout sets room only between two paragraphs of a frame: the
        // larger of the one's bottom margin and the next one's top margin.
        // A margin toward the frame's edge, or toward a table or another
        // frame beside the paragraph, draws nothing (the reader's own
        // paragraph after a table takes no margins from markup, and one of
        // margins joined to it by Backspace draws alike).
        std::optional<std::pair<qreal, qreal>> bottoms; // those of the paragraph right before
        for (; !ia.atEnd() && !ib.atEnd(); ++ia, ++ib) {
            if (!ia.currentFrame() != !ib.currentFrame()) {
                m_out |= RichTextText;
                return;
            }
            if (ia.currentFrame()) {
                frame(ia.currentFrame(), ib.currentFrame());
                bottoms.reset();
                continue;
            }
            const QTextBlockFormat fa = ia.currentBlock().blockFormat(), fb = ib.currentBlock().blockFormat();
            if (bottoms
                && std::max(bottoms->first, fa.topMargin()) != std::max(bottoms->second, fb.topMargin()))
                m_out |= RichTextParagraphs;
            bottoms.emplace(fa.bottomMargin(), fb.bottomMargin());
            block(ia.currentBlock(), ib.currentBlock());
        }
        if (!ia.atEnd() || !ib.atEnd())
            m_out |= RichTextText;
    }

    // False when the two tables are not of one shape.
    bool table(const QTextTable* a, const QTextTable* b)
    {
        if (a->rows() != b->rows() || a->columns() != b->columns()) {
            m_out |= RichTextTables;
            return false;
        }
        for (int r = 0; r < a->rows(); ++r)
            for (int c = 0; c < a->columns(); ++c) {
                const QTextTableCell ca = a->cellAt(r, c), cb = b->cellAt(r, c);
                if (ca.row() != cb.row() || ca.column() != cb.column() || ca.rowSpan() != cb.rowSpan()
                    || ca.columnSpan() != cb.columnSpan()) {
                    m_out |= RichTextTables;
                    return false;
                }
                if (ca.row() == r && ca.column() == c)
                    m_out |= charDifferences(drawnCell(m_a, ca.format().toTableCellFormat()),
                                             drawnCell(m_b, cb.format().toTableCellFormat()), RichTextTables);
            }
        return true;
    }

    // A paragraph's top and bottom margins are compared as the room
    // between paragraphs they make (frame()).
    void block(const QTextBlock& a, const QTextBlock& b)
    {
        if (a.text() != b.text()) {
            m_out |= RichTextText;
            return;
        }
        Properties pa = drawnBlock(a), pb = drawnBlock(b);
        for (const int margin : {int(QTextFormat::BlockTopMargin), int(QTextFormat::BlockBottomMargin)})
            pa.remove(margin), pb.remove(margin);
        // A paragraph background of its cell's colour paints nothing the
        // cell does not (the paragraph the reader makes right after a table
        // in a cell takes no background from markup; one joined to it by
        // Backspace keeps its own).
        if (backgroundIsItsCells(a))
            pa.remove(QTextFormat::BackgroundBrush);
        if (backgroundIsItsCells(b))
            pb.remove(QTextFormat::BackgroundBrush);
        // A paragraph without letters, but for a list item's mark, places
        // nothing along its line, in either direction (a rule is drawn
        // across its middle).
        if (a.length() == 1 && !a.textList() && !b.textList())
            for (const int p : {int(QTextFormat::BlockAlignment), int(QTextFormat::LayoutDirection)})
                pa.remove(p), pb.remove(p);
        for (int key : differingKeys(pa, pb))
            m_out |= blockAspect(key);
        list(a, b);
        // The format of a paragraph's end draws in the mark of a list item,
        // and in the height of a line without letters before its end: that
        // of an empty paragraph, and of a line that begins with a line break,
        // which is at least as high as that face and size make it.
        if (a.textList())
            m_out |= markDifferences(a.charFormat(), b.charFormat());
        else if ((a.length() == 1 || LineCanBeginWithBreak(a.text()))
                 && lineHeightDiffers(a.charFormat().font(), b.charFormat().font()))
            m_out |= RichTextFonts;
        fragments(a, b);
        // Runs of letters that draw alike, but are set as one run in one
        // document and as two in the other: where that sets the letters
        // otherwise, it shows (as the layout shapes and breaks each run on
        // its own, not only there); a written text keeps them as they were.
        if (!(m_out & RichTextFonts) && runEnds(a) != runEnds(b)
            && (m_splits == RunSplits::Exact || !(settingOf(a) == settingOf(b))))
            m_out |= RichTextFonts;
    }

    void list(const QTextBlock& a, const QTextBlock& b)
    {
        const QTextList* la = a.textList();
        const QTextList* lb = b.textList();
        if (!la && !lb)
            return;
        // The items of one list are those of one list in the other document.
        if (!la || !lb || m_lists.value(la, lb) != lb || m_listsBack.value(lb, la) != la
            || la->itemNumber(a) != lb->itemNumber(b)) {
            m_out |= RichTextLists;
            return;
        }
        m_lists.insert(la, lb);
        m_listsBack.insert(lb, la);
        if (!differingKeys(drawnProperties(la->format()), drawnProperties(lb->format())).isEmpty())
            m_out |= RichTextLists;
    }

    // The letters' formats, compared letter by letter over runs of one format.
    void fragments(const QTextBlock& a, const QTextBlock& b)
    {
        const QList<Run> ra = runs(m_a, a), rb = runs(m_b, b);
        qsizetype i = 0, j = 0;
        while (i < ra.size() && j < rb.size()) {
            m_out |= charDifferences(ra[i].format, rb[j].format, RichTextOther);
            const int endA = ra[i].end, endB = rb[j].end;
            if (endA <= endB)
                ++i;
            if (endB <= endA)
                ++j;
        }
    }

    struct Run {
        int end = 0; // where it ends in its paragraph
        DrawnChar format;
    };

    static QList<Run> runs(const QTextDocument& doc, const QTextBlock& block)
    {
        QList<Run> out;
        auto append = [&](Run run) {
            if (!out.isEmpty() && out.last().format.font == run.format.font
                && out.last().format.font.families() == run.format.font.families()
                && differingKeys(out.last().format.rest, run.format.rest).isEmpty())
                out.last().end = run.end;
            else
                out.append(std::move(run));
        };
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            DrawnChar format = drawnChar(doc, f.charFormat());
            // What a cell's format holds draws nothing on letters (letters
            // typed first in a cell take its format).
            for (auto p = format.rest.begin(); p != format.rest.end();)
                p = isCellProperty(p.key()) ? format.rest.erase(p) : std::next(p);
            // Blanks draw no letters: their colour shows only in their lines.
            DrawnChar blank = format;
            if (!format.font.underline() && !format.font.overline() && !format.font.strikeOut()
                && !format.rest.contains(QTextFormat::TextUnderlineStyle)) {
                blank.rest.remove(QTextFormat::ForegroundBrush);
                blank.rest.remove(QTextFormat::TextOutline);
            }
            const QString text = f.text();
            const int start = f.position() - block.position();
            for (qsizetype i = 0; i < text.size();) {
                const bool blanks = text[i].isSpace();
                qsizetype j = i + 1;
                while (j < text.size() && text[j].isSpace() == blanks)
                    ++j;
                append(Run{start + int(j), blanks ? blank : format});
                i = j;
            }
        }
        return out;
    }

    const QTextDocument& m_a;
    const QTextDocument& m_b;
    RunSplits m_splits;
    QHash<const QTextList*, const QTextList*> m_lists, m_listsBack;
    RichTextAspects m_out = 0;
};

struct AspectName {
    RichTextAspect aspect;
    const char* text;
};
const AspectName kAspectNames[] = {
    {RichTextText, QT_TRANSLATE_NOOP("Kestrova", "text")},
    {RichTextFonts, QT_TRANSLATE_NOOP("Kestrova", "fonts, sizes and styles")},
    {RichTextSpacing, QT_TRANSLATE_NOOP("Kestrova", "letter and word spacing")},
    {RichTextColors, QT_TRANSLATE_NOOP("Kestrova", "colors")},
    {RichTextParagraphs, QT_TRANSLATE_NOOP("Kestrova", "paragraph spacing, indents, alignment and line breaks")},
    {RichTextLists, QT_TRANSLATE_NOOP("Kestrova", "lists")},
    {RichTextTables, QT_TRANSLATE_NOOP("Kestrova", "tables")},
    {RichTextPictures, QT_TRANSLATE_NOOP("Kestrova", "pictures")},
    {RichTextOther, QT_TRANSLATE_NOOP("Kestrova", "other formatting")},
};

} // namespace

RichTextAspects RichTextDifferences(const QTextDocument& a, const QTextDocument& b, RunSplits splits)
{
    return Comparison(a, b, splits).run();
}

bool LineCanBeginWithBreak(const QString& paragraph)
{
    for (qsizetype i = paragraph.indexOf(QChar::LineSeparator); i >= 0;
         i = paragraph.indexOf(QChar::LineSeparator, i + 1))
        if (i == 0 || i + 1 == paragraph.size() || paragraph[i - 1] == QChar::LineSeparator || paragraph[i - 1].isSpace())
            return true;
    return false;
}

QStringList RichTextAspectNames(RichTextAspects aspects)
{
    QStringList out;
    for (const AspectName& n : kAspectNames)
        if (aspects & n.aspect)
            out.append(ktr(n.text));
    return out;
}

} // namespace kestrova
