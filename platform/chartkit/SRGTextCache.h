#pragma once
// Texts laid out once and kept across paints: a label's text is shaped for its font the
// first time it is drawn and afterwards only its glyphs are put down. An entry is keyed
// by the text and the font's description, so a changed text or font makes a new entry;
// the colour is the painter's pen at drawing time and is no part of the layout. A text
// is shaped once: its advance comes from the same layout that draws it. Drawn into an
// image over a plain background, a text keeps the pixels it made there, and a later
// draw of it in the same colour over the same plain background puts those pixels back
// instead of blending its glyphs again. The cache is emptied when it holds kMaxEntries
// texts.
#include <QtCore/QHash>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QStaticText>

#include <vector>

class QPainter;

class SRGTextCache
{
public:
    static constexpr int kMaxEntries = 2048;

    // The text laid out in the font, made on first use.
    const QStaticText& Get(const QString& text, const QFont& font);
    // The text's advance and the font's line height, as QFontMetrics gives them.
    QSize Extent(const QString& text, const QFont& font);
    // Draws the text with its top left corner at the point, in the painter's font and
    // colour, as QPainter::drawText does at the font's ascent below it.
    void Draw(QPainter& painter, int x, int y, const QString& text, const QColor& color);
    int Count() const { return m_nCount; }
    // Entries made since the cache was created.
    int Layouts() const { return m_nLayouts; }
    // Draws that put kept pixels back.
    int Reuses() const { return m_nReuses; }
    void Clear();

private:
    // The pixels a draw made over a plain background: the area around the text that
    // was plain before it, relative to the text's corner, and the changed part of it.
    struct Kept
    {
        QRect area;
        QRgb background = 0;
        QRgb color = 0;
        int hints = 0;
        QPoint inkAt;
        QImage ink;
        bool valid = false;
    };
    struct Entry
    {
        QStaticText laidOut;
        int advance = 0;
        Kept kept;
    };
    // The laid-out entry of the text.
    Entry& Find(const QString& text, const QFont& font);

    struct Texts
    {
        QHash<QString, Entry> entries;
        // The font's line height; -1 until asked for.
        int height = -1;
    };
    Texts& FontTexts(const QFont& font);
    // Whether every pixel of the area has one opaque colour, and which.
    bool Plain(const QImage& image, const QRect& area, QRgb& background);
    // The bounds of the pixels in the area last found plain that differ from its
    // background now; empty when none does.
    QRect Changed(const QImage& image, const QRect& area) const;
    // By the font's description, then by text.
    QHash<QString, Texts> m_fonts;
    // The texts of the last font asked for: most lookups are in the same font.
    QFont m_lastFont;
    Texts* m_pLastTexts = nullptr;
    int m_nCount = 0;
    int m_nLayouts = 0;
    int m_nReuses = 0;
    // One row of the background, for comparing rows against.
    std::vector<QRgb> m_plainRow;
};
