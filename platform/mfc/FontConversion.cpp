#include "FontConversion.h"

#include <cstring>

#include <QtGui/QFontMetrics>

QFont QFontFromLogFont(const LOGFONT& description)
{
    QFont font(QString::fromUtf8(description.lfFaceName));
    if (description.lfHeight != 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::abs(description.lfHeight))));
    if (description.lfWeight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(static_cast<int>(description.lfWeight), 100, 900)));
    font.setItalic(description.lfItalic != 0);
    font.setUnderline(description.lfUnderline != 0);
    font.setStrikeOut(description.lfStrikeOut != 0);
    return font;
}

QFont QFontFromHandle(HFONT font)
{
    LOGFONT description;
    if (!font || !platform::GetFontDescription(font, description))
        return QFont();
    return QFontFromLogFont(description);
}

void SetLogFontFace(LOGFONT& font, const QString& face)
{
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    QString name = face;
    QByteArray bytes = name.toUtf8();
    while (bytes.size() > LF_FACESIZE - 1)
    {
        name.chop(1);
        bytes = name.toUtf8();
    }
    std::memcpy(font.lfFaceName, bytes.constData(), static_cast<size_t>(bytes.size()));
}
