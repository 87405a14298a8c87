#include "convert/LayoutLimits.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <vector>

namespace kestrova {

namespace {

// Holds a number property, when the format has it, to [low, high].
void clampProperty(QTextFormat& f, int property, double low, double high)
{
    if (f.hasProperty(property)) {
        const double v = f.doubleProperty(property);
        if (v < low || v > high)
            f.setProperty(property, std::clamp(v, low, high));
    }
}

QTextLength clampLength(const QTextLength& l)
{
    switch (l.type()) {
    case QTextLength::FixedLength:
        return QTextLength(QTextLength::FixedLength, std::clamp(l.rawValue(), 0.0, kMaxLayoutExtentPx));
    case QTextLength::PercentageLength:
        return QTextLength(QTextLength::PercentageLength, std::clamp(l.rawValue(), 0.0, 100.0));
    default:
        return l;
    }
}

void clampLengthProperty(QTextFormat& f, int property)
{
    if (f.hasProperty(property))
        f.setProperty(property, clampLength(f.lengthProperty(property)));
}

void clampBlock(QTextFormat& f)
{
    constexpr double s = kMaxLayoutSpacingPx;
    clampProperty(f, QTextFormat::BlockTopMargin, 0, s);
    clampProperty(f, QTextFormat::BlockBottomMargin, 0, s);
    clampProperty(f, QTextFormat::BlockLeftMargin, -s, s);
    clampProperty(f, QTextFormat::BlockRightMargin, -s, s);
    clampProperty(f, QTextFormat::TextIndent, -s, s);
    clampProperty(f, QTextFormat::BlockIndent, 0, 8);
    if (f.hasProperty(QTextFormat::LineHeight)) {
        const bool proportional = f.intProperty(QTextFormat::LineHeightType) == QTextBlockFormat::ProportionalHeight;
        clampProperty(f, QTextFormat::LineHeight, 0, proportional ? kMaxLineHeightPercent : s);
    }
}

void clampChar(QTextFormat& f)
{
    clampProperty(f, QTextFormat::FontPointSize, kMinFontPoints, kMaxFontPoints);
    if (f.hasProperty(QTextFormat::FontPixelSize)) {
        const int v = f.intProperty(QTextFormat::FontPixelSize);
        const int max = int(kMaxFontPoints * 4 / 3);
        if (v < 1 || v > max)
            f.setProperty(QTextFormat::FontPixelSize, std::clamp(v, 1, max));
    }
    const bool absolute = f.intProperty(QTextFormat::FontLetterSpacingType) == QFont::AbsoluteSpacing;
    clampProperty(f, QTextFormat::FontLetterSpacing, absolute ? -kMaxLetterSpacingPx : 0,
                  absolute ? kMaxLetterSpacingPx : kMaxLineHeightPercent);
    clampProperty(f, QTextFormat::FontWordSpacing, -kMaxLetterSpacingPx, kMaxLetterSpacingPx);
}

void clampFrame(QTextFrame* frame)
{
    QTextFrameFormat f = frame->frameFormat();
    constexpr double s = kMaxLayoutSpacingPx;
    for (int p : {int(QTextFormat::FrameMargin), int(QTextFormat::FrameTopMargin), int(QTextFormat::FrameBottomMargin),
                  int(QTextFormat::FrameLeftMargin), int(QTextFormat::FrameRightMargin), int(QTextFormat::FramePadding),
                  int(QTextFormat::FrameBorder), int(QTextFormat::TableCellPadding), int(QTextFormat::TableCellSpacing)})
        clampProperty(f, p, 0, s);
    clampLengthProperty(f, QTextFormat::FrameWidth);
    clampLengthProperty(f, QTextFormat::FrameHeight);
    if (f.hasProperty(QTextFormat::TableColumnWidthConstraints)) {
        QList<QTextLength> columns = f.lengthVectorProperty(QTextFormat::TableColumnWidthConstraints);
        for (QTextLength& c : columns)
            c = clampLength(c);
        f.setProperty(QTextFormat::TableColumnWidthConstraints, columns);
    }
    if (f != frame->frameFormat())
        frame->setFrameFormat(f);
    for (QTextFrame* child : frame->childFrames())
        clampFrame(child);
}

} // namespace

void ClampLayoutSizes(QTextDocument& doc)
{
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    // What needs changing is gathered first: changing a format can merge or
    // split the fragments being walked.
    struct Change {
        int position;
        int length; // 0: the block format and block character format at position
        QTextFormat format;
        QTextFormat blockCharFormat;
    };
    std::vector<Change> changes;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextFormat bf = block.blockFormat();
        clampBlock(bf);
        QTextFormat bcf = block.charFormat();
        clampChar(bcf);
        if (bf != block.blockFormat() || bcf != block.charFormat())
            changes.push_back({block.position(), 0, bf, bcf});
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextFormat cf = fragment.charFormat();
            clampChar(cf);
            if (cf != fragment.charFormat())
                changes.push_back({fragment.position(), fragment.length(), cf, QTextFormat()});
        }
    }
    QTextCursor cursor(&doc);
    for (const Change& c : changes) {
        cursor.setPosition(c.position);
        if (c.length == 0) {
            cursor.setBlockFormat(c.format.toBlockFormat());
            cursor.setBlockCharFormat(c.blockCharFormat.toCharFormat());
        } else {
            cursor.setPosition(c.position + c.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(c.format.toCharFormat());
        }
    }
    for (QTextFrame* child : doc.rootFrame()->childFrames())
        clampFrame(child);
    doc.setUndoRedoEnabled(undo);
}

} // namespace kestrova
