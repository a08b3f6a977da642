#include "layout.h"

#include <QApplication>
#include <QPalette>

#include <cmath>
#include <cstring>

namespace rt {

int twipsToPixels(int twips)
{
    return int(std::lround(double(twips) / kTwipsPerPixel));
}

QRect toPixels(const TwipsRect& r)
{
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

QColor toQColor(Colour c)
{
    if (c & kSystemColourBit) {
        // Read from the application palette each time, so the colour
        // follows the user's scheme.
        const QPalette palette = QApplication::palette();
        switch (c & ~kSystemColourBit) {
        case 13: return palette.color(QPalette::Active, QPalette::Highlight);
        case 14: return palette.color(QPalette::Active, QPalette::HighlightedText);
        // Inactive border has no role of its own; Midlight (#CACACA in Qt's
        // default light scheme) is the role nearest its classic #D4D0C8.
        default: return palette.color(QPalette::Active, QPalette::Midlight);
        }
    }
    return QColor(int(c & 0xff), int(c >> 8 & 0xff), int(c >> 16 & 0xff));
}

bool operator==(const FontSpec& a, const FontSpec& b)
{
    return std::strcmp(a.name, b.name) == 0 && a.points == b.points && a.weight == b.weight && a.charset == b.charset;
}

int pointsToPixels(double points)
{
    return int(std::lround(points * 96.0 / 72.0));
}

QFont toQFont(const FontSpec& f)
{
    QFont font(QString::fromLatin1(f.name));
    font.setPixelSize(pointsToPixels(f.points));
    font.setWeight(f.weight >= kBoldWeight ? QFont::Bold : QFont::Normal);
    return font;
}

void installFontSubstitutes()
{
    // "Arial" reaches Liberation Sans through fontconfig; the other two
    // names have no metric twin on a Linux desktop.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Curlz MT"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

}  // namespace rt
