/*
 * Keeps printed text twice, as positioned runs for painting and as a plain transcript, and both
 * grow together. Printing adds to the open last line and advances a pen position, which a zone
 * move or a line end resets. Line starts and the total length count one joining character per
 * finished line, so an offset into the joined text can be mapped to a line and back.
 */
#include "surface.h"

#include <QPainter>

#include <algorithm>

namespace rt {

void PageSurface::setFont(const QFont& font)
{
    font_ = font;
    metrics_ = QFontMetrics(font_);
    lineHeight_ = metrics_.lineSpacing();
    ascent_ = metrics_.ascent();
    zoneWidth_ = kZoneColumns * metrics_.averageCharWidth();
}

void PageSurface::printText(const QString& text)
{
    if (text.isEmpty())
        return;
    // The run goes in before the transcript grows, because its column is the transcript line's
    // length so far.
    lines_.last().append(Run{x_, text, int(transcript_.last().size())});
    transcript_.last() += text;
    length_ += text.size();
    x_ += metrics_.horizontalAdvance(text);
}

void PageSurface::nextZone()
{
    // Moves on even from an exact zone edge: with a width of 98, x 0 goes to 98 and x 98 to 196.
    x_ = (x_ / zoneWidth_ + 1) * zoneWidth_;
    transcript_.last() += u'\t';
    ++length_;
}

void PageSurface::endLine()
{
    lines_.append(QVector<Run>{});
    transcript_.append(QString());
    ++length_;
    // Taken after the newline is counted: "ab" on the first line makes the second start at 3.
    lineStarts_.append(length_);
    x_ = 0;
}

int PageSurface::lineAt(qsizetype offset) const
{
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return std::max(0, int(after - lineStarts_.begin()) - 1);
}

QString PageSurface::text(qsizetype start, qsizetype end) const
{
    start = std::clamp<qsizetype>(start, 0, length_);
    end = std::clamp<qsizetype>(end, start, length_);
    QString found;
    for (int line = lineAt(start); line < lineCount() && lineStart(line) < end; ++line) {
        const qsizetype from = lineStart(line);
        const QString& text = transcript_.at(line);
        const qsizetype first = std::max<qsizetype>(start - from, 0);
        found += QStringView(text).mid(first, std::min<qsizetype>(end - from, text.size()) - first);
        // For "ab" and "cd", the range 1 to 4 gives "b", a newline and "c". The end is clamped to
        // the length, so the last line never gets a newline.
        if (from + text.size() < end)
            found += u'\n';
    }
    return found;
}

QRect PageSurface::lineRect(int line, int width) const
{
    return QRect(0, line * lineHeight_, width, lineHeight_);
}

void PageSurface::paint(QPainter& painter, const QRect& exposed, const QColor& ink) const
{
    painter.setFont(font_);
    painter.setPen(ink);
    // Only the lines that meet the exposed area are drawn.
    const int first = std::max(0, exposed.top() / lineHeight_);
    const int last = std::min(int(lines_.size()) - 1, exposed.bottom() / lineHeight_);
    for (int line = first; line <= last; ++line) {
        const int baseline = line * lineHeight_ + ascent_;
        for (const Run& run : lines_[line])
            painter.drawText(run.x, baseline, run.text);
    }
}

}  // namespace rt
