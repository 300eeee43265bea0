#pragma once
// Texts laid out once and kept across paints: a label's text is shaped for its font the
// first time it is drawn and afterwards only its glyphs are put down. An entry is keyed
// by the text and the font's description, so a changed text or font makes a new entry;
// the colour is the painter's pen at drawing time and is no part of the layout. The
// cache is emptied when it holds kMaxEntries texts.
#include <QtCore/QHash>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QStaticText>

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
    void Clear();

private:
    struct Entry
    {
        QStaticText laidOut;
        QSize extent;
        bool hasLayout = false;
        bool hasExtent = false;
    };
    Entry& Find(const QString& text, const QFont& font);

    using Texts = QHash<QString, Entry>;
    // By the font's description, then by text.
    QHash<QString, Texts> m_fonts;
    // The texts of the last font asked for: most lookups are in the same font.
    QFont m_lastFont;
    Texts* m_pLastTexts = nullptr;
    int m_nCount = 0;
    int m_nLayouts = 0;
};
