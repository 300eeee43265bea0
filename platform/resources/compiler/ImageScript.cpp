#include "ImageScript.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>
#include <QtGui/QFontDatabase>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace
{
// Splits a line at blanks; "…" is one token without its quotes (\" and \\ escaped).
bool Tokens(const QString& line, QStringList& tokens)
{
    tokens.clear();
    int i = 0;
    while (i < line.size())
    {
        if (line[i].isSpace())
        {
            ++i;
            continue;
        }
        if (line[i] == QLatin1Char('#') && (i + 1 >= line.size() || line[i + 1].isSpace()))
            break; // a comment; colours have no blank after the '#'
        QString token;
        if (line[i] == QLatin1Char('"'))
        {
            ++i;
            bool closed = false;
            while (i < line.size())
            {
                if (line[i] == QLatin1Char('\\') && i + 1 < line.size())
                {
                    token += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == QLatin1Char('"'))
                {
                    closed = true;
                    ++i;
                    break;
                }
                token += line[i++];
            }
            if (!closed)
                return false;
        }
        else
            while (i < line.size() && !line[i].isSpace())
                token += line[i++];
        tokens << token;
    }
    return true;
}

bool Number(const QString& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

bool Size(const QString& w, const QString& h, QSize& size)
{
    bool okW = false;
    bool okH = false;
    size = QSize(w.toInt(&okW), h.toInt(&okH));
    return okW && okH && size.width() > 0 && size.height() > 0 && size.width() <= 8192 && size.height() <= 8192;
}

bool Colour(const QString& text, QColor& colour)
{
    if (text == QLatin1String("none"))
    {
        colour = Qt::transparent;
        return true;
    }
    colour = QColor::fromString(text);
    return text.startsWith(QLatin1Char('#')) && colour.isValid();
}

// A fill: a colour, "none" or "top>bottom" over the rectangle.
bool Fill(const QString& text, const QRectF& bounds, QBrush& brush)
{
    const int split = text.indexOf(QLatin1Char('>'));
    if (split < 0)
    {
        QColor colour;
        if (!Colour(text, colour))
            return false;
        brush = colour.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(colour);
        return true;
    }
    QColor top;
    QColor bottom;
    if (!Colour(text.left(split), top) || !Colour(text.mid(split + 1), bottom))
        return false;
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    brush = QBrush(gradient);
    return true;
}

class Painter
{
public:
    Painter(QPainter& painter, double scaleX, double scaleY) : m_painter(painter), m_sx(scaleX), m_sy(scaleY) {}

    bool Draw(const QStringList& command, QString& error)
    {
        const QString& name = command.front();
        std::vector<double> n;
        // The leading numbers of the command.
        int at = 1;
        const int numbers = NumberCount(name);
        if (numbers < 0)
        {
            error = "unknown command " + name;
            return false;
        }
        for (; at <= numbers; ++at)
        {
            double value = 0;
            if (at >= command.size() || !Number(command[at], value))
            {
                error = name + ": a number is missing";
                return false;
            }
            n.push_back(value);
        }
        const QStringList rest = command.mid(at);
        if (name == QLatin1String("poly") || name == QLatin1String("line"))
            return Path(name, rest, error);
        if (name == QLatin1String("text"))
            return Text(n, rest, error);
        if (name == QLatin1String("arc"))
        {
            QPen pen;
            if (rest.size() != 2 || !MakePen(rest[0], rest[1], pen))
            {
                error = "arc: colour and width expected";
                return false;
            }
            m_painter.setPen(pen);
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawArc(Rect(n), Angle(n[4]), Angle(n[5]));
            return true;
        }
        const QRectF rect = Rect(n);
        QBrush brush;
        QPen pen(Qt::NoPen);
        if (rest.isEmpty() || rest.size() == 2 || rest.size() > 3 || !Fill(rest[0], rect, brush) ||
            (rest.size() == 3 && !MakePen(rest[1], rest[2], pen)))
        {
            error = name + ": fill [stroke width] expected";
            return false;
        }
        m_painter.setPen(pen);
        m_painter.setBrush(brush);
        if (name == QLatin1String("rect"))
            m_painter.drawRect(rect);
        else if (name == QLatin1String("round"))
            m_painter.drawRoundedRect(rect, n[4] * m_sx, n[4] * m_sy);
        else if (name == QLatin1String("ellipse"))
            m_painter.drawEllipse(rect);
        else
            m_painter.drawPie(rect, Angle(n[4]), Angle(n[5]));
        return true;
    }

private:
    static int NumberCount(const QString& name)
    {
        static const std::pair<const char*, int> counts[] = {{"rect", 4}, {"round", 5}, {"ellipse", 4}, {"pie", 6},
                                                             {"arc", 6},  {"text", 5},  {"poly", 0},    {"line", 0}};
        for (const auto& [command, count] : counts)
            if (name == QLatin1String(command))
                return count;
        return -1;
    }

    QRectF Rect(const std::vector<double>& n) const
    {
        return QRectF(n[0] * m_sx, n[1] * m_sy, n[2] * m_sx, n[3] * m_sy);
    }
    static int Angle(double degrees) { return static_cast<int>(std::lround(degrees * 16)); }

    bool MakePen(const QString& colourText, const QString& widthText, QPen& pen) const
    {
        QColor colour;
        double width = 0;
        if (!Colour(colourText, colour) || !Number(widthText, width) || width < 0)
            return false;
        if (colour.alpha() == 0 || width == 0)
        {
            pen = QPen(Qt::NoPen);
            return true;
        }
        pen = QPen(colour, std::max(1.0, width * std::min(m_sx, m_sy)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        return true;
    }

    bool Path(const QString& name, const QStringList& rest, QString& error)
    {
        const bool poly = name == QLatin1String("poly");
        const int head = poly ? 3 : 2;
        QBrush brush(Qt::NoBrush);
        QPen pen;
        QPolygonF points;
        if (rest.size() < head + 2)
        {
            error = name + ": too few points";
            return false;
        }
        for (int i = head; i < rest.size(); ++i)
        {
            const QStringList xy = rest[i].split(QLatin1Char(','));
            double x = 0;
            double y = 0;
            if (xy.size() != 2 || !Number(xy[0], x) || !Number(xy[1], y))
            {
                error = name + ": a point is not x,y: " + rest[i];
                return false;
            }
            points << QPointF(x * m_sx, y * m_sy);
        }
        if ((poly && !Fill(rest[0], points.boundingRect(), brush)) || !MakePen(rest[head - 2], rest[head - 1], pen))
        {
            error = name + ": bad colour or width";
            return false;
        }
        m_painter.setPen(pen);
        m_painter.setBrush(brush);
        if (poly)
            m_painter.drawPolygon(points);
        else
            m_painter.drawPolyline(points);
        return true;
    }

    bool Text(const std::vector<double>& n, const QStringList& rest, QString& error)
    {
        QColor colour;
        if (rest.size() != 4 || (rest[0] != QLatin1String("normal") && rest[0] != QLatin1String("bold")) ||
            !Colour(rest[1], colour))
        {
            error = "text: normal|bold colour alignment \"text\" expected";
            return false;
        }
        Qt::Alignment align = Qt::AlignVCenter;
        if (rest[2] == QLatin1String("left"))
            align |= Qt::AlignLeft;
        else if (rest[2] == QLatin1String("center"))
            align |= Qt::AlignHCenter;
        else if (rest[2] == QLatin1String("right"))
            align |= Qt::AlignRight;
        else
        {
            error = "text: alignment is left, center or right";
            return false;
        }
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(n[4] * m_sy))));
        font.setBold(rest[0] == QLatin1String("bold"));
        font.setHintingPreference(QFont::PreferFullHinting);
        m_painter.setFont(font);
        m_painter.setPen(colour);
        m_painter.drawText(Rect(n), static_cast<int>(align), rest[3]);
        return true;
    }

    QPainter& m_painter;
    double m_sx;
    double m_sy;
};

// "@16" or "@32,48": whether the command is drawn at this icon size.
bool DrawnAt(const QString& filter, int size)
{
    for (const QString& part : filter.mid(1).split(QLatin1Char(',')))
        if (part.toInt() == size)
            return true;
    return false;
}

QByteArray Png(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// An ICO file whose frames are PNG data.
QByteArray Ico(const std::vector<QImage>& frames)
{
    QByteArray header(6, '\0');
    header[2] = 1;
    header[4] = static_cast<char>(frames.size());
    QByteArray directory;
    QByteArray data;
    const int offset = 6 + 16 * static_cast<int>(frames.size());
    for (const QImage& frame : frames)
    {
        const QByteArray png = Png(frame);
        QByteArray entry(16, '\0');
        entry[0] = static_cast<char>(frame.width() >= 256 ? 0 : frame.width());
        entry[1] = static_cast<char>(frame.height() >= 256 ? 0 : frame.height());
        entry[4] = 1;
        entry[6] = 32;
        qToLittleEndian<quint32>(static_cast<quint32>(png.size()), entry.data() + 8);
        qToLittleEndian<quint32>(static_cast<quint32>(offset + data.size()), entry.data() + 12);
        directory += entry;
        data += png;
    }
    return header + directory + data;
}
} // namespace

namespace resources
{
bool ImageScript::Parse(const QString& text, QString& error)
{
    m_pictures.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    Picture* open = nullptr;
    for (int number = 1; number <= lines.size(); ++number)
    {
        QStringList tokens;
        const auto fail = [&](const QString& why)
        {
            error = QStringLiteral("line %1: %2").arg(number).arg(why);
            return false;
        };
        if (!Tokens(lines[number - 1], tokens))
            return fail("unclosed text");
        if (tokens.isEmpty())
            continue;
        const QString& word = tokens.front();
        if (!open)
        {
            Picture picture;
            picture.line = number;
            if (word == QLatin1String("ICON") && tokens.size() == 2)
            {
                picture.kind = Kind::Icon;
                picture.design = QSize(kIconDesign, kIconDesign);
                picture.outputs.push_back({tokens[1], picture.design});
                picture.cells.emplace_back();
            }
            else if (word == QLatin1String("BITMAP") && tokens.size() >= 4 && (tokens.size() - 1) % 3 == 0)
            {
                for (int i = 1; i < tokens.size(); i += 3)
                {
                    QSize size;
                    if (!Size(tokens[i + 1], tokens[i + 2], size))
                        return fail("bad size for " + tokens[i]);
                    picture.outputs.push_back({tokens[i], size});
                }
                picture.design = picture.outputs.front().size;
                picture.cells.emplace_back();
            }
            else if (word == QLatin1String("STRIP") && tokens.size() == 4)
            {
                picture.kind = Kind::Strip;
                if (!Size(tokens[2], tokens[3], picture.design))
                    return fail("bad cell size");
                picture.outputs.push_back({tokens[1], picture.design});
            }
            else
                return fail("ICON, BITMAP or STRIP expected");
            m_pictures.push_back(std::move(picture));
            open = &m_pictures.back();
            continue;
        }
        if (word == QLatin1String("END"))
        {
            if (open->kind == Kind::Strip && open->cells.empty())
                return fail("a strip without cells");
            open = nullptr;
            continue;
        }
        if (word == QLatin1String("CELL"))
        {
            if (open->kind != Kind::Strip || tokens.size() != 1)
                return fail("CELL outside a strip");
            open->cells.emplace_back();
            continue;
        }
        if (open->cells.empty())
            return fail("a command before the first CELL");
        if (word.startsWith(QLatin1Char('@')) && (open->kind != Kind::Icon || tokens.size() < 2))
            return fail("a size filter belongs to an icon's command");
        open->cells.back().push_back(tokens);
    }
    if (open)
    {
        error = QStringLiteral("line %1: END missing").arg(open->line);
        return false;
    }
    return true;
}

QImage ImageScript::Paint(const Picture& picture, const QSize& size, QString& error)
{
    const int cells = static_cast<int>(picture.cells.size());
    QImage image(picture.kind == Kind::Strip ? QSize(size.width() * cells, size.height()) : size,
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double sx = static_cast<double>(size.width()) / picture.design.width();
    const double sy = static_cast<double>(size.height()) / picture.design.height();
    for (int cell = 0; cell < cells; ++cell)
    {
        painter.save();
        painter.translate(cell * size.width(), 0);
        painter.setClipRect(0, 0, size.width(), size.height());
        Painter drawer(painter, sx, sy);
        for (QStringList command : picture.cells[cell])
        {
            if (command.front().startsWith(QLatin1Char('@')))
            {
                if (!DrawnAt(command.front(), size.width()))
                    continue;
                command.removeFirst();
            }
            if (!drawer.Draw(command, error))
            {
                error = QStringLiteral("picture of line %1: %2").arg(picture.line).arg(error);
                return QImage();
            }
        }
        painter.restore();
    }
    return image;
}

bool ImageScript::Encode(const Picture& picture, const Output& output, QByteArray& data, QString& error)
{
    if (picture.kind == Kind::Icon)
    {
        std::vector<QImage> frames;
        for (int size : kIconSizes)
        {
            frames.push_back(Paint(picture, QSize(size, size), error));
            if (frames.back().isNull())
                return false;
        }
        data = Ico(frames);
        return true;
    }
    const QImage image = Paint(picture, output.size, error);
    if (image.isNull())
        return false;
    data = Png(image);
    return true;
}
} // namespace resources
