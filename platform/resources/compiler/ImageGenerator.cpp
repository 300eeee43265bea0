// The build's image generator: paints the pictures of an image script (ImageScript.h)
// into the folder the resource compiler reads them from. A file whose bytes did not
// change is left alone, so the resource library is rebuilt only when a picture changed.
//
//   vantrel_images <images.txt> <output folder> <stamp file>
#include "ImageScript.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QGuiApplication>

#include <cstdio>

namespace
{
bool WriteIfChanged(const QString& path, const QByteArray& data)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == data)
        return true;
    existing.close();
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: vantrel_images <images.txt> <output folder> <stamp file>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The pictures' texts are DejaVu Sans (fonts-dejavu-core); another face would change them.
    for (const char* file :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    if (QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family() != QLatin1String("DejaVu Sans"))
    {
        std::fprintf(stderr, "vantrel_images: the font DejaVu Sans is not installed (scripts/deps)\n");
        return 1;
    }
    QFile scriptFile(QString::fromLocal8Bit(argv[1]));
    if (!scriptFile.open(QIODevice::ReadOnly))
    {
        std::fprintf(stderr, "vantrel_images: cannot read %s\n", argv[1]);
        return 1;
    }
    resources::ImageScript script;
    QString error;
    if (!script.Parse(QString::fromUtf8(scriptFile.readAll()), error))
    {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.toLocal8Bit().constData());
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(folder))
    {
        std::fprintf(stderr, "vantrel_images: cannot make %s\n", argv[2]);
        return 1;
    }
    for (const auto& picture : script.Pictures())
        for (const auto& output : picture.outputs)
        {
            QByteArray data;
            if (!resources::ImageScript::Encode(picture, output, data, error))
            {
                std::fprintf(stderr, "%s: %s\n", argv[1], error.toLocal8Bit().constData());
                return 1;
            }
            if (!WriteIfChanged(folder + "/" + output.file, data))
            {
                std::fprintf(stderr, "vantrel_images: cannot write %s\n", output.file.toLocal8Bit().constData());
                return 1;
            }
        }
    QFile stamp(QString::fromLocal8Bit(argv[3]));
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        std::fprintf(stderr, "vantrel_images: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
