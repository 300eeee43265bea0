#pragma once
// The image script: the pictures the build paints for a resource library, as lines of
// drawing commands.
//
//   # comment
//   ICON <file.ico>                         frames of 16, 32 and 48 pixels from one drawing
//   BITMAP <file.png> <cx> <cy> [<file.png> <cx> <cy> …]   the first size is the design size
//   STRIP <file.png> <cell cx> <cell cy>    a toolbar strip, one CELL block per button
//       CELL … (commands) …
//   END
//
// Commands, coordinates in the design's units (an icon's design is 48 × 48):
//   rect x y w h FILL [STROKE width]        round x y w h radius FILL [STROKE width]
//   ellipse x y w h FILL [STROKE width]     pie x y w h start span FILL [STROKE width]
//   poly FILL STROKE width x,y x,y …         line COLOR width x,y x,y …
//   arc x y w h start span COLOR width      text x y w h size normal|bold COLOR left|center|right "text"
// A colour is #rrggbb or #aarrggbb, "none", or top>bottom for a vertical gradient over
// the shape. A command prefixed with @16 or @32,48 is drawn at those icon sizes only.
// Strokes never get thinner than one pixel; angles are degrees, counter-clockwise from 3 o'clock.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <vector>

namespace resources
{
class ImageScript
{
public:
    struct Output
    {
        QString file;
        QSize size;
    };
    enum class Kind
    {
        Icon,
        Bitmap,
        Strip
    };
    struct Picture
    {
        Kind kind = Kind::Bitmap;
        std::vector<Output> outputs;
        QSize design;
        // One list of commands, or one per cell of a strip.
        std::vector<std::vector<QStringList>> cells;
        int line = 0;
    };

    // False with a message naming the line when the script is not well formed.
    bool Parse(const QString& text, QString& error);
    const std::vector<Picture>& Pictures() const { return m_pictures; }

    // The picture painted at the output's size (for an icon: at that frame's size); null
    // with a message when a command does not draw.
    static QImage Paint(const Picture& picture, const QSize& size, QString& error);
    // The file's bytes: an ICO of PNG frames, or a PNG.
    static bool Encode(const Picture& picture, const Output& output, QByteArray& data, QString& error);

    static constexpr int kIconDesign = 48;
    static constexpr int kIconSizes[] = {16, 32, 48};

private:
    std::vector<Picture> m_pictures;
};
} // namespace resources
