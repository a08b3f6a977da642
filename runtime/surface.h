// The print surface: what print statements put on a page, kept so it can
// be drawn again, with a plain transcript of it.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <QVector>

class QColor;
class QPainter;

namespace rt {

// Everything printed onto a page, kept so it can be drawn again, and a
// plain transcript of it: one string per line, a zone move as '\t'.
class PageSurface {
public:
    static constexpr int kZoneColumns = 14;

    void setFont(const QFont& font);
    const QFont& font() const { return font_; }

    void printText(const QString& text);
    void nextZone();
    void endLine();

    // One printed item: where it starts on its line, in page pixels, and its text.
    struct Run {
        int x;
        QString text;
        int column = 0;  // where its text starts on its transcript line
    };
    // The items of each line as drawn, the open line last.
    const QVector<QVector<Run>>& lines() const { return lines_; }
    const QStringList& transcript() const { return transcript_; }
    // The characters of the transcript with its lines joined by one each.
    qsizetype length() const { return length_; }
    // Where each transcript line starts in that joined text.
    qsizetype lineStart(int line) const { return lineStarts_.at(line); }
    // The line that holds `offset` of the joined text (its newline counts
    // as the line's), the last line for an offset past the end.
    int lineAt(qsizetype offset) const;
    // The joined text from `start` to `end`, made of the lines it meets only.
    QString text(qsizetype start, qsizetype end) const;
    int lineCount() const { return int(lines_.size()); }
    int lineHeight() const { return lineHeight_; }
    // The rectangle of one line, in page pixels.
    QRect lineRect(int line, int width) const;
    // Draws in `ink`: the surface keeps the text only, so whoever draws it
    // chooses the colour at that moment.
    void paint(QPainter& painter, const QRect& exposed, const QColor& ink) const;

private:
    QFont font_;
    QFontMetrics metrics_{font_};
    int lineHeight_ = 16;
    int ascent_ = 12;
    int zoneWidth_ = 14 * 7;
    QVector<QVector<Run>> lines_{QVector<Run>{}};
    QStringList transcript_{QString()};
    QVector<qsizetype> lineStarts_{0};
    qsizetype length_ = 0;
    int x_ = 0;
};

}  // namespace rt
