#pragma once
// Paints the cells of a list control that its owner does not draw: the selection or the
// cell's background, the first column's image, and the text on one line, cut with an
// ellipsis where it does not fit. Texts whose characters need no shaping (Latin script,
// every character in the font) are set glyph by glyph from the font's own advances,
// without a text layout per cell; any other text is laid out as usual. The glyphs of a
// text seen before are kept for its next paint, and a text painted again keeps its
// picture while the list's room for pictures lasts: later paints copy it, with the same
// pixels as the glyphs drawn one by one. Pictures never push out others, so texts that
// come and go faster than the room holds them are drawn from their glyphs instead of
// being pictured anew. The size of a cell whose text, image and check box were measured
// before is the one measured then, while the font and the style stay.
#include <QtCore/QCache>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtGui/QFont>
#include <QtGui/QGlyphRun>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRawFont>
#include <QtWidgets/QStyledItemDelegate>

#include <memory>

class ListCellDelegate final : public QStyledItemDelegate
{
public:
    explicit ListCellDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where a check-box list shows the check box of a row's first cell.
    static QRect CheckBoxRect(const QRect& cell, const QWidget* widget);

    // The room a list's pictures share, in bytes; what they hold now; how many were made.
    static constexpr qsizetype PictureRoom = qsizetype{4} << 20;
    qsizetype PictureBytes() const { return m_nPictureBytes; }
    int PicturesMade() const { return m_nPicturesMade; }

    // The glyphs of one text cut to one width, and once painted twice its picture.
    struct Run
    {
        // False for a text that needs shaping: it has no glyphs here.
        bool simple = false;
        QGlyphRun glyphs;
        qreal width = 0;
        int paints = 0;
        // What a picture holds counts against its list's room for pictures until it goes.
        struct Picture
        {
            QImage image;
            QRgb colour = 0;
            // Where the image's top left lies from the run's origin.
            QPoint offset;
            qsizetype* spent = nullptr;
            ~Picture()
            {
                if (spent)
                    *spent -= image.sizeInBytes();
            }
        };
        std::unique_ptr<Picture> picture;
        // Where the picture's top left lies from the run's origin, and its size: the
        // glyphs' boxes with room for the edges their rasterising adds.
        QPoint pictureOffset;
        QSize pictureSize;
    };
    // Keeps its hash: a lookup hashes the text once, and the probes of the table compare
    // hashes before texts.
    struct RunKey
    {
        QString text;
        int width = 0;
        size_t hash = 0;
        RunKey() = default;
        RunKey(QString keyText, int keyWidth)
            : text(std::move(keyText)), width(keyWidth), hash(qHashMulti(0, text, width))
        {
        }
        bool operator==(const RunKey& other) const
        {
            return hash == other.hash && width == other.width && text == other.text;
        }
    };
    // What a cell's size depends on.
    struct SizeKey
    {
        QString text;
        QSize image;
        int check = -1;
        int alignment = 0;
        int features = 0;
        bool operator==(const SizeKey&) const = default;
    };

private:
    // The text's glyphs and their positions from x = 0, cut to width (not simple when the
    // text needs shaping).
    Run* GlyphRun(QStringView text, const QFont& font, int width) const;
    // withPicture: also the room of the text's picture, which a run painted once never needs.
    bool MakeRun(Run& run, const QString& text, int width, bool withPicture) const;
    // No picture when the room for pictures is spent.
    void MakePicture(Run& run, QRgb colour, QPainter::RenderHints hints) const;

    mutable QFont m_font;
    mutable QRawFont m_rawFont;
    mutable bool m_bHasFont = false;
    // The bytes of the pictures the runs hold; declared before the runs, which return them.
    mutable qsizetype m_nPictureBytes = 0;
    mutable int m_nPicturesMade = 0;
    mutable QCache<RunKey, Run> m_runs;
    // The texts seen once (their keys' hashes), and the run of one seen for the first time.
    mutable QSet<size_t> m_seen;
    mutable Run m_scratch;
    // Where pictures are drawn before they are cut out: kept with its painter from one
    // picture to the next, grown when a picture needs more room.
    mutable QImage m_canvas;
    mutable std::unique_ptr<QPainter> m_canvasPainter;
    // The sizes measured, for the font and style they were measured with.
    mutable QHash<SizeKey, QSize> m_sizes;
    mutable QFont m_sizeFont;
    mutable const QStyle* m_sizeStyle = nullptr;
    mutable QSize m_sizeDecoration;
};

size_t qHash(const ListCellDelegate::RunKey& key, size_t seed = 0) noexcept;
size_t qHash(const ListCellDelegate::SizeKey& key, size_t seed = 0) noexcept;
