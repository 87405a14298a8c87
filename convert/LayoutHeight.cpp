// How tall the layout of a zone text document grows, and how tall its
// pictures are drawn: the bounds of LayoutLimits.h on heights.
#include "convert/LayoutLimits.h"

#include "convert/LayoutEdit.h"
#include "convert/Pictures.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace kestrova {

namespace {

// How high the layout draws a picture whose own size is `size`: as high as
// it is asked, else as its width scales it, else its own height.
qreal drawnPictureHeight(const QTextImageFormat& picture, const QSizeF& size)
{
    if (picture.hasProperty(QTextFormat::ImageHeight))
        return picture.height();
    if (size.isEmpty())
        return 0;
    if (picture.hasProperty(QTextFormat::ImageWidth))
        return size.height() * picture.width() / size.width();
    return size.height();
}

// What a character of a format can make a line of the layout take, at the
// most: its font's line spacing, twice that for a character the font has not
// (another font draws it, which may be taller), or the line height its
// paragraph asks for; and a picture's height.
class LineHeights {
public:
    explicit LineHeights(QTextDocument& doc) : m_doc(doc), m_device(1, 1, QImage::Format_RGB32) {}

    // What the fonts are sized for: 96 dpi, as the renderings lay text out.
    QPaintDevice* device() { return &m_device; }

    double of(const QTextCharFormat& format, int formatIndex, char32_t c)
    {
        const Font& font = fontOf(format, formatIndex);
        if (c == QChar::ObjectReplacementCharacter && format.isImageFormat())
            return std::max(font.spacing, pictureHeight(format.toImageFormat()));
        return font.metrics.inFontUcs4(c) ? font.spacing : 2 * font.spacing;
    }

    // The height of an empty line of the format.
    double empty(const QTextCharFormat& format, int formatIndex) { return fontOf(format, formatIndex).spacing; }

    static double lineHeight(const QTextBlockFormat& block, double natural)
    {
        if (!block.hasProperty(QTextFormat::LineHeight))
            return natural;
        const double h = block.lineHeight();
        switch (block.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            return std::max(natural, natural * h / 100);
        case QTextBlockFormat::FixedHeight:
            return std::max(natural, h);
        case QTextBlockFormat::MinimumHeight:
            return std::max(natural, h);
        case QTextBlockFormat::LineDistanceHeight:
            return natural + std::max(0.0, h);
        default:
            return natural;
        }
    }

private:
    struct Font {
        QFontMetricsF metrics;
        double spacing;
    };

    const Font& fontOf(const QTextCharFormat& format, int formatIndex)
    {
        auto it = m_fonts.find(formatIndex);
        if (it == m_fonts.end()) {
            const QFontMetricsF metrics(format.font().resolve(m_doc.defaultFont()), &m_device);
            it = m_fonts.insert(formatIndex, Font{metrics, metrics.lineSpacing()});
        }
        return *it;
    }

    double pictureHeight(const QTextImageFormat& picture)
    {
        if (picture.hasProperty(QTextFormat::ImageHeight))
            return picture.height();
        // The picture's own size, as the layout will ask for it.
        const QVariant resource = m_doc.resource(QTextDocument::ImageResource, QUrl(picture.name()));
        const QSizeF size = resource.typeId() == QMetaType::QPixmap  ? QSizeF(resource.value<QPixmap>().size())
                            : resource.typeId() == QMetaType::QImage ? QSizeF(resource.value<QImage>().size())
                                                                     : QSizeF();
        return drawnPictureHeight(picture, size);
    }

    QTextDocument& m_doc;
    QImage m_device;
    QHash<int, Font> m_fonts;
};

// What a frame adds around its lines: margins, padding and borders; and
// for a table, for every row and around them, its spacing and its padding
// and borders. Negative sizes are counted as none.
double more(double v)
{
    return std::max(0.0, v);
}

double frameOwnHeight(QTextFrame* frame)
{
    const QTextFrameFormat f = frame->frameFormat();
    double height = more(f.topMargin()) + more(f.bottomMargin()) + 2 * (more(f.padding()) + more(f.border()));
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        const QTextTableFormat t = table->format();
        height += (table->rows() + 1) * (more(t.cellSpacing()) + 2 * (more(t.cellPadding()) + more(t.border())));
    }
    return height;
}

// Where the document, laid out as the renderings lay it out, passes
// kMaxLayoutHeightPx: the first position the layout cannot hold.
class HeightCount {
public:
    // width 0: one letter to a line where the text wraps.
    HeightCount(QTextDocument& doc, bool wraps, int width)
        : m_doc(doc), m_wraps(wraps), m_width(wraps && !hasFloats(doc.rootFrame()) ? width : 0), m_heights(doc)
    {
    }

    // -1 when the whole document keeps within.
    int cut()
    {
        m_height = frameOwnHeight(m_doc.rootFrame());
        if (m_height > kMaxLayoutHeightPx)
            return 0;
        return contents(m_doc.rootFrame()->begin(), m_doc.rootFrame()->end());
    }

private:
    // The paragraphs and frames from `it` to `end`, one below the other.
    int contents(QTextFrame::iterator it, const QTextFrame::iterator& end)
    {
        for (; it != end; ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (const int at = frame(child); at >= 0)
                    return at;
                continue;
            }
            const QTextBlock block = it.currentBlock();
            const QTextBlockFormat bf = block.blockFormat();
            m_height += more(bf.topMargin()) + more(bf.bottomMargin());
            const int at = laidOutAtWidth(block) ? byLayout(block) : byLetters(block);
            if (at >= 0)
                return at;
            if (m_height > kMaxLayoutHeightPx)
                return block.position();
        }
        return -1;
    }

    // A frame below what comes before it. The cells of a table stand side
    // by side: a row is as tall as the tallest cell in it (a cell that spans
    // rows counted whole in each of them), each cell with its padding and
    // borders, the table as tall as its rows together.
    int frame(QTextFrame* f)
    {
        m_height += frameOwnHeight(f);
        auto* table = qobject_cast<QTextTable*>(f);
        if (!table)
            return contents(f->begin(), f->end());
        const double above = m_height;
        double rows = 0;
        QHash<int, double> cells; // by the cell's first position: its height
        for (int row = 0; row < table->rows(); ++row) {
            double tallest = 0;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                if (!cell.isValid())
                    continue;
                auto known = cells.constFind(cell.firstPosition());
                if (known == cells.constEnd()) {
                    const QTextTableCellFormat c = cell.format().toTableCellFormat();
                    m_height = more(c.topPadding()) + more(c.bottomPadding()) + more(c.topBorder())
                               + more(c.bottomBorder());
                    if (const int at = contents(cell.begin(), cell.end()); at >= 0)
                        return at;
                    known = cells.insert(cell.firstPosition(), m_height);
                }
                tallest = std::max(tallest, *known);
            }
            rows += tallest;
            if (above + rows > kMaxLayoutHeightPx) {
                m_height = above + rows;
                return table->firstPosition();
            }
        }
        m_height = above + rows;
        return -1;
    }

    // Frames beside the text (floating) narrow the lines next to them.
    static bool hasFloats(QTextFrame* frame)
    {
        for (QTextFrame* child : frame->childFrames())
            if (child->frameFormat().position() != QTextFrameFormat::InFlow || hasFloats(child))
                return true;
        return false;
    }

    // Paragraphs in no frame and without pictures are laid out at the width.
    bool laidOutAtWidth(const QTextBlock& block) const
    {
        return m_width > 0 && !block.text().contains(QChar::ObjectReplacementCharacter)
               && QTextCursor(block).currentFrame() == m_doc.rootFrame();
    }

    // One letter to a line when the text wraps (blanks end a line, they
    // start none), else one line for every line break; a line is as tall
    // as the paragraph's own format at least. The layout makes a line that
    // ends before a picture too wide for it as tall as that picture.
    int byLetters(const QTextBlock& block)
    {
        const QTextBlockFormat bf = block.blockFormat();
        const double least = m_heights.empty(block.charFormat(), block.charFormatIndex());
        double line = least;
        bool lineStarted = false;
        const auto endLine = [&] {
            m_height += LineHeights::lineHeight(bf, line);
            line = least;
            lineStarted = false;
        };
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString text = fragment.text();
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text.at(i);
                char32_t code = c.unicode();
                if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                    code = QChar::surrogateToUcs4(c, text.at(i + 1));
                if (c == QChar::LineSeparator) {
                    endLine();
                    continue;
                }
                if (c.isLowSurrogate())
                    continue;
                const double height = m_heights.of(format, fragment.charFormatIndex(), code);
                if (m_wraps && !c.isSpace()) {
                    if (lineStarted) {
                        if (code == QChar::ObjectReplacementCharacter)
                            line = std::max(line, height);
                        endLine();
                    }
                    lineStarted = true;
                }
                line = std::max(line, height);
                if (m_height + LineHeights::lineHeight(bf, line) > kMaxLayoutHeightPx)
                    return fragment.position() + int(i);
            }
        }
        endLine();
        return -1;
    }

    // The lines the document's layout makes of the paragraph at the width:
    // its margins and indents taken off (or added, where they are negative),
    // wrapped as the document wraps it, and as the document's layout goes on
    // once a line comes out wider than the width (a letter too wide for it):
    // that line broken anywhere, the lines after it at word boundaries only,
    // as wide as their words. Each line is as tall as laid out, and as the
    // paragraph's format at least.
    int byLayout(const QTextBlock& block)
    {
        const QTextBlockFormat bf = block.blockFormat();
        QTextLayout layout(block.text(), m_doc.defaultFont(), m_heights.device());
        QTextOption option = m_doc.defaultTextOption();
        option.setTextDirection(block.textDirection());
        option.setTabs(bf.tabPositions());
        if (bf.nonBreakableLines())
            option.setWrapMode(QTextOption::ManualWrap);
        const bool wordOrAnywhere = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
        layout.setTextOption(option);
        QList<QTextLayout::FormatRange> formats;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            formats.append({fragment.position() - block.position(), fragment.length(), fragment.charFormat()});
        }
        layout.setFormats(formats);
        double indent = bf.indent();
        if (const QTextList* list = block.textList())
            indent += list->format().indent();
        // The layout's measures are 26.6 fixed point numbers.
        const auto fixed = [](double v) { return qint64(std::llround(v * 64)); };
        const qint64 width = fixed(m_width) - fixed(bf.leftMargin()) - fixed(bf.rightMargin())
                             - fixed(indent * m_doc.indentWidth());
        const double least = m_heights.empty(block.charFormat(), block.charFormatIndex());
        int cut = -1;
        bool first = true;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            const qint64 w = width - (first ? fixed(bf.textIndent()) : 0);
            first = false;
            line.setLineWidth(w / 64.0);
            if (fixed(line.naturalTextWidth()) > w) {
                if (wordOrAnywhere) {
                    option.setWrapMode(QTextOption::WrapAnywhere);
                    layout.setTextOption(option);
                }
                line.setLineWidth(std::max(line.naturalTextWidth(), w / 64.0));
                if (wordOrAnywhere) {
                    option.setWrapMode(QTextOption::WordWrap);
                    layout.setTextOption(option);
                }
            }
            const double height = LineHeights::lineHeight(bf, std::max(least, line.height()));
            if (m_height + height > kMaxLayoutHeightPx) {
                cut = block.position() + line.textStart();
                break;
            }
            m_height += height;
        }
        layout.endLayout();
        return cut;
    }

    QTextDocument& m_doc;
    const bool m_wraps;
    const int m_width;
    LineHeights m_heights;
    double m_height = 0;
};

} // namespace

bool HoldPictureRows(QTextDocument& doc)
{
    struct Left {
        int position; // of the one character that draws the picture
        QTextImageFormat format;
    };
    QList<Left> leftOut;
    QHash<QString, QPair<QSize, bool>> pictures; // by name: the size, whether it lights anything
    qint64 rows = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat cf = fragment.charFormat();
            if (!cf.isImageFormat())
                continue;
            const QTextImageFormat f = cf.toImageFormat();
            auto known = pictures.constFind(f.name());
            if (known == pictures.constEnd()) {
                // The picture the layout draws, as it asks the document for it.
                const QImage picture = DocumentPicture(doc, f.name());
                const bool lights = !PictureLightsNothing(picture);
                known = pictures.insert(f.name(), {picture.size(), lights});
            }
            if (!known->second)
                continue;
            const QSize size = known->first;
            const qreal height = drawnPictureHeight(f, QSizeF(size));
            const qint64 each = qint64(std::ceil(std::max<qreal>(0, height)));
            for (int i = 0; i < fragment.length(); ++i) {
                rows += each;
                if (rows <= kMaxPictureRows)
                    continue;
                // Drawn as nothing where it stood, as large as it was.
                QTextImageFormat none = f;
                none.setName(QStringLiteral("data:,"));
                if (!f.hasProperty(QTextFormat::ImageWidth) && !f.hasProperty(QTextFormat::ImageHeight)) {
                    none.setWidth(size.width());
                    none.setHeight(size.height());
                } else if (!f.hasProperty(QTextFormat::ImageHeight)) {
                    none.setHeight(height);
                } else if (!f.hasProperty(QTextFormat::ImageWidth) && size.height() > 0) {
                    none.setWidth(f.height() * size.width() / size.height());
                }
                leftOut.append(Left{fragment.position() + i, none});
            }
        }
    }
    if (leftOut.isEmpty())
        return false;
    editUnrecorded(doc, [&leftOut](QTextCursor& cursor) {
        for (const Left& l : std::as_const(leftOut)) {
            cursor.setPosition(l.position);
            cursor.setPosition(l.position + 1, QTextCursor::KeepAnchor);
            cursor.setCharFormat(l.format);
        }
    });
    return true;
}

bool HoldLayoutHeight(QTextDocument& doc, bool wraps, int width)
{
    int cut = HeightCount(doc, wraps, 0).cut();
    // Laid out at its width, a text that wraps takes fewer lines.
    if (cut >= 0 && wraps && width > 0)
        cut = HeightCount(doc, wraps, width).cut();
    if (cut < 0)
        return false;
    // From there to the end; a table it is in goes whole.
    QTextCursor at(&doc);
    at.setPosition(cut);
    for (QTextFrame* frame = at.currentFrame(); frame && frame != doc.rootFrame(); frame = frame->parentFrame())
        cut = std::min(cut, frame->firstPosition() - 1);
    editUnrecorded(doc, [cut](QTextCursor& cursor) {
        cursor.setPosition(std::max(cut, 0));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
    return true;
}

} // namespace kestrova
