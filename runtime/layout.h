// The stored description of a page: page-level properties and its controls
// in their stored order, in the units the layouts are written in (twips,
// 32-bit colours, fonts in points). Converted to Qt values only here.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

using Twips = std::int16_t;

// 15 twips to a logical pixel; Qt scales logical pixels on high-DPI screens.
constexpr int kTwipsPerPixel = 15;
int twipsToPixels(int twips);

struct TwipsRect {
    Twips left = 0, top = 0, width = 0, height = 0;
};
QRect toPixels(const TwipsRect& r);

// With the highest bit set a colour names a desktop system colour by its
// index; otherwise it is red | green << 8 | blue << 16.
using Colour = std::uint32_t;
constexpr Colour kSystemColourBit = 0x80000000u;
constexpr Colour systemColour(int index) { return kSystemColourBit | Colour(index); }
constexpr Colour rgb(int r, int g, int b) { return Colour(r) | Colour(g) << 8 | Colour(b) << 16; }
constexpr Colour kInactiveBorder = systemColour(11);
constexpr Colour kHighlight = systemColour(13);
constexpr Colour kHighlightText = systemColour(14);
constexpr Colour kWhite = rgb(255, 255, 255);
// A system colour is looked up in the application palette at the call.
QColor toQColor(Colour c);

constexpr int kCyrillicCharset = 204;
constexpr int kWesternCharset = 0;
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

struct FontSpec {
    const char* name;
    double points;
    int weight = kNormalWeight;
    // Kept as the pages' tables give it; Qt draws every text in Unicode,
    // so no character set changes what a font shows.
    int charset = kCyrillicCharset;
    friend bool operator==(const FontSpec&, const FontSpec&);
};
// Point sizes become whole pixel sizes at 96 dots per inch (8.25 -> 11).
int pointsToPixels(double points);
QFont toQFont(const FontSpec& f);

enum class ControlKind { CommandButton, Label, TextBox };

struct ControlLayout {
    ControlKind kind = ControlKind::CommandButton;
    QString name;
    TwipsRect rect;
    int tabIndex = 0;
    QString caption;  // Caption of a button or label; Text of a text box
    std::optional<FontSpec> font;
    std::optional<Colour> foreColor;  // labels
    // Buttons: kept as the pages' tables give them, with no visible effect.
    // A button is drawn by the style in the scheme's colours, and a mask
    // colour serves only a picture, which the one button storing it lacks.
    std::optional<Colour> backColor;
    std::optional<Colour> maskColor;
    bool transparent = false;         // labels: BackStyle 0
    bool multiLine = false;           // text boxes
    bool graphical = false;           // buttons: Style 1, shows `picture`
    QString picture;                  // resource path of the picture
    QString toolTip;
    bool cancel = false;              // clicked by Esc anywhere on the page
    QString accessibleName;           // what a screen reader says the control does
};

struct PageLayout {
    QString name;  // Form1 ... Form21, also the LinkTopic
    QString caption;
    Colour backColor = kHighlight;
    QString icon;  // resource path
    Twips clientWidth = 0, clientHeight = 0;
    std::optional<FontSpec> font;
    std::vector<ControlLayout> controls;
    QString accessibleDescription;  // what the page is for: every caption is the same
    QString printedTextName;        // what a screen reader calls the printed text; none on a page that prints nothing
};

// Registers fonts with Cyrillic glyphs for the names the layouts use.
void installFontSubstitutes();

}  // namespace rt
